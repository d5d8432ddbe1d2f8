#include "Tinctora.h"

#include <cstdio>
#include <thread>

#include "ProcessWindows.h"

namespace e2e {

Tinctora::Tinctora(const Sandbox& sandbox) : m_sandbox(sandbox) {}

Tinctora::~Tinctora() {
    if (m_process.hProcess) {
        if (Running()) {
            TerminateProcess(m_process.hProcess, 1);
            WaitForSingleObject(m_process.hProcess, 5000);
        }
        CloseHandle(m_process.hProcess);
        CloseHandle(m_process.hThread);
    }
}

bool Tinctora::Start() { return StartProcess() && WaitForMainWindow(); }

bool Tinctora::StartProcess() {
    std::wstring exe = m_sandbox.PathOf(L"tinctora.exe");
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Wine was seen failing a process creation now and then, within milliseconds, before the
    // program ran at all: a few more tries, the error of the last kept for the failure message.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           m_sandbox.Folder().c_str(), &startup, &m_process)) {
            m_startError = 0;
            m_processId = m_process.dwProcessId;
            return true;
        }
        m_startError = GetLastError();
        std::fprintf(stderr, "[driver] creating the tinctora.exe process failed with error %lu\n", m_startError);
        std::this_thread::sleep_for(200ms);
    }
    return false;
}

bool Tinctora::WaitForMainWindow(std::chrono::milliseconds deadline) {
    // WaitForInputIdle returns at once under Wine: look for the window instead.
    return WaitUntil(
        [this] {
            m_window = FindProcessWindow(m_processId, [](HWND window) { return WindowText(window) == "TCR"; });
            if (m_window) ClientToScreenPoint(0, 0);
            return m_window != nullptr;
        },
        deadline);
}

bool Tinctora::Running() const {
    return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

bool Tinctora::WaitForExit(std::chrono::milliseconds deadline) {
    if (!m_process.hProcess) return true;
    return WaitUntil([this] { return !Running(); }, deadline);
}

bool Tinctora::Close() {
    if (m_window) PostMessageW(m_window, WM_CLOSE, 0, 0);
    return WaitForExit();
}

}  // namespace e2e

#pragma once
// A small disk of the test's own: a tmpfs mounted for the test, which it can fill or make
// read-only. Mounting needs root; Wine starts Unix programs (here /bin/sh) from CreateProcess,
// but their handles cannot be waited on, so each command ends by creating a marker file that the
// test waits for.
#include <windows.h>

#include <string>

#include "Driver.h"

namespace e2e {

class ScratchDisk {
public:
    explicit ScratchDisk(int megabytes) {
        const std::string id = std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++s_count);
        m_unixPath = "/tmp/tinctora-e2e-disk-" + id;
        m_mounted = Run("mkdir -p " + m_unixPath + " && mount -t tmpfs -o size=" + std::to_string(megabytes) +
                        "m tmpfs " + m_unixPath);
    }
    ~ScratchDisk() {
        if (m_mounted) Run("umount -l " + m_unixPath + " && rmdir " + m_unixPath);
    }
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    // The disk's root as Wine sees it (drive Z: is the Unix root).
    std::wstring Folder() const { return WindowsPath(m_unixPath); }
    bool SetReadOnly(bool readOnly) {
        return Run("mount -o remount," + std::string(readOnly ? "ro " : "rw ") + m_unixPath);
    }

    // Writes a file until the disk takes no more, down to the last byte.
    static bool Fill(const std::wstring& path) {
        HANDLE file =
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        static const std::string block(64 * 1024, 'x');
        for (DWORD size = static_cast<DWORD>(block.size()); size > 0; size /= 2) {
            DWORD written = 0;
            while (WriteFile(file, block.data(), size, &written, nullptr) && written == size) {
            }
        }
        CloseHandle(file);
        return true;
    }

private:
    static std::wstring WindowsPath(const std::string& unixPath) {
        std::wstring path = L"Z:" + Widen(unixPath);
        for (wchar_t& c : path) {
            if (c == L'/') c = L'\\';
        }
        return path;
    }

    // Runs a shell command and waits until it has succeeded; false if it failed or took too long.
    bool Run(const std::string& command) {
        const std::string marker = m_unixPath + ".done-" + std::to_string(++m_steps);
        std::wstring commandLine = Widen("/bin/sh -c \"(" + command + ") >/dev/null 2>&1 && touch " + marker + "\"");
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process)) {
            return false;
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        const std::wstring markerPath = WindowsPath(marker);
        bool done =
            WaitUntil([&] { return GetFileAttributesW(markerPath.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000ms);
        DeleteFileW(markerPath.c_str());
        return done;
    }

    static inline int s_count = 0;
    std::string m_unixPath;
    int m_steps = 0;
    bool m_mounted = false;
};

}  // namespace e2e

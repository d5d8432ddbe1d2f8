#include "sys/Help.h"

#include <shellapi.h>

#include <string>

#include "core/Error.h"
#include "sys/ExeDirectory.h"
#include "win/Handles.h"

namespace {
// Wine's own ntdll has it; Windows' has not.
bool RunningUnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

bool FileExists(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Hands a page to Wine's bridge to the desktop's browser, by name: an .htm file may have no
// association in Wine, or one with Wine's own browser, which has no HTML engine either. The
// bridge starts the first browser it can and ends at once, with 0, or with another code when it
// could start none; the wait is its own start, a fraction of a second. False when no browser
// could be started.
bool OpenInBrowser(HWND window, const std::wstring& page) {
    constexpr DWORD kBridgeLimitMs = 5000;
    const std::wstring quoted = L"\"" + page + L"\"";
    SHELLEXECUTEINFOW bridge{};
    bridge.cbSize = sizeof bridge;
    bridge.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    bridge.hwnd = window;
    bridge.lpVerb = L"open";
    bridge.lpFile = L"winebrowser.exe";
    bridge.lpParameters = quoted.c_str();
    bridge.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&bridge)) return false;
    KernelHandle process(bridge.hProcess);
    // Still running at the limit (a slow start): taken as on its way.
    if (!process || WaitForSingleObject(process.Get(), kBridgeLimitMs) != WAIT_OBJECT_0) return true;
    DWORD exitCode = 1;
    return GetExitCodeProcess(process.Get(), &exitCode) && exitCode == 0;
}

// The page's path as the host names it (/home/...), which is what a person types into a browser
// there; Wine's kernel32 says it. The path as Windows names it when that cannot be had.
std::string HostPathText(const std::wstring& path) {
    using UnixName = char*(__cdecl*)(const wchar_t*);
    auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* name = unixName ? unixName(path.c_str()) : nullptr;
    if (!name) return PathText(path);
    // The host's names are UTF-8; the message is in the system's code page, as all its texts.
    std::string host(name);
    HeapFree(GetProcessHeap(), 0, name);
    int length = MultiByteToWideChar(CP_UTF8, 0, host.data(), static_cast<int>(host.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, host.data(), static_cast<int>(host.size()), wide.data(), length);
    return PathText(wide);
}
}  // namespace

void OpenHelpFile(HWND window) {
    const std::wstring folder = ExeDirectory();
    const std::wstring page = folder + L"manual\\index.htm";
    if (RunningUnderWine() && FileExists(page)) {
        if (OpenInBrowser(window, page)) return;
        // Wine's help viewer would show a blank window: say where the manual is instead.
        throw EError("No web browser could be started to show the manual; open " + HostPathText(page) +
                     " in a browser");
    }
    const std::wstring chm = folder + L"help.chm";
    ShellExecuteW(window, L"open", chm.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

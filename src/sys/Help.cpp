#include "sys/Help.h"

#include <shellapi.h>

#include <string>

#include "sys/ExeDirectory.h"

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
}  // namespace

void OpenHelpFile(HWND window) {
    const std::wstring folder = ExeDirectory();
    const std::wstring page = folder + L"manual\\index.htm";
    if (RunningUnderWine() && FileExists(page)) {
        // Wine's help viewer has no HTML engine on most Linux systems and shows blank pages. The
        // manual's plain pages go to Wine's bridge to the desktop's browser by name: an .htm file
        // may have no association in Wine, or one with Wine's own browser, which lacks the same engine.
        const std::wstring quoted = L"\"" + page + L"\"";
        ShellExecuteW(window, L"open", L"winebrowser.exe", quoted.c_str(), nullptr, SW_SHOWNORMAL);
        return;
    }
    const std::wstring chm = folder + L"help.chm";
    ShellExecuteW(window, L"open", chm.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

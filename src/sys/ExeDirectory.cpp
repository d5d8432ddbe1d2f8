/*
 * Finds the folder the program runs from and turns wide paths into text in the system's code page.
 */
#include "sys/ExeDirectory.h"

#include <windows.h>

std::wstring ExeDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit fills the whole buffer, so a length equal to the size means cut
        // off: 260 characters grow to 520, then 1040.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

std::string PathText(const std::wstring& path) {
    int length =
        WideCharToMultiByte(CP_ACP, 0, path.c_str(), static_cast<int>(path.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), static_cast<int>(path.size()), text.data(), length, nullptr, nullptr);
    return text;
}

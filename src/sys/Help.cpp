#include "sys/Help.h"

#include <shellapi.h>

#include <string>

#include "sys/ExeDirectory.h"

void OpenHelpFile(HWND window) {
    std::wstring path = ExeDirectory() + L"help.chm";
    ShellExecuteW(window, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

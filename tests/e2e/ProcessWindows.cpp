/*
 * Queries other processes' windows and keeps no state between calls. TopLevelWindows takes a fresh
 * snapshot each time, and both the predicate search and the message box check walk it, so neither
 * sees hidden windows.
 */
#include "ProcessWindows.h"

#include "Text.h"

namespace e2e {

// Empty means no text or no answer within two seconds; longer texts are cut to 1023 characters
// plus the terminator.
std::string WindowText(HWND window) {
    wchar_t buffer[1024];
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000,
                             &length)) {
        return {};
    }
    return Narrow(std::wstring(buffer, length > 1023 ? 1023 : length));
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

HWND FindProcessWindow(DWORD processId, const std::function<bool(HWND)>& match) {
    for (HWND window : TopLevelWindows(processId)) {
        if (match(window)) return window;
    }
    return nullptr;
}

std::vector<HWND> TopLevelWindows(DWORD processId) {
    struct Search {
        DWORD ProcessId;
        std::vector<HWND> Found;
    } search{processId, {}};
    // EnumWindows returns only after the last callback, so the pointer to the local `search` stays
    // valid throughout.
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if ((search->ProcessId == kAnyProcess || owner == search->ProcessId) && IsWindowVisible(window))
                search->Found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

bool ShowsMessageBox(DWORD processId) {
    for (HWND window : TopLevelWindows(processId)) {
        if (ClassOf(window) == L"#32770") return true;
    }
    return false;
}

HWND InnermostChildAt(HWND window, POINT screenPoint) {
    for (;;) {
        POINT local = screenPoint;
        // ChildWindowFromPointEx searches direct children only, in the parent's client
        // coordinates, so each level converts the screen point anew.
        ScreenToClient(window, &local);
        HWND child = ChildWindowFromPointEx(window, local, CWP_SKIPINVISIBLE);
        if (!child || child == window) return window;
        window = child;
    }
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless cbSize is set.
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

bool ReturnedToMessageLoop(HWND window) {
    DWORD_PTR result = 0;
    // Unlike WindowText's flag, SMTO_NORMAL waits the full ten seconds even when the thread seems
    // hung.
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) != 0;
}

}  // namespace e2e

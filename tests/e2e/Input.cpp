#include "Input.h"

#include "Wait.h"

#include <cwchar>
#include <initializer_list>
#include <string>
#include <vector>

namespace e2e {

namespace {
// Moves the X server's pointer itself, as a mouse does, and returns once it is there. Under Wine a
// pointer move asked for by a program (SetCursorPos, SendInput) is made on the screen by a warp
// that the X server may refuse ("refusing to warp pointer ... without exclusive grab", seen while
// the picking surface covers the screen): Wine's own record of the pointer then moves while the
// pointer on the screen stays, and Wine later takes the screen's place back, several moves old.
// A move made on the X server is never refused, and reaches Wine as a mouse's does. Wine starts a
// Linux program as a Windows one, without a handle to wait on: the move is done when the file
// that the shell writes after it exists. On Windows there is no X server and this does nothing.
void MoveScreenPointer(POINT screenPoint) {
    static const bool underX = GetFileAttributesW(L"Z:\\usr\\bin\\xdotool") != INVALID_FILE_ATTRIBUTES &&
                               GetFileAttributesW(L"Z:\\bin\\sh") != INVALID_FILE_ATTRIBUTES;
    if (!underX) return;
    static unsigned moves = 0;
    wchar_t done[MAX_PATH];
    swprintf(done, MAX_PATH, L"/tmp/tinctora-e2e-move-%lu-%u", GetCurrentProcessId(), ++moves);
    wchar_t command[512];
    swprintf(command, 512, L"/bin/sh -c \"xdotool mousemove %ld %ld; : > %ls\"", screenPoint.x, screenPoint.y, done);
    std::wstring doneFile = std::wstring(L"Z:") + done;
    for (wchar_t& c : doneFile) {
        if (c == L'/') c = L'\\';
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return;
    }
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
    WaitUntil([&] { return GetFileAttributesW(doneFile.c_str()) != INVALID_FILE_ATTRIBUTES; });
    DeleteFileW(doneFile.c_str());
}
}  // namespace

void MovePointer(POINT screenPoint) {
    MoveScreenPointer(screenPoint);
    // Then Wine's record, at once, with a move message: absolute moves (relative ones are accelerated).
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screenPoint.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(screenPoint.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    SetCursorPos(screenPoint.x, screenPoint.y);
}

namespace {
// Button events that carry the point themselves: under load Wine may otherwise deliver a press
// where the pointer was before the last move.
void ButtonsAt(POINT screenPoint, std::initializer_list<DWORD> buttons) {
    std::vector<INPUT> inputs;
    for (DWORD button : buttons) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(screenPoint.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
        input.mi.dy = MulDiv(screenPoint.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}
}  // namespace

void MouseButtonAt(POINT screenPoint, bool left, bool down) {
    ButtonsAt(screenPoint, {static_cast<DWORD>(left ? (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP)
                                                    : (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP))});
}

void Click(POINT screenPoint, bool left) {
    MovePointer(screenPoint);
    if (left) ButtonsAt(screenPoint, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    else ButtonsAt(screenPoint, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
}

void DoubleClick(POINT screenPoint) {
    MovePointer(screenPoint);
    ButtonsAt(screenPoint, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

INPUT KeyInput(WORD virtualKey, bool up) {
    bool extended = false;
    switch (virtualKey) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_INSERT:
        case VK_DELETE:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_APPS:
        case VK_DIVIDE:
        case VK_RCONTROL:
        case VK_RMENU:
            extended = true;
            break;
        default:
            break;
    }
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

void KeyPress(WORD virtualKey, bool ctrl, bool shift, bool alt) {
    std::vector<INPUT> inputs;
    auto key = [&](WORD code, bool up) { inputs.push_back(KeyInput(code, up)); };
    if (ctrl) key(VK_CONTROL, false);
    if (shift) key(VK_SHIFT, false);
    if (alt) key(VK_MENU, false);
    key(virtualKey, false);
    key(virtualKey, true);
    if (alt) key(VK_MENU, true);
    if (shift) key(VK_SHIFT, true);
    if (ctrl) key(VK_CONTROL, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace e2e

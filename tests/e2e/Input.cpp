#include "Input.h"

#include "ProcessWindows.h"
#include "Wait.h"
#include "WindowManager.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace e2e {

namespace {
std::wstring EnvironmentText(const wchar_t* name) {
    wchar_t value[MAX_PATH];
    DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

std::string FileText(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    char text[64];
    DWORD read = 0;
    if (!ReadFile(file, text, sizeof text, &read, nullptr)) read = 0;
    CloseHandle(file);
    return std::string(text, read);
}

// Hands one line to the test run's loop that works the X server's pointer
// (scripts/x-pointer-mover.sh) and returns once it is done; false when there is no such loop
// (on Windows).
bool AskPointerLoop(const std::string& command) {
    static const std::wstring moves = EnvironmentText(L"TINCTORA_E2E_POINTER_MOVES");
    static const std::wstring moved = EnvironmentText(L"TINCTORA_E2E_POINTER_MOVED");
    static unsigned count = 0;
    if (moves.empty() || moved.empty()) return false;
    HANDLE fifo = CreateFileW(moves.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (fifo == INVALID_HANDLE_VALUE) return false;
    const std::string number = std::to_string(++count);
    const std::string line = command + " " + number + "\n";
    DWORD written = 0;
    WriteFile(fifo, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(fifo);
    WaitUntil([&] { return FileText(moved) == number + "\n"; });
    return true;
}

// Moves the X server's pointer itself, as a mouse does, and returns once it is there. Under Wine a
// pointer move asked for by a program (SetCursorPos, SendInput) is made on the screen by a warp
// that the X server refuses while another client holds the pointer ("refusing to warp pointer ...
// without exclusive grab", seen during picks): Wine's record of the pointer then moves while the
// pointer on the screen stays, and Wine later takes the screen's place back, several moves old.
// A move made by the X server's own client is never refused and reaches Wine as a mouse's does.
void MoveScreenPointer(POINT screenPoint) {
    AskPointerLoop(std::to_string(screenPoint.x) + " " + std::to_string(screenPoint.y));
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

bool ScreenClick(POINT screenPoint, bool left) {
    // Moved by the X server alone: Wine's own move (SetCursorPos) holds the pointer for a moment
    // from this process's connection to the X server, and a click made then goes to that hold.
    return AskPointerLoop("click " + std::to_string(screenPoint.x) + " " + std::to_string(screenPoint.y) + " " +
                          (left ? "1" : "3"));
}

bool ScreenKeys(const std::vector<std::string>& names) {
    std::string request = "keys";
    for (const std::string& name : names) request += " " + name;
    return AskPointerLoop(request);
}

void WaitForScreenWindow(HWND window) {
    // Wine keeps the X window of a top-level window in this property.
    auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
    RECT rect{};
    if (!xWindow || !GetWindowRect(window, &rect)) return;
    AskPointerLoop("settled " + std::to_string(xWindow) + " " + std::to_string(rect.left) + " " +
                   std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) + " " +
                   std::to_string(rect.bottom - rect.top));
}

void WaitForWindowManager(HWND window) {
    auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
    if (!UnderWindowManager() || !xWindow) return;
    AskPointerLoop("managed " + std::to_string(xWindow));
    // Two round trips through the program's queue: it reads the X events that came before the
    // first, at the latest when it next waits for messages, which is before it takes the second.
    ReturnedToMessageLoop(window);
    ReturnedToMessageLoop(window);
    WaitForScreenWindow(window);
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

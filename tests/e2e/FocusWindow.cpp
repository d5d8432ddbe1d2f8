/*
 * Gives the tests a window that competes with the program for focus and hot keys. The constructor
 * creates and shows it, and TakeFocus and HoldHotKey act on that handle. The window procedure
 * finds its object through the window's user data and counts the hot keys that arrive.
 */
#include "FocusWindow.h"

#include "HotKeys.h"
#include "Wait.h"

namespace e2e {

namespace {
constexpr wchar_t kFocusClass[] = L"TinctoraTestFocus";
constexpr int kFirstHeldId = 0x100;
}  // namespace

FocusWindow::FocusWindow(POINT at) {
    // A class name can be registered once per process, so the static initialiser runs for the
    // first window and later ones reuse the class.
    static bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        windowClass.lpszClassName = kFocusClass;
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
    m_window = CreateWindowExW(0, kFocusClass, L"focus", WS_POPUP | WS_BORDER, at.x, at.y, 120, 40, nullptr, nullptr,
                               GetModuleHandleW(nullptr), this);
    ShowWindow(m_window, SW_SHOW);
}

FocusWindow::~FocusWindow() {
    for (int id : m_heldIds) UnregisterHotKey(m_window, id);
    if (m_window) DestroyWindow(m_window);
}

bool FocusWindow::TakeFocus() {
    return WaitUntil([this] {
        // Tested before asking again, so success is reported only once the system shows both the
        // foreground window and the focus here.
        if (GetForegroundWindow() == m_window && GetFocus() == m_window) return true;
        SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetForegroundWindow(m_window);
        SetFocus(m_window);
        return false;
    });
}

bool FocusWindow::HoldHotKey(std::uint16_t shortCut) {
    // Ids follow the count of held keys: 0x100, then 0x101. A refused key adds nothing, so its id
    // is used for the next try.
    int id = kFirstHeldId + static_cast<int>(m_heldIds.size());
    if (!RegisterHotKey(m_window, id, ShortCutModifiers(shortCut), ShortCutKey(shortCut))) return false;
    m_heldIds.push_back(id);
    return true;
}

LRESULT CALLBACK FocusWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<FocusWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE find no object yet, hence the null test.
    if (message == WM_HOTKEY && self) {
        ++self->m_hotKeys;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace e2e

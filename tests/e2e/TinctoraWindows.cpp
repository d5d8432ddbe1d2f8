// Where the picker window and its children are, and the dialogs and message boxes it shows.
#include "Tinctora.h"

#include "ProcessWindows.h"

namespace e2e {

RECT Tinctora::WindowRect() const {
    RECT rect{};
    GetWindowRect(m_window, &rect);
    return rect;
}

// While the window is not maximized, each call refreshes the stored origin; while it is maximized,
// the last stored one is used. With an origin of (100, 80), point (5, 7) gives (105, 87) in both
// states. It therefore has to run once before the first maximize, which WaitForMainWindow sees to.
POINT Tinctora::ClientToScreenPoint(int x, int y) const {
    // In picking mode the picker panel stays where the window was before it was maximized.
    WaitUntilInPlace();
    if (!IsZoomed(m_window)) {
        POINT origin{0, 0};
        ClientToScreen(m_window, &origin);
        m_normalOrigin = origin;
    }
    return POINT{m_normalOrigin.x + x, m_normalOrigin.y + y};
}

HWND Tinctora::ChildAt(POINT screenPoint) const {
    WaitUntilInPlace();
    return InnermostChildAt(m_window, screenPoint);
}

// A window that is not maximized passes at the first look. The result of the wait is dropped, so
// after a timeout the callers carry on with the window as it is.
void Tinctora::WaitUntilInPlace() const {
    const RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                       GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    WaitUntil([&] {
        RECT window = WindowRect();
        return !IsZoomed(m_window) || EqualRect(&window, &desktop);
    });
}

std::string Tinctora::TextAt(int panelX, int panelY) const { return WindowText(ChildAt(PanelPoint(panelX, panelY))); }

HWND Tinctora::WaitForWindow(const std::string& title, std::chrono::milliseconds deadline) const {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            // Each look overwrites the handle, so a timeout returns null.
            found = FindProcessWindow(m_processId, [&](HWND window) { return WindowText(window) == title; });
            return found != nullptr;
        },
        deadline);
    return found;
}

HWND Tinctora::WaitForMessageBox(std::chrono::milliseconds deadline) const {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            found = FindProcessWindow(m_processId, [](HWND window) {
                // #32770 is the system's class for dialogs; it rules out other windows with the
                // same title.
                return ClassOf(window) == L"#32770" && WindowText(window) == "Tinctora";
            });
            return found != nullptr;
        },
        deadline);
    return found;
}

bool Tinctora::DismissMessageBox(HWND messageBox) {
    // Posted rather than sent, so the test does not block while the box closes.
    PostMessageW(messageBox, WM_COMMAND, IDOK, 0);
    return WaitUntil([&] { return !IsWindow(messageBox) || !IsWindowVisible(messageBox); });
}

std::string Tinctora::MessageBoxText(HWND messageBox) {
    // The message is the static control with the longest text (the other holds the icon).
    std::string longest;
    // The enumeration finishes before the call returns, so the callback may write to the local
    // string through its address. Without a static control that has text, the result is empty.
    EnumChildWindows(
        messageBox,
        [](HWND child, LPARAM data) -> BOOL {
            std::string text = WindowText(child);
            auto* best = reinterpret_cast<std::string*>(data);
            if (lstrcmpiW(ClassOf(child).c_str(), L"Static") == 0 && text.size() > best->size()) *best = text;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&longest));
    return longest;
}

}  // namespace e2e

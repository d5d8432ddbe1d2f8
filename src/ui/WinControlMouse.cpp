// The mouse in our own windows: windowless children are hit-tested, hovered, pressed and clicked
// here, as if they had windows of their own.
#include "ui/WinControl.h"

#include <windowsx.h>

#include "ui/Application.h"
#include "ui/Screen.h"

// Searched from last to first because painting runs from first to last, so where two controls
// overlap the one drawn on top is found. Hidden and disabled controls are passed over and the
// point falls through to what lies beneath; null leaves it to the window itself.
TControl* TWinControl::GraphicControlAt(POINT point) const {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        TControl* control = *it;
        if (control->IsWindowed() || !control->Visible() || !control->Enabled()) continue;
        RECT bounds = control->BoundsRect();
        if (PtInRect(&bounds, point)) return control;
    }
    return nullptr;
}

// The new control is stored before either handler runs, so a handler that leads back here is
// compared with the current state. The old control is left before the new one is entered; null, as
// on WM_MOUSELEAVE, only leaves.
void TWinControl::SetHoverControl(TControl* control) {
    if (control == m_hoverControl) return;
    TControl* previous = m_hoverControl;
    m_hoverControl = control;
    if (previous) previous->MouseLeave();
    if (control) control->MouseEnter();
}

namespace {
TMouseButton ButtonOf(UINT message) {
    switch (message) {
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
            return TMouseButton::mbRight;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
            return TMouseButton::mbMiddle;
        default:
            return TMouseButton::mbLeft;
    }
}

// Windows sends this message in place of the second button-down, so HandleMouse treats it as a
// press too.
bool IsDoubleClick(UINT message) {
    return message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}
}  // namespace

// Turns a client point into the target's own coordinates: with bounds.left at 40, x 55 becomes 15.
// While a pressed control keeps the mouse, the result may be negative or beyond its size.
POINT TWinControl::PointIn(const TControl* target, POINT point) const {
    if (target == this) return point;
    RECT bounds = target->BoundsRect();
    return POINT{point.x - bounds.left, point.y - bounds.top};
}

bool TWinControl::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    // These macros keep the sign: under capture, a pointer left of or above the window has
    // negative coordinates.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    TShiftState shift = ShiftStateFromKeys(wParam);
    switch (message) {
        case WM_MOUSEMOVE:
            MouseMoved(point, shift);
            return true;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            ButtonPressed(ButtonOf(message), IsDoubleClick(message), point, shift);
            return true;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            ButtonReleased(ButtonOf(message), point, shift);
            return true;
        default:
            return false;
    }
}

void TWinControl::MouseMoved(POINT point, TShiftState shift) {
    // One request gives one WM_MOUSELEAVE, which clears the flag, so the next move must ask again.
    // A failed request leaves the flag false and is retried the same way.
    if (!m_trackingLeave) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_handle, 0};
        m_trackingLeave = TrackMouseEvent(&track) != FALSE;
    }
    TControl* under = m_subclassed ? nullptr : GraphicControlAt(point);
    SetHoverControl(under);
    Application.HintMouseMove(under ? under : this);
    // A pressed control keeps the mouse until the button is released, wherever the pointer goes.
    TControl* target = m_captureControl ? m_captureControl : (m_captureSelf ? this : (under ? under : this));
    POINT at = PointIn(target, point);
    target->MouseMove(shift, at.x, at.y);
}

void TWinControl::ButtonPressed(TMouseButton button, bool doubleClick, POINT point, TShiftState shift) {
    Application.CancelHint();
    TControl* under = m_subclassed ? nullptr : GraphicControlAt(point);
    TControl* target = under ? under : this;
    if (!m_subclassed) SetCapture(m_handle);
    // Set before the handlers below run, and just one of the two: MouseMoved and ButtonReleased
    // send the rest of the press to this target.
    m_captureControl = under;
    m_captureSelf = under == nullptr;
    POINT at = PointIn(target, point);
    if (doubleClick && target->AcceptsDoubleClicks()) {
        // The first press already gave its click, so the release that ends a double-click gives
        // none. A target that takes no double-clicks gets a second ordinary click instead.
        m_clicked = false;
        if (button == TMouseButton::mbLeft) target->DblClick();
        target->MouseDown(button, shift | ssDouble, at.x, at.y);
    } else {
        if (button == TMouseButton::mbLeft) m_clicked = true;
        target->MouseDown(button, shift, at.x, at.y);
    }
}

void TWinControl::ButtonReleased(TMouseButton button, POINT point, TShiftState shift) {
    // Read before the capture fields are cleared below. A release with no remembered press goes to
    // the control under the pointer.
    TControl* target = m_captureControl ? m_captureControl : this;
    if (!m_captureControl && !m_captureSelf && !m_subclassed) {
        TControl* under = GraphicControlAt(point);
        if (under) target = under;
    }
    m_captureControl = nullptr;
    m_captureSelf = false;
    if (!m_subclassed && GetCapture() == m_handle) ReleaseCapture();
    POINT at = PointIn(target, point);
    // A click is a left press and release on the same control, released over it.
    if (button == TMouseButton::mbLeft && m_clicked) {
        m_clicked = false;
        // Measured from the target's own corner, as `at` is: a control 80 wide takes x from 0 to
        // 79.
        RECT area{0, 0, target->PixelWidth(), target->PixelHeight()};
        if (target == this) GetClientRect(m_handle, &area);  // a maximized form is larger than designed
        if (PtInRect(&area, at)) target->MouseClicked();
    }
    target->MouseUp(button, shift, at.x, at.y);
}

bool TWinControl::HandleSetCursor(WPARAM wParam, LPARAM lParam) {
    // The message also climbs from child windows, with the child's handle in wParam; those, and
    // the parts outside the client area, are declined.
    if (reinterpret_cast<HWND>(wParam) != m_handle || LOWORD(lParam) != HTCLIENT) return false;
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(m_handle, &point);
    TControl* under = m_subclassed ? nullptr : GraphicControlAt(point);
    int cursor = (under && under->Cursor != crDefault) ? under->Cursor : Cursor;
    if (cursor == crDefault) {
        // Declining lets HandleMessage pass the message on, so a standard control shows its own
        // cursor.
        if (m_subclassed) return false;
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    } else {
        SetCursor(Screen.Cursor(cursor));
    }
    return true;
}

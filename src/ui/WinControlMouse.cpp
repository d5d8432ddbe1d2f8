// The mouse in our own windows: windowless children are hit-tested, hovered, pressed and clicked
// here, as if they had windows of their own.
#include "ui/WinControl.h"

#include <windowsx.h>

#include "ui/Application.h"
#include "ui/Screen.h"

TControl* TWinControl::GraphicControlAt(POINT point) const {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        TControl* control = *it;
        if (control->IsWindowed() || !control->Visible() || !control->Enabled()) continue;
        RECT bounds = control->BoundsRect();
        if (PtInRect(&bounds, point)) return control;
    }
    return nullptr;
}

void TWinControl::SetHoverControl(TControl* control) {
    if (control == m_hoverControl) return;
    TControl* previous = m_hoverControl;
    m_hoverControl = control;
    if (previous) previous->MouseLeave();
    if (control) control->MouseEnter();
}

bool TWinControl::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    TShiftState shift = ShiftStateFromKeys(wParam);
    auto local = [&](TControl* target) {
        if (target == this) return point;
        RECT bounds = target->BoundsRect();
        return POINT{point.x - bounds.left, point.y - bounds.top};
    };
    TMouseButton button = TMouseButton::mbLeft;
    switch (message) {
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
            button = TMouseButton::mbRight;
            break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK:
            button = TMouseButton::mbMiddle;
            break;
        default:
            break;
    }

    switch (message) {
        case WM_MOUSEMOVE: {
            if (!m_trackingLeave) {
                TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_handle, 0};
                m_trackingLeave = TrackMouseEvent(&track) != FALSE;
            }
            TControl* under = m_subclassed ? nullptr : GraphicControlAt(point);
            SetHoverControl(under);
            Application.HintMouseMove(under ? under : this);
            TControl* target = m_captureControl ? m_captureControl : (m_captureSelf ? this : (under ? under : this));
            POINT at = local(target);
            target->MouseMove(shift, at.x, at.y);
            return true;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: {
            Application.CancelHint();
            TControl* under = m_subclassed ? nullptr : GraphicControlAt(point);
            TControl* target = under ? under : this;
            if (!m_subclassed) SetCapture(m_handle);
            m_captureControl = under;
            m_captureSelf = under == nullptr;
            POINT at = local(target);
            bool doubleClick =
                (message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK) &&
                target->AcceptsDoubleClicks();
            if (doubleClick) {
                m_clicked = false;
                if (button == TMouseButton::mbLeft) target->DblClick();
                target->MouseDown(button, shift | ssDouble, at.x, at.y);
            } else {
                if (button == TMouseButton::mbLeft) m_clicked = true;
                target->MouseDown(button, shift, at.x, at.y);
            }
            return true;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            TControl* target = m_captureControl ? m_captureControl : this;
            if (!m_captureControl && !m_captureSelf && !m_subclassed) {
                TControl* under = GraphicControlAt(point);
                if (under) target = under;
            }
            m_captureControl = nullptr;
            m_captureSelf = false;
            if (!m_subclassed && GetCapture() == m_handle) ReleaseCapture();
            POINT at = local(target);
            if (button == TMouseButton::mbLeft && m_clicked) {
                m_clicked = false;
                RECT area{0, 0, target->PixelWidth(), target->PixelHeight()};
                if (target == this) GetClientRect(m_handle, &area);  // a maximized form is larger than designed
                if (PtInRect(&area, at)) target->MouseClicked();
            }
            target->MouseUp(button, shift, at.x, at.y);
            return true;
        }
        default:
            return false;
    }
}

bool TWinControl::HandleSetCursor(WPARAM wParam, LPARAM lParam) {
    if (reinterpret_cast<HWND>(wParam) != m_handle || LOWORD(lParam) != HTCLIENT) return false;
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(m_handle, &point);
    TControl* under = m_subclassed ? nullptr : GraphicControlAt(point);
    int cursor = (under && under->Cursor != crDefault) ? under->Cursor : Cursor;
    if (cursor == crDefault) {
        if (m_subclassed) return false;
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    } else {
        SetCursor(Screen.Cursor(cursor));
    }
    return true;
}

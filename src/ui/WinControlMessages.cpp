// The messages every control handles alike: paint, cursor, mouse and keys go to the control's
// own handlers; notifications go to the child that sent them.
#include "ui/WinControl.h"

#include "ui/PopupMenu.h"

#include "ui/AccessibleServer.h"
#include "ui/Application.h"
#include "ui/Events.h"

LRESULT TWinControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            if (m_subclassed) break;
            PaintWindow();
            return 0;
        case WM_ERASEBKGND:
            if (m_subclassed) break;
            return 1;  // WM_PAINT draws everything, off-screen
        case WM_SETCURSOR:
            if (HandleSetCursor(wParam, lParam)) return TRUE;
            if (!m_subclassed) return FALSE;  // let the child under the pointer choose
            break;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK: {
            // A standard control does its own work first (focus, selection), then the events run.
            LRESULT result = m_subclassed ? DefaultHandler(message, wParam, lParam) : 0;
            HandleMouse(message, wParam, lParam);
            // The system makes a right-button release into WM_CONTEXTMENU, which climbs to the form.
            if (message == WM_RBUTTONUP && !m_subclassed) DefaultHandler(message, wParam, lParam);
            return result;
        }
        case WM_MOUSELEAVE:
            m_trackingLeave = false;
            SetHoverControl(nullptr);
            Application.HintMouseMove(nullptr);
            break;
        case WM_CAPTURECHANGED:
            if (reinterpret_cast<HWND>(lParam) != m_handle) {
                m_captureControl = nullptr;
                m_captureSelf = false;
            }
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_CHAR:
            if (!PassKeyToHandlers(message, wParam)) return 0;
            break;
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN: {
            LRESULT result = 0;
            if (RouteNotification(message, wParam, lParam, result)) return result;
            break;
        }
        case WM_MEASUREITEM:
            if (MeasureMenuSwatch(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return TRUE;
            break;
        case WM_DRAWITEM:
            if (DrawMenuSwatch(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
            break;
        case WM_GETOBJECT:
            if (LRESULT object = AnswerAccessibleRequest(*this, wParam, lParam)) return object;
            break;
        case kAccessibleActionMessage:
            RunAccessibleAction(*this, static_cast<LONG>(wParam));
            return 0;
        case WM_DESTROY:
            ForgetAccessibleObject(m_handle);
            break;
        default:
            break;
    }
    return DefaultHandler(message, wParam, lParam);
}

bool TWinControl::PassKeyToHandlers(UINT message, WPARAM& wParam) {
    // A handler may change the key, or set it to 0 to say it was dealt with.
    if (message == WM_CHAR) {
        if (!OnKeyPress) return true;
        char key = static_cast<char>(wParam);
        RaiseEvent(OnKeyPress, this, key);
        wParam = static_cast<unsigned char>(key);
        return key != 0;
    }
    if (!OnKeyDown) return true;
    WORD key = static_cast<WORD>(wParam);
    RaiseEvent(OnKeyDown, this, key, KeyboardShiftState());
    wParam = key;
    return key != 0;
}

bool TWinControl::RouteNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Notifications belong to the control that sent them.
    HWND from = message == WM_NOTIFY ? reinterpret_cast<NMHDR*>(lParam)->hwndFrom : reinterpret_cast<HWND>(lParam);
    TWinControl* child = from != m_handle ? FromHandle(from) : nullptr;
    return child && child->HandleNotification(message, wParam, lParam, result);
}

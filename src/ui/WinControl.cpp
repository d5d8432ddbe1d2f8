#include "ui/WinControl.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_map>

#include "ui/Application.h"
#include "ui/Dpi.h"
#include "ui/Handles.h"
#include "ui/Screen.h"

namespace {
constexpr wchar_t kWindowClass[] = L"TinctoraWindow";

// The object of each of our windows. The program's windows all belong to its one thread, and
// a window property would cost a round trip to the window server at every message (Wine keeps
// properties there), where this lookup costs nothing.
std::unordered_map<HWND, TWinControl*>& Objects() {
    static std::unordered_map<HWND, TWinControl*> objects;
    return objects;
}

// The off-screen buffer that paints draw into, one for all windows of the thread and kept
// between paints: making a DC and a bitmap compatible with the display costs several round trips
// to the window server (under Wine), more than the drawing of a small area. It grows to the
// largest area drawn up to kKeptPixels; a larger area gets a buffer of its own for that paint.
class PaintBuffer {
public:
    static constexpr long long kKeptPixels = 512 * 512;

    // A DC holding a bitmap of at least width by height, or nullptr while the buffer is in use.
    HDC Acquire(int width, int height) {
        if (m_inUse || static_cast<long long>(width) * height > kKeptPixels) return nullptr;
        if (!m_dc) m_dc.emplace(nullptr);
        if (width > m_width || height > m_height) {
            m_selection.reset();
            m_width = std::max(width, m_width);
            m_height = std::max(height, m_height);
            WindowDC screen(nullptr);
            m_bitmap.Reset(CreateCompatibleBitmap(screen.Get(), m_width, m_height));
            m_selection.emplace(m_dc->Get(), m_bitmap.Get());
        }
        if (!m_dc->Get() || !m_bitmap) return nullptr;
        m_inUse = true;
        m_saved = SaveDC(m_dc->Get());
        return m_dc->Get();
    }
    void Return() {
        RestoreDC(m_dc->Get(), m_saved);
        m_inUse = false;
    }

private:
    // Declared in the order they are made, so the selection ends before the bitmap and the DC.
    std::optional<MemoryDC> m_dc;
    BitmapHandle m_bitmap;
    std::optional<SelectedObject> m_selection;
    int m_width = 0, m_height = 0;
    int m_saved = 0;
    bool m_inUse = false;
};

PaintBuffer& SharedPaintBuffer() {
    static PaintBuffer buffer;
    return buffer;
}
}  // namespace

TWinControl::TWinControl(TComponent* owner, std::string name) : TControl(owner, std::move(name)), Color(clBtnFace()) {}

TWinControl::~TWinControl() {
    for (TControl* control : m_controls) control->m_parent = nullptr;
    m_controls.clear();
    DestroyHandle();
}

void TWinControl::RegisterWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = Application.Icon();
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
}

TWinControl* TWinControl::FromHandle(HWND window) {
    if (!window) return nullptr;
    auto found = Objects().find(window);
    return found != Objects().end() ? found->second : nullptr;
}

void TWinControl::FillCreateParams(CreateParams& params) {
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    params.ExStyle = WS_EX_CONTROLPARENT;
}

RECT TWinControl::WindowRectInParent() const { return BoundsRect(); }

void TWinControl::CreateHandle() {
    if (m_handle) return;
    CreateParams params;
    FillCreateParams(params);
    if (Visible()) params.Style |= WS_VISIBLE;
    if (!Enabled()) params.Style |= WS_DISABLED;
    if (TabStop) params.Style |= WS_TABSTOP;
    HWND parentWindow = Parent() ? Parent()->Handle() : Application.Handle();
    RECT bounds = WindowRectInParent();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (params.ClassName == nullptr) {
        CreateWindowExW(params.ExStyle, kWindowClass, params.Caption.c_str(), params.Style, bounds.left, bounds.top,
                        bounds.right - bounds.left, bounds.bottom - bounds.top, parentWindow, nullptr, instance, this);
    } else {
        m_handle = CreateWindowExW(params.ExStyle, params.ClassName, params.Caption.c_str(), params.Style, bounds.left,
                                   bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parentWindow,
                                   nullptr, instance, nullptr);
        if (m_handle) {
            // Subclassed by replacing its window procedure: the common controls' subclass
            // helper looks its chain up in a window property at every message.
            Objects()[m_handle] = this;
            m_standardProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(m_handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
            m_subclassed = true;
        }
    }
    if (!m_handle) return;
    SendMessageW(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(Application.Font(TFontStyle{}, Dpi())), FALSE);
    HandleCreated();
    for (TControl* control : m_controls) {
        if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->CreateHandle();
    }
}

void TWinControl::DestroyHandle() {
    if (m_handle) DestroyWindow(m_handle);
    m_handle = nullptr;
}

void TWinControl::AddControl(TControl* control) {
    m_controls.push_back(control);
    if (m_handle) {
        if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->CreateHandle();
        else control->Invalidate();
    }
}

void TWinControl::RemoveControl(TControl* control) {
    if (m_captureControl == control) m_captureControl = nullptr;
    if (m_hoverControl == control) m_hoverControl = nullptr;
    std::erase(m_controls, control);
}

void TWinControl::SetVisible(bool visible) {
    TControl::SetVisible(visible);
    if (m_handle) ShowWindow(m_handle, visible ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::SetEnabled(bool enabled) {
    TControl::SetEnabled(enabled);
    if (m_handle) EnableWindow(m_handle, enabled);
}

void TWinControl::Invalidate() {
    if (m_handle) InvalidateRect(m_handle, nullptr, FALSE);
}

void TWinControl::UpdateBounds() {
    if (!m_handle) return;
    RECT bounds = WindowRectInParent();
    SetWindowPos(m_handle, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    for (TControl* control : m_controls) {
        if (control->Align() != TAlign::alNone) control->UpdateBounds();
    }
    Invalidate();
}

void TWinControl::SetFocus() {
    if (m_handle) ::SetFocus(m_handle);
}

bool TWinControl::Focused() const { return m_handle && GetFocus() == m_handle; }

RECT TWinControl::AlignedRect(const TControl* child) const {
    RECT area{0, 0, PixelWidth(), PixelHeight()};
    int border = ScaleLine(BorderWidth, Dpi());
    InflateRect(&area, -border, -border);
    for (TControl* control : m_controls) {
        if (control->Align() != TAlign::alTop || !control->Visible()) continue;
        RECT strip{area.left, area.top, area.right, area.top + control->Scale(control->Height())};
        if (control == child) return strip;
        area.top = strip.bottom;
    }
    return area;
}

TControl* TWinControl::GraphicControlAt(POINT point) const {
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        TControl* control = *it;
        if (control->IsWindowed() || !control->Visible() || !control->Enabled()) continue;
        RECT bounds = control->BoundsRect();
        if (PtInRect(&bounds, point)) return control;
    }
    return nullptr;
}

void TWinControl::PaintBackground(HDC dc, const RECT& client) {
    BrushHandle brush(CreateSolidBrush(Color));
    FillRect(dc, &client, brush.Get());
}

void TWinControl::PaintWindow() {
    PaintScope paint(m_handle);
    PaintArea(paint.Dc(), paint.Area());
}

void TWinControl::PaintArea(HDC dc, const RECT& area) {
    RECT client;
    GetClientRect(m_handle, &client);
    RECT drawn;
    if (client.right <= 0 || client.bottom <= 0 || !IntersectRect(&drawn, &area, &client)) return;
    std::vector<TControl*> covered;
    for (TControl* control : m_controls) {
        if (control->IsWindowed() || !control->Visible()) continue;
        RECT bounds = control->BoundsRect();
        RECT visible;
        if (IntersectRect(&visible, &bounds, &drawn)) covered.push_back(control);
    }
    if (covered.empty()) {
        // The background alone cannot flicker: drawn straight, with no copy of the area (which,
        // for the picking surface, would be a second image of the whole desktop).
        int saved = SaveDC(dc);
        IntersectClipRect(dc, drawn.left, drawn.top, drawn.right, drawn.bottom);
        PaintBackground(dc, client);
        RestoreDC(dc, saved);
        return;
    }
    // Drawn off-screen first, so overlapping windowless controls never flicker; the buffer's
    // corner is moved to the area's corner.
    int width = drawn.right - drawn.left, height = drawn.bottom - drawn.top;
    PaintBuffer& shared = SharedPaintBuffer();
    HDC buffer = shared.Acquire(width, height);
    std::optional<MemoryDC> ownBuffer;
    BitmapHandle ownBitmap;
    std::optional<SelectedObject> ownSelection;
    if (!buffer) {
        ownBuffer.emplace(dc);
        ownBitmap.Reset(CreateCompatibleBitmap(dc, width, height));
        ownSelection.emplace(ownBuffer->Get(), ownBitmap.Get());
        buffer = ownBuffer->Get();
    }
    SetViewportOrgEx(buffer, -drawn.left, -drawn.top, nullptr);
    IntersectClipRect(buffer, drawn.left, drawn.top, drawn.right, drawn.bottom);
    PaintBackground(buffer, client);
    for (TControl* control : covered) {
        RECT bounds = control->BoundsRect();
        int saved = SaveDC(buffer);
        IntersectClipRect(buffer, bounds.left, bounds.top, bounds.right, bounds.bottom);
        control->Paint(buffer, bounds);
        RestoreDC(buffer, saved);
    }
    BitBlt(dc, drawn.left, drawn.top, width, height, buffer, drawn.left, drawn.top, SRCCOPY);
    if (!ownBuffer) shared.Return();
}

void TWinControl::PaintNow(const RECT& area, bool invalidated) {
    if (!m_handle || !IsWindowVisible(m_handle)) return;
    {
        WindowDC dc(m_handle);
        if (!dc.Get()) return;
        PaintArea(dc.Get(), area);
    }
    if (invalidated) ValidateRect(m_handle, &area);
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

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_subclassed) return CallWindowProcW(m_standardProc, m_handle, message, wParam, lParam);
    return DefWindowProcW(m_handle, message, wParam, lParam);
}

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
            if (OnKeyDown) {
                WORD key = static_cast<WORD>(wParam);
                OnKeyDown(this, key, KeyboardShiftState());
                if (key == 0) return 0;
                wParam = key;
            }
            break;
        case WM_CHAR:
            if (OnKeyPress) {
                char key = static_cast<char>(wParam);
                OnKeyPress(this, key);
                if (key == 0) return 0;
                wParam = static_cast<unsigned char>(key);
            }
            break;
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN: {
            // Notifications belong to the control that sent them.
            HWND from =
                message == WM_NOTIFY ? reinterpret_cast<NMHDR*>(lParam)->hwndFrom : reinterpret_cast<HWND>(lParam);
            TWinControl* child = from != m_handle ? FromHandle(from) : nullptr;
            LRESULT result = 0;
            if (child && child->HandleNotification(message, wParam, lParam, result)) return result;
            break;
        }
        default:
            break;
    }
    return DefaultHandler(message, wParam, lParam);
}

LRESULT TWinControl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        return HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        Application.HandleException(error);
        return 0;
    }
}

LRESULT CALLBACK TWinControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* control = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        control->m_handle = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
        Objects()[window] = control;
    }
    auto* control = reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!control) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        Objects().erase(window);
        control->m_handle = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return control->Dispatch(message, wParam, lParam);
}

LRESULT CALLBACK TWinControl::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = FromHandle(window);
    if (!control) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        WNDPROC standardProc = control->m_standardProc;
        Objects().erase(window);
        control->m_handle = nullptr;
        control->m_subclassed = false;
        control->m_standardProc = nullptr;
        return CallWindowProcW(standardProc, window, message, wParam, lParam);
    }
    return control->Dispatch(message, wParam, lParam);
}

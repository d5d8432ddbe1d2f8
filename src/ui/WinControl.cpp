// A windowed control's life: its window class, the window made for it (or the standard control
// subclassed onto our window procedure), its children, place, visibility and focus, and the one
// window procedure that hands every message to the object. Painting, the mouse and message
// routing live in WinControlPaint.cpp, WinControlMouse.cpp and WinControlMessages.cpp.
#include "ui/WinControl.h"

#include <exception>
#include <unordered_map>

#include "ui/AccessibleTree.h"
#include "ui/Application.h"
#include "ui/Dpi.h"

namespace {
constexpr wchar_t kWindowClass[] = L"TinctoraWindow";

// The object of each of our windows, those of our own class and the standard controls we
// subclass alike: the one link from a window to its object. Another program's window, or a
// system dialog's, is simply not found, where a pointer kept in the window would be taken on
// trust. The program's windows all belong to its one thread, and a window property would cost a
// round trip to the window server at every message (Wine keeps properties there), where this
// lookup costs nothing. The map is never destroyed: a window that goes at the program's end
// (the hint window, owned by the global application object) still passes through it.
std::unordered_map<HWND, TWinControl*>& Objects() {
    static auto* objects = new std::unordered_map<HWND, TWinControl*>;
    return *objects;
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

const wchar_t* TWinControl::WindowClassName() { return kWindowClass; }

WNDPROC TWinControl::Subclass(HWND window, WNDPROC procedure) {
    // The window procedure is replaced: the common controls' subclass helper would look its
    // chain up in a window property at every message.
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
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
    if (Windowless) {
        // Nothing of its own to make: it is drawn by its parent, its children live in the host.
        if (!HostHandle()) return;
        Invalidate();
        CreateChildHandles();
        return;
    }
    CreateParams params;
    FillCreateParams(params);
    if (Visible()) params.Style |= WS_VISIBLE;
    if (!Enabled()) params.Style |= WS_DISABLED;
    if (TabStop) params.Style |= WS_TABSTOP;
    HWND parentWindow = Parent() ? Parent()->HostHandle() : Application.Handle();
    RECT bounds = PlaceInHost();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (params.ClassName == nullptr) {
        CreateWindowExW(params.ExStyle, kWindowClass, params.Caption.c_str(), params.Style, bounds.left, bounds.top,
                        bounds.right - bounds.left, bounds.bottom - bounds.top, parentWindow, nullptr, instance, this);
    } else {
        m_handle = CreateWindowExW(params.ExStyle, params.ClassName, params.Caption.c_str(), params.Style, bounds.left,
                                   bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parentWindow,
                                   nullptr, instance, nullptr);
        if (m_handle) {
            Objects()[m_handle] = this;
            m_standardProc = Subclass(m_handle, WindowProc);
            m_subclassed = true;
        }
    }
    if (!m_handle) return;
    SendMessageW(m_handle, WM_SETFONT, reinterpret_cast<WPARAM>(Application.Font(TFontStyle{}, Dpi())), FALSE);
    HandleCreated();
    CreateChildHandles();
}

void TWinControl::CreateChildHandles() {
    for (TControl* control : m_controls) {
        if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->CreateHandle();
    }
}

HWND TWinControl::HostHandle() const {
    if (!Windowless) return m_handle;
    return Parent() ? Parent()->HostHandle() : nullptr;
}

POINT TWinControl::HostOffset() const {
    if (!Windowless) return POINT{0, 0};
    POINT parent = Parent() ? Parent()->HostOffset() : POINT{0, 0};
    RECT bounds = BoundsRect();
    return POINT{parent.x + bounds.left, parent.y + bounds.top};
}

RECT TWinControl::PlaceInHost() const {
    RECT bounds = WindowRectInParent();
    if (Parent()) {
        POINT offset = Parent()->HostOffset();
        OffsetRect(&bounds, offset.x, offset.y);
    }
    return bounds;
}

void TWinControl::DestroyHandle() {
    if (m_handle) DestroyWindow(m_handle);
    m_handle = nullptr;
}

void TWinControl::AddControl(TControl* control) {
    m_controls.push_back(control);
    if (HostHandle()) {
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
    NotifyAccessible(*this, EVENT_OBJECT_STATECHANGE);
}

void TWinControl::UpdateBounds() {
    if (Windowless) {
        // Drawn again at its new place; its children's windows move with it.
        Invalidate();
        for (TControl* control : m_controls) control->UpdateBounds();
        return;
    }
    if (!m_handle) return;
    RECT bounds = PlaceInHost();
    RECT before;
    GetWindowRect(m_handle, &before);
    SetWindowPos(m_handle, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // A window that only moved keeps its picture, which the system shows at the new place and
    // completes where it was hidden; its aligned children keep their places in it.
    if (before.right - before.left == bounds.right - bounds.left &&
        before.bottom - before.top == bounds.bottom - bounds.top) {
        return;
    }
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

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_subclassed) return CallWindowProcW(m_standardProc, m_handle, message, wParam, lParam);
    return DefWindowProcW(m_handle, message, wParam, lParam);
}

LRESULT TWinControl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    // No exception may cross the system's frames on its way back from a window procedure.
    try {
        return HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        Application.HandleException(error);
    } catch (...) {
        Application.HandleUnknownException();
    }
    return 0;
}

LRESULT CALLBACK TWinControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window of our own class meets its object at creation; a standard control is subclassed
    // onto this procedure once it exists.
    if (message == WM_NCCREATE) {
        auto* created = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (created) {
            created->m_handle = window;
            Objects()[window] = created;
        }
    }
    TWinControl* control = FromHandle(window);
    if (!control) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        WNDPROC standardProc = control->m_standardProc;
        Objects().erase(window);
        control->m_handle = nullptr;
        control->m_subclassed = false;
        control->m_standardProc = nullptr;
        return standardProc ? CallWindowProcW(standardProc, window, message, wParam, lParam)
                            : DefWindowProcW(window, message, wParam, lParam);
    }
    return control->Dispatch(message, wParam, lParam);
}

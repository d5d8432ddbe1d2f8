#include "ui/Form.h"

#include <shellscalingapi.h>

#include "ui/Application.h"
#include "ui/Dpi.h"
#include "ui/Events.h"
#include "ui/WideText.h"
#include "win/Handles.h"
#include "ui/Screen.h"

namespace {
UINT DpiAtPoint(POINT point) {
    UINT dpiX = 0, dpiY = 0;
    HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    if (SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) && dpiX != 0) return dpiX;
    WindowDC screen(nullptr);
    UINT dpi = static_cast<UINT>(GetDeviceCaps(screen.Get(), LOGPIXELSX));
    return dpi ? dpi : 96;
}

void SetFontsRecursively(TWinControl& control, UINT dpi) {
    for (TControl* child : control.Controls()) {
        auto* windowed = dynamic_cast<TWinControl*>(child);
        if (!windowed) continue;
        if (windowed->HandleAllocated()) {
            SendMessageW(windowed->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Application.Font(TFontStyle{}, dpi)),
                         TRUE);
        }
        SetFontsRecursively(*windowed, dpi);
    }
}

// A maximized form covers the whole desktop, every monitor. The system sizes a maximized
// window for the monitor it is on, whatever the form asks for, so the form is put there itself.
void CoverDesktop(HWND window) {
    TScreenRect desktop = Screen.DesktopRect();
    RECT now;
    GetWindowRect(window, &now);
    if (now.left == desktop.Left && now.top == desktop.Top && now.right == desktop.Right &&
        now.bottom == desktop.Bottom) {
        return;
    }
    SetWindowPos(window, nullptr, desktop.Left, desktop.Top, desktop.Width(), desktop.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void UpdateBoundsRecursively(TWinControl& control) {
    for (TControl* child : control.Controls()) {
        child->UpdateBounds();
        if (auto* windowed = dynamic_cast<TWinControl*>(child)) UpdateBoundsRecursively(*windowed);
    }
}
}  // namespace

TForm::TForm(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)), m_dpi(kDesignDpi) {
    SetVisible(false);
    if (!Application.MainForm()) Application.SetMainForm(this);
}

// A form held by a TFormOwner has no window left here; any other (a plain TForm, with no members
// of a derived form to outlive) loses it now.
TForm::~TForm() {
    DestroyHandle();
    if (Application.MainForm() == this) Application.SetMainForm(nullptr);
    Application.UpdateOwnerVisibility();
}

void TFormDeleter::operator()(TForm* form) const {
    if (!form) return;
    form->DestroyHandle();
    delete form;
}

void TForm::FinishCreation() {
    m_dpi = DpiAtPoint(POINT{Left(), Top()});
    CreateHandle();
    if (OnCreate) Application.RunReportingErrors([this] { RaiseEvent(OnCreate, this); });
}

void TForm::FillCreateParams(CreateParams& params) {
    params.Style = WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    params.ExStyle = WS_EX_CONTROLPARENT;
    params.Caption = WideText(Caption);
}

RECT TForm::WindowRectInParent() const { return RECT{Left(), Top(), Left() + Scale(Width()), Top() + Scale(Height())}; }

void TForm::Show() {
    if (!HandleAllocated()) CreateHandle();
    TControl::SetVisible(true);
    bool wasVisible = IsWindowVisible(Handle()) != FALSE;
    ShowWindow(Handle(), m_windowState == TWindowState::wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
    if (m_windowState == TWindowState::wsMaximized) CoverDesktop(Handle());
    // Showing a hidden window puts it on top already; only one shown before may lie under others.
    // (Each change of place or order costs the window server several rounds under Wine.)
    if (wasVisible) SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Application.UpdateOwnerVisibility();
    NotifyWinEvent(EVENT_OBJECT_SHOW, Handle(), OBJID_WINDOW, CHILDID_SELF);
}

void TForm::Hide() {
    TControl::SetVisible(false);
    if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
    Application.UpdateOwnerVisibility();
    if (HandleAllocated()) NotifyWinEvent(EVENT_OBJECT_HIDE, Handle(), OBJID_WINDOW, CHILDID_SELF);
}

void TForm::Close() {
    if (m_modal) {
        m_modalResult = mrCancel;
        return;
    }
    bool canClose = true;
    RaiseEvent(OnCloseQuery, this, canClose);
    if (!canClose) return;
    TCloseAction action = Application.MainForm() == this ? TCloseAction::caFree : TCloseAction::caHide;
    RaiseEvent(OnClose, this, action);
    if (action == TCloseAction::caNone) return;
    if (Application.MainForm() == this) Application.Terminate();
    else Hide();
}

int TForm::ShowModal() {
    // Every other window of the program takes no input while the dialog is up.
    std::vector<HWND> disabled;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            if (IsWindowVisible(window) && IsWindowEnabled(window))
                reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&disabled));
    for (HWND window : disabled) EnableWindow(window, FALSE);

    m_modal = true;
    m_modalResult = mrNone;
    Show();
    SetForegroundWindow(Handle());
    HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE);
    ::SetFocus(first ? first : Handle());

    MSG message{};
    while (m_modalResult == mrNone) {
        if (Application.Terminated()) {
            m_modalResult = mrCancel;
            break;
        }
        BOOL result = GetMessageW(&message, nullptr, 0, 0);
        if (result == 0) {
            // The quit message ends the dialog and is posted again for the application's loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            m_modalResult = mrCancel;
            break;
        }
        if (result == -1) {
            // GetMessage failed and filled in nothing: the dialog ends, and the application's
            // loop meets the same failure on its own.
            m_modalResult = mrCancel;
            break;
        }
        Application.ProcessMessage(message);
    }

    for (HWND window : disabled) {
        if (IsWindow(window)) EnableWindow(window, TRUE);
    }
    Hide();
    m_modal = false;
    if (Application.MainForm() && Application.MainForm()->HandleAllocated() && !Application.Terminated()) {
        SetActiveWindow(Application.MainForm()->Handle());
    }
    return m_modalResult;
}

void TForm::SetWindowState(TWindowState state) {
    m_windowState = state;
    m_holdAttemptsLeft = kHoldAttempts;
    if (!HandleAllocated()) return;
    if (!IsWindowVisible(Handle())) {
        // A hidden window takes the state at its next showing; one that closes while hidden and
        // maximized keeps its normal place.
        if (state == TWindowState::wsNormal && IsZoomed(Handle())) {
            WINDOWPLACEMENT placement{};
            placement.length = sizeof placement;
            GetWindowPlacement(Handle(), &placement);
            placement.showCmd = SW_HIDE;
            placement.flags = 0;
            SetWindowPlacement(Handle(), &placement);
        }
        return;
    }
    if (state == TWindowState::wsMaximized) {
        ShowWindow(Handle(), SW_MAXIMIZE);
        CoverDesktop(Handle());
    } else if (IsZoomed(Handle())) {
        ShowWindow(Handle(), SW_RESTORE);
        // Restored at its designed size, whatever it was stretched to before it was maximized.
        RECT now{};
        GetWindowRect(Handle(), &now);
        if (now.right - now.left != Scale(Width()) || now.bottom - now.top != Scale(Height()))
            SetWindowPos(Handle(), nullptr, Left(), Top(), Scale(Width()), Scale(Height()),
                         SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

bool TForm::WindowShowsState() const {
    RECT now{};
    GetWindowRect(Handle(), &now);
    if (m_windowState == TWindowState::wsMaximized) {
        TScreenRect desktop = Screen.DesktopRect();
        return IsZoomed(Handle()) && now.left == desktop.Left && now.top == desktop.Top && now.right == desktop.Right &&
               now.bottom == desktop.Bottom;
    }
    return !IsZoomed(Handle()) && now.right - now.left == Scale(Width()) && now.bottom - now.top == Scale(Height());
}

void TForm::RequestHoldState() {
    if (m_holdRequested || m_holdAttemptsLeft <= 0) return;
    m_holdRequested = PostMessageW(Handle(), kHoldStateMessage, 0, 0) != FALSE;
}

void TForm::HoldState() {
    m_holdRequested = false;
    if (!IsWindowVisible(Handle()) || IsIconic(Handle()) || WindowShowsState()) return;
    --m_holdAttemptsLeft;
    if (m_windowState == TWindowState::wsMaximized) {
        if (!IsZoomed(Handle())) ShowWindow(Handle(), SW_MAXIMIZE);
        CoverDesktop(Handle());
        return;
    }
    if (IsZoomed(Handle())) ShowWindow(Handle(), SW_RESTORE);
    SetWindowPos(Handle(), nullptr, Left(), Top(), Scale(Width()), Scale(Height()), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ApplyDpi(UINT dpi) {
    m_dpi = dpi;
    SetFontsRecursively(*this, dpi);
    UpdateBoundsRecursively(*this);
    Invalidate();
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Close();
            return 0;
        case WM_GETMINMAXINFO: {
            // Maximized, a form without a border covers the whole desktop, not just the work area.
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            TScreenRect desktop = Screen.DesktopRect();
            info->ptMaxPosition = POINT{desktop.Left, desktop.Top};
            info->ptMaxSize = POINT{desktop.Width(), desktop.Height()};
            info->ptMaxTrackSize = info->ptMaxSize;
            return 0;
        }
        case WM_SYSCOMMAND: {
            // The window has no caption or system menu, so a maximize or restore command comes
            // from the system, not the user (Wine sends them when a window manager reports a state
            // it was asked for earlier): the program decides the window's state.
            UINT command = static_cast<UINT>(wParam & 0xFFF0);
            if ((command == SC_MAXIMIZE || command == SC_RESTORE) && !IsIconic(Handle())) {
                RequestHoldState();
                return 0;
            }
            break;
        }
        case WM_WINDOWPOSCHANGED: {
            // The system or another program may move the window too: Left and Top follow what the
            // system says, so a drag or a change of state starts from where the window really is.
            // The maximized place is not the window's own; the restored one is read back after it.
            // A change of state or size the program did not make is undone once it is complete.
            const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
            if (!IsIconic(Handle()) && IsWindowVisible(Handle())) {
                if (!WindowShowsState()) RequestHoldState();
                else if (!(position->flags & SWP_NOMOVE) && m_windowState == TWindowState::wsNormal)
                    KeepPixelPosition(position->x, position->y);
            }
            break;
        }
        case kHoldStateMessage:
            HoldState();
            return 0;
        case WM_DPICHANGED: {
            // While maximized the window covers the desktop as it is; it rescales once it is back.
            if (IsZoomed(Handle())) return 0;
            const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
            ApplyDpi(LOWORD(wParam));
            // The suggested place keeps the window on the monitor it moved to; the size is the
            // designed one at the new DPI, which the suggested size approximates.
            SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, Scale(Width()), Scale(Height()),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        default:
            break;
    }
    return TWinControl::HandleMessage(message, wParam, lParam);
}

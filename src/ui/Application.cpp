#include "ui/Application.h"

#include <commctrl.h>

#include "ui/CommandKeys.h"
#include "ui/Dpi.h"
#include "ui/Events.h"
#include "ui/FlatHint.h"
#include "ui/Form.h"
#include "ui/WideText.h"
#include "ui/WinControl.h"

TApplication Application;

namespace {
constexpr wchar_t kOwnerClass[] = L"TinctoraApplication";
constexpr size_t kLongestMessage = 1000;
constexpr size_t kMessageHead = 400;
constexpr size_t kMessageTail = 200;
}  // namespace

// The hint controller exists from the start, so that a form made before Initialize can set the
// look of hints; its window is made when the first hint is due.
TApplication::TApplication() : m_hints(std::make_unique<THintController>()) {}
TApplication::~TApplication() = default;

int TApplication::Execute(const std::function<TFormOwner<TForm>()>& start) {
    bool ended = RunReportingErrors([&] {
        TFormOwner<TForm> mainForm = start();
        if (mainForm) Run();
    });
    return ended ? 0 : 1;
}

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_HOTKEY_CLASS};
    InitCommonControlsEx(&controls);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // The icon holds images for 96, 144 and 192 DPI; the system's icon size picks one.
    m_icon.Reset(static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                               GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR)));

    WNDCLASSEXW ownerClass{};
    ownerClass.cbSize = sizeof ownerClass;
    ownerClass.lpfnWndProc = OwnerWindowProc;
    ownerClass.hInstance = instance;
    ownerClass.hIcon = m_icon.Get();
    ownerClass.lpszClassName = kOwnerClass;
    RegisterClassExW(&ownerClass);
    TWinControl::RegisterWindowClass();

    // A window of no size at the centre of the screen: it owns every form, so it is the one
    // that carries the taskbar button.
    int x = GetSystemMetrics(SM_CXSCREEN) / 2;
    int y = GetSystemMetrics(SM_CYSCREEN) / 2;
    m_handle = CreateWindowExW(0, kOwnerClass, WideText(m_title).c_str(),
                               WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                               nullptr, nullptr, instance, nullptr);
}

void TApplication::SetTitle(const std::string& title) {
    m_title = title;
    if (m_handle) SetWindowTextA(m_handle, title.c_str());
}

void TApplication::Run() {
    if (!m_mainForm) return;
    m_started = true;
    m_mainForm->Show();
    MSG message;
    while (!m_terminated) {
        BOOL result = GetMessageW(&message, nullptr, 0, 0);
        if (result == 0 || result == -1) break;
        ProcessMessage(message);
    }
    m_terminated = true;
}

void TApplication::Terminate() {
    if (m_terminated) return;
    m_terminated = true;
    PostQuitMessage(0);
}

void TApplication::ProcessMessage(MSG& message) {
    if (RunCommandKey(message)) return;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_MENU) >= 0) {
        HWND root = GetAncestor(message.hwnd, GA_ROOT);
        if (root && TWinControl::FromHandle(root)) {
            HWND next = GetNextDlgTabItem(root, GetFocus(), GetKeyState(VK_SHIFT) < 0);
            if (next) ::SetFocus(next);
            return;
        }
    }
    if (message.message == WM_KEYDOWN && !PreviewKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool TApplication::PreviewKey(MSG& message) {
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    // A form with the focus itself sees the key as its own; only its controls' keys are previewed.
    if (!root || root == message.hwnd) return true;
    auto* form = dynamic_cast<TForm*>(TWinControl::FromHandle(root));
    if (!form || !form->KeyPreview || !form->OnKeyDown) return true;
    WORD key = static_cast<WORD>(message.wParam);
    if (!RunReportingErrors([&] { RaiseEvent(form->OnKeyDown, form, key, KeyboardShiftState()); })) return false;
    if (key == 0) return false;
    message.wParam = key;
    return true;
}

void TApplication::HandleException(const std::exception& error) { ShowException(error.what()); }

// An exception of no standard type, thrown by code outside the program, has no message to show.
void TApplication::HandleUnknownException() { ShowException("An unexpected error occurred"); }

bool TApplication::RunReportingErrors(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        HandleException(error);
        return false;
    } catch (...) {
        HandleUnknownException();
        return false;
    }
}

void TApplication::ShowException(const std::string& message) {
    std::string text = message;
    // A message that quotes a huge line from a damaged file keeps its beginning and its end, which
    // say what went wrong; the whole of it would not fit on any screen.
    if (text.size() > kLongestMessage) {
        text = text.substr(0, kMessageHead) + "..." + text.substr(text.size() - kMessageTail);
    }
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    CancelHint();
    // A message while the main form is still being made (a missing file) stands over that form,
    // shown first: when the message closes, the focus goes back to the form. A message owned by a
    // hidden window leaves the focus to whatever window the system or the window manager picks.
    if (!m_started && m_mainForm && m_mainForm->HandleAllocated() && !m_mainForm->Visible()) m_mainForm->Show();
    HWND owner = GetActiveWindow();
    if (!owner && m_mainForm) owner = m_mainForm->Handle();
    MessageBoxA(owner, text.c_str(), m_title.c_str(), MB_OK | MB_ICONERROR);
}

void TApplication::BringToFront() {
    HWND popup = GetLastActivePopup(m_handle);
    if (popup && popup != m_handle && IsWindowVisible(popup) && IsWindowEnabled(popup)) SetForegroundWindow(popup);
}

void TApplication::UpdateOwnerVisibility() {
    if (!m_handle) return;
    bool anyVisible = false;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            if (GetWindow(window, GW_OWNER) == Application.Handle() && IsWindowVisible(window) &&
                TWinControl::FromHandle(window)) {
                *reinterpret_cast<bool*>(data) = true;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&anyVisible));
    bool visible = IsWindowVisible(m_handle) != FALSE;
    if (anyVisible != visible) ShowWindow(m_handle, anyVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void TApplication::ShowTaskbarButton(bool shown) {
    if (!m_handle) return;
    LONG style = GetWindowLongW(m_handle, GWL_EXSTYLE);
    LONG wanted = shown ? (style & ~WS_EX_TOOLWINDOW) : (style | WS_EX_TOOLWINDOW);
    if (wanted == style) return;
    // The shell reads the style when a window appears: a visible window is shown again.
    bool visible = IsWindowVisible(m_handle) != FALSE;
    if (visible) ShowWindow(m_handle, SW_HIDE);
    SetWindowLongW(m_handle, GWL_EXSTYLE, wanted);
    if (visible) ShowWindow(m_handle, SW_SHOWNOACTIVATE);
}

HFONT TApplication::Font(const TFontStyle& style, UINT dpi) { return m_fonts.Font(style, dpi); }

THintController& TApplication::Hints() { return *m_hints; }

void TApplication::HintMouseMove(TControl* control) {
    if (m_hints) m_hints->MouseOver(control);
}

void TApplication::CancelHint() {
    if (m_hints) m_hints->Cancel();
}

void TApplication::ControlDestroyed(const TControl* control) {
    if (m_hints) m_hints->Forget(control);
}

void TApplication::HintLookDestroyed(const TFlatHint* style) {
    if (m_hints) m_hints->Forget(style);
}

LRESULT CALLBACK TApplication::OwnerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATE:
            // Activating the owner (its taskbar button) activates the form the user last used.
            if (LOWORD(wParam) != WA_INACTIVE) {
                HWND popup = GetLastActivePopup(window);
                if (popup && popup != window && IsWindowVisible(popup)) SetActiveWindow(popup);
                return 0;
            }
            break;
        case WM_CLOSE:
            Application.RunReportingErrors([] {
                if (Application.MainForm()) Application.MainForm()->Close();
            });
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

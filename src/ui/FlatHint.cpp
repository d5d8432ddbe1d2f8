#include "ui/FlatHint.h"

#include "ui/Application.h"
#include "ui/Dpi.h"
#include "win/Handles.h"
#include "ui/TextDrawing.h"

namespace {
constexpr wchar_t kHintClass[] = L"TinctoraHint";
constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kHideTimer = 2;
constexpr UINT kHintPause = 500;
constexpr UINT kShortPause = 25;
constexpr UINT kHideAfter = 5000;
constexpr int kWrapWidth = 178;
constexpr int kArrowStrip = 14;
}  // namespace

TFlatHint::TFlatHint(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {
    Application.Hints().SetStyle(this);
}

TFlatHint::~TFlatHint() { Application.HintLookDestroyed(this); }

THintController::THintController() = default;

// Made when the first hint is due: many runs show none, and a window costs the start several
// round trips to the window server (under Wine).
HWND THintController::EnsureWindow() {
    if (m_window) return m_window;
    WNDCLASSEXW hintClass{};
    hintClass.cbSize = sizeof hintClass;
    hintClass.style = CS_SAVEBITS;
    hintClass.lpfnWndProc = WindowProc;
    hintClass.hInstance = GetModuleHandleW(nullptr);
    hintClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    hintClass.lpszClassName = kHintClass;
    RegisterClassExW(&hintClass);
    m_window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kHintClass, L"", WS_POPUP, 0, 0, 0,
                               0, Application.Handle(), nullptr, GetModuleHandleW(nullptr), this);
    return m_window;
}

THintController::~THintController() {
    if (m_window) DestroyWindow(m_window);
}

void THintController::SetStyle(const TFlatHint* style) {
    if (!m_style) m_style = style;
}

void THintController::MouseOver(TControl* control) {
    TControl* hinted = (control && control->ShowHint && !control->Hint.empty()) ? control : nullptr;
    if (hinted == m_control) return;
    bool wasShowing = m_showing;
    Hide();
    m_control = hinted;
    if (hinted) SetTimer(EnsureWindow(), kShowTimer, wasShowing ? kShortPause : kHintPause, nullptr);
}

void THintController::Cancel() { Hide(); }

void THintController::Forget(const TControl* control) {
    if (control != m_control) return;
    Hide();
    m_control = nullptr;
}

void THintController::Forget(const TFlatHint* style) {
    if (style == m_style) m_style = nullptr;
}

void THintController::Hide() {
    if (!m_window) return;  // no hint was ever due
    KillTimer(m_window, kShowTimer);
    KillTimer(m_window, kHideTimer);
    if (m_showing) ShowWindow(m_window, SW_HIDE);
    m_showing = false;
}

void THintController::ShowNow() {
    KillTimer(m_window, kShowTimer);
    if (!m_control) return;
    UINT dpi = m_control->Dpi();
    m_text = m_control->Hint;
    m_textSize = MeasureTextOnScreen(Application.Font(TFontStyle{}, dpi), m_text, DT_WORDBREAK | DT_NOPREFIX,
                                     ScaleDesigned(kWrapWidth, dpi));
    int width = m_textSize.cx + ScaleDesigned(22, dpi);
    int height = m_textSize.cy + ScaleDesigned(6, dpi);

    // Diagonally beside the pointer, towards the centre of the screen.
    POINT pointer;
    GetCursorPos(&pointer);
    int centreX = GetSystemMetrics(SM_CXSCREEN) / 2, centreY = GetSystemMetrics(SM_CYSCREEN) / 2;
    m_arrowOnLeft = pointer.x < centreX;
    m_arrowOnTop = pointer.y < centreY;
    int gap = ScaleDesigned(4, dpi);
    int x = m_arrowOnLeft ? pointer.x + gap : pointer.x - gap - width;
    int y = m_arrowOnTop ? pointer.y + ScaleDesigned(16, dpi) : pointer.y - gap - height;
    SetWindowPos(m_window, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(m_window, nullptr, TRUE);
    m_showing = true;
    SetTimer(m_window, kHideTimer, kHideAfter, nullptr);
}

void THintController::Paint() {
    PaintScope paint(m_window);
    HDC dc = paint.Dc();
    RECT client;
    GetClientRect(m_window, &client);
    UINT dpi = m_control ? m_control->Dpi() : kDesignDpi;
    TColor stripColor = m_style ? m_style->ArrowBackgroundColor : RGB(24, 132, 216);
    TColor arrowColor = m_style ? m_style->ArrowColor : clWhite;

    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    int strip = ScaleDesigned(kArrowStrip, dpi);
    RECT stripRect = client;
    if (m_arrowOnLeft) stripRect.right = strip;
    else stripRect.left = client.right - strip;
    BrushHandle stripBrush(CreateSolidBrush(stripColor));
    FillRect(dc, &stripRect, stripBrush.Get());

    // A small arrow in the strip, pointing at the pointer's corner.
    int cx = (stripRect.left + stripRect.right) / 2;
    int size = ScaleDesigned(4, dpi);
    int tipY = m_arrowOnTop ? stripRect.top + ScaleDesigned(4, dpi) : stripRect.bottom - ScaleDesigned(4, dpi);
    int baseY = m_arrowOnTop ? tipY + size : tipY - size;
    POINT arrow[3] = {{cx, tipY}, {cx - size, baseY}, {cx + size, baseY}};
    BrushHandle arrowBrush(CreateSolidBrush(arrowColor));
    PenHandle arrowPen(CreatePen(PS_SOLID, 1, arrowColor));
    {
        SelectedObject brush(dc, arrowBrush.Get());
        SelectedObject pen(dc, arrowPen.Get());
        Polygon(dc, arrow, 3);
    }

    FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT text{0, ScaleDesigned(3, dpi), 0, client.bottom};
    text.left = m_arrowOnLeft ? strip + ScaleDesigned(4, dpi) : ScaleDesigned(4, dpi);
    text.right = text.left + m_textSize.cx;
    SelectedObject font(dc, Application.Font(TFontStyle{}, dpi));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, clWindowText());
    DrawTextIn(dc, m_text, text, DT_WORDBREAK | DT_NOPREFIX);
}

LRESULT CALLBACK THintController::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<THintController*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
        case WM_TIMER:
            if (wParam == kShowTimer) self->ShowNow();
            else if (wParam == kHideTimer) self->Hide();
            return 0;
        case WM_PAINT:
            self->Paint();
            return 0;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

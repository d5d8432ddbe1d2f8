/*
 * Runs hints through one reused popup window and two timers. A new hinted control in MouseOver
 * starts the show timer; the window hands its WM_TIMER to the controller, where ShowNow measures,
 * places and shows the hint and starts the hide timer. Paint relies on the text, its size and the
 * arrow sides that ShowNow stored, so layout must come before painting. Controls and looks are
 * held as bare pointers, so Forget must be called before either dies.
 */
#include "ui/FlatHint.h"

#include "ui/Application.h"
#include "ui/Dpi.h"
#include "win/Handles.h"
#include "ui/TextDrawing.h"

namespace {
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

THintWindow::THintWindow(THintController& controller) : TWinControl(nullptr, "hint"), m_controller(controller) {
    SetVisible(false);  // shown by the controller, beside the pointer
}

void THintWindow::FillCreateParams(CreateParams& params) {
    params.Style = WS_POPUP;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
}

LRESULT THintWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            m_controller.TimerFired(wParam);
            return 0;
        case WM_PAINT:
            m_controller.Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint fills the whole window
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_NCHITTEST:
            // Passes the mouse on to the window beneath in the same thread, so a hint lying over
            // its control doesn't cut the pointer off from it.
            return HTTRANSPARENT;
        default:
            return TWinControl::HandleMessage(message, wParam, lParam);
    }
}

THintController::THintController() = default;

// Made when the first hint is due: many runs show none, and a window costs the start several
// round trips to the window server (under Wine).
HWND THintController::EnsureWindow() {
    if (!m_window) {
        m_window = std::make_unique<THintWindow>(*this);
        m_window->CreateHandle();
    }
    return m_window->Handle();
}

// The window goes first, while every member it may reach as it is destroyed still lives.
THintController::~THintController() { m_window.reset(); }

void THintController::TimerFired(UINT_PTR timer) {
    if (timer == kShowTimer) ShowNow();
    else if (timer == kHideTimer) Hide();
}

void THintController::SetStyle(const TFlatHint* style) {
    // A look turned down here is not remembered: once Forget empties the slot, only a further call
    // fills it.
    if (!m_style) m_style = style;
}

void THintController::MouseOver(TControl* control) {
    TControl* hinted = (control && control->ShowHint && !control->Hint.empty()) ? control : nullptr;
    // Repeated moves over one control must not restart the pause, nor bring back a hint that has
    // timed out.
    if (hinted == m_control) return;
    // Read before Hide clears it, as it picks the pause: 25 ms if a hint was up, otherwise 500 ms.
    bool wasShowing = m_showing;
    Hide();
    m_control = hinted;
    if (hinted) SetTimer(EnsureWindow(), kShowTimer, wasShowing ? kShortPause : kHintPause, nullptr);
}

// Keeps m_control, so the hint stays away until the pointer has been over something else.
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
    HWND window = Window();
    if (!window) return;  // no hint was ever due
    KillTimer(window, kShowTimer);
    KillTimer(window, kHideTimer);
    if (m_showing) ShowWindow(window, SW_HIDE);
    m_showing = false;
}

void THintController::ShowNow() {
    HWND window = Window();
    // Windows timers repeat until killed; left running, this one would lay the hint out again and
    // again.
    KillTimer(window, kShowTimer);
    if (!m_control) return;
    UINT dpi = m_control->Dpi();
    // Text and size are kept together, so a repaint matches the window's size even if the
    // control's Hint changes meanwhile.
    m_text = m_control->Hint;
    m_textSize = MeasureTextOnScreen(Application.Font(TFontStyle{}, dpi), m_text, DT_WORDBREAK | DT_NOPREFIX,
                                     ScaleDesigned(kWrapWidth, dpi));
    // The 22 is the strip of 14 plus a margin of 4 on each side of the text, the 6 a margin of 3
    // above and below. Paint uses the same numbers, so change them together.
    int width = m_textSize.cx + ScaleDesigned(22, dpi);
    int height = m_textSize.cy + ScaleDesigned(6, dpi);

    // Diagonally beside the pointer, towards the centre of the screen.
    POINT pointer;
    GetCursorPos(&pointer);
    int centreX = GetSystemMetrics(SM_CXSCREEN) / 2, centreY = GetSystemMetrics(SM_CYSCREEN) / 2;
    m_arrowOnLeft = pointer.x < centreX;
    m_arrowOnTop = pointer.y < centreY;
    int gap = ScaleDesigned(4, dpi);
    // At the design DPI on a 1920 by 1080 screen, a pointer at (1800, 100) puts a hint 122 wide at
    // x = 1800 - 4 - 122 = 1674 and y = 100 + 16 = 116, with its arrow at the top right.
    int x = m_arrowOnLeft ? pointer.x + gap : pointer.x - gap - width;
    int y = m_arrowOnTop ? pointer.y + ScaleDesigned(16, dpi) : pointer.y - gap - height;
    SetWindowPos(window, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(window, nullptr, TRUE);
    m_showing = true;
    SetTimer(window, kHideTimer, kHideAfter, nullptr);
}

void THintController::Paint() {
    HWND window = Window();
    PaintScope paint(window);
    HDC dc = paint.Dc();
    RECT client;
    GetClientRect(window, &client);
    UINT dpi = m_control ? m_control->Dpi() : kDesignDpi;
    // Without a look, the colours equal the defaults in TFlatHint; keep the two in step.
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
    // With the strip on the left at the design DPI, cx is 7 and a top arrow has its tip at (7, 4)
    // and its base from (3, 8) to (11, 8).
    POINT arrow[3] = {{cx, tipY}, {cx - size, baseY}, {cx + size, baseY}};
    BrushHandle arrowBrush(CreateSolidBrush(arrowColor));
    PenHandle arrowPen(CreatePen(PS_SOLID, 1, arrowColor));
    {
        SelectedObject brush(dc, arrowBrush.Get());
        SelectedObject pen(dc, arrowPen.Get());
        Polygon(dc, arrow, 3);
    }

    // Drawn after the strip, which would otherwise cover part of the border.
    FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT text{0, ScaleDesigned(3, dpi), 0, client.bottom};
    text.left = m_arrowOnLeft ? strip + ScaleDesigned(4, dpi) : ScaleDesigned(4, dpi);
    // Exactly the measured width, with the same font and flags as in ShowNow, so that the lines
    // break where they were measured.
    text.right = text.left + m_textSize.cx;
    SelectedObject font(dc, Application.Font(TFontStyle{}, dpi));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, clWindowText());
    DrawTextIn(dc, m_text, text, DT_WORDBREAK | DT_NOPREFIX);
}

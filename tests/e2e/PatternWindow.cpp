#include "PatternWindow.h"

#include <cstdio>

#include "Driver.h"
#include "win/Dib.h"

namespace e2e {

PatternWindow::PatternWindow(RECT screenRect, const std::function<COLORREF(int x, int y)>& colorAt)
    : m_rect(screenRect) {
    static bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = L"TinctoraTestPattern";
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
    Fill(colorAt);
    // A picture on the screen and nothing more. Input passes through it (layered and
    // transparent): under Wine the server was seen handing a click at a point the capture surface
    // covered to the pattern window beneath it, and the pick did not end. It is disabled, so the
    // system never activates it when the program's window goes (WS_EX_NOACTIVATE alone does not
    // keep Wine from choosing it).
    m_window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT,
                               L"TinctoraTestPattern", L"pattern", WS_POPUP | WS_DISABLED, screenRect.left,
                               screenRect.top, screenRect.right - screenRect.left, screenRect.bottom - screenRect.top,
                               nullptr, nullptr, GetModuleHandleW(nullptr), this);
    SetLayeredWindowAttributes(m_window, 0, 255, LWA_ALPHA);
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
    UpdateWindow(m_window);
    WaitUntil([this] { return Shown(); });
}

PatternWindow::~PatternWindow() {
    if (m_window) DestroyWindow(m_window);
}

void PatternWindow::Fill(const std::function<COLORREF(int x, int y)>& colorAt) {
    m_colorAt = colorAt;
    int width = m_rect.right - m_rect.left, height = m_rect.bottom - m_rect.top;
    m_pixels.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            COLORREF color = colorAt(x, y);
            m_pixels[static_cast<size_t>(y) * width + x] =
                (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
        }
    }
}

void PatternWindow::Repaint(const std::function<COLORREF(int x, int y)>& colorAt, bool wait) {
    Fill(colorAt);
    InvalidateRect(m_window, nullptr, FALSE);
    UpdateWindow(m_window);
    if (wait) WaitUntil([this] { return Shown(); });
}

bool PatternWindow::Shown() const {
    int width = m_rect.right - m_rect.left, height = m_rect.bottom - m_rect.top;
    for (POINT point : {POINT{0, 0}, POINT{width - 1, height - 1}, POINT{width / 2, height / 2}}) {
        COLORREF expected = m_colorAt(point.x, point.y) & 0xFFFFFF;
        if (ScreenPixel(POINT{m_rect.left + point.x, m_rect.top + point.y}) != expected) return false;
    }
    return true;
}

LRESULT CALLBACK PatternWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<PatternWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_PAINT && self) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        int width = self->m_rect.right - self->m_rect.left, height = self->m_rect.bottom - self->m_rect.top;
        BITMAPINFO info = TopDownDibInfo(width, height);
        SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, self->m_pixels.data(), &info, DIB_RGB_COLORS);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    // Should the system still activate it, the failure that follows can say why.
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
        std::fprintf(stderr, "[pattern window] the system made it the active window\n");
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace e2e

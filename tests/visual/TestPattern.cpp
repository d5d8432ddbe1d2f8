/*
 * Puts a window on the screen whose every pixel can be computed from its screen coordinates, so a
 * test can know a colour without reading it back. ColorAt is the single source: WindowProc paints
 * from it, Shown checks the captured screen against it, and PickedHtml formats its value at the
 * pick point. The constructor creates, shows and paints the window; the destructor removes it.
 */
#include "TestPattern.h"

#include <cstdio>
#include <vector>

#include "ScreenImage.h"
#include "win/Dib.h"

namespace visual {
namespace {
constexpr wchar_t kClass[] = L"TinctoraVisualPattern";
constexpr int kWidth = TestPattern::kRect.right - TestPattern::kRect.left;
constexpr int kHeight = TestPattern::kRect.bottom - TestPattern::kRect.top;

// COLORREF keeps red in the low byte while Picture keeps blue there, so the channels must be
// swapped before comparing or drawing.
std::uint32_t ToPixel(COLORREF color) { return GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color); }
}  // namespace

// Red changes with each column, so a pick one pixel off sideways gives another colour. At (251,
// 247) this gives 255, 200 and 4757 & 0xFF = 149, hence #FFC895.
COLORREF TestPattern::ColorAt(int x, int y) { return RGB(x % 2 ? 255 : 0, y % 3 ? 200 : 40, (x * 16 + y * 3) & 0xFF); }

std::string TestPattern::PickedHtml() {
    COLORREF color = ColorAt(kPickPoint.x, kPickPoint.y);
    // Exactly "#RRGGBB" and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

TestPattern::TestPattern() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassW(&windowClass);
    // Never activated (disabled: Wine may activate a window with WS_EX_NOACTIVATE alone) and
    // transparent to the mouse, so it takes nothing from the windows tested.
    m_window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT | WS_EX_LAYERED, kClass, L"",
                               WS_POPUP | WS_DISABLED, kRect.left, kRect.top, kWidth, kHeight, nullptr, nullptr,
                               windowClass.hInstance, nullptr);
    // A layered window stays invisible until its attributes are set; alpha 255 makes it opaque, so
    // the colours arrive unblended.
    SetLayeredWindowAttributes(m_window, 0, 255, LWA_ALPHA);
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
    UpdateWindow(m_window);
}

TestPattern::~TestPattern() { DestroyWindow(m_window); }

bool TestPattern::Shown() const {
    Picture shown = CaptureScreen(kRect);
    // Two opposite corners and the centre stand for the whole window; the capture counts from 0,
    // ColorAt from the screen's origin.
    for (POINT at : {POINT{0, 0}, POINT{kWidth - 1, kHeight - 1}, POINT{kWidth / 2, kHeight / 2}}) {
        if (shown.At(at.x, at.y) != ToPixel(ColorAt(kRect.left + at.x, kRect.top + at.y))) return false;
    }
    return true;
}

LRESULT CALLBACK TestPattern::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = ToPixel(ColorAt(kRect.left + x, kRect.top + y));
    }
    BITMAPINFO info = TopDownDibInfo(kWidth, kHeight);
    SetDIBitsToDevice(dc, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, pixels.data(), &info, DIB_RGB_COLORS);
    EndPaint(window, &paint);
    return 0;
}

}  // namespace visual

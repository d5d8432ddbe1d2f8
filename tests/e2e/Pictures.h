#pragma once
// The pictures the picking tests show in a pattern window, where each pixel's colour is known.
#include <windows.h>

namespace e2e {

constexpr RECT kPatternRect{100, 100, 400, 400};

// Colours that change across the picture in all three components.
inline COLORREF PatternColor(int x, int y) { return RGB((x * 5 + 17) & 0xFF, (y * 3 + 40) & 0xFF, (x + y * 7) & 0xFF); }
// One-pixel lines: odd columns are red, odd rows green, and blue changes along every line, so
// each pixel near another has a colour of its own.
inline COLORREF LineColor(int x, int y) { return RGB(x % 2 ? 255 : 0, y % 2 ? 255 : 0, (x * 16 + y * 3) & 0xFF); }

}  // namespace e2e

#pragma once
// What the screen shows: every check of drawn pixels reads them here.
#include <windows.h>

#include <vector>

namespace e2e {

// The colours shown in a screen rectangle, row by row from the top, read in one go.
std::vector<COLORREF> ScreenArea(RECT area);
COLORREF ScreenPixel(POINT screenPoint);

}  // namespace e2e

/*
 * Reads screen pixels through CaptureScreen and turns each into a COLORREF, which keeps red in its
 * lowest byte.
 */
#include "Screen.h"

#include <cstdint>

#include "support/ScreenCapture.h"

namespace e2e {

std::vector<COLORREF> ScreenArea(RECT area) {
    std::vector<COLORREF> colors;
    for (std::uint32_t pixel : support::CaptureScreen(area)) {
        // The captured pixel has red above green above blue: 0xC81E5A becomes RGB(200, 30, 90),
        // stored as 0x5A1EC8.
        colors.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
    }
    return colors;
}

COLORREF ScreenPixel(POINT screenPoint) {
    std::vector<COLORREF> pixel = ScreenArea(RECT{screenPoint.x, screenPoint.y, screenPoint.x + 1, screenPoint.y + 1});
    // CLR_INVALID equals no RGB value, so an empty capture cannot pass for a colour.
    return pixel.empty() ? CLR_INVALID : pixel.front();
}

}  // namespace e2e

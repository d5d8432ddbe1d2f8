#include "Screen.h"

#include <cstdint>

namespace e2e {

std::vector<COLORREF> ScreenArea(RECT area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    std::vector<COLORREF> colors;
    if (width <= 0 || height <= 0) return colors;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (memory && bitmap) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        colors.reserve(static_cast<size_t>(width) * height);
        for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
            colors.push_back(RGB((pixels[i] >> 16) & 0xFF, (pixels[i] >> 8) & 0xFF, pixels[i] & 0xFF));
        }
        SelectObject(memory, previous);
    }
    if (bitmap) DeleteObject(bitmap);
    if (memory) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return colors;
}

COLORREF ScreenPixel(POINT screenPoint) {
    std::vector<COLORREF> pixel = ScreenArea(RECT{screenPoint.x, screenPoint.y, screenPoint.x + 1, screenPoint.y + 1});
    return pixel.empty() ? CLR_INVALID : pixel.front();
}

}  // namespace e2e

#pragma once
#include <windows.h>

#include <cstdint>

#include "ui/Handles.h"

// A still copy of a screen area, taken when picking begins: the picking surface paints it as its
// background and the magnifier reads from it, so both show the screen as it was at that moment.
class TScreenImage {
public:
    TScreenImage() = default;
    ~TScreenImage() { Release(); }
    TScreenImage(const TScreenImage&) = delete;
    TScreenImage& operator=(const TScreenImage&) = delete;

    // Copies the screen area `area` (screen coordinates). False if it could not be taken.
    bool Take(const RECT& area);
    void Release();
    bool Taken() const { return m_dc != nullptr; }

    // Draws the image at the top-left of a DC.
    void PaintTo(HDC target, const RECT& client) const;
    // The pixel at image coordinates as a colour value, 0xFFFFFFFF outside the image.
    std::uint32_t Pixel(int x, int y) const;
    // Stretch-copies the square of side 2*half centred on (x, y) onto target's (0, 0, width,
    // height); whatever lies outside the image shows black.
    void StretchSquare(int x, int y, int half, HDC target, int width, int height) const;

private:
    BitmapHandle m_bitmap;
    HDC m_dc = nullptr;
    HGDIOBJ m_previous = nullptr;
    const std::uint32_t* m_pixels = nullptr;  // top-down BGRA rows of the DIB section
    int m_width = 0, m_height = 0;
    // The source square, copied out unscaled first so an edge never shifts the stretch.
    BitmapHandle m_squareBitmap;
    HDC m_squareDc = nullptr;
    HGDIOBJ m_squarePrevious = nullptr;
};

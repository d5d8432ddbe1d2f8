#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/DesktopGeometry.h"
#include "core/SampleSquare.h"
#include "sys/Layer.h"

// A still copy of the desktop, taken when picking begins: the picking surface paints it as its
// background and the magnifier reads from it, so both show the screen as it was at that moment.
// Points are screen pixels; the image may begin at a negative origin.
class TScreenImage {
public:
    TScreenImage();
    ~TScreenImage();
    TScreenImage(const TScreenImage&) = delete;
    TScreenImage& operator=(const TScreenImage&) = delete;

    // Copies each monitor's part of `desktop`; gaps between monitors stay black. Throws EError
    // when the screen cannot be copied, and then holds nothing.
    void Take(const TScreenRect& desktop, const std::vector<TScreenRect>& monitors);
    void Release();
    bool Taken() const { return m_image != nullptr; }
    const TScreenRect& Area() const { return m_area; }

    // Draws the image into a DC whose corner lies at the screen point `origin`.
    void PaintTo(HDC target, TScreenPoint origin, const RECT& client) const;
    // The pixel at a screen point as a colour value, 0xFFFFFFFF outside the image.
    std::uint32_t Pixel(TScreenPoint at) const;
    // The colour the codes show for a sample size: Pixel itself, or the mean of the 3 x 3 or
    // 5 x 5 square centred on the point, counting the pixels of the square inside the image
    // (core/SampleSquare). 0xFFFFFFFF outside the image.
    std::uint32_t SampleColor(TScreenPoint at, TSampleSize size) const;
    // Stretch-copies the square of side 2*half centred on a screen point onto target's (0, 0,
    // width, height); whatever lies outside the image shows black.
    void StretchSquare(TScreenPoint centre, int half, HDC target, int width, int height) const;

private:
    struct Surface;
    std::unique_ptr<Surface> m_image;
    // A source square that reaches past the image is copied out unscaled first, black beyond the
    // edge, so the edge never shifts the stretch.
    std::unique_ptr<Surface> m_square;
    TScreenRect m_area;
};

#include "sys/ScreenImage.h"

namespace {
constexpr int kLargestSquare = 100;  // 2 * (50 div 1)
}

bool TScreenImage::Take(const RECT& area) {
    Release();
    m_width = area.right - area.left;
    m_height = area.bottom - area.top;
    if (m_width <= 0 || m_height <= 0) return false;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = m_width;
    info.bmiHeader.biHeight = -m_height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    WindowDC screen(nullptr);
    void* bits = nullptr;
    m_bitmap.Reset(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!m_bitmap) return false;
    m_dc = CreateCompatibleDC(screen.Get());
    m_previous = SelectObject(m_dc, m_bitmap.Get());
    BitBlt(m_dc, 0, 0, m_width, m_height, screen.Get(), area.left, area.top, SRCCOPY | CAPTUREBLT);
    GdiFlush();
    m_pixels = static_cast<const std::uint32_t*>(bits);

    BITMAPINFO squareInfo = info;
    squareInfo.bmiHeader.biWidth = kLargestSquare;
    squareInfo.bmiHeader.biHeight = -kLargestSquare;
    void* squareBits = nullptr;
    m_squareBitmap.Reset(CreateDIBSection(screen.Get(), &squareInfo, DIB_RGB_COLORS, &squareBits, nullptr, 0));
    m_squareDc = CreateCompatibleDC(screen.Get());
    m_squarePrevious = SelectObject(m_squareDc, m_squareBitmap.Get());
    return true;
}

void TScreenImage::Release() {
    if (m_dc) {
        SelectObject(m_dc, m_previous);
        DeleteDC(m_dc);
        m_dc = nullptr;
    }
    if (m_squareDc) {
        SelectObject(m_squareDc, m_squarePrevious);
        DeleteDC(m_squareDc);
        m_squareDc = nullptr;
    }
    m_bitmap.Reset();
    m_squareBitmap.Reset();
    m_pixels = nullptr;
    m_width = m_height = 0;
}

void TScreenImage::PaintTo(HDC target, const RECT& client) const {
    if (!m_dc) {
        FillRect(target, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return;
    }
    BitBlt(target, 0, 0, m_width, m_height, m_dc, 0, 0, SRCCOPY);
}

std::uint32_t TScreenImage::Pixel(int x, int y) const {
    if (!m_pixels || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0xFFFFFFFF;
    std::uint32_t bgra = m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
    // DIB pixels are 0xAARRGGBB; colour values are 0x00BBGGRR.
    return ((bgra & 0xFF) << 16) | (bgra & 0xFF00) | ((bgra >> 16) & 0xFF);
}

void TScreenImage::StretchSquare(int x, int y, int half, HDC target, int width, int height) const {
    int side = 2 * half;
    if (!m_dc || side <= 0 || side > kLargestSquare) return;
    int left = x - half, top = y - half;
    RECT square{0, 0, side, side};
    FillRect(m_squareDc, &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    int copyLeft = left < 0 ? 0 : left, copyTop = top < 0 ? 0 : top;
    int copyRight = left + side > m_width ? m_width : left + side;
    int copyBottom = top + side > m_height ? m_height : top + side;
    if (copyRight > copyLeft && copyBottom > copyTop) {
        BitBlt(m_squareDc, copyLeft - left, copyTop - top, copyRight - copyLeft, copyBottom - copyTop, m_dc, copyLeft,
               copyTop, SRCCOPY);
    }
    int oldMode = SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, 0, 0, width, height, m_squareDc, 0, 0, side, side, SRCCOPY);
    SetStretchBltMode(target, oldMode);
}

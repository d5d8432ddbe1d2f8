/*
 * Holds one picture as an icon, a resource drawing or a bitmap with a memory DC, and paints
 * whichever is present in that order. Loading a resource drops the other kinds; asking for the
 * canvas turns a resource drawing into an editable bitmap.
 */
#include "ui/Image.h"

#include "ui/Layout.h"

unsigned TImage::AcceptedLooks() const { return lkFixedSize | TControl::AcceptedLooks(); }

void TImage::TakeLook(unsigned look) {
    if (look & lkFixedSize) AutoSize = false;
    TControl::TakeLook(look);
}

void TImage::LoadBitmapResource(const wchar_t* name, TArtStyle style) {
    // The canvas goes before the bitmap: GDI does not delete a bitmap that is still selected into
    // a DC.
    m_canvas.reset();
    m_bitmap.Reset();
    m_icon.reset();
    m_size = m_art.emplace(name, style).DesignedSize();
    SizeToPicture();
}

void TImage::LoadIconResource(const wchar_t* name, int designedSize) {
    m_canvas.reset();
    m_bitmap.Reset();
    m_art.reset();
    m_icon.emplace(name, designedSize);
    m_size = SIZE{designedSize, designedSize};
    SizeToPicture();
}

void TImage::SizeToPicture() {
    if (AutoSize) SetBounds(Left(), Top(), m_size.cx, m_size.cy);
    // Needed even when the bounds stay the same, since the picture itself has changed.
    Invalidate();
}

HDC TImage::Canvas() {
    if (m_canvas) return m_canvas->Dc.Get();
    if (m_art) {
        m_bitmap = m_art->TakeDesigned();
        m_art.reset();
    }
    bool fresh = !m_bitmap;
    if (fresh) {
        m_size = SIZE{Width(), Height()};
        WindowDC screen(nullptr);
        // Made from the screen's DC because a new memory DC holds a monochrome bitmap, and one
        // compatible with it would be monochrome too.
        m_bitmap.Reset(CreateCompatibleBitmap(screen.Get(), m_size.cx, m_size.cy));
    }
    HDC canvas = m_canvas.emplace(m_bitmap.Get()).Dc.Get();
    if (fresh) {
        // A new picture starts white.
        RECT all{0, 0, m_size.cx, m_size.cy};
        FillRect(canvas, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    return canvas;
}

RECT TImage::PictureRect(const RECT& bounds) const {
    // Compares designed sizes. A 32 by 32 picture in a 32 by 32 control is not stretched here but
    // scaled, so at a scale of 150% it covers 48 by 48 pixels.
    if (Stretch && (Width() != m_size.cx || Height() != m_size.cy)) return bounds;
    return RECT{bounds.left, bounds.top, bounds.left + Scale(m_size.cx), bounds.top + Scale(m_size.cy)};
}

bool TImage::Opaque() const {
    // Only a canvas is drawn over every pixel of the control; a resource drawing may be smaller.
    if (m_icon || m_art || !m_canvas) return false;
    return Stretch || (PixelWidth() == m_size.cx && PixelHeight() == m_size.cy);
}

void TImage::Paint(HDC dc, const RECT& bounds) {
    if (m_icon) {
        m_icon->Draw(dc, PictureRect(bounds), Dpi());
        return;
    }
    if (m_art) {
        m_art->Draw(dc, PictureRect(bounds), Dpi());
        return;
    }
    if (!m_canvas) return;
    HDC source = m_canvas->Dc.Get();
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    // A picture of the control's size (the magnifier's, at every pointer move) is copied as it is.
    if (!Stretch || (width == m_size.cx && height == m_size.cy)) {
        BitBlt(dc, bounds.left, bounds.top, m_size.cx, m_size.cy, source, 0, 0, SRCCOPY);
        return;
    }
    // COLORONCOLOR drops surplus pixels without blending them. The old mode is put back because
    // the DC belongs to the caller.
    int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, bounds.left, bounds.top, width, height, source, 0, 0, m_size.cx, m_size.cy, SRCCOPY);
    SetStretchBltMode(dc, oldMode);
}

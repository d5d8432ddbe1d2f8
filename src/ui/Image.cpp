#include "ui/Image.h"

void TImage::LoadBitmapResource(const wchar_t* name) {
    m_canvas.reset();
    m_bitmap.Reset(
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP info{};
    if (m_bitmap && GetObjectW(m_bitmap.Get(), sizeof info, &info)) m_size = SIZE{info.bmWidth, info.bmHeight};
    if (AutoSize) SetBounds(Left(), Top(), m_size.cx, m_size.cy);
    Invalidate();
}

void TImage::SetIcon(HICON icon) {
    m_icon.Reset(icon ? CopyIcon(icon) : nullptr);
    ICONINFO info{};
    if (m_icon && GetIconInfo(m_icon.Get(), &info)) {
        BitmapHandle color(info.hbmColor), mask(info.hbmMask);
        BITMAP maskInfo{};
        GetObjectW(mask.Get(), sizeof maskInfo, &maskInfo);
        // A monochrome icon's mask holds the AND and the XOR image one above the other.
        m_size = SIZE{maskInfo.bmWidth, color ? maskInfo.bmHeight : maskInfo.bmHeight / 2};
        if (AutoSize) SetBounds(Left(), Top(), m_size.cx, m_size.cy);
    }
    Invalidate();
}

HDC TImage::Canvas() {
    if (m_canvas) return m_canvas->Dc.Get();
    bool fresh = !m_bitmap;
    if (fresh) {
        m_size = SIZE{Width(), Height()};
        WindowDC screen(nullptr);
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

bool TImage::Opaque() const {
    if (m_icon || !m_bitmap) return false;
    return Stretch || (PixelWidth() == m_size.cx && PixelHeight() == m_size.cy);
}

void TImage::Paint(HDC dc, const RECT& bounds) {
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    if (m_icon) {
        DrawIconEx(dc, bounds.left, bounds.top, m_icon.Get(), width, height, 0, nullptr, DI_NORMAL);
        return;
    }
    if (!m_bitmap) return;
    auto copyFrom = [&](HDC source) {
        int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
        if (Stretch || (width == m_size.cx && height == m_size.cy)) {
            StretchBlt(dc, bounds.left, bounds.top, width, height, source, 0, 0, m_size.cx, m_size.cy, SRCCOPY);
        } else {
            BitBlt(dc, bounds.left, bounds.top, m_size.cx, m_size.cy, source, 0, 0, SRCCOPY);
        }
        SetStretchBltMode(dc, oldMode);
    };
    if (m_canvas) {
        copyFrom(m_canvas->Dc.Get());
        return;
    }
    MemoryDC source(dc);
    SelectedObject selected(source.Get(), m_bitmap.Get());
    copyFrom(source.Get());
}

#include "ui/Image.h"

TImage::~TImage() {
    ReleaseCanvas();
    if (m_icon) DestroyIcon(m_icon);
}

void TImage::ReleaseCanvas() {
    if (!m_canvas) return;
    SelectObject(m_canvas, m_canvasPrevious);
    DeleteDC(m_canvas);
    m_canvas = nullptr;
}

void TImage::LoadBitmapResource(const wchar_t* name) {
    ReleaseCanvas();
    m_bitmap.Reset(
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP info{};
    if (m_bitmap && GetObjectW(m_bitmap.Get(), sizeof info, &info)) m_size = SIZE{info.bmWidth, info.bmHeight};
    if (AutoSize) SetBounds(Left(), Top(), m_size.cx, m_size.cy);
    Invalidate();
}

void TImage::SetIcon(HICON icon) {
    if (m_icon) DestroyIcon(m_icon);
    m_icon = icon ? CopyIcon(icon) : nullptr;
    ICONINFO info{};
    if (m_icon && GetIconInfo(m_icon, &info)) {
        BITMAP mask{};
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        m_size = SIZE{mask.bmWidth, info.hbmColor ? mask.bmHeight : mask.bmHeight / 2};
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
        if (AutoSize) SetBounds(Left(), Top(), m_size.cx, m_size.cy);
    }
    Invalidate();
}

HDC TImage::Canvas() {
    if (m_canvas) return m_canvas;
    HDC screen = GetDC(nullptr);
    bool fresh = !m_bitmap;
    if (fresh) {
        m_size = SIZE{Width(), Height()};
        m_bitmap.Reset(CreateCompatibleBitmap(screen, m_size.cx, m_size.cy));
    }
    m_canvas = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    m_canvasPrevious = SelectObject(m_canvas, m_bitmap.Get());
    if (fresh) {
        // A new picture starts white.
        RECT all{0, 0, m_size.cx, m_size.cy};
        FillRect(m_canvas, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    return m_canvas;
}

void TImage::Paint(HDC dc, const RECT& bounds) {
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    if (m_icon) {
        DrawIconEx(dc, bounds.left, bounds.top, m_icon, width, height, 0, nullptr, DI_NORMAL);
        return;
    }
    if (!m_bitmap) return;
    HDC source = m_canvas;
    HDC temporary = nullptr;
    HGDIOBJ previous = nullptr;
    if (!source) {
        temporary = CreateCompatibleDC(dc);
        previous = SelectObject(temporary, m_bitmap.Get());
        source = temporary;
    }
    int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    if (Stretch || (width == m_size.cx && height == m_size.cy)) {
        StretchBlt(dc, bounds.left, bounds.top, width, height, source, 0, 0, m_size.cx, m_size.cy, SRCCOPY);
    } else {
        BitBlt(dc, bounds.left, bounds.top, m_size.cx, m_size.cy, source, 0, 0, SRCCOPY);
    }
    SetStretchBltMode(dc, oldMode);
    if (temporary) {
        SelectObject(temporary, previous);
        DeleteDC(temporary);
    }
}

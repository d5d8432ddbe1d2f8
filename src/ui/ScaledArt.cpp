/*
 * Picks a picture's drawing by DPI, loads it from the program's resources on first use and paints
 * it over a target rectangle. Bitmaps and icons both choose an index through ArtIndexFor, then use
 * the cache slot of that index. A bitmap that fails to load is not tried again, while an icon is
 * tried at each draw; either way nothing is painted.
 */
#include "ui/ScaledArt.h"

#include "ui/Dpi.h"

// At 120 DPI a smooth picture takes index 1 (144, shrunk) and a lined one index 0 (96, enlarged);
// above 192 both take index 2.
size_t ArtIndexFor(UINT dpi, TArtStyle style) {
    if (style == TArtStyle::Smooth) {
        for (size_t index = 0; index < kArtDpis.size(); ++index) {
            if (kArtDpis[index] >= dpi) return index;
        }
        return kArtDpis.size() - 1;
    }
    for (size_t index = kArtDpis.size(); index-- > 0;) {
        if (kArtDpis[index] <= dpi) return index;
    }
    return 0;
}

TScaledBitmap::TDrawing& TScaledBitmap::Drawing(size_t index) {
    TDrawing& drawing = m_drawings[index];
    if (!drawing.Loaded) {
        // Set before the load, so a missing resource costs one attempt and leaves Size at (0, 0).
        drawing.Loaded = true;
        // Index 1 gives 144 * 100 / 96 = 150 as the suffix.
        std::wstring name = index == 0 ? m_name : m_name + std::to_wstring(kArtDpis[index] * 100 / kDesignDpi);
        drawing.Bitmap.Reset(static_cast<HBITMAP>(
            LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        BITMAP info{};
        if (drawing.Bitmap && GetObjectW(drawing.Bitmap.Get(), sizeof info, &info)) {
            drawing.Size = SIZE{info.bmWidth, info.bmHeight};
        }
    }
    return drawing;
}

void TScaledBitmap::Draw(HDC dc, const RECT& target, UINT dpi) {
    TDrawing& drawing = Drawing(ArtIndexFor(dpi, m_style));
    if (!drawing.Bitmap) return;
    MemoryDC source(dc);
    SelectedObject selected(source.Get(), drawing.Bitmap.Get());
    int width = target.right - target.left, height = target.bottom - target.top;
    if (width == drawing.Size.cx && height == drawing.Size.cy) {
        BitBlt(dc, target.left, target.top, width, height, source.Get(), 0, 0, SRCCOPY);
        return;
    }
    int oldMode = SetStretchBltMode(dc, m_style == TArtStyle::Smooth ? HALFTONE : COLORONCOLOR);
    POINT oldOrigin{};
    SetBrushOrgEx(dc, 0, 0, &oldOrigin);  // as HALFTONE asks
    StretchBlt(dc, target.left, target.top, width, height, source.Get(), 0, 0, drawing.Size.cx, drawing.Size.cy,
               SRCCOPY);
    SetBrushOrgEx(dc, oldOrigin.x, oldOrigin.y, nullptr);
    SetStretchBltMode(dc, oldMode);
}

void TScaledBitmap::DrawTransparent(HDC dc, const RECT& target, UINT dpi, COLORREF transparent) {
    TDrawing& drawing = Drawing(ArtIndexFor(dpi, m_style));
    if (!drawing.Bitmap) return;
    MemoryDC source(dc);
    SelectedObject selected(source.Get(), drawing.Bitmap.Get());
    TransparentBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, source.Get(), 0,
                   0, drawing.Size.cx, drawing.Size.cy, transparent);
}

BitmapHandle TScaledBitmap::TakeDesigned() {
    // Loaded and Size outlast the move, so DesignedSize still answers and the resource is not
    // loaded again.
    Drawing(0);
    return std::move(m_drawings[0].Bitmap);
}

void TScaledIcon::Draw(HDC dc, const RECT& target, UINT dpi) {
    size_t index = ArtIndexFor(dpi, TArtStyle::Smooth);
    IconHandle& icon = m_icons[index];
    if (!icon) {
        // The side follows the drawing's DPI, not the target's, so one cached image serves every
        // DPI that maps to this index.
        int side = ScaleDesigned(m_designedSize, kArtDpis[index]);
        icon.Reset(static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), m_name.c_str(), IMAGE_ICON, side, side, LR_DEFAULTCOLOR)));
    }
    if (!icon) return;
    DrawIconEx(dc, target.left, target.top, icon.Get(), target.right - target.left, target.bottom - target.top, 0,
               nullptr, DI_NORMAL);
}

#include "ui/TransparentButton.h"

#include "ui/Handles.h"

namespace {
// The glyph that every glyph button shares, loaded once for the whole run.
HBITMAP SharedGlyph(SIZE& size) {
    static BitmapHandle glyph(
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), L"BUTTONGLYPH", IMAGE_BITMAP, 0, 0, 0)));
    static SIZE glyphSize = [] {
        BITMAP info{};
        if (glyph) GetObjectW(glyph.Get(), sizeof info, &info);
        return SIZE{info.bmWidth, info.bmHeight};
    }();
    size = glyphSize;
    return glyph.Get();
}
}  // namespace

void TTransparentButton::Paint(HDC dc, const RECT& bounds) {
    int offset = Down() ? 1 : 0;
    SIZE size{};
    if (HBITMAP glyph = SharedGlyph(size)) {
        MemoryDC source(dc);
        SelectedObject selected(source.Get(), glyph);
        int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
        int glyphWidth = Scale(size.cx), glyphHeight = Scale(size.cy);
        TransparentBlt(dc, bounds.left + (width - glyphWidth) / 2 + offset,
                       bounds.top + (height - glyphHeight) / 2 + offset, glyphWidth, glyphHeight, source.Get(), 0, 0,
                       size.cx, size.cy, RGB(255, 0, 255));
    }
    PaintCaption(dc, bounds, TFontStyle{true, false}, Enabled() ? clWhite : RGB(160, 160, 160));
}

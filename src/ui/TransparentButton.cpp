#include "ui/TransparentButton.h"

#include "ui/ScaledArt.h"

namespace {
// The glyph that every glyph button shares, kept for the whole run. Its outline is a one-pixel
// line, so between its drawn DPIs the smaller drawing is enlarged.
TScaledBitmap& SharedGlyph() {
    static TScaledBitmap glyph(L"BUTTONGLYPH", TArtStyle::Lines);
    return glyph;
}
}  // namespace

void TTransparentButton::Paint(HDC dc, const RECT& bounds) {
    int offset = Down() ? 1 : 0;
    TScaledBitmap& glyph = SharedGlyph();
    SIZE size = glyph.DesignedSize();
    if (size.cx > 0) {
        int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
        int glyphWidth = Scale(size.cx), glyphHeight = Scale(size.cy);
        int left = bounds.left + (width - glyphWidth) / 2 + offset,
            top = bounds.top + (height - glyphHeight) / 2 + offset;
        glyph.DrawTransparent(dc, RECT{left, top, left + glyphWidth, top + glyphHeight}, Dpi(), RGB(255, 0, 255));
    }
    PaintCaption(dc, bounds, TFontStyle{true, false}, Enabled() ? clWhite : RGB(160, 160, 160));
}

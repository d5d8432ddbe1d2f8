/*
 * Paints a push button as a filled face, a border over the face's outermost pixels, and the
 * caption last.
 */
#include "ui/FlatButton.h"

#include "win/Handles.h"

TFlatButton::TFlatButton(TComponent* owner, std::string name)
    : TButtonControl(owner, std::move(name)),
      Color(clBtnFace()),
      ColorHover(clBtnFace()),
      ColorDown(clBtnFace()),
      ColorBorder(clBtnFace()) {}

void TFlatButton::Paint(HDC dc, const RECT& bounds) {
    // Being pressed wins over hovering, since the pointer is usually over a pressed button.
    TColor face = Down() ? ColorDown : (Hot() ? ColorHover : Color);
    BrushHandle faceBrush(CreateSolidBrush(face));
    FillRect(dc, &bounds, faceBrush.Get());
    BrushHandle borderBrush(CreateSolidBrush(ColorBorder));
    FrameRect(dc, &bounds, borderBrush.Get());
    PaintCaption(dc, bounds, TFontStyle{}, Enabled() ? clWindowText() : GetSysColor(COLOR_GRAYTEXT));
}

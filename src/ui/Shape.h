#pragma once
#include "ui/Control.h"
#include "win/Handles.h"

// A rectangle with a one-pixel outline and a fill, drawn by its parent.
class TShape : public TControl {
public:
    TShape(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}
    TColor PenColor = clBlack;
    TColor BrushColor = clWhite;
    void Paint(HDC dc, const RECT& bounds) override;
    bool Opaque() const override { return true; }
    bool PaintsWithinBounds() const override { return true; }

private:
    // Kept between paints and made again when a colour changes: the magnifier's cross-hair is
    // drawn at every pointer move, where making and freeing them cost more than the drawing.
    PenHandle m_pen;
    BrushHandle m_brush;
    TColor m_penColor = clBlack;
    TColor m_brushColor = clWhite;
};

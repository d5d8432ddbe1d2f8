#pragma once
#include "ui/Control.h"

// A rectangle with a one-pixel outline and a fill, drawn by its parent.
class TShape : public TControl {
public:
    TShape(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}
    TColor PenColor = clBlack;
    TColor BrushColor = clWhite;
    void Paint(HDC dc, const RECT& bounds) override;
    bool Opaque() const override { return true; }
};

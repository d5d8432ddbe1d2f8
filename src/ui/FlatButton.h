#pragma once
#include "ui/ButtonControl.h"

// A flat push button: a coloured face that lightens under the pointer and a one-pixel border.
class TFlatButton : public TButtonControl {
public:
    TFlatButton(TComponent* owner, std::string name);

    TColor Color;
    TColor ColorHover;
    TColor ColorDown;
    TColor ColorBorder;

    void Paint(HDC dc, const RECT& bounds) override;

protected:
    bool ShowsHover() const override { return true; }
};

#pragma once
#include "ui/ButtonControl.h"

// A caption button drawn over the shared glyph bitmap: white bold caption, no frame, no focus.
// Magenta pixels of the glyph are transparent.
class TTransparentButton : public TButtonControl {
public:
    using TButtonControl::TButtonControl;

    void Paint(HDC dc, const RECT& bounds) override;
};

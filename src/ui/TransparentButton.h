#pragma once
#include "ui/ButtonControl.h"

// The glyph button: a caption button drawn over the shared glyph bitmap, white bold caption, no
// frame, no focus. It is named for the glyph's magenta pixels, which it leaves transparent.
class TTransparentButton : public TButtonControl {
public:
    using TButtonControl::TButtonControl;

    void Paint(HDC dc, const RECT& bounds) override;
};

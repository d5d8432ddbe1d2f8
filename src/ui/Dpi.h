#pragma once
#include <windows.h>

#include "ui/Layer.h"

constexpr UINT kDesignDpi = 96;

// The one place where a layout value designed at 96 DPI becomes device pixels.
inline int ScaleDesigned(int designed, UINT dpi) {
    return MulDiv(designed, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

// A line the design draws one pixel wide stays one physical pixel at every DPI; wider ones scale.
inline int ScaleLine(int designed, UINT dpi) { return designed <= 1 ? designed : ScaleDesigned(designed, dpi); }

#pragma once
#include <windows.h>

constexpr UINT kDesignDpi = 96;

// The one place where a layout value designed at 96 DPI becomes device pixels.
inline int ScaleDesigned(int designed, UINT dpi) {
    return MulDiv(designed, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

#pragma once
#include <windows.h>

#include "win/Layer.h"

// A 32-bit DIB section with its rows top to bottom, so that its pixels can be read and written in
// place as rows of 0x00RRGGBB values; `*bits` points at them. The caller owns the bitmap.
inline HBITMAP CreateTopDownDib(HDC dc, int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

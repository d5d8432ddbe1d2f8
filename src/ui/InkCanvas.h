#pragma once
// A black bitmap of the screen's kind on which texts are drawn white in one font, so that a face
// can be judged by the ink it really puts down rather than by its own measurements.
#include <windows.h>

#include <string>

#include "ui/Layer.h"
#include "win/Handles.h"

class TInkCanvas {
public:
    TInkCanvas(HFONT font, int width, int height);
    // Whether the bitmap could be made; a canvas that is not ready draws and inks nothing.
    bool Ready() const { return m_bitmap && m_bits; }
    void Draw(int x, int y, const char* text, int length);
    // The ink of a pixel, 0 to 255.
    int Ink(int x, int y) const;

private:
    int m_width;
    void* m_bits = nullptr;
    WindowDC m_screen;
    MemoryDC m_memory;
    BitmapHandle m_bitmap;
    SelectedObject m_selectedBitmap;
    SelectedObject m_selectedFont;
};

// The rows and columns that the letters of `text` ink in `font` (without its underline), counted
// from the top of its line and from where it starts, first and last included; all -1 for a text
// that inks nothing.
struct TInkBox {
    int Top = -1, Bottom = -1;
    int Left = -1, Right = -1;
};
TInkBox InkBoxOf(HFONT font, const std::string& text);

/*
 * Finds the pixels a text really marks, as opposed to the cell its font metrics give. Text is
 * drawn white on black in a memory bitmap, whose bits are then read as brightness; InkBoxOf scans
 * them for the outermost marked rows and columns.
 */
#include "ui/InkCanvas.h"

#include <algorithm>
#include <cstdint>

#include "win/Dib.h"

TInkCanvas::TInkCanvas(HFONT font, int width, int height)
    : m_width(width),
      m_screen(nullptr),
      m_memory(m_screen.Get()),
      m_bitmap(CreateTopDownDib(m_screen.Get(), width, height, &m_bits)),
      m_selectedBitmap(m_memory.Get(), m_bitmap.Get()),
      m_selectedFont(m_memory.Get(), font) {
    if (!m_bitmap) return;
    RECT all{0, 0, width, height};
    FillRect(m_memory.Get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // An opaque background would fill the letter cells with the DC's background colour, white by
    // default, and count as ink.
    SetBkMode(m_memory.Get(), TRANSPARENT);
    SetTextColor(m_memory.Get(), RGB(255, 255, 255));
}

void TInkCanvas::Draw(int x, int y, const char* text, int length) {
    if (!Ready()) return;
    TextOutA(m_memory.Get(), x, y, text, length);
    GdiFlush();  // the bits are read directly
}

int TInkCanvas::Ink(int x, int y) const {
    if (!Ready()) return 0;
    // Pixels are 32 bits wide, so rows have no padding: with width 20, (3, 2) is index 43.
    // Coordinates are not checked; callers stay inside the bitmap.
    return static_cast<int>(static_cast<const std::uint32_t*>(m_bits)[y * m_width + x] & 0xFF);
}

TInkBox InkBoxOf(HFONT font, const std::string& text) {
    constexpr int kLeft = 4;  // room for a first letter that reaches left of where the text starts
    TInkBox box;
    // The letters alone: an underlined font is measured without its underline.
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    // Declared before the canvas so that it outlives the canvas's selection of it.
    FontHandle plain;
    if (face.lfUnderline) {
        face.lfUnderline = FALSE;
        plain.Reset(CreateFontIndirectW(&face));
    }
    HFONT drawn = plain ? plain.Get() : font;
    SIZE extent{};
    {
        WindowDC screen(nullptr);
        SelectedObject selected(screen.Get(), drawn);
        GetTextExtentPoint32A(screen.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    }
    const int width = extent.cx + 2 * kLeft, height = extent.cy;
    if (height <= 0) return box;
    TInkCanvas canvas(drawn, width, height);
    if (!canvas.Ready()) return box;
    canvas.Draw(kLeft, 0, text.c_str(), static_cast<int>(text.size()));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (canvas.Ink(x, y) <= 0x80) continue;
            // Columns count from the text's origin, so ink left of it is negative, down to -4.
            const int column = x - kLeft;
            if (box.Top < 0) {
                box.Top = y;
                box.Left = box.Right = column;
            }
            // Rows run downwards, so the last one with ink stays as Bottom. Right and Bottom are
            // inclusive.
            box.Bottom = y;
            box.Left = std::min(box.Left, column);
            box.Right = std::max(box.Right, column);
        }
    }
    return box;
}

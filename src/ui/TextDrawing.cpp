#include "ui/TextDrawing.h"

#include "ui/Application.h"
#include "win/Dib.h"
#include "win/Handles.h"

#include <algorithm>
#include <cstdint>

namespace {
// The extra strikes of the DC's font: a bold drawn that many pixels wider than it measures.
int OverstrikeOf(HDC dc) { return Application.Fonts().Overstrike(static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT))); }
}  // namespace

SIZE MeasureText(HDC dc, const std::string& text, UINT format, int wrapWidth) {
    RECT measured{0, 0, wrapWidth, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
    return SIZE{measured.right + (text.empty() ? 0 : OverstrikeOf(dc)), measured.bottom};
}

SIZE MeasureTextOnScreen(HFONT font, const std::string& text, UINT format, int wrapWidth) {
    WindowDC screen(nullptr);
    SelectedObject selected(screen.Get(), font);
    return MeasureText(screen.Get(), text, format, wrapWidth);
}

void DrawTextIn(HDC dc, const std::string& text, RECT area, UINT format) {
    // An overstruck bold is drawn again one pixel further right for each extra strike; a centred
    // text starts half its extra width to the left, so its ink stays centred.
    int strikes = OverstrikeOf(dc);
    if (strikes > 0 && (format & DT_CENTER)) OffsetRect(&area, -strikes / 2, 0);
    for (int strike = 0; strike <= strikes; ++strike) {
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
        OffsetRect(&area, 1, 0);
    }
}

TInkBox InkBoxOf(HFONT font, const std::string& text) {
    constexpr int kLeft = 4;  // room for a first letter that reaches left of where the text starts
    TInkBox box;
    // The letters alone: an underlined font is measured without its underline.
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    FontHandle plain;
    if (face.lfUnderline) {
        face.lfUnderline = FALSE;
        plain.Reset(CreateFontIndirectW(&face));
    }
    WindowDC screen(nullptr);
    MemoryDC memory(screen.Get());
    SelectedObject selectedFont(memory.Get(), plain ? plain.Get() : font);
    SIZE extent{};
    GetTextExtentPoint32A(memory.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    const int width = extent.cx + 2 * kLeft, height = extent.cy;
    void* bits = nullptr;
    BitmapHandle bitmap(CreateTopDownDib(screen.Get(), width, height, &bits));
    if (!bitmap || height <= 0) return box;
    SelectedObject selectedBitmap(memory.Get(), bitmap.Get());
    RECT all{0, 0, width, height};
    FillRect(memory.Get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(memory.Get(), TRANSPARENT);
    SetTextColor(memory.Get(), RGB(255, 255, 255));
    TextOutA(memory.Get(), kLeft, 0, text.c_str(), static_cast<int>(text.size()));
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((pixels[y * width + x] & 0xFF) <= 0x80) continue;
            const int column = x - kLeft;
            if (box.Top < 0) {
                box.Top = y;
                box.Left = box.Right = column;
            }
            box.Bottom = y;
            box.Left = std::min(box.Left, column);
            box.Right = std::max(box.Right, column);
        }
    }
    return box;
}

#include "ui/TextDrawing.h"

#include "ui/Application.h"
#include "win/Handles.h"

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

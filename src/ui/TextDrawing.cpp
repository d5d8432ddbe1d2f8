#include "ui/TextDrawing.h"

#include "ui/Application.h"
#include "win/Handles.h"

SIZE MeasureText(HDC dc, const std::string& text, UINT format, int wrapWidth) {
    RECT measured{0, 0, wrapWidth, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
    return SIZE{measured.right, measured.bottom};
}

SIZE MeasureTextOnScreen(HFONT font, const std::string& text, UINT format, int wrapWidth) {
    WindowDC screen(nullptr);
    SelectedObject selected(screen.Get(), font);
    return MeasureText(screen.Get(), text, format, wrapWidth);
}

void DrawTextIn(HDC dc, const std::string& text, RECT area, UINT format) {
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
    if (Application.Fonts().NeedsOverstrike(static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT)))) {
        OffsetRect(&area, 1, 0);
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
    }
}

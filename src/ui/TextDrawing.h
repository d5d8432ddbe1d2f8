#pragma once
// Measuring and drawing the program's 8-bit texts with DrawText.
#include <windows.h>

#include <string>

#include "ui/Layer.h"

// The extent of `text` as DrawText lays it out with `format` in the DC's current font;
// `wrapWidth` is the line width that DT_WORDBREAK wraps at. An overstruck bold measures as wide
// as it is drawn.
SIZE MeasureText(HDC dc, const std::string& text, UINT format, int wrapWidth = 0);
// The same in `font` on the screen, for sizing something before it is drawn.
SIZE MeasureTextOnScreen(HFONT font, const std::string& text, UINT format, int wrapWidth = 0);
// Draws `text` in `area` with `format`, a bold of ours overstruck as its font asks.
void DrawTextIn(HDC dc, const std::string& text, RECT area, UINT format);

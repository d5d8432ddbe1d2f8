#pragma once
// Captions judged by the pixels that reach the screen: a caption shown with and without its text,
// and the ink that the text leaves.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "ScreenImage.h"
#include "ui/ButtonControl.h"
#include "ui/Label.h"

namespace visual {

// A control's rectangle on the screen.
RECT ScreenRectOf(const TControl& control);

std::uint32_t ToPixel(COLORREF color);
COLORREF ToColor(std::uint32_t pixel);

// The amount of ink by which two pictures of one rectangle differ, in pixels' worth: a pixel
// that changed all the way from the background to the text colour counts 1.
double InkBetween(const Picture& withText, const Picture& without, std::uint32_t textColor);

// The pixels a text inked at least half way from the background to its colour.
struct InkMask {
    int Width = 0;
    int Height = 0;
    std::vector<bool> Inked;

    bool At(int x, int y) const { return Inked[static_cast<size_t>(y) * Width + x]; }
};
InkMask MaskOfInk(const Picture& withText, const Picture& without, std::uint32_t textColor);

// A text drawn off the screen, `textColor` on `background`, in a font, by the program's own text
// drawing (so a bold that the program overstrikes is overstruck), away from any edge.
Picture DrawnOffScreen(const std::string& text, HFONT font, std::uint32_t textColor, std::uint32_t background);

// One caption of a window, and how to take it away and give it back.
struct Caption {
    TControl* Control;
    std::string Text;
    std::function<void(const std::string&)> Set;
    COLORREF Color;
    bool Bold;
};

Caption LabelCaption(TLabel& label);
Caption ButtonCaption(TButtonControl& button, COLORREF color, bool bold);
template <typename Captioned>
Caption PlainCaption(Captioned& control) {
    return {&control, control.Caption(), [&control](const std::string& text) { control.SetCaption(text); },
            GetSysColor(COLOR_WINDOWTEXT), false};
}

// The screen round a caption's control, `Ring` pixels beyond it on every side, with the caption
// and without it; the caption is back when it returns.
struct CaptionPictures {
    static constexpr int Ring = 4;
    Picture WithText;
    Picture Without;
};
CaptionPictures CaptureCaption(const Caption& caption);

}  // namespace visual

/*
 * Measures how much of a text's colour reached a picture, by comparing pixels with the text and
 * without it. The pictures come either from the screen, where a caption is emptied and put back
 * through its Set function, or from a bitmap that the text is drawn into. Pixels are 0x00RRGGBB,
 * so a COLORREF has to pass through ToPixel before it is compared with one.
 */
#include "CaptionInk.h"

#include <algorithm>
#include <cstdlib>

#include "VisualTest.h"
#include "ui/TextDrawing.h"
#include "ui/WinControl.h"
#include "win/Dib.h"
#include "win/Handles.h"

namespace visual {

RECT ScreenRectOf(const TControl& control) {
    RECT rect = control.BoundsRect();
    // The bounds are relative to the parent's client area, so the control needs a parent; both
    // corners are mapped.
    MapWindowPoints(control.Parent()->Handle(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A COLORREF keeps red in its low byte and a pixel keeps blue there, so 0x0D77E6 becomes 0xE6770D.
std::uint32_t ToPixel(COLORREF color) { return GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color); }
COLORREF ToColor(std::uint32_t pixel) { return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF); }

namespace {
// How far a pixel went from the background towards the text colour, 0 to 1.
double InkAt(std::uint32_t shown, std::uint32_t background, std::uint32_t textColor) {
    double changed = 0, possible = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        int now = static_cast<int>(shown >> shift & 0xFF);
        int before = static_cast<int>(background >> shift & 0xFF);
        int text = static_cast<int>(textColor >> shift & 0xFF);
        changed += std::abs(now - before);
        possible += std::abs(text - before);
    }
    // Black text on white that shows 0xC0C0C0 gives 189 / 765, about 0.25. Text in the
    // background's own colour gives 0 instead of a division by zero.
    return possible > 0 ? std::min(1.0, changed / possible) : 0.0;
}
}  // namespace

double InkBetween(const Picture& withText, const Picture& without, std::uint32_t textColor) {
    double ink = 0;
    // The pictures are paired by index, so `without` must hold at least as many pixels as
    // `withText`.
    for (size_t i = 0; i < withText.Pixels.size(); ++i) ink += InkAt(withText.Pixels[i], without.Pixels[i], textColor);
    return ink;
}

InkMask MaskOfInk(const Picture& withText, const Picture& without, std::uint32_t textColor) {
    InkMask mask{withText.Width, withText.Height, {}};
    mask.Inked.reserve(withText.Pixels.size());
    for (size_t i = 0; i < withText.Pixels.size(); ++i)
        mask.Inked.push_back(InkAt(withText.Pixels[i], without.Pixels[i], textColor) >= 0.5);
    return mask;
}

Picture DrawnOffScreen(const std::string& text, HFONT font, std::uint32_t textColor, std::uint32_t background) {
    constexpr int kSize = 600;
    WindowDC screen(nullptr);
    MemoryDC memory(screen.Get());
    void* bits = nullptr;
    BitmapHandle bitmap(CreateTopDownDib(screen.Get(), kSize, kSize, &bits));
    SelectedObject selectedBitmap(memory.Get(), bitmap.Get());
    SelectedObject selectedFont(memory.Get(), font);
    Picture drawn;
    drawn.Width = drawn.Height = kSize;
    drawn.Pixels.assign(static_cast<size_t>(kSize) * kSize, background);
    // The background goes in before the text, because smoothed letter edges blend with what is
    // already there.
    std::copy(drawn.Pixels.begin(), drawn.Pixels.end(), static_cast<std::uint32_t*>(bits));
    SetBkMode(memory.Get(), TRANSPARENT);
    SetTextColor(memory.Get(), ToColor(textColor));
    DrawTextIn(memory.Get(), text, RECT{20, 20, kSize, kSize}, DT_NOPREFIX);
    // GDI may batch its drawing, so it is flushed before the bitmap's memory is read directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (size_t i = 0; i < drawn.Pixels.size(); ++i) drawn.Pixels[i] = pixels[i] & 0xFFFFFF;
    return drawn;
}

Caption LabelCaption(TLabel& label) {
    label.AutoSize = false;  // the box keeps its size while the caption is away
    // The setter holds the label by reference, so the label must outlive the Caption.
    return {&label, label.Caption(), [&label](const std::string& text) { label.SetCaption(text); }, label.FontColor,
            label.Bold};
}

Caption ButtonCaption(TButtonControl& button, COLORREF color, bool bold) {
    return {&button, button.Caption(), [&button](const std::string& text) { button.SetCaption(text); }, color, bold};
}

CaptionPictures CaptureCaption(const Caption& caption) {
    RECT around = ScreenRectOf(*caption.Control);
    InflateRect(&around, CaptionPictures::Ring, CaptionPictures::Ring);
    CaptionPictures pictures;
    PumpUntilPainted();
    pictures.WithText = CaptureScreen(around);
    caption.Set("");
    PumpUntilPainted();
    // Without this wait the second picture could still show the text, and the ink would come out
    // as 0.
    PumpUntil([&] { return CaptureScreen(around) != pictures.WithText; });
    pictures.Without = CaptureScreen(around);
    caption.Set(caption.Text);
    PumpUntilPainted();
    PumpUntil([&] { return CaptureScreen(around) == pictures.WithText; });
    return pictures;
}

}  // namespace visual

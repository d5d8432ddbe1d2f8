/*
 * Writes a colour value as text in the chosen format. CssColorText splits the value into its
 * channels once and hands them to one writer per format. The Lab and OKLCH writers are public and
 * take coordinates, so a caller can also use them for a colour that did not start as 8-bit sRGB.
 */
#include "core/CssColorText.h"

#include "core/ColorSpaces.h"
#include "core/FixedText.h"

namespace {
constexpr char kHexDigits[] = "0123456789abcdef";

std::string HexText(TRgb8 rgb) {
    std::string text = "#";
    // Each channel gives its high four bits and then its low four, so there are always two digits:
    // 200 is 12 and 8, written "c8", and 5 is "05".
    for (int component : {rgb.R, rgb.G, rgb.B}) {
        text += kHexDigits[component >> 4];
        text += kHexDigits[component & 0xF];
    }
    return text;
}

std::string RgbText(TRgb8 rgb) {
    return "rgb(" + std::to_string(rgb.R) + " " + std::to_string(rgb.G) + " " + std::to_string(rgb.B) + ")";
}

// An absent hue still needs a number in its place, because the functions take three components.
std::string HueOrNone(bool hasHue, double hue, int decimals) { return hasHue ? HueText(hue, decimals) : "0"; }

std::string HslText(TRgb8 rgb) {
    THsl hsl = RgbToHsl(rgb);
    return "hsl(" + HueOrNone(hsl.HasHue, hsl.Hue, 1) + " " + FixedText(hsl.Saturation, 1) + "% " +
           FixedText(hsl.Lightness, 1) + "%)";
}

std::string HwbText(TRgb8 rgb) {
    THwb hwb = RgbToHwb(rgb);
    return "hwb(" + HueOrNone(hwb.HasHue, hwb.Hue, 1) + " " + FixedText(hwb.Whiteness, 1) + "% " +
           FixedText(hwb.Blackness, 1) + "%)";
}

// Writes the bare numbers without a function name, each channel as a fraction of 255: 128 gives
// 0.502.
std::string FloatRgbText(TRgb8 rgb) {
    return FixedText(rgb.R / 255.0, 3) + ", " + FixedText(rgb.G / 255.0, 3) + ", " + FixedText(rgb.B / 255.0, 3);
}
}  // namespace

std::string CssColorText(std::uint32_t Color, TCssFormat Format) {
    TRgb8 rgb = RgbOf(Color);
    switch (Format) {
        case TCssFormat::Hex:
            return HexText(rgb);
        case TCssFormat::Rgb:
            return RgbText(rgb);
        case TCssFormat::Hsl:
            return HslText(rgb);
        case TCssFormat::Hwb:
            return HwbText(rgb);
        case TCssFormat::Oklch:
            return CssOklchText(RgbToOklab(rgb));
        case TCssFormat::Lab:
            return CssLabText(RgbToLab(rgb));
        case TCssFormat::FloatRgb:
            return FloatRgbText(rgb);
    }
    return {};
}

std::string CssLabText(const TVector3& Lab) {
    return "lab(" + FixedText(Lab[0], 2) + "% " + FixedText(Lab[1], 2) + " " + FixedText(Lab[2], 2) + ")";
}

std::string CssOklchText(const TVector3& Oklab) {
    TVector3 lch = ToPolar(Oklab);
    // A chroma too small to show leaves the hue without meaning: a grey's is "0".
    bool hasHue = RoundedUnits(lch[1], 4) != 0;
    // OKLab's lightness of 0 to 1 is written as a percentage, so 0.7 becomes 70.
    return "oklch(" + FixedText(lch[0] * 100.0, 2) + "% " + FixedText(lch[1], 4) + " " + HueOrNone(hasHue, lch[2], 2) +
           ")";
}

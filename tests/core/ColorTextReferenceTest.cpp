// Colours read from CSS notations against published values: CSS Color 4's own examples (their
// text gives each colour's sRGB value as well), and values that colorjs.io, an independent
// implementation of CSS Color 4, gives: for texts of every function and space, for colours outside
// sRGB through CSS Color 4's gamut mapping, and for the named colours. css-parse-reference.mjs
// beside this file makes the colorjs.io tables (it says how to run it).
#include "ColorValues.h"
#include "core/ColorText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// An sRGB colour in 255ths, from bytes, from the percentages an example writes, or from #RRGGBB.
struct TRgb {
    // Doubles rather than bytes, because a published percentage need not fall on a whole step:
    // 49.06 % is about 125.1. Nothing is rounded here, so the distance is later measured from the
    // published value itself.
    double R, G, B;
};
// The numbers are in 255ths already and pass through unchanged.
constexpr TRgb Bytes(double r, double g, double b) { return TRgb{r, g, b}; }
// One percent is 2.55 steps: Percent(20, 90, 55) becomes 51, 229.5 and 140.25.
constexpr TRgb Percent(double r, double g, double b) { return TRgb{r * 2.55, g * 2.55, b * 2.55}; }
// Red is the high byte here, the reverse of the packed colour that ReadColorText returns, so such
// a colour has to go through Web first. Hex(0x996666) gives 153, 102, 102.
constexpr TRgb Hex(std::uint32_t rrggbb) {
    // The red part is shifted but not masked, so the argument must fit in 24 bits; a higher bit
    // would push red above 255.
    return TRgb{static_cast<double>(rrggbb >> 16), static_cast<double>((rrggbb >> 8) & 0xFF),
                static_cast<double>(rrggbb & 0xFF)};
}
// Every channel of the colour read lies within one step of the value.
void ExpectWithinOne(const TColorReading& reading, TRgb rgb) {
    // A failed ASSERT leaves only this function, which must return void for it. The caller goes
    // on, so its own checks still run after a text that could not be read, and a loop continues
    // with its next row.
    ASSERT_EQ(reading.Error, "");
    // Listed in the order of the packed bytes, so that index i picks the same channel on both
    // sides.
    const double channels[] = {rgb.R, rgb.G, rgb.B};
    for (int i = 0; i < 3; ++i) {
        // Shifts of 0, 8 and 16 take red, green and blue in turn: 0x0D77E6 yields 230, 119 and 13.
        const double read = static_cast<double>((reading.Color >> (8 * i)) & 0xFF);
        // The limit is inclusive and works in both directions. An expected 153 accepts 152 to 154,
        // while an expected 229.5 accepts only 229 and 230. The slack is needed because the texts
        // and their published colours are themselves rounded to a few digits.
        EXPECT_LE(std::fabs(read - channels[i]), 1.0) << "channel " << i << ": " << read << " for " << channels[i];
    }
}

// One row: a text to read, the colour it must give, and whether reading it must report a dropped
// alpha.
struct TExample {
    const char* Text;
    // The colour as if opaque. An alpha in the text is not blended with any background: "rgb(0 0
    // 100% / 80%)" expects the full 0, 0, 255.
    TRgb Rgb;
    bool Alpha;  // the text has an alpha below 1
};

// Published with their sRGB value: a hex or rgb() text, the swatch of the example, or a cell of
// the tables of HSL and HWB colours.
const TExample kCssColor4Examples[] = {
    // The hex notations.
    {"#00ff00", Bytes(0, 255, 0), false},
    {"#0000ffcc", Bytes(0, 0, 255), true},
    {"rgb(0 0 100% / 80%)", Bytes(0, 0, 255), true},
    {"#123", Hex(0x112233), false},
    // hsl(): the red of #f00, and cells of the tables (hue, saturation, lightness).
    {"hsl(0deg 100% 50%)", Bytes(255, 0, 0), false},
    {"hsl(0 80% 90%)", Bytes(250, 209, 209), false},
    {"hsl(0 60% 70%)", Bytes(224, 133, 133), false},
    {"hsl(0 40% 40%)", Bytes(143, 61, 61), false},
    {"hsl(240 80% 90%)", Bytes(209, 209, 250), false},
    {"hsl(240 20% 30%)", Bytes(61, 61, 92), false},
    {"hsl(270 100% 50%)", Bytes(128, 0, 255), false},
    {"hsl(270 60% 60%)", Bytes(153, 92, 214), false},
    {"hsl(300 40% 20%)", Bytes(71, 31, 71), false},
    {"hsl(300 80% 10%)", Bytes(46, 5, 46), false},
    // The CSS test suite's negative saturations, clamped to 0% as the text is read.
    {"hsl(0, -50%, 40%)", Bytes(102, 102, 102), false},
    {"hsla(30, -50%, 60%, 0.6)", Bytes(153, 153, 153), true},
    // hwb(): the example that is also hsl(150 77.78% 55%) and rgb(20% 90% 55%), a grey from white
    // and black above 100%, and cells of the tables (hue, whiteness, blackness).
    {"hwb(150 20% 10%)", Percent(20, 90, 55), false},
    {"hsl(150 77.78% 55%)", Percent(20, 90, 55), false},
    {"hwb(45 40% 80%)", Percent(33.33, 33.33, 33.33), false},
    {"hwb(0 0% 20%)", Hex(0xCC0000), false},
    {"hwb(0 40% 40%)", Hex(0x996666), false},
    {"hwb(60 60% 20%)", Hex(0xCCCC99), false},
    {"hwb(120 40% 0%)", Hex(0x66FF66), false},
    // The samples of lab(), lch(), oklab() and oklch(): each group of four is one colour.
    {"lab(29.2345% 39.3825 20.0664)", Percent(49.06, 13.87, 15.9), false},
    {"lch(29.2345% 44.2 27)", Percent(49.06, 13.87, 15.9), false},
    {"oklab(40.101% 0.1147 0.0453)", Percent(49.06, 13.87, 15.9), false},
    {"oklch(40.101% 0.12332 21.555)", Percent(49.06, 13.87, 15.9), false},
    {"lab(52.2345 40.1645 59.9971)", Percent(77.61, 36.34, 2.45), false},
    {"lch(52.2345% 72.2 56.2)", Percent(77.61, 36.34, 2.45), false},
    {"oklab(59.686% 0.1009 0.1192)", Percent(77.61, 36.34, 2.45), false},
    {"oklch(59.686% 0.15619 49.7694)", Percent(77.61, 36.34, 2.45), false},
    {"lab(60.2345 -5.3654 58.956)", Percent(61.65, 57.51, 9.28), false},
    {"lch(60.2345 59.2 95.2)", Percent(61.65, 57.51, 9.28), false},
    {"oklab(0.65125 -0.0320 0.1274)", Percent(61.65, 57.51, 9.28), false},
    {"oklch(0.65125 0.13138 104.097)", Percent(61.65, 57.51, 9.28), false},
    {"lab(62.2345% -34.9638 47.7721)", Percent(40.73, 65.12, 22.35), false},
    {"lch(62.2345% 59.2 126.2)", Percent(40.73, 65.12, 22.35), false},
    {"oklab(66.016% -0.1084 0.1114)", Percent(40.73, 65.12, 22.35), false},
    {"oklch(0.66016 0.15546 134.231)", Percent(40.73, 65.12, 22.35), false},
    {"lab(67.5345 -8.6911 -41.6019)", Percent(38.29, 67.27, 93.85), false},
    {"lch(67.5345% 42.5 258.2)", Percent(38.29, 67.27, 93.85), false},
    {"oklab(72.322% -0.0465 -0.1150)", Percent(38.29, 67.27, 93.85), false},
    {"oklch(72.322% 0.12403 247.996)", Percent(38.29, 67.27, 93.85), false},
    {"lab(29.69% 44.888% -29.04%)", Percent(50.2, 0, 50.2), false},
    {"lch(29.69% 45.553% 327.1)", Percent(50.2, 0, 50.2), false},
    {"oklch(42.1% 48.25% 328.4)", Percent(50.2, 0, 50.2), false},
    // Blue and yellow in Lab and OkLCh.
    {"lab(29.567% 68.298 -112.0294)", Bytes(0, 0, 255), false},
    {"oklch(0.452 0.313 264.1)", Bytes(0, 0, 255), false},
    {"lab(97.607% -15.753 93.388)", Bytes(255, 255, 0), false},
    {"oklch(0.968 0.211 109.8)", Bytes(255, 255, 0), false},
    // A leaf measured in several spaces.
    {"lch(51.2345% 21.2 130)", Percent(41.587, 50.3670, 36.664), false},
    {"lab(51.2345% -13.6271 16.2401)", Percent(41.587, 50.3670, 36.664), false},
    {"color(sRGB 0.41587 0.503670 0.36664)", Percent(41.587, 50.3670, 36.664), false},
    {"color(display-p3 0.43313 0.50108 0.37950)", Percent(41.587, 50.3670, 36.664), false},
    {"color(a98-rgb 0.44091 0.49971 0.37408)", Percent(41.587, 50.3670, 36.664), false},
    {"color(prophoto-rgb 0.36589 0.41717 0.31333)", Percent(41.587, 50.3670, 36.664), false},
    // The linear-light spaces, and #7654CD and white in CIE XYZ.
    {"color(srgb-linear 0.435 0.017 0.055)", Percent(69.1, 13.9, 25.9), false},
    {"color(display-p3 0.591 0.123 0.264)", Percent(64.55, 2.065, 26.03), false},
    {"color(display-p3-linear 0.3081 0.014 0.0567)", Percent(64.55, 2.065, 26.03), false},
    {"rgb(46.27% 32.94% 80.39%)", Hex(0x7654CD), false},
    {"lab(44.36% 36.05 -58.99)", Hex(0x7654CD), false},
    {"color(xyz-d50 0.2005 0.14089 0.4472)", Hex(0x7654CD), false},
    {"color(xyz-d65 0.21661 0.14602 0.59452)", Hex(0x7654CD), false},
    {"color(xyz-d50 0.9643 1 0.8251)", Hex(0xFFFFFF), false},
    {"color(xyz-d65 0.9505 1 1.089)", Hex(0xFFFFFF), false},
    // The examples of interpolation, with their alpha.
    {"oklch(0.6 0.24 30)", Percent(93.22, 7.98, 0.485), false},
    {"oklch(0.8 0.15 90)", Percent(89.07, 72.28, 19.23), false},
    {"lab(66.927% 4.873 68.622 / 0.4)", Percent(76, 62, 3), true},
    {"color(display-p3 0.84 0.19 0.72 / 0.6)", Percent(91.56, 3.87, 74.09), true},
    {"lab(53.503% 82.672 -33.901 / 0.6)", Percent(91.56, 3.87, 74.09), true},
    {"lch(53.5% 89.35 337.7 / 0.6)", Percent(91.56, 3.87, 74.09), true},
    {"lab(58.873% 51.552 7.108)", Percent(87.604, 38.956, 51.753), false},
    {"lch(58.873% 81.126 31.82)", Percent(99.344, 28.029, 28.277), false},
    {"oklch(0.783 0.108 326.5 / 0.5)", Percent(86.6, 62.7, 86.7), true},
};

// Several rows write one colour in different spaces, such as the leaf in lch(), lab() and five
// color() or related forms, so an error in a single conversion fails its own rows and leaves the
// others passing.
TEST(ColorTextReference, CssColor4ExamplesGiveTheirPublishedColours) {
    for (const TExample& example : kCssColor4Examples) {
        // The text itself labels a failure, since the checks are shared by all rows.
        SCOPED_TRACE(example.Text);
        const TColorReading reading = ReadColorText(example.Text);
        ExpectWithinOne(reading, example.Rgb);
        // Compared for equality, so the flag must also stay clear for a text without alpha.
        EXPECT_EQ(reading.AlphaDropped, example.Alpha);
    }
}

// CSS Color 4's example of a lime that rec2020 holds and display-p3 and sRGB cannot, written in
// three spaces: one colour, mapped into sRGB alike.
TEST(ColorTextReference, OneColourOutsideSrgbMapsAlikeFromEverySpace) {
    // This reading becomes the yardstick for the other two, so the test shows agreement between
    // the spaces; the colour itself is held against colorjs.io in the table further down.
    const TColorReading rec2020 = ReadColorText("color(rec2020 0.42053 0.979780 0.00579)");
    // Stops the test here, because without this colour the comparisons below would mean nothing.
    ASSERT_EQ(rec2020.Error, "");
    EXPECT_TRUE(rec2020.GamutMapped);
    // The display-p3 text has coordinates below 0 and above 1, and they have to survive parsing.
    // Clamped to 0, 1, 0 they would be the green of display-p3, which the colorjs.io table maps to
    // 0x00FB29, while this colour maps to 0x00F74D: blue would be 41 instead of 77.
    for (const char* text : {"lch(85.9017% 166.116 138.207)", "color(display-p3 -0.350289 1.00707 -0.144209)"}) {
        SCOPED_TRACE(text);
        const TColorReading reading = ReadColorText(text);
        // Web puts the packed colour into red-first order and Hex splits it again, which makes the
        // first reading usable as an expected value. One step of slack remains because the three
        // texts are rounded separately.
        ExpectWithinOne(reading, Hex(Web(rec2020.Color)));
        // Each text must report the mapping for itself; a matching colour alone would not show
        // that the caller was told.
        EXPECT_TRUE(reading.GamutMapped);
    }
}

// One row of the colorjs.io table: a text, the final 8-bit colour and whether it had to be mapped
// to get there.
struct TReference {
    const char* Text;
    // For a mapped row this is the colour after mapping, not the one the text names. Red comes
    // first: 0xE6770D is 230, 119, 13, which ReadColorText packs as 0x0D77E6.
    std::uint32_t Rgb;  // #RRGGBB
    // Lightness or whiteness out of range counts as outside too: "hsl(120 100% 120%)" ends as
    // plain white, yet is marked as mapped.
    bool Mapped;        // outside sRGB
};

// colorjs.io 0.7.1: new Color(text), its sRGB colour mapped by toGamut({method: "css"}), each
// channel rounded to 8 bits; Mapped is !inGamut("srgb").
const TReference kColorJs[] = {
    // Inside sRGB.
    {"rgb(230, 119, 13)", 0xE6770D, false},
    {"rgba(230, 119, 13, 0.5)", 0xE6770D, false},
    {"rgb(90% 46.7% 5.1%)", 0xE6770D, false},
    {"rgb(230 119 13 / 50%)", 0xE6770D, false},
    {"hsl(29.3 89.3% 47.6%)", 0xE6770D, false},
    {"hsla(29.3, 89.3%, 47.6%, 0.25)", 0xE6770D, false},
    {"hsl(210deg 40% 30%)", 0x2E4D6B, false},
    {"hsl(-150 40% 30%)", 0x2E4D6B, false},
    {"hsl(150grad 60% 40%)", 0x29A347, false},
    {"hwb(29.3 5.1% 9.8%)", 0xE6770D, false},
    {"hwb(200 30% 20% / 0.7)", 0x4DA1CC, false},
    {"lab(62.39% 40.14 67.59)", 0xE6770D, false},
    {"lab(35 -20 -10)", 0x165C62, false},
    {"lab(50% 25% -25%)", 0x9763AD, false},
    {"lch(62.39% 78.6 59.3)", 0xE6770D, false},
    {"lch(40 30 140deg)", 0x3D683D, false},
    {"oklab(68.38% 0.0982 0.1361)", 0xE6770D, false},
    {"oklab(0.5 -0.05 0.05)", 0x526C43, false},
    {"oklab(50% 10% -10%)", 0x705A7A, false},
    {"oklch(68.38% 0.1678 54.20)", 0xE6770D, false},
    {"oklch(0.45 0.1 0.75turn)", 0x40518D, false},
    {"oklch(0.6 0.1 1.2rad)", 0xA77438, false},
    {"oklch(60% 25% 90)", 0x977D30, false},
    {"color(srgb 0.902 0.467 0.051)", 0xE6770D, false},
    {"color(srgb 50% 25% 75%)", 0x8040BF, false},
    {"color(srgb-linear 0.2 0.4 0.6)", 0x7CAACB, false},
    {"color(display-p3 0.5 0.4 0.3)", 0x846549, false},
    {"color(display-p3-linear 0.2 0.3 0.1)", 0x759651, false},
    {"color(a98-rgb 0.3 0.5 0.7)", 0x1D81B6, false},
    {"color(prophoto-rgb 0.4 0.35 0.3)", 0x88695C, false},
    {"color(prophoto-rgb 0.02 0.03 0.025)", 0x020705, false},
    {"color(rec2020 0.5 0.5 0.4)", 0x7A795A, false},
    {"color(xyz 0.3 0.25 0.2)", 0xBA7875, false},
    {"color(xyz-d50 0.3 0.25 0.2)", 0xB17988, false},
    {"color(xyz-d65 0.3 0.25 0.2)", 0xBA7875, false},
    // Outside sRGB: gamut-mapped.
    {"color(display-p3 1 0 0)", 0xFF0B0C, true},
    {"color(display-p3 0 1 0)", 0x00FB29, true},
    {"color(display-p3 0.9 0.8 0.1)", 0xEACB00, true},
    {"color(rec2020 0.42053 0.979780 0.00579)", 0x00F74D, true},
    {"color(rec2020 1 0 1)", 0xFF56E7, true},
    {"color(a98-rgb 0 1 0)", 0x00EC68, true},
    {"color(prophoto-rgb 0.1 0.9 0.1)", 0x00E36C, true},
    {"color(prophoto-rgb 0.8 0.1 0.5)", 0xFA0096, true},
    {"color(prophoto-rgb 0.3 0.02 0.25)", 0x700050, true},
    {"color(srgb 1.2 -0.1 0.5)", 0xFF678D, true},
    {"color(srgb-linear -0.05 0.5 1.3)", 0x25BBFF, true},
    {"color(xyz-d65 0.5 0.8 0.1)", 0x9EFF00, true},
    {"color(xyz-d50 0.1 0.05 0.6)", 0x004D93, true},
    {"lab(50% 100 -100)", 0xBD2DFF, true},
    {"lab(80 -100 80)", 0x00E647, true},
    {"lch(90% 150 100)", 0xD9ED00, true},
    {"lch(30 130 300)", 0x0031EC, true},
    {"oklab(0.7 -0.3 0.2)", 0x00C321, true},
    {"oklch(70% 0.4 145)", 0x00C300, true},
    {"oklch(60% 0.35 300)", 0xA032FF, true},
    {"oklch(90% 0.3 30)", 0xFFCCC1, true},
    {"oklch(20% 0.3 260)", 0x00005B, true},
    {"hsl(120 100% 120%)", 0xFFFFFF, true},
    {"hwb(30 -20% 10%)", 0xE25D00, true},
};

TEST(ColorTextReference, EveryNotationAndTheGamutMappingAgreeWithColorJs) {
    for (const TReference& reference : kColorJs) {
        SCOPED_TRACE(reference.Text);
        const TColorReading reading = ReadColorText(reference.Text);
        // Both sides are whole steps here, so the tolerance lets the two implementations round a
        // channel to neighbouring values and no more.
        ExpectWithinOne(reading, Hex(reference.Rgb));
        // The flag has no tolerance. It is checked in both directions, so a colour inside sRGB
        // that is reported as mapped fails just as an outside one that is not.
        EXPECT_EQ(reading.GamutMapped, reference.Mapped);
    }
}

// A keyword and its exact colour. Some colours appear under two names, such as aqua and cyan or
// gray and grey, and each spelling has its own row because each must be recognised.
struct TNamed {
    // Passed to ReadColorText as the whole text, in lower case and with no prefix or function
    // around it.
    const char* Name;
    std::uint32_t Rgb;  // #RRGGBB
};

// colorjs.io 0.7.1's keywords: the CSS named colours.
const TNamed kNamedColors[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

// Unlike the tables above, this one demands equality: a keyword stands for whole bytes, so no
// conversion or rounding can excuse a difference of one step.
TEST(ColorTextReference, NamedColoursAgreeWithColorJs) {
    for (const TNamed& named : kNamedColors) {
        SCOPED_TRACE(named.Name);
        const TColorReading reading = ReadColorText(named.Name);
        // Being in the test body and not in a helper, this ends the whole test at the first name
        // that cannot be read, and the names after it are not tried.
        ASSERT_EQ(reading.Error, "");
        // The packed colour has red in its low byte, so it is turned round before comparing:
        // tomato is read as 0x4763FF and becomes 0xFF6347.
        EXPECT_EQ(Web(reading.Color), named.Rgb);
        // A keyword carries no alpha, so none may be reported as dropped.
        EXPECT_FALSE(reading.AlphaDropped);
    }
}

}  // namespace

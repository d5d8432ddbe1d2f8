// The modern notations of a colour, against values published with their definitions: CSS Color
// Level 4 and 5 (their worked examples), the OKLab paper (Björn Ottosson, "A perceptual color
// space for image processing", 2020, its table of XYZ and OKLab pairs) and the definitions
// themselves where a value follows from them alone (greys, primaries).
#include "ColorValues.h"
#include "core/ColorSpaces.h"
#include "core/CssColorText.h"
#include "core/FixedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(FixedText, RoundsHalfAwayFromZeroAndNeverPrintsMinusZero) {
    struct TCase {
        double Value;
        int Decimals;
        const char* Text;
    };
    const TCase cases[] = {
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {-0.004, 2, "0.00"},
        {-0.0, 3, "0.000"},
        {1e-20, 4, "0.0000"},
        {0.05, 1, "0.1"},
        {99.95, 1, "100.0"},
        {7.0, 2, "7.00"},
        {123.456, 0, "123"},
        {0.0999999999999, 1, "0.1"},
        // 1.005 is stored just below the half and still counts as it (the arithmetic's error).
        {1.005, 2, "1.01"},
        {4.4749999, 2, "4.47"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(FixedText(c.Value, c.Decimals), c.Text);
    }
    EXPECT_EQ(HueText(359.996, 2), "0.00") << "a hue that rounds to a full turn is 0";
    EXPECT_EQ(HueText(359.94, 1), "359.9");
}

// The OKLab paper's table: XYZ (D65) and the OKLab values it gives, to three decimals.
TEST(ColorSpaces, OklabMatchesThePapersTable) {
    struct TCase {
        TVector3 Xyz;
        TVector3 Oklab;
    };
    const TCase cases[] = {
        {{0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
        {{1.000, 0.000, 0.000}, {0.450, 1.236, -0.019}},
        {{0.000, 1.000, 0.000}, {0.922, -0.671, 0.263}},
        {{0.000, 0.000, 1.000}, {0.153, -1.415, -0.449}},
    };
    for (const TCase& c : cases) {
        TVector3 oklab = XyzD65ToOklab(c.Xyz);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(oklab[i], c.Oklab[i], 0.0006) << "XYZ " << c.Xyz[0] << " component " << i;
    }
}

// sRGB colours in Lab (D50, CSS lab()) and OKLab, against published values. `Tolerance` is half
// the last published digit, or for a colour published as the 8-bit rounding of the value (the
// example names the Lab colour first) the distance an 8-bit step can move it.
struct TPublished {
    const char* Source;
    std::uint32_t Rgb;  // #RRGGBB
    TVector3 Lab;       // L, a, b
    double LabTolerance;
    TVector3 Oklch;  // L (0 to 1), C, H; a negative L: not published
    double OklchTolerance;
    double HueTolerance;
};

const TPublished kPublished[] = {
    {"CSS Color 4, 10.9: #7654CD = lab(44.36% 36.05 -58.99) = oklch(54.43% 0.1791 292.37)",
     0x7654CD,
     {44.36, 36.05, -58.99},
     0.006,
     {0.5443, 0.1791, 292.37},
     0.00006,
     0.006},
    {"CSS Color 5, 3.4: blue = lch(29.5683% 131.201 301.364) = oklch(45.201% 0.31321 264.052)",
     0x0000FF,
     {29.5683, 131.201 * std::cos(301.364 * kPi / 180), 131.201 * std::sin(301.364 * kPi / 180)},
     0.002,
     {0.45201, 0.31321, 264.052},
     0.00002,
     0.002},
    {"CSS Color 5, 3.3: teal = lch(47.9855% 31.6903 196.4524), oklab(54.31% -0.0896 -0.0236)",
     0x008080,
     {47.9855, 31.6903 * std::cos(196.4524 * kPi / 180), 31.6903 * std::sin(196.4524 * kPi / 180)},
     0.006,
     {0.5431, std::hypot(0.0896, 0.0236), 180 + std::atan2(0.0236, 0.0896) * 180 / kPi},
     0.0001,
     0.1},
    {"CSS Color 5, 3.3: olive = lch(52.1496% 56.8124 99.5746)",
     0x808000,
     {52.1496, 56.8124 * std::cos(99.5746 * kPi / 180), 56.8124 * std::sin(99.5746 * kPi / 180)},
     0.01,
     {-1, 0, 0},
     0,
     0},
    {"sRGB red as CSS Color 4 implementations publish it: lab(54.29 80.8 69.89), oklch(62.8% 0.2577 29.23)",
     0xFF0000,
     {54.29, 80.8, 69.89},
     0.006,
     {0.628, 0.2577, 29.23},
     0.0006,
     0.006},
    {"CSS Color 4, lab(): lab(29.2345% 39.3825 20.0664) is #7D2329, so is oklch(40.101% 0.12332 21.555)",
     0x7D2329,
     {29.2345, 39.3825, 20.0664},
     0.5,
     {0.40101, 0.12332, 21.555},
     0.005,
     1.0},
    {"CSS Color 4, lab(): lab(52.2345% 40.1645 59.9971) is #C65D06",
     0xC65D06,
     {52.2345, 40.1645, 59.9971},
     0.5,
     {-1, 0, 0},
     0,
     0},
    {"CSS Color 4, lab(): lab(67.5345% -8.6911 -41.6019) is #62ACEF",
     0x62ACEF,
     {67.5345, -8.6911, -41.6019},
     0.5,
     {-1, 0, 0},
     0,
     0},
    {"CSS Color 4, 11.1: oklch(65% 0.15 270) = lab(57.9% 11.4 -53.7) is #6C88EA",
     0x6C88EA,
     {57.9, 11.4, -53.7},
     0.5,
     {0.65, 0.15, 270},
     0.005,
     1.0},
    // Greys: Y is the linear value of the component; Lab L = 116 Y^(1/3) - 16 and OKLab L = Y^(1/3)
    // with a = b = 0 (both spaces put the white of their illuminant, and so every grey, on the axis).
    {"definition, white", 0xFFFFFF, {100, 0, 0}, 0.006, {1, 0, 0}, 0.00006, 0},
    {"definition, black", 0x000000, {0, 0, 0}, 0.006, {0, 0, 0}, 0.00006, 0},
    {"definition, #808080: Y = 0.2158605", 0x808080, {53.5850, 0, 0}, 0.006, {0.599871, 0, 0}, 0.00006, 0},
    {"CSS Color 4: lab(50% 0 0) is #777777", 0x777777, {50, 0, 0}, 0.5, {-1, 0, 0}, 0, 0},
    {"CSS Color 4: oklch(50% 0 0) is #636363", 0x636363, {-1000, 0, 0}, 0, {0.5, 0, 0}, 0.005, 0},
};

TEST(ColorSpaces, SrgbColoursMatchPublishedLabAndOklch) {
    for (const TPublished& c : kPublished) {
        SCOPED_TRACE(c.Source);
        TRgb8 rgb = RgbOf(Web(c.Rgb));
        if (c.Lab[0] > -1000) {
            TVector3 lab = RgbToLab(rgb);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(lab[i], c.Lab[i], c.LabTolerance) << "Lab component " << i;
        }
        if (c.Oklch[0] >= 0) {
            TVector3 oklch = ToPolar(RgbToOklab(rgb));
            EXPECT_NEAR(oklch[0], c.Oklch[0], c.OklchTolerance) << "OKLCH lightness";
            EXPECT_NEAR(oklch[1], c.Oklch[1], c.OklchTolerance) << "OKLCH chroma";
            if (c.Oklch[1] > 0) {
                EXPECT_NEAR(oklch[2], c.Oklch[2], c.HueTolerance) << "OKLCH hue";
            }
        }
    }
}

// Whole texts. Hex, rgb(), float RGB, hsl() and hwb() follow from their definitions (CSS Color 4,
// sections 5, 7 and 8); the oklch() and lab() texts are published values at the same precision.
struct TTexts {
    const char* Source;
    std::uint32_t Rgb;
    const char* Hex;
    const char* RgbText;
    const char* Hsl;
    const char* Hwb;
    const char* Oklch;  // nullptr: not published
    const char* Lab;
    const char* FloatRgb;
};

const TTexts kTexts[] = {
    {"the program's own example", 0xE6770D, "#e6770d", "rgb(230 119 13)", "hsl(29.3 89.3% 47.6%)",
     "hwb(29.3 5.1% 9.8%)", "oklch(68.38% 0.1678 54.20)", "lab(62.39% 40.14 67.59)", "0.902, 0.467, 0.051"},
    {"CSS Color 4, 10.9, #7654CD = rgb(46.27% 32.94% 80.39%)", 0x7654CD, "#7654cd", "rgb(118 84 205)",
     "hsl(256.9 54.8% 56.7%)", "hwb(256.9 32.9% 19.6%)", "oklch(54.43% 0.1791 292.37)", "lab(44.36% 36.05 -58.99)",
     "0.463, 0.329, 0.804"},
    {"red", 0xFF0000, "#ff0000", "rgb(255 0 0)", "hsl(0.0 100.0% 50.0%)", "hwb(0.0 0.0% 0.0%)", nullptr, nullptr,
     "1.000, 0.000, 0.000"},
    {"lime", 0x00FF00, "#00ff00", "rgb(0 255 0)", "hsl(120.0 100.0% 50.0%)", "hwb(120.0 0.0% 0.0%)", nullptr, nullptr,
     "0.000, 1.000, 0.000"},
    {"blue", 0x0000FF, "#0000ff", "rgb(0 0 255)", "hsl(240.0 100.0% 50.0%)", "hwb(240.0 0.0% 0.0%)", nullptr, nullptr,
     "0.000, 0.000, 1.000"},
    {"yellow", 0xFFFF00, "#ffff00", "rgb(255 255 0)", "hsl(60.0 100.0% 50.0%)", "hwb(60.0 0.0% 0.0%)", nullptr, nullptr,
     "1.000, 1.000, 0.000"},
    {"cyan", 0x00FFFF, "#00ffff", "rgb(0 255 255)", "hsl(180.0 100.0% 50.0%)", "hwb(180.0 0.0% 0.0%)", nullptr, nullptr,
     "0.000, 1.000, 1.000"},
    {"magenta", 0xFF00FF, "#ff00ff", "rgb(255 0 255)", "hsl(300.0 100.0% 50.0%)", "hwb(300.0 0.0% 0.0%)", nullptr,
     nullptr, "1.000, 0.000, 1.000"},
    {"green: 128/255 is 50.196%", 0x008000, "#008000", "rgb(0 128 0)", "hsl(120.0 100.0% 25.1%)",
     "hwb(120.0 0.0% 49.8%)", nullptr, nullptr, "0.000, 0.502, 0.000"},
    // Greys have no hue: it prints as 0, in oklch() too, where a grey's chroma is 0.
    {"white", 0xFFFFFF, "#ffffff", "rgb(255 255 255)", "hsl(0 0.0% 100.0%)", "hwb(0 100.0% 0.0%)",
     "oklch(100.00% 0.0000 0)", "lab(100.00% 0.00 0.00)", "1.000, 1.000, 1.000"},
    {"black", 0x000000, "#000000", "rgb(0 0 0)", "hsl(0 0.0% 0.0%)", "hwb(0 0.0% 100.0%)", "oklch(0.00% 0.0000 0)",
     "lab(0.00% 0.00 0.00)", "0.000, 0.000, 0.000"},
    {"grey #808080, Lab L 53.585, OKLab L 0.599871", 0x808080, "#808080", "rgb(128 128 128)", "hsl(0 0.0% 50.2%)",
     "hwb(0 50.2% 49.8%)", "oklch(59.99% 0.0000 0)", "lab(53.59% 0.00 0.00)", "0.502, 0.502, 0.502"},
    // The hue of a colour with a tiny but printed chroma is kept.
    {"#010000", 0x010000, "#010000", "rgb(1 0 0)", "hsl(0.0 100.0% 0.2%)", "hwb(0.0 0.0% 99.6%)", nullptr, nullptr,
     "0.004, 0.000, 0.000"},
};

TEST(CssColorText, EveryFormatGivesThePublishedText) {
    for (const TTexts& c : kTexts) {
        SCOPED_TRACE(c.Source);
        const std::uint32_t color = Web(c.Rgb);
        EXPECT_EQ(CssColorText(color, TCssFormat::Hex), c.Hex);
        EXPECT_EQ(CssColorText(color, TCssFormat::Rgb), c.RgbText);
        EXPECT_EQ(CssColorText(color, TCssFormat::Hsl), c.Hsl);
        EXPECT_EQ(CssColorText(color, TCssFormat::Hwb), c.Hwb);
        if (c.Oklch) {
            EXPECT_EQ(CssColorText(color, TCssFormat::Oklch), c.Oklch);
        }
        if (c.Lab) {
            EXPECT_EQ(CssColorText(color, TCssFormat::Lab), c.Lab);
        }
        EXPECT_EQ(CssColorText(color, TCssFormat::FloatRgb), c.FloatRgb);
    }
    EXPECT_EQ(CssColorText(0xAB0D77E6, TCssFormat::Hex), "#e6770d") << "the top byte is ignored";
}

}  // namespace

/*
 * Checks the conversion of one packed colour into its decimal, HSL and source-code texts, against
 * fixed values worked out beforehand. The tests go from the whole to the parts: GetColorCode is
 * compared field by field, then RGBToHSL by its texts, RGBToHSLFractions by its raw doubles and
 * PercentText by its rounding alone. A fault in the percent rounding can therefore show up in
 * several tests at once, and the later ones narrow it down. No state is shared between tests.
 */
#include "core/ColorCode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct TColorCase {
    // Red is the low byte and blue the third: 0xC07410 splits into red 0x10 = 16, green 0x74 = 116
    // and blue 0xC0 = 192.
    std::uint32_t Color;
    int R, G, B;
    // Hue is a percentage of the full turn, not degrees: green, a third of the way round, is "33".
    // It can read "100" as well as "0", since a hue just below a full turn rounds up.
    const char* H;
    const char* S;
    const char* L;
    // Only this text puts red first; the three below keep the blue, green, red order of the packed
    // value, so 0xC07410 gives #1074C0 here and $00C07410 there.
    const char* HTML;
    const char* DELPHI;
    const char* VC;
    const char* VB;
};

const TColorCase kColorCases[] = {
    {0xC07410, 16, 116, 192, "57", "85", "41", "#1074C0", "$00C07410", "0xC07410", "&H00C07410&"},
    {0x0000FF, 255, 0, 0, "0", "100", "50", "#FF0000", "$000000FF", "0x0000FF", "&H000000FF&"},
    {0x00FF00, 0, 255, 0, "33", "100", "50", "#00FF00", "$0000FF00", "0x00FF00", "&H0000FF00&"},
    {0xFF0000, 0, 0, 255, "67", "100", "50", "#0000FF", "$00FF0000", "0xFF0000", "&H00FF0000&"},
    {0x00FFFF, 255, 255, 0, "17", "100", "50", "#FFFF00", "$0000FFFF", "0x00FFFF", "&H0000FFFF&"},
    {0xFFFFFF, 255, 255, 255, "0", "0", "100", "#FFFFFF", "$00FFFFFF", "0xFFFFFF", "&H00FFFFFF&"},
    {0x000000, 0, 0, 0, "0", "0", "0", "#000000", "$00000000", "0x000000", "&H00000000&"},
    {0x808080, 128, 128, 128, "0", "0", "50", "#808080", "$00808080", "0x808080", "&H00808080&"},
    {0x0100FF, 255, 0, 1, "100", "100", "50", "#FF0001", "$000100FF", "0x0100FF", "&H000100FF&"},
    {0xFEFFFF, 255, 255, 254, "17", "100", "100", "#FFFFFE", "$00FEFFFF", "0xFEFFFF", "&H00FEFFFF&"},
    {0x000001, 1, 0, 0, "0", "100", "0", "#010000", "$00000001", "0x000001", "&H00000001&"},
    {0x3264C8, 200, 100, 50, "6", "60", "49", "#C86432", "$003264C8", "0x3264C8", "&H003264C8&"},
    {0x808000, 0, 128, 128, "50", "100", "25", "#008080", "$00808000", "0x808000", "&H00808000&"},
    // Only the low three bytes count.
    {0xFFFFFFFF, 255, 255, 255, "0", "0", "100", "#FFFFFF", "$00FFFFFF", "0xFFFFFF", "&H00FFFFFF&"},
    {0xAB3264C8, 200, 100, 50, "6", "60", "49", "#C86432", "$003264C8", "0x3264C8", "&H003264C8&"},
    // Exactly 12.5 % saturation rounds up; 2.5 % computes to just below and rounds down.
    {0x070709, 9, 7, 7, "0", "13", "3", "#090707", "$00070709", "0x070709", "&H00070709&"},
    {0x272829, 41, 40, 39, "8", "2", "16", "#292827", "$00272829", "0x272829", "&H00272829&"},
};

TEST(GetColorCode, GivesAllTenCodesOfAColour) {
    for (const TColorCase& expected : kColorCases) {
        // The checks below do not stop the loop, so the trace is what ties a failure to its row.
        SCOPED_TRACE(testing::Message() << "colour 0x" << std::hex << expected.Color);
        TColorCode code;
        GetColorCode(expected.Color, code);
        EXPECT_EQ(code.R, expected.R);
        EXPECT_EQ(code.G, expected.G);
        EXPECT_EQ(code.B, expected.B);
        EXPECT_EQ(code.H, expected.H);
        EXPECT_EQ(code.S, expected.S);
        EXPECT_EQ(code.L, expected.L);
        EXPECT_EQ(code.HTML, expected.HTML);
        EXPECT_EQ(code.DELPHI, expected.DELPHI);
        EXPECT_EQ(code.VC, expected.VC);
        EXPECT_EQ(code.VB, expected.VB);
    }
}

// The first colour sets red to 255 and hue to "100", so a field that the second call left alone or
// appended to would differ from the values for black.
TEST(GetColorCode, OverwritesEveryFieldOfAReusedRecord) {
    TColorCode code;
    GetColorCode(0x0100FF, code);
    GetColorCode(0x000000, code);
    EXPECT_EQ(code.R, 0);
    EXPECT_EQ(code.H, "0");
    EXPECT_EQ(code.S, "0");
    EXPECT_EQ(code.L, "0");
    EXPECT_EQ(code.HTML, "#000000");
    EXPECT_EQ(code.DELPHI, "$00000000");
    EXPECT_EQ(code.VC, "0x000000");
    EXPECT_EQ(code.VB, "&H00000000&");
}

TEST(RGBToHSL, GreysHaveNoHueOrSaturation) {
    const struct {
        int Level;
        // Lightness is Level / 255 in percent, rounded: 1 gives 0.39 and "0", 2 gives 0.78 and
        // "1", 254 gives 99.6 and "100".
        const char* L;
    } cases[] = {{0, "0"}, {1, "0"}, {2, "1"}, {127, "50"}, {128, "50"}, {254, "100"}, {255, "100"}};
    for (const auto& grey : cases) {
        SCOPED_TRACE(grey.Level);
        const auto level = static_cast<std::uint8_t>(grey.Level);
        std::string h, s, l;
        RGBToHSL(level, level, level, h, s, l);
        EXPECT_EQ(h, "0");
        EXPECT_EQ(s, "0");
        EXPECT_EQ(l, grey.L);
    }
}

// Each row has two equal largest components. For 200, 100, 200 the red branch gives (100 - 200) /
// 100 = -1, then -1/6, and adding 1 makes 5/6, which reads "83".
TEST(RGBToHSL, TiesForTheLargestComponentGoToRedThenGreen) {
    const struct {
        int Red, Green, Blue;
        const char* H;
    } cases[] = {
        {255, 255, 0, "17"},  // red sector: (g - b) / d / 6 = 1/6
        {0, 255, 255, "50"},  // green sector: (b - r) / d + 2, then / 6
        {255, 0, 255, "83"},  // red sector, negative hue wrapped by + 1
        {200, 100, 200, "83"},
    };
    for (const auto& colour : cases) {
        SCOPED_TRACE(testing::Message() << colour.Red << "," << colour.Green << "," << colour.Blue);
        std::string h, s, l;
        RGBToHSL(static_cast<std::uint8_t>(colour.Red), static_cast<std::uint8_t>(colour.Green),
                 static_cast<std::uint8_t>(colour.Blue), h, s, l);
        EXPECT_EQ(h, colour.H);
    }
}

TEST(RGBToHSLFractions, StayWithinTheirRanges) {
    // Hues just below red come close to 1 but never reach it; saturation reaches 1 exactly.
    double h = 0, s = 0, l = 0;
    // The hue is -1/255 / 6, about -0.00065, and wraps to about 0.99935.
    RGBToHSLFractions(255, 0, 1, h, s, l);
    EXPECT_LT(h, 1.0);
    EXPECT_GE(h, 0.995);
    EXPECT_EQ(s, 1.0);
    EXPECT_EQ(l, 0.5);
    // The saturation is 2 / 16, which a double holds exactly, so equality is a fair check.
    RGBToHSLFractions(9, 7, 7, h, s, l);
    EXPECT_EQ(s, 0.125);
    // On paper this is 2 / 80 = 0.025, but the rounded steps end just below it, which is why the
    // text for this colour is "2" and not "3".
    RGBToHSLFractions(41, 40, 39, h, s, l);
    EXPECT_LT(s, 0.025);
}

TEST(PercentText, RoundsTheExactProductHalfUp) {
    const struct {
        double Fraction;
        const char* Text;
    } cases[] = {
        {0.0, "0"},
        {1.0, "100"},
        {0.125, "13"},                // 12.5 exactly
        {0.375, "38"},                // 37.5 exactly
        {0.005, "1"},                 // the double lies just above 0.005
        {0.025, "3"},                 // just above 0.025 as well
        {0x1.9999999999999p-6, "2"},  // the double below: 2.4999999999999996
        // The double nearest 0.995 lies just below it: a product rounded to double would read
        // 99.5 and give "100"; the exact product gives "99".
        {0.995, "99"},
        {0x1.fd70a3d70a3d8p-1, "100"},  // the next double up
        {0x1p-1074, "0"},               // the smallest double
    };
    for (const auto& example : cases) {
        // Hexfloat shows every bit, so neighbouring doubles in the table stay distinguishable in a
        // failure message.
        SCOPED_TRACE(testing::Message() << std::hexfloat << example.Fraction);
        // Starts non-empty to show that the text is replaced and not appended to.
        std::string text = "stale";
        PercentText(example.Fraction, text);
        EXPECT_EQ(text, example.Text);
    }
}

TEST(GetColorCode, WritesEachByteAsTwoUpperCaseHexDigits) {
    const struct {
        int Value;
        const char* Text;
    } cases[] = {{0, "00"}, {5, "05"}, {10, "0A"}, {0x7F, "7F"}, {0xAB, "AB"}, {255, "FF"}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Value);
        TColorCode code;
        GetColorCode(static_cast<std::uint32_t>(example.Value), code);  // red alone
        // The value 10 must give "#0A0000" here and "0x00000A" below: the leading zero stays, and
        // red moves from the front to the back.
        EXPECT_EQ(code.HTML, std::string("#") + example.Text + "0000");
        EXPECT_EQ(code.VC, std::string("0x0000") + example.Text);
    }
}

}  // namespace

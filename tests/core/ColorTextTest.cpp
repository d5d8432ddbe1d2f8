// Reading a colour from a text: the forms it takes, what it leaves aside (spaces, case, a closing
// ";", alpha), the names of the picker's list, CSS's clamping, and the messages for texts that are
// no colour. Colours the CSS notations name are checked against published values in
// ColorTextReferenceTest.cpp, every text the program writes in ColorTextAllColoursTest.cpp.
#include "ColorValues.h"
#include "core/ColorText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Text is what a user might type. Rgb is written in web order and goes through Web() before it is
// compared, because a reading holds its colour as 0x00BBGGRR: 0xE6770D is compared as 0x0D77E6.
struct TColorCase {
    const char* Text;
    std::uint32_t Rgb;  // #RRGGBB
};

// Requires an empty error and the exact colour for each text. It does not look at AlphaDropped or
// GamutMapped, so tests that care about those flags run their own loops. Without a second
// argument, names are read against an empty list.
void ExpectColors(const std::vector<TColorCase>& cases, const std::vector<std::string>& list = {}) {
    for (const TColorCase& c : cases) {
        // All cases share the same two expectations, so the trace is what tells which text failed.
        SCOPED_TRACE(c.Text);
        const TColorReading reading = ReadColorText(c.Text, list);
        EXPECT_EQ(reading.Error, "");
        EXPECT_EQ(reading.Color, Web(c.Rgb));
    }
}

// The four codes differ in byte order: # puts red first (10 74 C0), while $, 0x and &H put blue
// first (C0 74 10).
TEST(ColorText, ReadsTheCodesAndNotationsTheProgramWrites) {
    // The worked examples of the colour codes (#1074C0) and of the CSS notations (#E6770D).
    ExpectColors({
        {"#1074C0", 0x1074C0},
        {"$00C07410", 0x1074C0},
        {"0xC07410", 0x1074C0},
        {"&H00C07410&", 0x1074C0},
        {"#e6770d", 0xE6770D},
        {"rgb(230 119 13)", 0xE6770D},
        {"0.902, 0.467, 0.051", 0xE6770D},
    });
    // Rounded to one or two decimals, these come back within one step of a channel.
    for (const char* text :
         {"hsl(29.3 89.3% 47.6%)", "hwb(29.3 5.1% 9.8%)", "oklch(68.38% 0.1678 54.20)", "lab(62.39% 40.14 67.59)"}) {
        SCOPED_TRACE(text);
        const TColorReading reading = ReadColorText(text);
        EXPECT_EQ(reading.Error, "");
        // The distance is the largest over the three channels, so all three may be off by one at
        // once: #E5760C would still pass, #E4770D would not.
        EXPECT_LE(ChannelDistance(reading.Color, Web(0xE6770D)), 1);
        // Rounding alone must not make the text of an sRGB colour count as one outside sRGB.
        EXPECT_FALSE(reading.GamutMapped);
    }
}

// The hue case also covers units: 0.5turn is 180 degrees, and at 50% saturation and lightness the
// channels are 0.25, 0.75 and 0.75, that is 63.75, 191.25 and 191.25, rounded to 40 BF BF.
TEST(ColorText, IgnoresSpacesCaseAndAClosingSemicolon) {
    ExpectColors({
        {"  #e6770d\t", 0xE6770D},
        {"\r\n#E6770D;\r\n", 0xE6770D},
        {"#E6770D ; ", 0xE6770D},
        {"RGB(230, 119, 13);", 0xE6770D},
        {"rgb( 230 , 119 , 13 )", 0xE6770D},
        {"rgb(230 119 13/1)", 0xE6770D},
        {"Hsl(0.5TURN 50% 50%)", 0x40BFBF},
        {"&h000d77e6&", 0xE6770D},
        {"0X0D77E6", 0xE6770D},
        {" RebeccaPurple; ", 0x663399},
    });
}

// Digits left out count as leading zeros, and the lowest byte is red: $FF is 0x000000FF, so red,
// while 0xff0000 fills the highest of the three bytes and is blue.
TEST(ColorText, CodeLiteralsTakeUpToEightHexDigitsOfAColourValue) {
    ExpectColors({
        {"$FF", 0xFF0000},
        {"$00FFFFFF", 0xFFFFFF},
        {"0xff0000", 0x0000FF},
        {"0x00000000", 0x000000},
        {"&HFF", 0xFF0000},
        {"&HFF00&", 0x00FF00},
    });
}

TEST(ColorText, ReadsAlphaAndSaysWhenItWasBelowOne) {
    const struct {
        const char* Text;
        std::uint32_t Rgb;
        // Expected to be true when alpha, once clamped to 0 to 1, is below one: 2 counts as
        // opaque, while -1 and none count as 0.
        bool AlphaDropped;
    } cases[] = {
        {"#0000ffcc", 0x0000FF, true},
        {"#00f8", 0x0000FF, true},
        {"#0000ffff", 0x0000FF, false},
        {"#00ff", 0x0000FF, false},
        {"rgba(0, 0, 255, 1)", 0x0000FF, false},
        {"rgb(0 0 255 / 100%)", 0x0000FF, false},
        {"rgb(0 0 255 / 0.999)", 0x0000FF, true},
        {"rgb(0 0 255 / 0%)", 0x0000FF, true},
        {"rgb(0 0 255 / none)", 0x0000FF, true},
        {"hsl(240 100% 50% / 2)", 0x0000FF, false},
        {"rgb(0 0 255 / -1)", 0x0000FF, true},
        {"color(srgb 0 0 1 / 0.5)", 0x0000FF, true},
        {"transparent", 0x000000, true},
        {"blue", 0x0000FF, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const TColorReading reading = ReadColorText(c.Text);
        EXPECT_EQ(reading.Error, "");
        // Alpha never changes the colour itself: #00f8 reads as full blue, not as a blend with
        // some background.
        EXPECT_EQ(reading.Color, Web(c.Rgb));
        EXPECT_EQ(reading.AlphaDropped, c.AlphaDropped);
    }
}

// CSS clamps these as it reads them, so they are no colours beyond sRGB: lab(50% 0 0) is #777777
// and oklch(50% 0 0) is #636363 (CSS Color 4's examples).
TEST(ColorText, ClampsWhatCssClampsAsItReads) {
    // Traced: 300 and -20 clamp to 255 and 0, giving FF 00 80; 50% of 255 is 127.5 and rounds up
    // to 80. A negative chroma becomes 0, so the hue of 40 has no effect and a grey remains.
    const TColorCase cases[] = {
        {"rgb(300 -20 128)", 0xFF0080},   {"rgb(120%, 50%, -5%)", 0xFF8000}, {"lch(50% -30 40)", 0x777777},
        {"oklch(50% -0.1 40)", 0x636363}, {"lab(-10 0 0)", 0x000000},        {"oklab(1.5 0 0)", 0xFFFFFF},
    };
    for (const TColorCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TColorReading reading = ReadColorText(c.Text);
        EXPECT_EQ(reading.Error, "");
        EXPECT_EQ(reading.Color, Web(c.Rgb));
        EXPECT_FALSE(reading.GamutMapped);
    }
}

// Decimals are scaled by 255 and rounded: 0.902 gives 230.01, so E6, and .5 gives 127.5, so 80. An
// exponent marks a decimal just as a point does, which is why "1e0 0 0" is full red and not
// 010000.
TEST(ColorText, ReadsThreeBytesOrThreeDecimals) {
    ExpectColors({
        {"230, 119, 13", 0xE6770D},
        {"230 119 13", 0xE6770D},
        {"230,119,13", 0xE6770D},
        {"0.902 0.467 0.051", 0xE6770D},
        {".5, .5, .5", 0x808080},
        // One decimal makes all three decimals; without any, they are bytes.
        {"1, 0.5, 0", 0xFF8000},
        {"1, 1, 1", 0x010101},
        {"255 255 255", 0xFFFFFF},
        {"1e0 0 0", 0xFF0000},
    });
}

// The shipped color16.txt: the sixteen HTML 4.01 colours, in the order of the list's names.
const std::vector<std::string> kShippedList = {"00FFFF", "000000", "0000FF", "FF00FF", "808080", "008000",
                                               "00FF00", "800000", "000080", "808000", "800080", "FF0000",
                                               "C0C0C0", "008080", "FFFFFF", "FFFF00"};

// A name finds its line by position, in whatever case it is typed, so the order of the list
// matters as much as its contents.
TEST(ColorText, NamesOfThePickersListTakeTheirColoursFromTheList) {
    ExpectColors({{"aqua", 0x00FFFF}, {"Gray", 0x808080}, {"teal", 0x008080}, {"yellow", 0xFFFF00}}, kShippedList);

    std::vector<std::string> edited = kShippedList;
    // The list wins over the standard meaning of a name: red now reads as green.
    edited[11] = "00ff00";  // red
    // With five digits the line is unusable, and teal falls back to its standard 008080 instead of
    // giving an error.
    edited[13] = "12345";   // teal: a line the list cannot use
    // Drops index 15, so yellow must fall back in the same way when the list is too short.
    edited.resize(15);      // yellow: no line
    ExpectColors(
        {{"red", 0x00FF00}, {"RED", 0x00FF00}, {"teal", 0x008080}, {"yellow", 0xFFFF00}, {"rebeccapurple", 0x663399}},
        edited);
}

// Builds the whole message, so the cases compare the exact wording. The quoted part has lost its
// outer spaces but keeps a closing semicolon and the case as typed.
std::string Refusal(const std::string& quoted, const std::string& expected) {
    return "'" + quoted + "' is not a color: expected " + expected;
}

// Expected when the beginning of a text points to no particular form, as with "bluish", "foo(" or
// "@".
const std::string kAnyForm =
    "a color name, #RRGGBB, $00BBGGRR, 0xBBGGRR, &H00BBGGRR&, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), "
    "color() or three numbers";
// From here on, the beginning of the text selects the form named, even if the rest is far from it:
// "#" alone already gets the hex message.
const std::string kHexForm = "# and 3, 4, 6 or 8 hex digits (#RRGGBB)";
const std::string kDelphiForm = "$ and up to 8 hex digits, at most $00FFFFFF ($00BBGGRR)";
const std::string kCppForm = "0x and up to 8 hex digits, at most 0x00FFFFFF (0xBBGGRR)";
const std::string kVbForm = "&H and up to 8 hex digits, at most &H00FFFFFF, and an optional & (&H00BBGGRR&)";
const std::string kNumbersForm = "three numbers 0 to 255 or three decimals 0 to 1, separated by commas or spaces";
const std::string kRgbForm = "rgb(R G B) or rgb(R, G, B): numbers 0 to 255 or percentages, and an optional alpha";
const std::string kHslForm = "hsl(H S L) or hsl(H, S, L): a hue, two percentages, and an optional alpha";
const std::string kLabForm = "lab(L a b): three numbers or percentages, and an optional alpha";
const std::string kColorForm =
    "color(space R G B): srgb, srgb-linear, display-p3, display-p3-linear, a98-rgb, prophoto-rgb, rec2020, xyz, "
    "xyz-d50 or xyz-d65, three numbers or percentages, and an optional alpha";

TEST(ColorText, RefusesATextThatIsNoColourQuotingItAndNamingTheFormExpected) {
    const std::string sixtyOne = "rgb(1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22)";
    // One character over the quoting limit is the smallest text that must be cut, so the case
    // depends on this length.
    ASSERT_EQ(sixtyOne.size(), 61u);
    const struct {
        // A std::string and not a char pointer, because one case holds a NUL in the middle and
        // would end there as a C string.
        std::string Text;
        std::string Message;
    } cases[] = {
        {"", Refusal("", kAnyForm)},
        {" \t ", Refusal("", kAnyForm)},
        {";", Refusal(";", kAnyForm)},
        {"bluish", Refusal("bluish", kAnyForm)},
        {"foo(1 2 3)", Refusal("foo(1 2 3)", kAnyForm)},
        {"@E6770D", Refusal("@E6770D", kAnyForm)},
        {"#12345", Refusal("#12345", kHexForm)},
        {"#ggg", Refusal("#ggg", kHexForm)},
        {"#", Refusal("#", kHexForm)},
        {"$1000000", Refusal("$1000000", kDelphiForm)},
        {"$", Refusal("$", kDelphiForm)},
        {"0x123456789", Refusal("0x123456789", kCppForm)},
        {"&H00BBGGRR&", Refusal("&H00BBGGRR&", kVbForm)},
        {"&H&", Refusal("&H&", kVbForm)},
        {"256, 0, 0", Refusal("256, 0, 0", kNumbersForm)},
        {"1.5 0 0", Refusal("1.5 0 0", kNumbersForm)},
        {"230, 119", Refusal("230, 119", kNumbersForm)},
        {"230, 119 13", Refusal("230, 119 13", kNumbersForm)},
        {"230 119 13 / 1", Refusal("230 119 13 / 1", kNumbersForm)},
        {"50% 50% 50%", Refusal("50% 50% 50%", kNumbersForm)},
        {"  RGB(1, 2 3) ;", Refusal("RGB(1, 2 3) ;", kRgbForm)},
        {"rgb(1 2 3", Refusal("rgb(1 2 3", kRgbForm)},
        {"rgb(1 2 3 0.5)", Refusal("rgb(1 2 3 0.5)", kRgbForm)},
        {"rgb(1 2 3deg)", Refusal("rgb(1 2 3deg)", kRgbForm)},
        {"rgb(1 2 3em)", Refusal("rgb(1 2 3em)", kRgbForm)},
        {"rgb(1. 2 3)", Refusal("rgb(1. 2 3)", kRgbForm)},
        {"rgb(1 2 3 / 50deg)", Refusal("rgb(1 2 3 / 50deg)", kRgbForm)},
        {"hsl(10% 50% 50%)", Refusal("hsl(10% 50% 50%)", kHslForm)},
        {"lab(50 0 0deg)", Refusal("lab(50 0 0deg)", kLabForm)},
        {"lab(50 nonesuch 0)", Refusal("lab(50 nonesuch 0)", kLabForm)},
        // CSS Color 4's example of a colour space misspelt.
        {"color(profoto-rgb 0.4835 0.9167 0.2188)", Refusal("color(profoto-rgb 0.4835 0.9167 0.2188)", kColorForm)},
        {"color(0.4835 0.9167 0.2188)", Refusal("color(0.4835 0.9167 0.2188)", kColorForm)},
        // A long text is quoted up to its 60th character; control characters are shown as spaces.
        {sixtyOne, Refusal(sixtyOne.substr(0, 60) + "...", kRgbForm)},
        {"rgb(1\t2)\n#fff", Refusal("rgb(1 2) #fff", kRgbForm)},
        {std::string("#ff\0ff", 6), Refusal("#ff ff", kHexForm)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ReadColorText(c.Text).Error, c.Message);
    }
}

TEST(ColorText, ReadsNoFurtherThan256Characters) {
    // The code takes 7 characters, so the padding brings the text exactly to the limit, which is
    // still accepted.
    const std::string padded = "#e6770d" + std::string(kColorTextLimit - 7, ' ');
    EXPECT_EQ(ReadColorText(padded).Color, Web(0xE6770D));
    // The length counts before spaces are trimmed: one more space is refused although only 7
    // characters carry meaning. The quote keeps its spaces too, 53 of them after the code.
    EXPECT_EQ(ReadColorText(padded + " ").Error, Refusal(padded.substr(0, 60) + "...", "at most 256 characters"));
    // At 309 characters this gets the length message and not the one for rgb(), so the limit must
    // be tested before the form.
    const std::string longNumber = "rgb(" + std::string(300, '1') + " 0 0)";
    EXPECT_EQ(ReadColorText(longNumber).Error, Refusal(longNumber.substr(0, 60) + "...", "at most 256 characters"));
}

}  // namespace

/*
 * Checks how the text for automatic copying is composed from the options and a colour's codes, and
 * checks the plain token replacement that serves as its yardstick. The fixed cases run one example
 * colour through templates with known results. A long template and a run of pseudo-random ones
 * then cover size and odd joins of tokens, the latter compared with ReplaceAll applied token by
 * token. ReplaceAll has its own table at the end, since the comparison is worth no more than that
 * function.
 */
#include "core/AutoCopy.h"

#include "ReplaceAll.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

namespace {

// Red 16, green 116, blue 192: hue 57, saturation 85, lightness 41.
TColorCode ExampleCode() {
    // The colour value holds blue in its high byte and red in its low one: 0xC0 is 192, 0x74 is
    // 116 and 0x10 is 16. The HTML code turns the order round, to #1074C0.
    TColorCode code;
    GetColorCode(0xC07410, code);
    return code;
}

// Automatic copy is on, and the format goes into the one field that the mode reads: CustomFormat
// for mode 0, LastFormat for any other.
TOptions Settings(int CopyMode, const std::string& Format) {
    TOptions settings;
    settings.AutoCopy = 1;
    settings.CopyMode = CopyMode;
    (CopyMode != 0 ? settings.LastFormat : settings.CustomFormat) = Format;
    return settings;
}

TEST(ComposeAutoCopyText, ExpandsTheTemplateOfEitherMode) {
    // In mode 0 the format is a whole template, matched with regard to case and with $HTML taken
    // before $H: "$RGB" is $R followed by "GB", hence "16GB", and "$Html" is $H followed by "tml".
    // In the other modes the format is a bare name that gets a "$" in front, so an empty name
    // leaves just "$".
    const struct {
        int CopyMode;
        const char* Format;
        const char* Text;
    } cases[] = {
        {0, "RGB($R, $G, $B)", "RGB(16, 116, 192)"},
        {0, "color: $HTML;", "color: #1074C0;"},
        {0, "$R$G", "16116"},
        {0, "$RGB", "16GB"},
        {0, "$H$S$L", "578541"},
        {0, "$HTML$H", "#1074C057"},
        {0, "$Html", "57tml"},
        {0, "$html", "$html"},
        {0, "$$R", "$16"},
        {0, "$VBA", "&H00C07410&A"},
        {0, "$DELPHI$R", "$00C0741016"},
        {0, "$R$R $VC$VC", "1616 0xC074100xC07410"},
        {0, "no tokens: $x $Zoom $ $", "no tokens: $x $Zoom $ $"},
        {0, "", ""},
        {1, "HTML", "#1074C0"},
        {1, "DELPHI", "$00C07410"},
        {1, "VC", "0xC07410"},
        {1, "R", "16"},
        {1, "", "$"},
        {1, "html", "$html"},
        {-3, "VB", "&H00C07410&"},  // any mode other than 0 is the last copied format
    };
    const TColorCode code = ExampleCode();
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << example.CopyMode << ", \"" << example.Format << "\"");
        // Filled beforehand to show that the result replaces the old text and is not added to it,
        // even when the template is empty.
        std::string text = "previous";
        ComposeAutoCopyText(text, Settings(example.CopyMode, example.Format), code);
        EXPECT_EQ(text, example.Text);
    }
}

// Both formats are filled here, so reading the wrong one would show: mode 0 must ignore "HTML",
// and mode 1 must ignore "custom $R".
TEST(ComposeAutoCopyText, TakesTheTemplateOfTheSelectedModeOnly) {
    TOptions settings = Settings(0, "custom $R");
    settings.LastFormat = "HTML";
    std::string text;
    ComposeAutoCopyText(text, settings, ExampleCode());
    EXPECT_EQ(text, "custom 16");
    settings.CopyMode = 1;
    ComposeAutoCopyText(text, settings, ExampleCode());
    EXPECT_EQ(text, "#1074C0");
}

TEST(ComposeAutoCopyText, LeavesTheTextAloneWithAutomaticCopyOff) {
    TOptions settings = Settings(0, "$R");
    settings.AutoCopy = 0;
    std::string text = "composed earlier";
    ComposeAutoCopyText(text, settings, ExampleCode());
    EXPECT_EQ(text, "composed earlier");
}

TEST(ComposeAutoCopyText, ExpandsALongTemplateCompletely) {
    std::string format;
    std::string expected;
    // Half the pieces grow and half keep their length: "$HTML," goes from 6 characters to 8, while
    // "$H$R;" becomes "5716;", 5 either way.
    for (int i = 0; i < 100000; ++i) {
        format += i % 2 == 0 ? "$HTML," : "$H$R;";
        expected += i % 2 == 0 ? "#1074C0," : "5716;";
    }
    std::string text;
    ComposeAutoCopyText(text, Settings(0, format), ExampleCode());
    EXPECT_EQ(text, expected);
}

TEST(ComposeAutoCopyText, GivesWhatReplacingTheTokensOneAfterTheOtherGives) {
    // Random templates built of token pieces, lone dollars and letters, expanded both ways, for
    // several colours (the Delphi code itself starts with "$").
    const char* pieces[] = {"$",    "$H",  "TML", "$HTML", "$R", "$G", "$B", "$S", "$L", "$DELPHI",
                            "$DEL", "PHI", "$VC", "$VB",   "$V", "C",  "B",  "x",  " ",  "$$"};
    const std::uint32_t colors[] = {0xC07410, 0x000000, 0xFFFFFF, 0x123456};
    std::uint32_t seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        std::string format;
        int length = 1 + round % 12;
        // Pieces may join into tokens that neither holds alone, such as "$DEL" and "PHI", or "$V"
        // and "C". The seed is fixed, so each run builds the same templates; the unsigned product
        // wraps by rule, and the upper bits are used because the low bits of such a generator
        // repeat after a short cycle.
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            format += pieces[(seed >> 16) % std::size(pieces)];
        }
        TColorCode code;
        GetColorCode(colors[round % std::size(colors)], code);
        std::string expected = format;
        // $HTML must be replaced before $H, or "$HTML" would end as the hue followed by "TML".
        ReplaceAll(expected, "$HTML", code.HTML);
        ReplaceAll(expected, "$R", std::to_string(code.R));
        ReplaceAll(expected, "$G", std::to_string(code.G));
        ReplaceAll(expected, "$B", std::to_string(code.B));
        ReplaceAll(expected, "$H", code.H);
        ReplaceAll(expected, "$S", code.S);
        ReplaceAll(expected, "$L", code.L);
        ReplaceAll(expected, "$DELPHI", code.DELPHI);
        ReplaceAll(expected, "$VC", code.VC);
        ReplaceAll(expected, "$VB", code.VB);
        std::string text;
        ComposeAutoCopyText(text, Settings(0, format), code);
        ASSERT_EQ(text, expected) << "template " << format;
    }
}

// The values are shorter, longer or empty beside their tokens, so the text both shrinks and grows:
// three "$R" go from 6 characters to 21. Part of a token, such as "$HT", stays as it is.
TEST(ReplaceAll, ReplacesEveryOccurrenceLeftToRight) {
    const struct {
        const char* S;
        const char* Token;
        const char* Value;
        const char* Result;
    } cases[] = {
        {"", "$R", "16", ""},
        {"$R", "$R", "16", "16"},
        {"a$Rb$Rc", "$R", "", "abc"},
        {"$R$R$R", "$R", "#1074C0", "#1074C0#1074C0#1074C0"},
        {"$r $ R", "$R", "16", "$r $ R"},
        {"x$HTML$HT", "$HTML", "#FF0000", "x#FF0000$HT"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::Message() << example.S << " / " << example.Token);
        std::string s = example.S;
        ReplaceAll(s, example.Token, example.Value);
        EXPECT_EQ(s, example.Result);
    }
}

}  // namespace

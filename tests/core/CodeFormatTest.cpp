/*
 * Checks the table of code formats from three sides: each format's name and text for a known
 * colour, the finding of a format by its stored name, and the candidates used to measure the
 * widest code. The last test needs no real font: it measures characters with made-up widths and
 * compares the candidates with the codes of many colours.
 */
#include "core/CodeFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(CodeFormat, EachFormatHasItsStoredNameAndItsTextOfAColour) {
    // Red 16, green 116, blue 192: hue 57, saturation 85, lightness 41.
    const struct {
        TCodeFormat Format;
        const char* Name;
        const char* Text;
    } cases[] = {
        {TCodeFormat::R, "R", "16"},
        {TCodeFormat::G, "G", "116"},
        {TCodeFormat::B, "B", "192"},
        {TCodeFormat::H, "H", "57"},
        {TCodeFormat::S, "S", "85"},
        {TCodeFormat::L, "L", "41"},
        {TCodeFormat::HTML, "HTML", "#1074C0"},
        {TCodeFormat::DELPHI, "DELPHI", "$00C07410"},
        {TCodeFormat::VC, "VC", "0xC07410"},
        {TCodeFormat::VB, "VB", "&H00C07410&"},
    };
    // An assertion that ends the test, because the loop below indexes kCodeFormats by the rows of
    // this table; a new format needs its row here, in the same place.
    ASSERT_EQ(std::size(cases), kCodeFormats.size());
    TColorCode code;
    GetColorCode(0xC07410, code);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_EQ(kCodeFormats[i], cases[i].Format) << "the rows' order";
        EXPECT_EQ(FormatName(cases[i].Format), cases[i].Name);
        EXPECT_EQ(FormatNamed(cases[i].Name), cases[i].Format);
        EXPECT_EQ(FormatText(code, cases[i].Format), cases[i].Text);
    }
}

// Only the case of letters is forgiven: a space before or after, a part of a name or a prefix
// gives no format. The last row has bytes above 127, which are negative where char is signed.
TEST(CodeFormat, AStoredNameIsFoundWithoutRegardToTheCaseOfItsLetters) {
    const struct {
        const char* Stored;
        std::optional<TCodeFormat> Format;
    } cases[] = {
        {"html", TCodeFormat::HTML}, {"Delphi", TCodeFormat::DELPHI},
        {"vC", TCodeFormat::VC},     {"r", TCodeFormat::R},
        {"", std::nullopt},          {"HTML ", std::nullopt},
        {" R", std::nullopt},        {"HTM", std::nullopt},
        {"edtHTML", std::nullopt},   {"Zoom", std::nullopt},
        {"C++", std::nullopt},       {"H\xC3\xA4", std::nullopt},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Stored);
        EXPECT_EQ(FormatNamed(example.Stored), example.Format);
    }
}

// Widths of characters in made-up fonts: the widest digit differs from font to font.
int WidthIn(const std::string& text, int font) {
    // Each character is 3 to 9 wide. In font 0 the digit 5 is widest: 53 * 5 = 265, which leaves
    // 6, so 9. In font 1 it is the digit 3, and in font 2 the factor is 7, so every character is 5
    // wide.
    int width = 0;
    for (char c : text) width += 3 + (static_cast<unsigned char>(c) * (font + 5) + font) % 7;
    return width;
}

TEST(CodeFormat, NoCodeIsWiderThanTheWidestOfItsFormatsCandidatesAndTheWidestIsACode) {
    for (int font = 0; font < 4; ++font) {
        for (TCodeFormat format : kCodeFormats) {
            SCOPED_TRACE(std::string(FormatName(format)) + " in font " + std::to_string(font));
            std::vector<std::string> candidates = WidestCodeCandidates(format);
            ASSERT_FALSE(candidates.empty());
            int widest = 0;
            for (const std::string& candidate : candidates) widest = std::max(widest, WidthIn(candidate, font));
            int widestShown = 0;
            // Every grey (each hexadecimal digit six times) and colours spread over the whole cube.
            for (std::uint32_t color = 0; color <= 0xFFFFFF; color += 0x010101) {
                // The first value leaves the grey as it is; the others flip a different set of
                // bits in each channel, so 0x010101 becomes 0x3B1E06.
                for (std::uint32_t spread : {0u, 0x3A1F07u, 0xC05A91u}) {
                    TColorCode code;
                    GetColorCode((color ^ spread) & 0xFFFFFF, code);
                    widestShown = std::max(widestShown, WidthIn(FormatText(code, format), font));
                }
            }
            EXPECT_LE(widestShown, widest);
            // Relies on the enumerators from HTML on being the hexadecimal codes. For the plain
            // numbers before them, only the upper limit is checked.
            if (format >= TCodeFormat::HTML) {
                EXPECT_EQ(widestShown, widest) << "the widest candidate is a grey's code";
            }
        }
    }
}

}  // namespace

#include "core/CodeFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

}  // namespace

/*
 * Checks how a line of a colour list becomes a colour value. The line holds red, green and blue in
 * that order, while the value has red in its low byte, so NamedColorValue has to swap the outer
 * digit pairs before it converts the text. A line or index it cannot use ends in EError. The tests
 * work on a fixed list and on lists that ReadColorListText cuts out of a file's text.
 */
#include "core/ColorCode.h"
#include "core/Error.h"
#include "core/NamedColor.h"

#include "FileTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kColorList = {
    "1074c0",        // 0
    "1074C0",        // 1
    "FFFFFF",        // 2
    "000000",        // 3
    "ff0001",        // 4
    "12345",         // 5: too short
    "",              // 6: empty
    "10 4c0",        // 7: a space
    "1074g0",        // 8: not a hex digit
    "1074c0 ",       // 9: trailing space
    "1074c0F",       // 10: seven digits
    "FF000080",      // 11: eight digits
    "0000001074c0",  // 12: twelve digits
};

TEST(NamedColorValue, ReadsRRGGBBAsAColourValue) {
    const struct {
        int Index;
        std::uint32_t Color;
    } cases[] = {{0, 0x00C07410}, {1, 0x00C07410}, {2, 0x00FFFFFF}, {3, 0}, {4, 0x000100FF}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Index);
        EXPECT_EQ(NamedColorValue(kColorList, example.Index), example.Color);
    }

    TColorCode code;
    GetColorCode(NamedColorValue(kColorList, 0), code);
    EXPECT_EQ(code.HTML, "#1074C0");
    EXPECT_EQ(code.DELPHI, "$00C07410");
}

// Several of these messages quote text that StrToInt would accept, such as '$00' or '$0012345', so
// the refusal has to rest on the line's length and not on the conversion alone. In longer lines
// the first six characters are rearranged and the rest follows: "FF000080" becomes "0000FF" and
// then "80".
TEST(NamedColorValue, ReportsLinesAndIndexesItCannotUse) {
    const struct {
        int Index;
        const char* Message;
    } cases[] = {
        {5, "'$0012345' is not a valid integer value"},
        {6, "'$00' is not a valid integer value"},
        {7, "'$00c0 410' is not a valid integer value"},
        {8, "'$00g07410' is not a valid integer value"},
        // Longer lines are refused, even when all hex digits, and reported as they were read:
        // "$00" and the rearranged line.
        {9, "'$00c07410 ' is not a valid integer value"},
        {10, "'$00c07410F' is not a valid integer value"},
        {11, "'$000000FF80' is not a valid integer value"},
        {12, "'$000000001074c0' is not a valid integer value"},
        {13, "List index out of bounds (13)"},
        {-1, "List index out of bounds (-1)"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Index);
        try {
            NamedColorValue(kColorList, example.Index);
            ADD_FAILURE() << "no exception";
        } catch (const EError& error) {
            EXPECT_STREQ(error.what(), example.Message);
        }
    }
}

TEST(NamedColorValue, LeavesTheListUnchanged) {
    const std::vector<std::string> list = ReadColorListText("00ffff\r\n000000\r\n0000ff\r\n");
    const std::vector<std::string> copy = list;
    EXPECT_EQ(NamedColorValue(list, 0), 0x00FFFF00u);
    EXPECT_EQ(NamedColorValue(list, 2), 0x00FF0000u);
    // A second read must match the first. Had the swap been kept in the list, "00ffff" would now
    // be "ffff00" and give 0x0000FFFF.
    EXPECT_EQ(NamedColorValue(list, 0), 0x00FFFF00u);
    EXPECT_EQ(list, copy);
}

TEST(ReadColorListText, KeepsOnlyTheSixteenLinesTheListUses) {
    std::string text;
    for (int line = 0; line < 40; ++line) text += "00000" + std::to_string(line % 10) + "\r\n";
    const std::vector<std::string> list = ReadColorListText(text);
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(list[15], "000005");
    EXPECT_EQ(NamedColorValue(list, 15), 0x00050000u);
}

}  // namespace

/*
 * Checks the text form of the options: WriteOptionsText turns a TOptions into lines, and
 * ReadOptionsText stores such lines into an existing TOptions one field after another. The lines
 * run AutoCopy, CopyMode, StartStopKey, CopyKey, Zoom, LastFormat, CustomFormat, while the braced
 * expected values have Zoom second, so the two orders must not be mixed up. Since reading fills
 * the target as it goes, what the target held before matters when the seventh line is absent and
 * when a read fails. ClampZoom is tested apart, because reading stores a zoom as it stands.
 */
#include "core/Error.h"
#include "core/tcrRWOpt.h"

#include "FileTexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it has
// to stay outside the unnamed namespace below. The int makes AutoCopy print as a number, not as a
// character.
void PrintTo(const TOptions& Value, std::ostream* Stream) {
    *Stream << "{AutoCopy " << int{Value.AutoCopy} << ", Zoom " << Value.Zoom << ", CopyMode " << Value.CopyMode
            << ", StartStopKey " << Value.StartStopKey << ", CopyKey " << Value.CopyKey << ", LastFormat \""
            << Value.LastFormat << "\", CustomFormat \"" << Value.CustomFormat << "\"}";
}

namespace {

using namespace std::string_view_literals;

// Automatic copy on with the template RGB($R,$G,$B), start/stop F6, copy Ctrl+F7, zoom 4, HTML
// copied last.
TOptions ExampleOptions() {
    TOptions options;
    options.AutoCopy = 1;
    options.Zoom = 4;
    options.CopyMode = 0;
    options.StartStopKey = 0x75;
    // 0x4000 + 0x76 is 16384 + 118 = 16502, the fourth line of kExampleFile; 0x75 is the 117 on
    // its third.
    options.CopyKey = 0x4000 + 0x76;
    options.LastFormat = "HTML";
    options.CustomFormat = "RGB($R,$G,$B)";
    return options;
}

constexpr std::string_view kExampleFile = "1\r\n0\r\n117\r\n16502\r\n4\r\nHTML\r\nRGB($R,$G,$B)\r\n";

// Target is taken by value, so the caller's options stay unchanged and can serve as the start of
// several reads.
TOptions Read(std::string_view Text, TOptions Target = {}) {
    ReadOptionsText(Text, Target);
    return Target;
}

TEST(OptionsFile, WritesTheSevenLinesWithCRLF) {
    const TOptions options = ExampleOptions();
    const std::string written = WriteOptionsText(options);
    EXPECT_EQ(written, kExampleFile);
    // With two bytes for each CR LF, the lines take 3 + 3 + 5 + 7 + 3 + 6 + 15 = 42 bytes. Without
    // the 15 of the template line, the next test expects 27.
    EXPECT_EQ(written.size(), 42u);
    EXPECT_EQ(Read(written), options);
}

TEST(OptionsFile, LeavesOutAnEmptyTemplate) {
    TOptions options = ExampleOptions();
    options.CustomFormat.clear();
    const std::string written = WriteOptionsText(options);
    EXPECT_EQ(written, "1\r\n0\r\n117\r\n16502\r\n4\r\nHTML\r\n");
    EXPECT_EQ(written.size(), 27u);
    EXPECT_EQ(Read(written), options);
}

TEST(OptionsFile, RoundTripsEveryFieldAsItIs) {
    TOptions options;
    options.AutoCopy = 255;
    options.Zoom = -7;  // written as held; only reading clamps, and only through ClampZoom
    options.CopyMode = std::numeric_limits<std::int32_t>::min();
    options.StartStopKey = 0x8075;  // Alt+F6
    options.CopyKey = 0xFFFF;
    options.LastFormat = "";
    options.CustomFormat = "  $R $G \t";
    const std::string written = WriteOptionsText(options);
    // 0x8075 is 32885 and 0xFFFF is 65535. The empty LastFormat still takes up the sixth line, or
    // the template would be read in its place.
    EXPECT_EQ(written, "255\r\n-2147483648\r\n32885\r\n65535\r\n-7\r\n\r\n  $R $G \t\r\n");
    EXPECT_EQ(Read(written), options);

    options.LastFormat = " HTML ";
    options.CustomFormat = " ";
    EXPECT_EQ(Read(WriteOptionsText(options)), options);
}

TEST(OptionsFile, DefaultsAreWrittenAsSixLines) {
    EXPECT_EQ(WriteOptionsText(DefaultOptions()), "0\r\n0\r\n117\r\n118\r\n1\r\n\r\n");
}

TEST(OptionsFile, ReadsAnyLineEnd) {
    const std::string_view files[] = {
        "1\n0\n117\n16502\n4\nHTML\nRGB($R,$G,$B)\n"sv,
        "1\r0\r117\r16502\r4\rHTML\rRGB($R,$G,$B)\r"sv,
        "1\r\n0\n117\r16502\r\n4\nHTML\rRGB($R,$G,$B)"sv,
        "1\r\n0\r\n117\r\n16502\r\n4\r\nHTML\r\nRGB($R,$G,$B)\r\nline 8\r\n\r\nline 10"sv,
        "1\r\n0\r\n117\r\n16502\r\n4\r\nHTML\r\nRGB($R,$G,$B)\r\n\0garbage\r\n"sv,
    };
    for (std::string_view file : files) {
        SCOPED_TRACE(testing::PrintToString(std::string(file)));
        EXPECT_EQ(Read(file), ExampleOptions());
    }
}

TEST(OptionsFile, TakesTheTemplateOnlyFromASeventhLine) {
    TOptions before;
    before.CustomFormat = "kept";
    // Six lines leave the target's template alone, while one more CR LF makes a seventh, empty
    // line that clears it.
    EXPECT_EQ(Read("0\r\n0\r\n117\r\n118\r\n1\r\nR\r\n"sv, before).CustomFormat, "kept");
    EXPECT_EQ(Read("0\r\n0\r\n117\r\n118\r\n1\r\nR\r\n\r\n"sv, before).CustomFormat, "");
    EXPECT_EQ(Read("0\r\n0\r\n117\r\n118\r\n1\r\n\r\n$H\r\n"sv, before).LastFormat, "");
}

TEST(OptionsFile, IntegerLinesKeepTheBitsOfTheirField) {
    // An integer is read as 32 bits and then cut to the width of its field: -255 leaves 1 in the
    // byte, -32651 leaves 65536 - 32651 = 32885 = 0x8075 in a key, and $FFFFFFFF leaves 0xFFFF.
    const struct {
        const char* What;
        std::string_view File;
        TOptions Expected;
    } cases[] = {
        {"hex and leading spaces", "$1\r\n x2\r\n0x75\r\n  X4076\r\n$14\r\n\r\n"sv, {1, 20, 2, 0x75, 0x4076, "", ""}},
        {"a byte takes the low 8 bits", "256\r\n-1\r\n117\r\n118\r\n   4\r\nR\r\n"sv, {0, 4, -1, 117, 118, "R", ""}},
        {"keys take the low 16 bits",
         "-255\r\n7\r\n32885\r\n-32651\r\n0x14\r\nR\r\n"sv,
         {1, 20, 7, 0x8075, 0x8075, "R", ""}},
        {"values are not range-checked",
         "2\r\n0\r\n$FFFFFFFF\r\n65536\r\n0\r\nnone\r\n"sv,
         {2, 0, 0, 0xFFFF, 0, "none", ""}},
        {"the limits of 32 bits",
         "0\r\n-2147483648\r\n0\r\n0\r\n2147483647\r\n\r\n"sv,
         {0, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 0, 0, "", ""}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        EXPECT_EQ(Read(example.File), example.Expected);
    }
}

TEST(OptionsFile, AFailedReadKeepsTheFieldsStoredBeforeIt) {
    TOptions before;
    before.AutoCopy = 9;
    before.Zoom = 9;
    before.CopyMode = 9;
    before.StartStopKey = 9;
    before.CopyKey = 9;
    before.LastFormat = "old";
    before.CustomFormat = "old";

    // The index in the message counts from 0 and names the first line that is absent. With five
    // lines, 1 to 4 go to AutoCopy, CopyMode and the two keys, 5 goes to Zoom, and then index 5
    // fails with both strings still "old".
    const struct {
        const char* What;
        std::string_view File;
        const char* Message;
        TOptions Expected;
    } cases[] = {
        {"empty file", ""sv, "List index out of bounds (0)", {9, 9, 9, 9, 9, "old", "old"}},
        {"one line", "1\r\n"sv, "List index out of bounds (1)", {1, 9, 9, 9, 9, "old", "old"}},
        {"five lines", "1\r\n2\r\n3\r\n4\r\n5"sv, "List index out of bounds (5)", {1, 5, 2, 3, 4, "old", "old"}},
        {"a NUL cuts the file short",
         "1\r\n2\r\n3\0\r\n4\r\n5\r\nHTML\r\n"sv,
         "List index out of bounds (3)",
         {1, 9, 2, 3, 9, "old", "old"}},
        {"an empty integer line",
         "1\r\n\r\n3\r\n4\r\n5\r\nHTML\r\n"sv,
         "'' is not a valid integer value",
         {1, 9, 9, 9, 9, "old", "old"}},
        {"a trailing space",
         "1\r\n2\r\n3\r\n4\r\n4 \r\nHTML\r\n"sv,
         "'4 ' is not a valid integer value",
         {1, 9, 2, 3, 4, "old", "old"}},
        {"a number too large",
         "1\r\n2\r\n2147483648\r\n4\r\n5\r\nHTML\r\n"sv,
         "'2147483648' is not a valid integer value",
         {1, 9, 2, 9, 9, "old", "old"}},
        {"a sign before a hex prefix",
         "-$1\r\n"sv,
         "'-$1' is not a valid integer value",
         {9, 9, 9, 9, 9, "old", "old"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        TOptions target = before;
        try {
            // Called directly, not through Read, whose filled copy would be lost when the
            // exception leaves it.
            ReadOptionsText(example.File, target);
            ADD_FAILURE() << "no exception";
        } catch (const EError& error) {
            EXPECT_STREQ(error.what(), example.Message);
        }
        EXPECT_EQ(target, example.Expected);
    }
}

TEST(ClampZoom, BringsAnyZoomIntoOneToTwenty) {
    // Both limits are tried with a neighbour outside them: 0 rises to 1 and 21 falls to 20, while
    // 1 and 20 stay as they are.
    const struct {
        std::int32_t Zoom;
        std::int32_t Clamped;
    } cases[] = {
        {std::numeric_limits<std::int32_t>::min(), 1},  {-1, 1}, {0, 1}, {1, 1}, {4, 4}, {20, 20}, {21, 20},
        {std::numeric_limits<std::int32_t>::max(), 20},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Zoom);
        EXPECT_EQ(ClampZoom(example.Zoom), example.Clamped);
    }
}

}  // namespace

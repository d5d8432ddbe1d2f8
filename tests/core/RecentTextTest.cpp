/*
 * Checks the small settings file that holds the sample size and the recent colours, as text in
 * memory. WriteRecentText turns settings into text, and ReadRecentText gives back settings
 * together with an error message, which is empty when the text was accepted. The reader is lenient
 * about layout and unknown names but strict about damage: a single bad line makes it give up the
 * whole file and return the defaults. The tests pin the exact text, round-trip random settings,
 * and then go through accepted and refused files.
 */
#include "core/RecentText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

// GoogleTest finds this function by argument-dependent lookup when it prints settings, which is
// why it stands outside the unnamed namespace below.
void PrintTo(const TRecentSettings& Value, std::ostream* Stream) {
    *Stream << "{SampleSize " << SampleSide(Value.SampleSize) << ", Colors";
    // Colours print as stored, with red in the low byte, so #E6770D appears as d77e6. The stream
    // goes back to decimal each time so that later numbers are not printed in hexadecimal.
    for (std::uint32_t color : Value.Colors) *Stream << " " << std::hex << color << std::dec;
    *Stream << "}";
}

namespace {

using namespace std::string_view_literals;

// Goes to ReadRecentText apart from the text and begins each expected error message.
const std::string kFileName = "C:\\Tinctora\\tcr-recent.ini";

TRecentSettings Read(std::string_view Text) {
    const TRecentRead read = ReadRecentText(Text, kFileName);
    // An EXPECT, because GoogleTest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(read.Error, "");
    return read.Settings;
}

// A 3 x 3 average, with orange #E6770D picked last and blue #1F6FEB before it.
TRecentSettings ExampleSettings() { return {TSampleSize::Average3, {0x0D77E6, 0xEB6F1F}}; }

// The exact bytes expected for ExampleSettings: Color1 is the newest colour, written in RRGGBB
// order although the value 0x0D77E6 holds blue first.
constexpr std::string_view kExampleFile =
    "; Tinctora's recent colors, newest first, and sample size. tcr.ini holds the other settings.\r\n"
    "[Recent]\r\n"
    "SampleSize=3\r\n"
    "Color1=#E6770D\r\n"
    "Color2=#1F6FEB\r\n";

TEST(RecentText, WritesSampleSizeAndColorsNewestFirst) {
    EXPECT_EQ(WriteRecentText(ExampleSettings()), kExampleFile);
    EXPECT_EQ(Read(kExampleFile), ExampleSettings());
}

TEST(RecentText, RoundTripsAnySettings) {
    // The colours within one list must differ for the round trip to hold, as the reader keeps a
    // repeated colour once. The fixed seed makes each run use the same lists.
    std::mt19937 random(7);
    for (TSampleSize size : {TSampleSize::Pixel, TSampleSize::Average3, TSampleSize::Average5}) {
        for (std::size_t count : {0u, 1u, 15u, 16u}) {
            TRecentSettings settings{size, {}};
            while (settings.Colors.size() < count) settings.Colors.push_back(random() & 0xFFFFFF);
            SCOPED_TRACE(testing::PrintToString(settings));
            const std::string written = WriteRecentText(settings);
            // A longer text would be refused by the reader, so even sixteen colours must fit
            // within its limit.
            EXPECT_LE(written.size(), kRecentFileBytesUsed);
            EXPECT_EQ(Read(written), settings);
        }
    }
}

TEST(RecentText, WritesNoMoreThanSixteenColorsAndNoTopByte) {
    TRecentSettings settings{TSampleSize::Average5, {}};
    // Each colour carries its own index below a set top byte, so the check after reading shows
    // both which colours were kept and that the top byte went.
    for (std::uint32_t i = 0; i < 20; ++i) settings.Colors.push_back(0xFF000000u | i);
    const TRecentSettings read = Read(WriteRecentText(settings));
    ASSERT_EQ(read.Colors.size(), 16u);
    // The list is newest first, so the entries dropped are the oldest four, 16 to 19.
    for (std::uint32_t i = 0; i < 16; ++i) EXPECT_EQ(read.Colors[i], i);
}

// None of these files may give an error. Values are checked only for known names inside [Recent],
// which is why "Color01=nothing" and the bad values under [Later] do no harm. Settings a file
// leaves out keep their defaults, so an empty file equals {}.
TEST(RecentText, ReadsWhatAPersonOrALaterVersionMightWrite) {
    const struct {
        const char* What;
        std::string_view File;
        TRecentSettings Expected;
    } cases[] = {
        {"an empty file", ""sv, {}},
        {"no [Recent] section", "; nothing yet\n"sv, {}},
        {"LF and CR line ends, no end on the last line",
         "[Recent]\nSampleSize=5\rColor1=#000001"sv,
         {TSampleSize::Average5, {0x010000}}},
        {"any case, spaces and tabs around names and values",
         "  [ recent ]\r\n\tsamplesize = 3 \r\nCOLOR1\t=\t#e6770d\r\n"sv,
         {TSampleSize::Average3, {0x0D77E6}}},
        {"comments and blank lines",
         "# one\r\n\r\n[Recent]\r\n; two\r\n   \r\nColor1=#E6770D\r\n"sv,
         {TSampleSize::Pixel, {0x0D77E6}}},
        {"names it does not know, Color17 and Color01 are passed over",
         "[Recent]\r\nPinned=#FFFFFF\r\nColor17=#FFFFFF\r\nColor01=nothing\r\nColor1=#E6770D\r\nColorX=1\r\n"sv,
         {TSampleSize::Pixel, {0x0D77E6}}},
        {"other sections are passed over, whatever their values",
         "[Later]\r\nSampleSize=7\r\nColor1=bad\r\n[Recent]\r\nColor2=#1F6FEB\r\n[Pinned]\r\nColor1=#000000\r\n"sv,
         {TSampleSize::Pixel, {0xEB6F1F}}},
        {"colours in the order of their numbers, gaps closed",
         "[Recent]\r\nColor16=#000003\r\nColor2=#000001\r\nColor9=#000002\r\n"sv,
         {TSampleSize::Pixel, {0x010000, 0x020000, 0x030000}}},
        {"a repeated colour is kept once, where it is newest",
         "[Recent]\r\nColor1=#E6770D\r\nColor2=#1F6FEB\r\nColor3=#e6770d\r\n"sv,
         {TSampleSize::Pixel, {0x0D77E6, 0xEB6F1F}}},
        {"a value after the first = keeps its own =", "[Recent]\r\nNote=a=b\r\nSampleSize=1\r\n"sv, {}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        // Read also expects an empty error, so each case checks the message as well as the
        // settings.
        EXPECT_EQ(Read(example.File), example.Expected);
    }
}

TEST(RecentText, ADamagedFileGivesTheDefaultsAndSaysWhere) {
    // The text is one long comment, acceptable but for its length, so the size limit alone must
    // refuse it.
    std::string tooLong(kRecentFileBytesUsed + 1, ';');
    std::string tenThousand = "[Recent]\r\n";
    // The names past Color16 would be passed over and the repeated colour kept once, so here too
    // only the length is at fault.
    for (int i = 1; i <= 10000; ++i) tenThousand += "Color" + std::to_string(i) + "=#E6770D\r\n";

    const struct {
        const char* What;
        std::string_view File;
        std::string Message;
    } cases[] = {
        {"a NUL", "[Recent]\r\nColor1=#E6770D\0\r\n"sv, ", line 2, holds a control character"},
        {"an escape in a comment", "; \x1b[31m\r\n"sv, ", line 1, holds a control character"},
        {"a line without =", "[Recent]\r\nSampleSize=1\r\nColor1 #E6770D\r\n"sv,
         ", line 3, is not a [section], a comment or Name=Value"},
        {"an open section name", "[Recent\r\n"sv, ", line 1, has a section name without its closing \"]\""},
        {"a sample size of 2", "[Recent]\r\nSampleSize=2\r\n"sv, ", line 2, has a SampleSize other than 1, 3 or 5"},
        {"an empty sample size", "\n\n[Recent]\nSampleSize=\n"sv, ", line 4, has a SampleSize other than 1, 3 or 5"},
        {"SampleSize twice", "[Recent]\r\nSampleSize=3\r\nsamplesize=3\r\n"sv,
         ", line 3, gives SampleSize a second time"},
        {"a colour without #", "[Recent]\r\nColor4=E6770D\r\n"sv,
         ", line 2, has a Color4 that is not a color written as #RRGGBB"},
        {"a colour of five digits", "[Recent]\r\nColor1=#E6770\r\n"sv,
         ", line 2, has a Color1 that is not a color written as #RRGGBB"},
        {"a colour with a name", "[Recent]\r\nColor1=orange\r\n"sv,
         ", line 2, has a Color1 that is not a color written as #RRGGBB"},
        {"a number twice", "[Recent]\r\nColor1=#E6770D\r\ncolor1=#1F6FEB\r\n"sv,
         ", line 3, gives Color1 a second time"},
        {"CR LF counts as one line end, LF CR as two", "\r\n\n\r[Recent\r\n"sv,
         ", line 4, has a section name without its closing \"]\""},
        {"one byte too long", tooLong, " is longer than 4096 bytes"},
        {"ten thousand colours", tenThousand, " is longer than 4096 bytes"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        const TRecentRead read = ReadRecentText(example.File, kFileName);
        EXPECT_EQ(read.Error,
                  kFileName + example.Message + ": the recent colors and the sample size start from their defaults");
        EXPECT_EQ(read.Settings, TRecentSettings{});
    }
}

TEST(RecentText, RandomBytesAreReadAsDamaged) {
    // Bytes from a random source nearly always hold a control character; whichever line holds
    // the first one is named, and nothing of the file is taken.
    std::mt19937 random(11);
    for (int round = 0; round < 50; ++round) {
        // The length runs from 64 to one byte below the limit, so no round is refused for its
        // size.
        std::string bytes(64 + random() % (kRecentFileBytesUsed - 64), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        const TRecentRead read = ReadRecentText(bytes, kFileName);
        // The line named depends on the random bytes, so the test asks just for some message.
        EXPECT_NE(read.Error, "");
        EXPECT_EQ(read.Settings, TRecentSettings{});
    }
}

}  // namespace

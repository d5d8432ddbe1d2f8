/*
 * Checks that the screen-reading choice survives being written as INI text and parsed again, and
 * that the parser tolerates loose spelling but rejects damage. Everything works on strings in
 * memory; the file name is passed along only to appear in messages. Text that gives no choice
 * reads as Stored without an error, while damaged text reads as Stored with one.
 */
#include "core/ColorReading.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

const std::string kFileName = "C:\\Tinctora\\tcr-reading.ini";

TEST(ColorReading, WritesTheChoiceAndReadsItBack) {
    EXPECT_EQ(WriteReadingText(TReadingMode::SrgbThroughProfile),
              "; How Tinctora reads colors from the screen. tcr.ini holds the other settings.\r\n"
              "[Reading]\r\n"
              "Colors=sRGB\r\n");
    // Both modes make the round trip, so neither may depend on being the default.
    for (TReadingMode reading : {TReadingMode::Stored, TReadingMode::SrgbThroughProfile}) {
        const TReadingRead read = ReadReadingText(WriteReadingText(reading), kFileName);
        EXPECT_EQ(read.Error, "");
        EXPECT_EQ(read.Reading, reading);
    }
}

// Covers empty text, all-lower-case names, spaces and tabs around names and values, lines ended by
// a lone carriage return, and a last line with no ending.
TEST(ColorReading, ReadsWhatAPersonMayWriteAndPassesOverWhatItDoesNotKnow) {
    const struct {
        std::string_view Text;
        TReadingMode Reading;
    } cases[] = {
        {"", TReadingMode::Stored},
        {"[Reading]\nColors=Stored\n", TReadingMode::Stored},
        {"# note\r[ reading ]\r  colors\t=  SRGB  \r", TReadingMode::SrgbThroughProfile},
        {"[Other]\nColors=nonsense\n[Reading]\nLater=1\nColors=sRGB", TReadingMode::SrgbThroughProfile},
        {"Colors=sRGB\n", TReadingMode::Stored},  // outside [Reading]
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(std::string(example.Text));
        const TReadingRead read = ReadReadingText(example.Text, kFileName);
        EXPECT_EQ(read.Error, "");
        EXPECT_EQ(read.Reading, example.Reading);
    }
}

TEST(ColorReading, ADamagedFileReadsAsStoredWithAMessageNamingTheFileAndLine) {
    const struct {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"[Reading]\nColors=Adobe\n", ", line 2, has a Colors other than Stored or sRGB"},
        {"[Reading]\nColors=sRGB\nColors=sRGB\n", ", line 3, gives Colors a second time"},
        {"[Reading\nColors=sRGB\n", ", line 1, has a section name without its closing \"]\""},
        {"[Reading]\nColors sRGB\n", ", line 2, is not a [section], a comment or Name=Value"},
        {"[Reading]\nColors=sRGB\x01\n", ", line 2, holds a control character"},
        {"[Reading]\nColors=sRGB\n" + std::string(1100, ';'), " is longer than 1024 bytes"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Message);
        const TReadingRead read = ReadReadingText(example.Text, kFileName);
        EXPECT_EQ(read.Reading, TReadingMode::Stored);
        // The whole message is compared, so a change to its wording must be made here too. The
        // length error names no line.
        EXPECT_EQ(read.Error, kFileName + example.Message + ": colors are read as stored on the screen");
    }
}

}  // namespace

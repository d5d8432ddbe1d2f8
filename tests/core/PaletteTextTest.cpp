/*
 * Checks the three saved palette formats from both sides: the exact bytes WritePaletteText gives
 * for a known list, and random lists written and then read back by the strict readers in
 * PaletteReaders.h. The colours go in and come back as values with red in the low byte, whatever
 * order the format writes. A last test covers how the file name picks the format.
 */
#include "core/PaletteText.h"

#include "PaletteReaders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Orange #E6770D picked last, then blue #1F6FEB, black and white.
const std::vector<std::uint32_t> kExampleColors = {0x0D77E6, 0xEB6F1F, 0x000000, 0xFFFFFF};

// The value 0x0D77E6 splits into red E6, green 77 and blue 0D, hence "230 119  13" with each
// number padded to three places. The GIMP text ends its lines with LF, the other two with CR LF.
TEST(PaletteText, WritesEachFormatAsItsReadersExpect) {
    EXPECT_EQ(WritePaletteText(TPaletteType::Gimp, kExampleColors),
              "GIMP Palette\n"
              "Name: Tinctora recent colors\n"
              "Columns: 8\n"
              "#\n"
              "# Newest first\n"
              "#\n"
              "230 119  13\t#e6770d\n"
              " 31 111 235\t#1f6feb\n"
              "  0   0   0\t#000000\n"
              "255 255 255\t#ffffff\n");
    EXPECT_EQ(WritePaletteText(TPaletteType::Css, kExampleColors),
              "/* Tinctora recent colors, newest first */\r\n"
              ":root {\r\n"
              "  --color-1: #e6770d;\r\n"
              "  --color-2: #1f6feb;\r\n"
              "  --color-3: #000000;\r\n"
              "  --color-4: #ffffff;\r\n"
              "}\r\n");
    EXPECT_EQ(WritePaletteText(TPaletteType::Text, kExampleColors), "#E6770D\r\n#1F6FEB\r\n#000000\r\n#FFFFFF\r\n");
}

TEST(PaletteText, ReadsBackTheColorsInTheirOrder) {
    // The fixed seed gives the same colours on each run, so a failure can be repeated.
    std::mt19937 random(3);
    const struct {
        TPaletteType Type;
        bool (*Read)(std::string_view, std::vector<std::uint32_t>&);
    } formats[] = {
        {TPaletteType::Gimp, palette_readers::ReadGimpPalette},
        {TPaletteType::Css, palette_readers::ReadCssPalette},
        {TPaletteType::Text, palette_readers::ReadTextPalette},
    };
    for (const auto& format : formats) {
        // With no colours the GIMP and CSS files still need their fixed lines, while the plain
        // text is empty and reads back as an empty list.
        for (std::size_t count : {0u, 1u, 16u}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(format.Type) << ", " << count << " colours");
            std::vector<std::uint32_t> colors;
            // Top bytes set, as a colour value may carry: the files hold the channels only.
            while (colors.size() < count) colors.push_back(random());
            // The readers append to the list they are given, so it must start empty for each
            // format and count.
            std::vector<std::uint32_t> read;
            ASSERT_TRUE(format.Read(WritePaletteText(format.Type, colors), read));
            // Masked only after the writing, so that WritePaletteText is handed the top bytes and
            // has to drop them itself.
            for (std::uint32_t& color : colors) color &= 0xFFFFFF;
            EXPECT_EQ(read, colors);
        }
    }
}

TEST(PaletteText, TheFileNameChoosesTheFormat) {
    const struct {
        const char* Path;
        TPaletteType Type;
    } cases[] = {
        {"C:\\colors\\recent.gpl", TPaletteType::Gimp},
        {"recent.CSS", TPaletteType::Css},
        {"recent.Txt", TPaletteType::Text},
        {"recent.gpl.txt", TPaletteType::Text},
        {"recent.txt.bak", TPaletteType::Css},
        {"recent", TPaletteType::Css},
        {".gpl", TPaletteType::Gimp},
        {"recentgpl", TPaletteType::Css},
        {"gpl", TPaletteType::Css},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Path);
        // Css is the fallback passed in, so a name whose last extension is unknown, such as
        // "recent.txt.bak", or one without a dot, such as "gpl", must give it. Case does not
        // matter: "recent.Txt" is Text.
        EXPECT_EQ(PaletteTypeOfPath(example.Path, TPaletteType::Css), example.Type);
    }
}

}  // namespace

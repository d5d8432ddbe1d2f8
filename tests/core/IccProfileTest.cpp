// Reading a display profile's tags and the colour they give a stored value. Tag layouts are
// those of the ICC profile format (ICC.1:2010); a curve's expected values follow from its
// definition alone; whole profiles (Debian colord-data's) are checked against LittleCMS's
// transicc, with the command that gave each value beside it.
#include "core/IccProfile.h"
#include "core/MatrixProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "IccFile.h"

namespace {

// #RRGGBB as the colour value 0x00BBGGRR that the program passes around.
constexpr std::uint32_t Web(std::uint32_t rrggbb) {
    return ((rrggbb & 0xFF) << 16) | (rrggbb & 0xFF00) | ((rrggbb >> 16) & 0xFF);
}

std::string Big32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}
std::string Big16(std::uint16_t value) { return {static_cast<char>(value >> 8), static_cast<char>(value)}; }
std::string Fixed(double value) { return Big32(static_cast<std::uint32_t>(std::lround(value * 65536.0))); }

// A "curv" tag with the given entries, and a "para" tag of a function with its parameters.
std::string Curv(std::initializer_list<std::uint16_t> entries) {
    std::string tag = "curv" + Big32(0) + Big32(static_cast<std::uint32_t>(entries.size()));
    for (std::uint16_t entry : entries) tag += Big16(entry);
    return tag;
}
std::string Para(std::uint16_t function, std::initializer_list<double> parameters) {
    std::string tag = "para" + Big32(0) + Big16(function) + Big16(0);
    for (double parameter : parameters) tag += Fixed(parameter);
    return tag;
}

// A header of a profile of `size` bytes, of a device class and a colour space.
std::string Header(std::uint32_t size, const char* deviceClass, const char* colorSpace, const char* magic = "acsp") {
    std::string header = Big32(size) + "lcms" + Big32(0x04400000) + deviceClass + colorSpace + "XYZ ";
    header.resize(36, '\0');
    header += magic;
    header.resize(kIccHeaderSize, '\0');
    return header;
}

TEST(IccProfile, TheHeaderNamesItsKindAndADamagedOneIsRefused) {
    const std::string file = TIccFile(kColordProfiles + "AdobeRGB1998.icc").Bytes();
    ASSERT_GE(file.size(), kIccHeaderSize) << "colord-data is not installed (scripts/setup.sh)";
    const std::optional<TIccHeader> adobe = ReadIccHeader(file, file.size());
    ASSERT_TRUE(adobe.has_value());
    EXPECT_EQ(adobe->Size, file.size());
    EXPECT_EQ(adobe->DeviceClass, IccSignature("mntr"));
    EXPECT_EQ(adobe->ColorSpace, IccSignature("RGB "));
    EXPECT_EQ(OtherProfileKind(*adobe), "");

    const struct {
        const char* What;
        std::string Bytes;
        std::uint64_t FileSize;
    } damaged[] = {
        {"shorter than a header", Header(3000, "mntr", "RGB ").substr(0, 127), 3000},
        {"no signature", Header(3000, "mntr", "RGB ", "ascp"), 3000},
        {"a stated size with no room for the tag count", Header(128, "mntr", "RGB "), 3000},
        {"a stated size beyond the file", Header(3001, "mntr", "RGB "), 3000},
    };
    for (const auto& example : damaged) {
        SCOPED_TRACE(example.What);
        EXPECT_FALSE(ReadIccHeader(example.Bytes, example.FileSize).has_value());
    }

    const struct {
        const char* DeviceClass;
        const char* ColorSpace;
        const char* Kind;
    } kinds[] = {
        {"mntr", "RGB ", ""},
        {"spac", "RGB ", ""},
        {"prtr", "CMYK", "a printer in CMYK"},
        {"mntr", "GRAY", "a display in GRAY"},
        {"scnr", "RGB ", "a scanner in RGB"},
        {"link", "RGB ", "a device link in RGB"},
        {"zzz\x01", "RGB ", "a device of class 0x7A7A7A01 in RGB"},
    };
    for (const auto& example : kinds) {
        SCOPED_TRACE(example.Kind);
        const std::optional<TIccHeader> header =
            ReadIccHeader(Header(3000, example.DeviceClass, example.ColorSpace), 3000);
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(OtherProfileKind(*header), example.Kind);
    }
}

TEST(IccProfile, ToneCurvesFollowTheirDefinitions) {
    // sRGB's transfer function as a parametric curve of type 3.
    const std::string srgb = Para(3, {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045});
    const struct {
        const char* What;
        std::string Tag;
        double Device;
        double Linear;
        double Tolerance;
    } cases[] = {
        {"no entries: the identity", Curv({}), 0.3, 0.3, 1e-12},
        {"one entry: a gamma of 2.0 in 8.8", Curv({0x0200}), 0.5, 0.25, 1e-12},
        {"one entry: a gamma of 2.2 in 8.8", Curv({0x0233}), 0.5, std::pow(0.5, 563.0 / 256.0), 1e-12},
        {"a table of two: a line", Curv({0, 65535}), 0.25, 0.25, 1e-12},
        {"a table, between its entries", Curv({0, 6553, 65535}), 0.25, 0.5 * 6553.0 / 65535.0, 1e-12},
        {"a table, its last entry", Curv({0, 6553, 30000}), 1.0, 30000.0 / 65535.0, 1e-12},
        {"function 0: X^g", Para(0, {2.0}), 0.5, 0.25, 1e-9},
        {"function 1, below -b/a", Para(1, {1.0, 2.0, -1.0}), 0.25, 0.0, 1e-9},
        {"function 1, above -b/a", Para(1, {1.0, 2.0, -1.0}), 0.75, 0.5, 1e-9},
        {"function 2, from c", Para(2, {1.0, 1.0, 0.0, 0.25}), 0.5, 0.75, 1e-9},
        {"function 3, linear part", srgb, 0.02, 0.02 / 12.92, 1e-6},
        {"function 3, power part", srgb, 0.5, std::pow(0.555 / 1.055, 2.4), 2e-5},
        {"function 4, below d", Para(4, {1.0, 1.0, 0.0, 0.5, 0.5, 0.125, 0.0625}), 0.25, 0.1875, 1e-9},
        {"function 4, above d", Para(4, {1.0, 1.0, 0.0, 0.5, 0.5, 0.125, 0.0625}), 0.75, 0.875, 1e-9},
        {"clipped above 1", Para(2, {1.0, 1.0, 0.0, 0.75}), 0.5, 1.0, 0.0},
        {"clipped below 0", Para(4, {1.0, 1.0, 0.0, 1.0, 0.5, 0.0, -0.5}), 0.25, 0.0, 0.0},
        {"an infinite power, clipped", Para(0, {-2.0}), 0.0, 1.0, 0.0},
        {"a flat function 1 (a = 0)", Para(1, {1.0, 0.0, 0.5}), 0.75, 0.0, 0.0},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        const std::optional<TToneCurve> curve = ReadToneCurve(example.Tag);
        ASSERT_TRUE(curve.has_value());
        EXPECT_NEAR((*curve)(example.Device), example.Linear, example.Tolerance);
    }

    const struct {
        const char* What;
        std::string Tag;
    } refused[] = {
        {"a table shorter than its count", Curv({0, 100, 200}).substr(0, 16)},
        {"a function that does not exist", Para(5, {1, 1, 1, 1, 1, 1, 1})},
        {"function 3 with four parameters", Para(3, {2.4, 1.0, 0.0, 1.0})},
        {"another tag type", "XYZ " + Big32(0) + Fixed(0.5) + Fixed(0.5) + Fixed(0.5)},
        {"a bare type signature", "curv"},
    };
    for (const auto& example : refused) {
        SCOPED_TRACE(example.What);
        EXPECT_FALSE(ReadToneCurve(example.Tag).has_value());
    }
}

TEST(IccProfile, ColorantsAndDescriptionsReadAsStored) {
    const std::optional<TVector3> xyz =
        ReadXyzTag("XYZ " + Big32(0) + Big32(0x0000F6D6) + Big32(0x00010000) + Big32(0xFFFF8000));
    ASSERT_TRUE(xyz.has_value());
    EXPECT_DOUBLE_EQ((*xyz)[0], 63190.0 / 65536.0);
    EXPECT_DOUBLE_EQ((*xyz)[1], 1.0);
    EXPECT_DOUBLE_EQ((*xyz)[2], -0.5);
    EXPECT_FALSE(ReadXyzTag("XYZ " + Big32(0) + Fixed(0.5) + Fixed(0.5)).has_value()) << "one number short";

    // Localized records: language, country, length in bytes, offset from the tag's start.
    auto mluc = [](std::initializer_list<std::pair<const char*, std::u16string>> records) {
        std::string tag = "mluc" + Big32(0) + Big32(static_cast<std::uint32_t>(records.size())) + Big32(12);
        std::string texts;
        std::uint32_t offset = 16 + 12 * static_cast<std::uint32_t>(records.size());
        for (const auto& [locale, text] : records) {
            tag += std::string(locale, 4) + Big32(static_cast<std::uint32_t>(2 * text.size())) + Big32(offset);
            for (char16_t unit : text) texts += Big16(unit);
            offset += static_cast<std::uint32_t>(2 * text.size());
        }
        return tag + texts;
    };
    const struct {
        const char* What;
        std::string Tag;
        std::optional<std::u16string> Text;
    } cases[] = {
        {"English of the US among others", mluc({{"deDE", u"Anzeige"}, {"enGB", u"Display"}, {"enUS", u"Screen"}}),
         u"Screen"},
        {"English of another country", mluc({{"frFR", u"\u00c9cran"}, {"enGB", u"Display"}}), u"Display"},
        {"no English: the first", mluc({{"frFR", u"\u00c9cran"}, {"deDE", u"Anzeige"}}), u"\u00c9cran"},
        {"closing NULs dropped", mluc({{"enUS", std::u16string(u"LCD\0\0", 5)}}), u"LCD"},
        {"only NULs", mluc({{"enUS", std::u16string(u"\0", 1)}}), std::nullopt},
        {"a text beyond the tag", mluc({{"enUS", u"Screen"}}).substr(0, 36), std::nullopt},
        {"a version 2 description", "desc" + Big32(0) + Big32(5) + "sRGB" + std::string(1, '\0') + Big32(0), u"sRGB"},
        {"a version 2 description longer than its tag", "desc" + Big32(0) + Big32(50) + "sRGB", std::nullopt},
        {"a text tag", "text" + Big32(0) + "sRGB", std::nullopt},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        EXPECT_EQ(ReadDescriptionTag(example.Tag), example.Text);
    }
    EXPECT_EQ(ReadDescriptionTag(TIccFile(kColordProfiles + "AdobeRGB1998.icc").Tag("desc")),
              u"Compatible with Adobe RGB (1998)");
}

// Values from LittleCMS for each profile of colord-data and stored colour:
//   echo "R G B" | transicc -n -t 1 -i <profile> -o '*XYZ'   (XYZ times 100)
//   echo "R G B" | transicc -n -t 1 -i <profile> -o '*Lab'
//   echo "R G B" | transicc -n -t 1 -i <profile> -o '*sRGB'  (unbounded: beyond 0..255 outside sRGB)
TEST(MatrixProfile, GivesTheColourLittleCmsGivesAndNamesWhatSrgbCannotHold) {
    const struct {
        const char* Profile;
        std::uint32_t Stored;
        TVector3 Xyz;
        TVector3 Lab;
        TVector3 Srgb;
    } cases[] = {
        // "para" function 0 (a gamma of 2.2)
        {"AdobeRGB1998",
         Web(0x00FF00),
         {20.5399, 62.5763, 6.0898},
         {83.2189, -129.0516, 87.1668},
         {-1311.6272, 255.0051, -141.3622}},
        {"AdobeRGB1998",
         Web(0xE6770D),
         {52.4511, 36.5060, 2.7981},
         {66.9047, 50.8140, 78.1977},
         {259.4114, 119.7775, -21.4690}},
        {"AdobeRGB1998",
         Web(0x0A14C8),
         {8.8679, 3.9602, 43.6594},
         {23.5394, 55.2662, -93.6077},
         {-1.1282, 12.0243, 205.0839}},
        {"AdobeRGB1998", Web(0xC83C28), {}, {}, {231.4857, 57.4028, 33.9689}},
        {"AdobeRGB1998",
         Web(0x808080),
         {21.1776, 21.9635, 18.1177},
         {53.9882, 0.0018, -0.0001},
         {129.0326, 129.0284, 129.0297}},
        // "para" function 3
        {"sRGB", Web(0xE6770D), {41.6551, 30.8493, 3.1805}, {62.3802, 40.1354, 67.5724}, {230, 119, 13}},
        {"sRGB", Web(0xFFFFFF), {96.4203, 100.0015, 82.4890}, {100.0006, -0.0020, 0.0018}, {255, 255, 255}},
        // "curv" tables of 4096 entries
        {"Rec709",
         Web(0xE6770D),
         {44.3827, 34.5272, 4.1593},
         {65.3789, 35.2866, 66.4214},
         {232.6717, 131.4293, 27.5918}},
        {"Rec709", Web(0x00FF00), {38.5330, 71.7041, 9.7137}, {87.8260, -79.2340, 80.9804}, {1.4059, 255.0056, 0.2741}},
        // the colourants in another order
        {"SwappedRedAndGreen",
         Web(0xE6770D),
         {38.5893, 60.8663, 8.2306},
         {82.3068, -55.2653, 76.7320},
         {119.0791, 230.0050, 13.1861}},
        // a gamma of 1.8 and a gamut far beyond sRGB's
        {"ProPhotoRGB", Web(0xC83C28), {}, {}, {281.1065, -187.0508, 43.3821}},
        {"ProPhotoRGB",
         Web(0x0A14C8),
         {2.3968, 0.8192, 53.2703},
         {7.3995, 45.0629, -132.5280},
         {-657.3475, 25.5414, 224.4378}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::Message() << example.Profile << " " << std::hex << example.Stored);
        const TIccFile file(kColordProfiles + example.Profile + ".icc");
        const std::optional<TMatrixProfile> profile = TMatrixProfile::Read(file.MatrixTags());
        ASSERT_TRUE(profile.has_value());
        const TUnclippedColor color = profile->Unclipped(example.Stored);
        if (example.Lab != TVector3{}) {
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_NEAR(color.XyzD50[i] * 100.0, example.Xyz[i], 0.005) << "XYZ " << i;
                // LittleCMS's D50 white is the ICC's 0.9642, 1, 0.8249; CSS's has more digits.
                EXPECT_NEAR(color.Lab[i], example.Lab[i], 0.05) << "Lab " << i;
            }
        }
        bool outside = false;
        for (std::size_t i = 0; i < 3; ++i) {
            const double reference = example.Srgb[i];
            outside = outside || reference < -0.5 || reference > 255.5;
            // Inside sRGB and a little beyond, the encoding is the same; far beyond, LittleCMS
            // extends the curve its own way. Its sRGB matrix is rounded to 16 fraction bits, which
            // near black, where the curve is steepest, makes up to half a step.
            if (reference > -5.0 && reference < 260.0) {
                EXPECT_NEAR(color.Srgb[i] * 255.0, reference, 0.5) << i;
            }
        }
        EXPECT_EQ(color.OutsideSrgb, outside);
    }
}

TEST(MatrixProfile, KnowsAProfileOfSrgbFromOneThatChangesColours) {
    const struct {
        const char* Profile;
        bool Srgb;
    } cases[] = {
        {"sRGB", true},          {"Rec709", false},              // sRGB's primaries with another curve
        {"AdobeRGB1998", false}, {"SwappedRedAndGreen", false},  // sRGB's primaries in another order
        {"PAL-RGB", false},                                      // the closest to sRGB of the others
        {"Gamma6500K", true},                                    // sRGB with a calibration curve of its own (vcgt)
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Profile);
        const std::optional<TMatrixProfile> profile =
            TMatrixProfile::Read(TIccFile(kColordProfiles + example.Profile + ".icc").MatrixTags());
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(profile->DescribesSrgb(), example.Srgb);
    }

    // Through the profile of sRGB, every colour keeps the Lab and OKLab the sRGB value gives.
    const std::optional<TMatrixProfile> srgb =
        TMatrixProfile::Read(TIccFile(kColordProfiles + "sRGB.icc").MatrixTags());
    ASSERT_TRUE(srgb.has_value());
    for (std::uint32_t color : {Web(0xE6770D), Web(0x1F6FEB), Web(0x00FF00), Web(0x0000FF), Web(0x777777)}) {
        SCOPED_TRACE(testing::Message() << std::hex << color);
        const TUnclippedColor through = srgb->Unclipped(color);
        const TVector3 lab = RgbToLab(RgbOf(color));
        const TVector3 oklab = RgbToOklab(RgbOf(color));
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(through.Lab[i], lab[i], 0.05);
            EXPECT_NEAR(through.Oklab[i], oklab[i], 0.0005);
        }
        EXPECT_FALSE(through.OutsideSrgb);
    }
}

TEST(MatrixProfile, NeedsAllSixTags) {
    const TIccFile file(kColordProfiles + "AdobeRGB1998.icc");
    TMatrixProfileTags tags = file.MatrixTags();
    ASSERT_TRUE(TMatrixProfile::Read(tags).has_value());
    tags.BlueCurve = {};
    EXPECT_FALSE(TMatrixProfile::Read(tags).has_value());
    tags = file.MatrixTags();
    tags.GreenColorant = file.Tag("rTRC");
    EXPECT_FALSE(TMatrixProfile::Read(tags).has_value());
}

}  // namespace

// Every text the program writes, for all 16,777,216 colours, read back: the HTML, Delphi, C++ and
// VB codes, CSS hex, rgb() and float RGB give the colour itself; hsl(), hwb(), oklch() and lab(),
// rounded to one or two decimals, give it within one step of each channel, and none is taken for
// a colour beyond sRGB. Each notation's count of colours that come back changed is printed.
#include "ColorValues.h"
#include "core/ColorCode.h"
#include "core/ColorText.h"
#include "core/CssColorText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

constexpr std::uint32_t kColourCount = 0x1000000;

// What reading one notation back over all colours gave.
class TTally {
public:
    explicit TTally(const char* notation) : m_notation(notation) {}

    void Add(std::uint32_t color, const std::string& text) {
        const TColorReading reading = ReadColorText(text);
        const int distance = reading.Error.empty() ? ChannelDistance(reading.Color, color) : 256;
        if (distance != 0) ++m_changed;
        m_worst = std::max(m_worst, distance);
        if (distance > m_allowed || reading.AlphaDropped || reading.GamutMapped) {
            if (++m_faults <= 5)
                ADD_FAILURE() << m_notation << ": \"" << text << "\" for 0x" << std::hex << color << " read as 0x"
                              << reading.Color << (reading.GamutMapped ? ", mapped " : " ") << reading.Error;
        }
    }
    // Expect every colour back exactly, or within one step of each channel.
    void Allow(int distance) { m_allowed = distance; }

    void Report() const {
        std::printf("%-8s %8d of %u colours read back changed, by %d at most\n", m_notation, m_changed, kColourCount,
                    m_worst);
        EXPECT_EQ(m_faults, 0) << m_notation;
    }

private:
    const char* m_notation;
    int m_allowed = 0;
    int m_changed = 0;
    int m_worst = 0;
    int m_faults = 0;
};

bool RunByTheNativeBuild() {
#ifdef _WIN32
    // The same code runs natively in seconds; under Wine, on a busy machine, it would take minutes.
    return false;
#else
    return true;
#endif
}

TEST(ColorTextAllColours, TheFourCodesReadBackExactly) {
    if (!RunByTheNativeBuild()) GTEST_SKIP() << "run by the native build";
    TTally html("HTML"), delphi("Delphi"), cpp("C++"), vb("VB");
    TColorCode code;
    for (std::uint32_t color = 0; color < kColourCount; ++color) {
        GetColorCode(color, code);
        html.Add(color, code.HTML);
        delphi.Add(color, code.DELPHI);
        cpp.Add(color, code.VC);
        vb.Add(color, code.VB);
    }
    for (const TTally* tally : {&html, &delphi, &cpp, &vb}) tally->Report();
}

struct TNotation {
    TCssFormat Format;
    const char* Name;
    int Allowed;  // how far a channel may come back changed
};

// Shown by its name in the test's listing.
void PrintTo(const TNotation& notation, std::ostream* out) { *out << notation.Name; }

class ColorTextAllColoursCss : public testing::TestWithParam<TNotation> {};

TEST_P(ColorTextAllColoursCss, ReadsBack) {
    if (!RunByTheNativeBuild()) GTEST_SKIP() << "run by the native build";
    TTally tally(GetParam().Name);
    tally.Allow(GetParam().Allowed);
    for (std::uint32_t color = 0; color < kColourCount; ++color)
        tally.Add(color, CssColorText(color, GetParam().Format));
    tally.Report();
}

// One test a notation, so that the long loops can run side by side.
INSTANTIATE_TEST_SUITE_P(, ColorTextAllColoursCss,
                         testing::Values(TNotation{TCssFormat::Hex, "Hex", 0}, TNotation{TCssFormat::Rgb, "Rgb", 0},
                                         TNotation{TCssFormat::FloatRgb, "FloatRgb", 0},
                                         TNotation{TCssFormat::Hsl, "Hsl", 1}, TNotation{TCssFormat::Hwb, "Hwb", 1},
                                         TNotation{TCssFormat::Oklch, "Oklch", 1},
                                         TNotation{TCssFormat::Lab, "Lab", 1}),
                         [](const testing::TestParamInfo<TNotation>& info) { return std::string(info.param.Name); });

}  // namespace

// Contrast as WCAG 2.2 defines it (relative luminance, (L1 + 0.05) / (L2 + 0.05)), rounded down
// to hundredths so that no pair passes by rounding.
#include "ColorValues.h"
#include "core/Contrast.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(Contrast, PairsGiveTheirRatioRoundedDownAndTheirVerdict) {
    struct TCase {
        const char* Source;
        std::uint32_t First, Second;  // #RRGGBB
        const char* Ratio;
        const char* Verdict;
    };
    const TCase cases[] = {
        // WCAG's extremes: black on white is 21:1 exactly, a colour on itself 1:1.
        {"black and white", 0x000000, 0xFFFFFF, "21.00:1", "AAA"},
        {"white and black, the other way round", 0xFFFFFF, 0x000000, "21.00:1", "AAA"},
        {"a colour on itself", 0xE6770D, 0xE6770D, "1.00:1", "Fails"},
        // #777777 on white is 4.478...: 4.47, not 4.48 nor a passing 4.5.
        {"#777777 on white", 0x777777, 0xFFFFFF, "4.47:1", "AA Large"},
        {"the program's example on white", 0xE6770D, 0xFFFFFF, "2.99:1", "Fails"},
        {"the program's example on black: 7.009", 0xE6770D, 0x000000, "7.00:1", "AAA"},
        // #767676 on white is the lightest grey that passes AA (4.54:1, as WebAIM publishes it).
        {"#767676 on white", 0x767676, 0xFFFFFF, "4.54:1", "AA"},
        {"#595959 on white: 7.00", 0x595959, 0xFFFFFF, "7.00:1", "AAA"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Source);
        int hundredths = ContrastHundredths(ContrastRatio(Web(c.First), Web(c.Second)));
        EXPECT_EQ(ContrastRatioText(hundredths), c.Ratio);
        EXPECT_STREQ(ContrastVerdict(hundredths), c.Verdict);
    }
}

TEST(Contrast, RoundingDownSurvivesTheArithmeticsError) {
    // A ratio computed a hair below a whole hundredth is that hundredth; below by more, it is not.
    EXPECT_EQ(ContrastHundredths(7.0 - 1e-14), 700);
    EXPECT_EQ(ContrastHundredths(21.0 - 4e-15), 2100);
    EXPECT_EQ(ContrastHundredths(6.9999), 699);
    EXPECT_EQ(ContrastHundredths(4.4999), 449);
    EXPECT_EQ(ContrastHundredths(1.0), 100);
}

TEST(Contrast, VerdictsChangeExactlyAtTheirThresholds) {
    struct TCase {
        int Hundredths;
        const char* Verdict;
    };
    const TCase cases[] = {{2100, "AAA"},     {700, "AAA"},      {699, "AA"},    {450, "AA"},
                           {449, "AA Large"}, {300, "AA Large"}, {299, "Fails"}, {100, "Fails"}};
    for (const TCase& c : cases) EXPECT_STREQ(ContrastVerdict(c.Hundredths), c.Verdict) << c.Hundredths;
}

}  // namespace

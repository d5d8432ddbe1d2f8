// Runs the colour arithmetic over all 16,777,216 colours.

#include "core/ColorCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::uint32_t kColourCount = 0x1000000;

// FNV-1a (64 bit) over the seven texts of every colour, 0 to 0xFFFFFF, each text followed by a
// 0 byte. The value was recorded from the native build; the Windows build must give it too.
constexpr std::uint64_t kAllCodesDigest = 0x86528420604782D1;

class TFnv1a {
public:
    void Add(std::string_view Text) {
        for (char character : Text) AddByte(static_cast<unsigned char>(character));
        AddByte(0);
    }
    std::uint64_t Value() const { return m_hash; }

private:
    void AddByte(unsigned char Byte) {
        m_hash ^= Byte;
        m_hash *= 0x100000001B3;
    }
    std::uint64_t m_hash = 0xCBF29CE484222325;
};

TEST(ColorCodeAllColours, TextsMatchTheRecordedDigest) {
    TColorCode code;
    TFnv1a digest;
    for (std::uint32_t color = 0; color < kColourCount; ++color) {
        GetColorCode(color, code);
        digest.Add(code.H);
        digest.Add(code.S);
        digest.Add(code.L);
        digest.Add(code.HTML);
        digest.Add(code.DELPHI);
        digest.Add(code.VC);
        digest.Add(code.VB);
    }
    EXPECT_EQ(digest.Value(), kAllCodesDigest) << "digest 0x" << std::hex << digest.Value();
}

// Natively, where long double is the x87 type, the same arithmetic done by the FPU: every step
// in long double, stored to double. The Windows build shows its agreement through the digest.
#if LDBL_MANT_DIG == 64 && !defined(_WIN32)

bool LongDoubleHas64BitPrecision() {
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    return one + tiny != one;
}

// The volatile store makes sure the value really is rounded to double at every assignment.
double Store(long double Value) {
    volatile double stored = static_cast<double>(Value);
    return stored;
}

struct THsl {
    double H = 0.0;
    double S = 0.0;
    double L = 0.0;
};

THsl ReferenceHsl(int Red, int Green, int Blue) {
    using LD = long double;
    const double r = Store(LD(Red) / 255.0L);
    const double g = Store(LD(Green) / 255.0L);
    const double b = Store(LD(Blue) / 255.0L);
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});

    THsl hsl;
    hsl.L = Store((LD(mx) + LD(mn)) / 2.0L);
    if (mx == mn) return hsl;
    const double d = Store(LD(mx) - LD(mn));
    hsl.S = hsl.L < 0.5 ? Store(LD(d) / (LD(mx) + LD(mn))) : Store(LD(d) / (2.0L - LD(mx) - LD(mn)));
    double h = 0.0;
    if (r == mx) h = Store((LD(g) - LD(b)) / LD(d));
    else if (g == mx) h = Store((LD(b) - LD(r)) / LD(d) + 2.0L);
    else h = Store((LD(r) - LD(g)) / LD(d) + 4.0L);
    h = Store(LD(h) / 6.0L);
    if (h < 0.0) h = Store(LD(h) + 1.0L);
    hsl.H = h;
    return hsl;
}

// x * 100 is exact in long double (53 + 7 bits), and so is its fraction part, which decides the half.
int ReferencePercent(double Fraction) {
    const long double product = static_cast<long double>(Fraction) * 100.0L;
    const auto whole = static_cast<int>(product);
    return product - whole >= 0.5L ? whole + 1 : whole;
}

bool SameBits(double Left, double Right) {
    return std::bit_cast<std::uint64_t>(Left) == std::bit_cast<std::uint64_t>(Right);
}

TEST(ColorCodeAllColours, AgreesWithX87LongDoubleArithmetic) {
    if (!LongDoubleHas64BitPrecision()) GTEST_SKIP() << "the FPU does not compute with 64-bit significands here";

    std::string percentTexts[101];
    for (int i = 0; i <= 100; ++i) percentTexts[i] = std::to_string(i);

    int mismatches = 0;
    THsl actual;
    std::string h, s, l;
    for (int red = 0; red < 256; ++red) {
        for (int green = 0; green < 256; ++green) {
            for (int blue = 0; blue < 256; ++blue) {
                const THsl expected = ReferenceHsl(red, green, blue);
                RGBToHSLFractions(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                  static_cast<std::uint8_t>(blue), actual.H, actual.S, actual.L);
                PercentText(actual.H, h);
                PercentText(actual.S, s);
                PercentText(actual.L, l);
                if (SameBits(actual.H, expected.H) && SameBits(actual.S, expected.S) &&
                    SameBits(actual.L, expected.L) && h == percentTexts[ReferencePercent(expected.H)] &&
                    s == percentTexts[ReferencePercent(expected.S)] && l == percentTexts[ReferencePercent(expected.L)])
                    continue;
                if (++mismatches <= 5) {
                    ADD_FAILURE() << "colour " << red << "," << green << "," << blue << std::hexfloat << ": H "
                                  << actual.H << " \"" << h << "\" expected " << expected.H << ", S " << actual.S
                                  << " \"" << s << "\" expected " << expected.S << ", L " << actual.L << " \"" << l
                                  << "\" expected " << expected.L;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

#endif

}  // namespace

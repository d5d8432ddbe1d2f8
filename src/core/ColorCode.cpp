#include "core/ColorCode.h"

#include "core/Extended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Every step of the HSL arithmetic is evaluated with a 64-bit significand and rounded to double
// when it is stored. The double rounding decides the colours whose hue or saturation lies on a
// half percent, so it is done in software to give the same texts with every compiler.
using TX = TExtended;

constexpr TX X(double Value) { return TX::FromDouble(Value); }

constexpr TX kOne = X(1.0);
constexpr TX kTwo = X(2.0);
constexpr TX kFour = X(4.0);
constexpr TX kSix = X(6.0);

// A component's fraction, component / 255.0, stored as a double; kept in both forms.
struct TFraction {
    double Value;
    TX Exact;
};

const std::array<TFraction, 256>& ComponentFractions() {
    static const std::array<TFraction, 256> fractions = [] {
        std::array<TFraction, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            table[i].Value = (X(static_cast<double>(i)) / X(255.0)).ToDouble();
            table[i].Exact = X(table[i].Value);
        }
        return table;
    }();
    return fractions;
}

// The texts are written in place: a record that is reused for every pointer move keeps its
// buffers (all of them short enough to live inside the string) and allocates nothing.
void SetText(std::string& Target, const char* Text, std::size_t Length) {
    Target.resize(Length);
    std::copy(Text, Text + Length, Target.begin());
}

void PutHex(char* Target, std::uint8_t Value) {
    Target[0] = kHexDigits[Value >> 4];
    Target[1] = kHexDigits[Value & 0xF];
}

// Target := Prefix + six hex digits + Suffix, in place.
void SetHexText(std::string& Target, std::string_view Prefix, const char* Digits, std::string_view Suffix) {
    Target.resize(Prefix.size() + 6 + Suffix.size());
    auto next = std::copy(Prefix.begin(), Prefix.end(), Target.begin());
    next = std::copy(Digits, Digits + 6, next);
    std::copy(Suffix.begin(), Suffix.end(), next);
}

}  // namespace

void RGBToHSLFractions(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue, double& H, double& S, double& L) {
    const auto& fractions = ComponentFractions();
    const TFraction& r = fractions[Red];
    const TFraction& g = fractions[Green];
    const TFraction& b = fractions[Blue];
    // The fractions grow with the bytes, so the largest byte gives the largest fraction.
    const TFraction& mx = fractions[std::max({Red, Green, Blue})];
    const TFraction& mn = fractions[std::min({Red, Green, Blue})];

    const TX sum = mx.Exact + mn.Exact;
    L = (sum / kTwo).ToDouble();
    if (mx.Value == mn.Value) {
        H = 0.0;
        S = 0.0;
        return;
    }

    const TX d = X((mx.Exact - mn.Exact).ToDouble());
    if (L < 0.5) S = (d / sum).ToDouble();
    else S = (d / (kTwo - mx.Exact - mn.Exact)).ToDouble();

    // A tie for the largest component goes to red, then to green.
    if (r.Value == mx.Value) H = ((g.Exact - b.Exact) / d).ToDouble();
    else if (g.Value == mx.Value) H = ((b.Exact - r.Exact) / d + kTwo).ToDouble();
    else H = ((r.Exact - g.Exact) / d + kFour).ToDouble();

    // H / 6 is stored before 1 is added. Hues just below red stay just below 1 and so read "100"
    // rather than "0": the text rounds the fraction, it does not wrap it around the circle.
    H = (X(H) / kSix).ToDouble();
    if (H < 0.0) H = (X(H) + kOne).ToDouble();
}

void PercentText(double Fraction, std::string& Text) {
    // Fraction is m * 2^e exactly, so Fraction * 100 is (m * 100) * 2^e; m * 100 fits in 60 bits,
    // which lets the half be decided on the exact product. As Fraction lies in [0, 1], e <= -52.
    const auto bits = std::bit_cast<std::uint64_t>(Fraction);
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (field != 0) {
        significand |= std::uint64_t{1} << 52;
        exponent = field - 1075;
    }
    const std::uint64_t product = significand * 100;

    const int shift = -exponent;
    std::uint64_t percent = 0;
    if (shift < 64) {
        percent = product >> shift;
        const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
        if (rest >= (std::uint64_t{1} << (shift - 1))) ++percent;
    }
    // else: the product lies below 2^60 * 2^-64, far below one half.

    char digits[20];
    char* end = digits + sizeof digits;
    char* begin = end;
    do {
        *--begin = static_cast<char>('0' + percent % 10);
        percent /= 10;
    } while (percent != 0);
    SetText(Text, begin, static_cast<std::size_t>(end - begin));
}

void RGBToHSL(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue, std::string& H, std::string& S, std::string& L) {
    double hue = 0.0;
    double saturation = 0.0;
    double lightness = 0.0;
    RGBToHSLFractions(Red, Green, Blue, hue, saturation, lightness);
    PercentText(hue, H);
    PercentText(saturation, S);
    PercentText(lightness, L);
}

void GetColorCode(std::uint32_t Color, TColorCode& Code) {
    Code.R = static_cast<std::uint8_t>(Color & 0xFF);
    Code.G = static_cast<std::uint8_t>((Color >> 8) & 0xFF);
    Code.B = static_cast<std::uint8_t>((Color >> 16) & 0xFF);
    RGBToHSL(Code.R, Code.G, Code.B, Code.H, Code.S, Code.L);

    char colorDigits[6];  // BBGGRR, the colour value itself
    PutHex(colorDigits, Code.B);
    PutHex(colorDigits + 2, Code.G);
    PutHex(colorDigits + 4, Code.R);
    char htmlDigits[6];  // RRGGBB
    PutHex(htmlDigits, Code.R);
    PutHex(htmlDigits + 2, Code.G);
    PutHex(htmlDigits + 4, Code.B);

    SetHexText(Code.HTML, "#", htmlDigits, "");
    SetHexText(Code.DELPHI, "$00", colorDigits, "");
    SetHexText(Code.VC, "0x", colorDigits, "");
    SetHexText(Code.VB, "&H00", colorDigits, "&");
}

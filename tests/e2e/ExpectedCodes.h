#pragma once
// The codes a colour must show, worked out here from their definitions rather than by the
// program's own routine, so that a fault in that routine cannot hide in the expected values.
#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace e2e {

// The fraction numerator / denominator as a whole percentage, an exact half rounded up; -1 when
// the fraction lies exactly on a half percent. The program works in binary floating point, where
// such a fraction comes out a hair above or below the half (hue or saturation of 2.5 % reads "2"
// in one colour, 12.5 % reads "13" in another); exact arithmetic cannot say which, so the tests
// use no such colour (the core's own tests judge them).
constexpr int ExactPercent(long long numerator, long long denominator) {
    const long long twice = 200 * numerator;
    if (twice % denominator == 0 && (twice / denominator) % 2 == 1) return -1;
    return static_cast<int>((twice + denominator) / (2 * denominator));
}

struct HslPercent {
    int H, S, L;
    constexpr bool operator==(const HslPercent&) const = default;
};

// Hue, saturation and lightness in whole percent, from the bytes in exact integer arithmetic.
constexpr HslPercent ExactHsl(int red, int green, int blue) {
    const int largest = red > green ? (red > blue ? red : blue) : (green > blue ? green : blue);
    const int smallest = red < green ? (red < blue ? red : blue) : (green < blue ? green : blue);
    const int spread = largest - smallest, sum = largest + smallest;
    // Lightness is sum / 510; saturation is the spread over the distance to the nearer end.
    const int lightness = ExactPercent(sum, 510);
    if (spread == 0) return {0, 0, lightness};
    const int saturation = ExactPercent(spread, sum < 255 ? sum : 510 - sum);
    // The hue in sixths of the circle, red at 0, green at 2 and blue at 4, taken once round.
    int sixths = largest == red ? green - blue : largest == green ? blue - red + 2 * spread : red - green + 4 * spread;
    if (sixths < 0) sixths += 6 * spread;
    return {ExactPercent(sixths, 6 * spread), saturation, lightness};
}

// Colours worked out by hand: the formula above must give them.
static_assert(ExactHsl(16, 116, 192) == HslPercent{57, 85, 41});
static_assert(ExactHsl(200, 100, 50) == HslPercent{6, 60, 49});
static_assert(ExactHsl(0, 128, 128) == HslPercent{50, 100, 25});
static_assert(ExactHsl(255, 0, 1) == HslPercent{100, 100, 50});  // just below red: not wrapped to 0
static_assert(ExactHsl(255, 255, 254) == HslPercent{17, 100, 100});
static_assert(ExactHsl(1, 0, 0) == HslPercent{0, 100, 0});
static_assert(ExactHsl(128, 128, 128) == HslPercent{0, 0, 50});
static_assert(ExactHsl(41, 40, 39).S == -1 && ExactHsl(9, 7, 7).S == -1);  // 2.5 % and 12.5 %

// The HTML code of a colour: "#RRGGBB".
inline std::string HtmlCode(COLORREF color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

// The ten field texts of a colour, in the order R, G, B, H, S, L, HTML, DELPHI, VC, VB.
inline std::vector<std::string> ExpectedCodes(COLORREF color) {
    const int red = GetRValue(color), green = GetGValue(color), blue = GetBValue(color);
    const HslPercent hsl = ExactHsl(red, green, blue);
    if (hsl.H < 0 || hsl.S < 0) {
        throw std::invalid_argument(HtmlCode(color) +
                                    " has a hue or saturation on a half percent, which exact arithmetic cannot "
                                    "round as the program does: choose another colour");
    }
    char value[7];  // the colour value itself, BBGGRR
    std::snprintf(value, sizeof value, "%02X%02X%02X", blue, green, red);
    return {std::to_string(red),       std::to_string(green),
            std::to_string(blue),      std::to_string(hsl.H),
            std::to_string(hsl.S),     std::to_string(hsl.L),
            HtmlCode(color),           std::string("$00") + value,
            std::string("0x") + value, std::string("&H00") + value + "&"};
}

}  // namespace e2e

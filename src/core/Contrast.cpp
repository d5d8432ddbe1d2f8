#include "core/Contrast.h"

#include <algorithm>
#include <cmath>

#include "core/ColorSpaces.h"
#include "core/FixedText.h"

namespace {
// Far above the error of the ratio's double arithmetic, far below the distance from a whole
// hundredth of any pair of 8-bit colours' exact ratio that is not one.
constexpr double kHundredthTolerance = 1e-9;
}  // namespace

double RelativeLuminance(std::uint32_t Color) {
    // WCAG 2.2, "relative luminance": the sRGB transfer function and the Rec. 709 weights.
    TVector3 linear = RgbToLinear(RgbOf(Color));
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

double ContrastRatio(std::uint32_t First, std::uint32_t Second) {
    double first = RelativeLuminance(First);
    double second = RelativeLuminance(Second);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

int ContrastHundredths(double Ratio) { return static_cast<int>(std::floor(Ratio * 100.0 + kHundredthTolerance)); }

std::string ContrastRatioText(int Hundredths) { return FixedText(Hundredths / 100.0, 2) + ":1"; }

const char* ContrastVerdict(int Hundredths) {
    if (Hundredths >= 700) return "AAA";
    if (Hundredths >= 450) return "AA";
    if (Hundredths >= 300) return "AA Large";
    return "Fails";
}

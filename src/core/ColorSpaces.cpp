#include "core/ColorSpaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
using TMatrix3 = std::array<TVector3, 3>;

TVector3 Multiply(const TMatrix3& M, const TVector3& V) {
    TVector3 result{};
    for (std::size_t row = 0; row < 3; ++row) result[row] = M[row][0] * V[0] + M[row][1] * V[1] + M[row][2] * V[2];
    return result;
}

// CSS Color 4 sample code, lin_sRGB_to_XYZ: the exact rational form of the sRGB matrix.
const TMatrix3 kLinearSrgbToXyzD65{{
    {506752.0 / 1228815.0, 87881.0 / 245763.0, 12673.0 / 70218.0},
    {87098.0 / 409605.0, 175762.0 / 245763.0, 12673.0 / 175545.0},
    {7918.0 / 409605.0, 87881.0 / 737289.0, 1001167.0 / 1053270.0},
}};

// CSS Color 4 sample code, XYZ_to_lin_sRGB: the exact rational inverse of the matrix above.
const TMatrix3 kXyzD65ToLinearSrgb{{
    {12831.0 / 3959.0, -329.0 / 214.0, -1974.0 / 3959.0},
    {-851781.0 / 878810.0, 1648619.0 / 878810.0, 36519.0 / 878810.0},
    {705.0 / 12673.0, -2585.0 / 12673.0, 705.0 / 667.0},
}};

// CSS Color 4 sample code, D65_to_D50 (Bradford).
const TMatrix3 kD65ToD50{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};

// CSS Color 4 sample code, D50_to_D65 (Bradford).
const TMatrix3 kD50ToD65{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};

// CSS Color 4 sample code, XYZ_to_OKLab: the OKLab paper's M1 for D65 as CSS states it, and M2.
const TMatrix3 kXyzToLms{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
const TMatrix3 kLmsToOklab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};

// CSS Color 4 sample code, XYZ_to_Lab: the D50 white from its chromaticity, and the CIE's
// rational ε and κ.
const TVector3 kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
constexpr double kLabEpsilon = 216.0 / 24389.0;
constexpr double kLabKappa = 24389.0 / 27.0;

// The hue of an 8-bit colour in degrees, from its components as integers so that each hue is
// one correctly rounded division.
double HueOf(int r, int g, int b, int max, int delta) {
    double hue = 0.0;
    if (max == r) hue = 60.0 * (g - b) / delta;
    else if (max == g) hue = 60.0 * (b - r) / delta + 120.0;
    else hue = 60.0 * (r - g) / delta + 240.0;
    return hue < 0.0 ? hue + 360.0 : hue;
}
}  // namespace

TRgb8 RgbOf(std::uint32_t Color) {
    return TRgb8{static_cast<std::uint8_t>(Color & 0xFF), static_cast<std::uint8_t>((Color >> 8) & 0xFF),
                 static_cast<std::uint8_t>((Color >> 16) & 0xFF)};
}

THsl RgbToHsl(TRgb8 Rgb) {
    int max = std::max({Rgb.R, Rgb.G, Rgb.B});
    int min = std::min({Rgb.R, Rgb.G, Rgb.B});
    int delta = max - min;
    THsl hsl;
    hsl.Lightness = 100.0 * (max + min) / 510.0;
    if (delta == 0) return hsl;
    hsl.HasHue = true;
    hsl.Hue = HueOf(Rgb.R, Rgb.G, Rgb.B, max, delta);
    // (max - l) / min(l, 1 - l), in 255ths: the denominator is 255 - |max + min - 255|.
    hsl.Saturation = 100.0 * delta / (255 - std::abs(max + min - 255));
    return hsl;
}

THwb RgbToHwb(TRgb8 Rgb) {
    int max = std::max({Rgb.R, Rgb.G, Rgb.B});
    int min = std::min({Rgb.R, Rgb.G, Rgb.B});
    THwb hwb;
    hwb.Whiteness = 100.0 * min / 255.0;
    hwb.Blackness = 100.0 * (255 - max) / 255.0;
    if (max == min) return hwb;
    hwb.HasHue = true;
    hwb.Hue = HueOf(Rgb.R, Rgb.G, Rgb.B, max, max - min);
    return hwb;
}

double SrgbToLinear(double Component) {
    // CSS Color 4 sample code, lin_sRGB.
    if (Component < 0.04045) return Component / 12.92;
    return std::pow((Component + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double Linear) {
    // CSS Color 4 sample code, gam_sRGB.
    double magnitude = std::abs(Linear);
    if (magnitude <= 0.0031308) return 12.92 * Linear;
    return std::copysign(1.055 * std::pow(magnitude, 1.0 / 2.4) - 0.055, Linear);
}

TVector3 LinearSrgbToXyzD65(const TVector3& Rgb) { return Multiply(kLinearSrgbToXyzD65, Rgb); }

TVector3 XyzD65ToLinearSrgb(const TVector3& Xyz) { return Multiply(kXyzD65ToLinearSrgb, Xyz); }

TVector3 XyzD65ToOklab(const TVector3& Xyz) {
    TVector3 lms = Multiply(kXyzToLms, Xyz);
    for (double& component : lms) component = std::cbrt(component);
    return Multiply(kLmsToOklab, lms);
}

TVector3 XyzD65ToD50(const TVector3& Xyz) { return Multiply(kD65ToD50, Xyz); }

TVector3 XyzD50ToD65(const TVector3& Xyz) { return Multiply(kD50ToD65, Xyz); }

TVector3 XyzD50ToLab(const TVector3& Xyz) {
    TVector3 f{};
    for (std::size_t i = 0; i < 3; ++i) {
        double relative = Xyz[i] / kD50White[i];
        f[i] = relative > kLabEpsilon ? std::cbrt(relative) : (kLabKappa * relative + 16.0) / 116.0;
    }
    return TVector3{116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

TVector3 ToPolar(const TVector3& Lab) {
    double hue = std::atan2(Lab[2], Lab[1]) * 180.0 / std::numbers::pi;
    if (hue < 0.0) hue += 360.0;
    if (hue >= 360.0) hue -= 360.0;
    return TVector3{Lab[0], std::hypot(Lab[1], Lab[2]), hue};
}

TVector3 RgbToLinear(TRgb8 Rgb) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) table[i] = SrgbToLinear(static_cast<double>(i) / 255.0);
        return table;
    }();
    return TVector3{linear[Rgb.R], linear[Rgb.G], linear[Rgb.B]};
}

TVector3 RgbToOklab(TRgb8 Rgb) { return XyzD65ToOklab(LinearSrgbToXyzD65(RgbToLinear(Rgb))); }

TVector3 RgbToLab(TRgb8 Rgb) { return XyzD50ToLab(XyzD65ToD50(LinearSrgbToXyzD65(RgbToLinear(Rgb)))); }

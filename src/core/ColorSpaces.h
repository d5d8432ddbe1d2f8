#pragma once
// The colour spaces of CSS Color Level 4, from an 8-bit sRGB colour. Pure functions over double.
#include <array>
#include <cstdint>

using TVector3 = std::array<double, 3>;
using TMatrix3 = std::array<TVector3, 3>;

TVector3 Multiply(const TMatrix3& M, const TVector3& V);

// An 8-bit sRGB colour; from a colour value 0x00BBGGRR.
struct TRgb8 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
};
TRgb8 RgbOf(std::uint32_t Color);

// CSS hsl() and hwb(): the hue in degrees [0, 360), absent (`HasHue` false) for a grey; the
// other two as percentages [0, 100].
struct THsl {
    bool HasHue = false;
    double Hue = 0.0;
    double Saturation = 0.0;
    double Lightness = 0.0;
};
struct THwb {
    bool HasHue = false;
    double Hue = 0.0;
    double Whiteness = 0.0;
    double Blackness = 0.0;
};
THsl RgbToHsl(TRgb8 Rgb);
THwb RgbToHwb(TRgb8 Rgb);

// CSS hsl() and hwb() to gamma-encoded sRGB: the hue in degrees (any angle), the other two as
// percentages. A lightness beyond [0, 100] gives components beyond [0, 1].
TVector3 HslToSrgb(double Hue, double Saturation, double Lightness);
TVector3 HwbToSrgb(double Hue, double Whiteness, double Blackness);

// The sRGB transfer function, a gamma-encoded component to linear light, and its inverse. Both
// are odd functions, so components outside [0, 1] (colours beyond sRGB) convert too.
double SrgbToLinear(double Component);
double LinearToSrgb(double Linear);
// Linear-light sRGB to CIE XYZ relative to D65, and back.
TVector3 LinearSrgbToXyzD65(const TVector3& Rgb);
TVector3 XyzD65ToLinearSrgb(const TVector3& Xyz);
// CIE XYZ (D65) to OKLab (L in [0, 1], a and b around 0), and back.
TVector3 XyzD65ToOklab(const TVector3& Xyz);
TVector3 OklabToXyzD65(const TVector3& Oklab);
// The Bradford chromatic adaptation from D65 to D50, and back.
TVector3 XyzD65ToD50(const TVector3& Xyz);
TVector3 XyzD50ToD65(const TVector3& Xyz);
// CIE XYZ relative to D50 to CIE Lab (L in [0, 100]), and back.
TVector3 XyzD50ToLab(const TVector3& Xyz);
TVector3 LabToXyzD50(const TVector3& Lab);

// Lightness, chroma and hue in degrees [0, 360) of a Lab-like space's L, a and b; and back.
TVector3 ToPolar(const TVector3& Lab);
TVector3 FromPolar(const TVector3& Lch);

// Gamma-encoded sRGB, components outside [0, 1] included, from linear light, CIE XYZ (D65) and
// OKLab; and to OKLab.
TVector3 LinearSrgbToSrgb(const TVector3& Linear);
TVector3 XyzD65ToSrgb(const TVector3& Xyz);
TVector3 OklabToSrgb(const TVector3& Oklab);
TVector3 SrgbToOklab(const TVector3& Srgb);

// A gamma-encoded sRGB colour as 8 bits a channel: each component clamped to [0, 1], scaled to
// 255 and rounded, an exact half up.
TRgb8 RoundToRgb8(const TVector3& Srgb);

TVector3 RgbToLinear(TRgb8 Rgb);
TVector3 RgbToOklab(TRgb8 Rgb);
TVector3 RgbToLab(TRgb8 Rgb);

#pragma once
// The colour spaces of CSS Color Level 4, from an 8-bit sRGB colour. Pure functions over double.
#include <array>
#include <cstdint>

using TVector3 = std::array<double, 3>;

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

// The sRGB transfer function: a component in [0, 1] to linear light.
double SrgbToLinear(double Component);
// Its inverse, extended to every real as an odd function, so that a colour outside sRGB keeps
// its components below 0 or above 1.
double LinearToSrgb(double Linear);
// Linear-light sRGB to CIE XYZ relative to D65, and back.
TVector3 LinearSrgbToXyzD65(const TVector3& Rgb);
TVector3 XyzD65ToLinearSrgb(const TVector3& Xyz);
// CIE XYZ (D65) to OKLab: L in [0, 1], a and b around 0.
TVector3 XyzD65ToOklab(const TVector3& Xyz);
// The Bradford chromatic adaptation from D65 to D50, and back.
TVector3 XyzD65ToD50(const TVector3& Xyz);
TVector3 XyzD50ToD65(const TVector3& Xyz);
// CIE XYZ relative to D50 to CIE Lab: L in [0, 100].
TVector3 XyzD50ToLab(const TVector3& Xyz);

// Lightness, chroma and hue in degrees [0, 360) of a Lab-like space's L, a and b.
TVector3 ToPolar(const TVector3& Lab);

TVector3 RgbToLinear(TRgb8 Rgb);
TVector3 RgbToOklab(TRgb8 Rgb);
TVector3 RgbToLab(TRgb8 Rgb);

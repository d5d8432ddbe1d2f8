#pragma once
// A matrix-and-curve RGB profile, the usual kind of display profile: each channel goes through
// its tone curve to linear light, and the colourants' matrix takes the three to CIE XYZ of the
// connection space (D50). From there a stored colour has a value in every CSS space, also where
// sRGB cannot hold it.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/ColorSpaces.h"
#include "core/IccProfile.h"

// The six tags of a matrix-and-curve profile as read from it; empty for a tag it lacks.
struct TMatrixProfileTags {
    std::string_view RedColorant;    // rXYZ
    std::string_view GreenColorant;  // gXYZ
    std::string_view BlueColorant;   // bXYZ
    std::string_view RedCurve;       // rTRC
    std::string_view GreenCurve;     // gTRC
    std::string_view BlueCurve;      // bTRC
};

// A stored colour as the profile says it looks, before sRGB clips it.
struct TUnclippedColor {
    TVector3 XyzD50{};
    TVector3 Lab{};    // CIE Lab (D50), as lab() takes it
    TVector3 Oklab{};  // OKLab, whose polar form oklch() takes
    TVector3 Srgb{};   // gamma-encoded sRGB, each component in [0, 1] when sRGB holds the colour
    // A component lies so far outside [0, 1] that it would round to an 8-bit value beyond 0..255.
    bool OutsideSrgb = false;
};

class TMatrixProfile {
public:
    // Nothing when a tag is missing or not understood.
    static std::optional<TMatrixProfile> Read(const TMatrixProfileTags& Tags);

    // Color is a stored colour value 0x00BBGGRR; the top byte is ignored.
    TUnclippedColor Unclipped(std::uint32_t Color) const;
    // Every probe colour (greys, ramps of each primary and secondary, a cube of the whole
    // range) looks through the profile as it does in sRGB, within a colour difference far below
    // what an eye can see: the profile describes sRGB, and reading through it changes nothing.
    bool DescribesSrgb() const;

private:
    TMatrixProfile() = default;
    TVector3 XyzD50(std::uint32_t Color) const;

    std::array<std::array<double, 256>, 3> m_linear{};  // each channel's 256 values in linear light
    std::array<TVector3, 3> m_colorants{};
};

#include "core/MatrixProfile.h"

#include <cmath>
#include <vector>

namespace {

// Half an 8-bit step of an encoded component: a value further outside [0, 1] rounds to an 8-bit
// value that does not exist.
constexpr double kHalfStep = 0.5 / 255.0;

// A colour difference (CIE 1976, in Lab) well below what the eye tells apart. Profiles of sRGB
// made by different tools, each rounded to 16 fraction bits, differ by less than 0.03; the
// closest other colour spaces (PAL, SMPTE-C) by 6 and more.
constexpr double kSameLook = 0.5;

TVector3 EncodedSrgbOf(const TVector3& xyzD50) {
    TVector3 linear = XyzD65ToLinearSrgb(XyzD50ToD65(xyzD50));
    return TVector3{LinearToSrgb(linear[0]), LinearToSrgb(linear[1]), LinearToSrgb(linear[2])};
}

std::uint32_t ColorOf(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}

std::vector<std::uint32_t> ProbeColors() {
    std::vector<std::uint32_t> probes;
    for (int level = 0; level < 256; ++level) {
        // A grey, then the ramps of the primaries and the secondaries.
        for (int channels = 7; channels >= 1; --channels) {
            probes.push_back(ColorOf(channels & 1 ? level : 0, channels & 2 ? level : 0, channels & 4 ? level : 0));
        }
    }
    for (int r = 0; r < 256; r += 17) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 17) probes.push_back(ColorOf(r, g, b));
        }
    }
    return probes;
}

}  // namespace

std::optional<TMatrixProfile> TMatrixProfile::Read(const TMatrixProfileTags& Tags) {
    TMatrixProfile profile;
    const std::string_view colorants[3] = {Tags.RedColorant, Tags.GreenColorant, Tags.BlueColorant};
    const std::string_view curves[3] = {Tags.RedCurve, Tags.GreenCurve, Tags.BlueCurve};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        std::optional<TVector3> colorant = ReadXyzTag(colorants[channel]);
        std::optional<TToneCurve> curve = ReadToneCurve(curves[channel]);
        if (!colorant || !curve) return std::nullopt;
        profile.m_colorants[channel] = *colorant;
        for (std::size_t value = 0; value < 256; ++value) {
            profile.m_linear[channel][value] = (*curve)(static_cast<double>(value) / 255.0);
        }
    }
    return profile;
}

TVector3 TMatrixProfile::XyzD50(std::uint32_t Color) const {
    TVector3 xyz{};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const double linear = m_linear[channel][Color >> (8 * channel) & 0xFF];
        for (std::size_t i = 0; i < 3; ++i) xyz[i] += linear * m_colorants[channel][i];
    }
    return xyz;
}

TUnclippedColor TMatrixProfile::Unclipped(std::uint32_t Color) const {
    TUnclippedColor color;
    color.XyzD50 = XyzD50(Color);
    color.Lab = XyzD50ToLab(color.XyzD50);
    color.Oklab = XyzD65ToOklab(XyzD50ToD65(color.XyzD50));
    color.Srgb = EncodedSrgbOf(color.XyzD50);
    for (double component : color.Srgb) {
        if (component < -kHalfStep || component > 1.0 + kHalfStep) color.OutsideSrgb = true;
    }
    return color;
}

bool TMatrixProfile::DescribesSrgb() const {
    static const std::vector<std::uint32_t> probes = ProbeColors();
    for (std::uint32_t probe : probes) {
        const TVector3 lab = XyzD50ToLab(XyzD50(probe));
        const TVector3 srgb = RgbToLab(RgbOf(probe));
        if (!(std::hypot(lab[0] - srgb[0], lab[1] - srgb[1], lab[2] - srgb[2]) < kSameLook)) return false;
    }
    return true;
}

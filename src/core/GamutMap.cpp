#include "core/GamutMap.h"

#include <algorithm>
#include <cmath>

namespace {
// The just noticeable difference in OKLab, and the chroma the search stops at.
constexpr double kJnd = 0.02;
constexpr double kEpsilon = 0.0001;

constexpr double kStep = 1.0 / 255.0;

bool InGamut(const TVector3& Srgb) {
    return std::all_of(Srgb.begin(), Srgb.end(), [](double c) { return c >= 0.0 && c <= 1.0; });
}

TVector3 Clip(const TVector3& Srgb) {
    TVector3 clipped{};
    for (std::size_t i = 0; i < 3; ++i) clipped[i] = std::clamp(Srgb[i], 0.0, 1.0);
    return clipped;
}

double DeltaEOK(const TVector3& Oklab1, const TVector3& Oklab2) {
    return std::hypot(Oklab1[0] - Oklab2[0], Oklab1[1] - Oklab2[1], Oklab1[2] - Oklab2[2]);
}

// How far the clipped colour of an OKLCH colour lies from it, and the clipped colour.
double ClippedDistance(const TVector3& Oklch, TVector3& Clipped) {
    const TVector3 oklab = FromPolar(Oklch);
    Clipped = Clip(OklabToSrgb(oklab));
    return DeltaEOK(SrgbToOklab(Clipped), oklab);
}
}  // namespace

bool SrgbHolds(const TVector3& Srgb) {
    return std::all_of(Srgb.begin(), Srgb.end(), [](double c) { return c >= -kStep && c <= 1.0 + kStep; });
}

TVector3 GamutMapToSrgb(const TVector3& Srgb) {
    // CSS checks the lightness first; inside sRGB it lies in [0, 1] and changes nothing, so the
    // common case is answered without a conversion.
    if (InGamut(Srgb)) return Srgb;
    const TVector3 origin = ToPolar(SrgbToOklab(Srgb));
    if (origin[0] >= 1.0) return TVector3{1.0, 1.0, 1.0};
    if (origin[0] <= 0.0) return TVector3{0.0, 0.0, 0.0};

    TVector3 current = origin;
    TVector3 clipped{};
    if (ClippedDistance(current, clipped) < kJnd) return clipped;

    double min = 0.0;
    double max = origin[1];
    bool minInGamut = true;
    while (max - min > kEpsilon) {
        const double chroma = (min + max) / 2.0;
        current[1] = chroma;
        if (minInGamut && InGamut(OklabToSrgb(FromPolar(current)))) {
            min = chroma;
            continue;
        }
        const double distance = ClippedDistance(current, clipped);
        if (distance < kJnd) {
            // Close enough to the boundary: the clipped colour is indistinguishable from it.
            if (kJnd - distance < kEpsilon) return clipped;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clipped;
}

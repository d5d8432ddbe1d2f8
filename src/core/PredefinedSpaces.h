#pragma once
// The predefined colour spaces that CSS color() names, converted to sRGB.
#include "core/ColorSpaces.h"

#include <string_view>

enum class TPredefinedSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    DisplayP3Linear,
    A98Rgb,
    ProPhotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
};

// The space a color() text names (ASCII lower case: "srgb", "display-p3", "xyz" for xyz-d65, ...);
// false, leaving Space alone, for any other name.
bool FindPredefinedSpace(std::string_view Name, TPredefinedSpace& Space);

// The components of color(Space ...), each 1.0 at 100%, as gamma-encoded sRGB: outside [0, 1]
// where sRGB cannot hold the colour.
TVector3 PredefinedToSrgb(TPredefinedSpace Space, const TVector3& Components);

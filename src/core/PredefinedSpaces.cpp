/*
 * Converts the components of a CSS color() value to gamma-encoded sRGB. FindPredefinedSpace maps
 * the name to a space. PredefinedToSrgb then undoes the space's transfer curve, multiplies by its
 * matrix to reach XYZ, adapts D50 to D65 where needed, and encodes the result as sRGB. Linear and
 * XYZ spaces join this path part way, since their components need no curve or no matrix.
 */
#include "core/PredefinedSpaces.h"

#include "core/NamedValues.h"

#include <cmath>

namespace {
// CSS Color 4 sample code: lin_P3_to_XYZ, lin_a98rgb_to_XYZ and lin_2020_to_XYZ (all relative to
// D65), lin_ProPhoto_to_XYZ (relative to D50).
const TMatrix3 kLinearP3ToXyzD65{{
    {0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
    {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
    {0.0, 0.04511338185890264, 1.043944368900976},
}};
// Each row adds up to one coordinate of white, which gives a check on the digits: the middle row
// must come to 1, white's Y.
const TMatrix3 kLinearA98ToXyzD65{{
    {0.5766690429101305, 0.1855582379065463, 0.1882286462349947},
    {0.29734497525053605, 0.6273635662554661, 0.07529145849399788},
    {0.02703136138641234, 0.07068885253582723, 0.9913375368376388},
}};
const TMatrix3 kLinearRec2020ToXyzD65{{
    {0.6369580483012914, 0.14461690358620832, 0.1688809751641721},
    {0.2627002120112671, 0.6779980715188708, 0.05930171646986196},
    {0.0, 0.028072693049087428, 1.060985057710791},
}};
// The last row adds up to 0.8251, the Z of D50 white, where the D65 matrices give about 1.0891.
// Its results cannot be mixed with theirs until they are adapted.
const TMatrix3 kLinearProPhotoToXyzD50{{
    {0.7977666449006423, 0.13518129740053308, 0.0313477341283922},
    {0.2880748288194013, 0.711835234241873, 0.00008993693872564},
    {0.0, 0.0, 0.8251046025104602},
}};

// The lookup is exact, so the caller must lower the name's case first. "xyz" and "xyz-d65" give
// the same space.
constexpr TNamedValue<TPredefinedSpace> kSpaceNames[] = {
    {"srgb", TPredefinedSpace::Srgb},
    {"srgb-linear", TPredefinedSpace::SrgbLinear},
    {"display-p3", TPredefinedSpace::DisplayP3},
    {"display-p3-linear", TPredefinedSpace::DisplayP3Linear},
    {"a98-rgb", TPredefinedSpace::A98Rgb},
    {"prophoto-rgb", TPredefinedSpace::ProPhotoRgb},
    {"rec2020", TPredefinedSpace::Rec2020},
    {"xyz", TPredefinedSpace::XyzD65},
    {"xyz-d50", TPredefinedSpace::XyzD50},
    {"xyz-d65", TPredefinedSpace::XyzD65},
};

// Each transfer function is odd, as CSS extends them, so negative components convert too.
TVector3 ToLinear(const TVector3& Components, double (*Transfer)(double)) {
    TVector3 linear{};
    // pow of a negative base with a fractional exponent is NaN, so the curve gets the magnitude
    // and copysign restores the sign: -0.5 in a98-rgb gives about -0.218.
    for (std::size_t i = 0; i < 3; ++i) linear[i] = std::copysign(Transfer(std::fabs(Components[i])), Components[i]);
    return linear;
}

// a98-rgb: a pure power.
double A98ToLinear(double Magnitude) { return std::pow(Magnitude, 563.0 / 256.0); }

// prophoto-rgb: a power of 1.8 with a short straight segment near black.
double ProPhotoToLinear(double Magnitude) {
    // Both branches give 0.001953125 at 16/512, as 0.03125 / 16 and as 0.03125 to the power 1.8,
    // so the curve has no jump there.
    return Magnitude <= 16.0 / 512.0 ? Magnitude / 16.0 : std::pow(Magnitude, 1.8);
}

// rec2020: the pure 2.4 power of ITU-R BT.1886, as CSS Color 4 takes it.
double Rec2020ToLinear(double Magnitude) { return std::pow(Magnitude, 2.4); }
}  // namespace

bool FindPredefinedSpace(std::string_view Name, TPredefinedSpace& Space) {
    return FindNamedValue(kSpaceNames, Name, Space);
}

TVector3 PredefinedToSrgb(TPredefinedSpace Space, const TVector3& Components) {
    switch (Space) {
        case TPredefinedSpace::Srgb:
            return Components;
        case TPredefinedSpace::SrgbLinear:
            return LinearSrgbToSrgb(Components);
        case TPredefinedSpace::DisplayP3:
            // Display P3 shares sRGB's transfer curve and differs in its primaries, so
            // SrgbToLinear serves here with the P3 matrix.
            return XyzD65ToSrgb(Multiply(kLinearP3ToXyzD65, ToLinear(Components, SrgbToLinear)));
        case TPredefinedSpace::DisplayP3Linear:
            return XyzD65ToSrgb(Multiply(kLinearP3ToXyzD65, Components));
        case TPredefinedSpace::A98Rgb:
            return XyzD65ToSrgb(Multiply(kLinearA98ToXyzD65, ToLinear(Components, A98ToLinear)));
        case TPredefinedSpace::ProPhotoRgb:
            // The order is fixed: the matrix needs linear components, and XyzD65ToSrgb needs XYZ
            // already adapted from D50.
            return XyzD65ToSrgb(XyzD50ToD65(Multiply(kLinearProPhotoToXyzD50, ToLinear(Components, ProPhotoToLinear))));
        case TPredefinedSpace::Rec2020:
            return XyzD65ToSrgb(Multiply(kLinearRec2020ToXyzD65, ToLinear(Components, Rec2020ToLinear)));
        case TPredefinedSpace::XyzD50:
            return XyzD65ToSrgb(XyzD50ToD65(Components));
        case TPredefinedSpace::XyzD65:
            return XyzD65ToSrgb(Components);
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return Components;
}

/*
 * Turns a CSS colour function and its argument text into gamma-encoded sRGB with an alpha.
 * ReadCssFunction has the text parsed, resolves the colour space for color(), and checks with
 * HueIndex and Fits that each value's kind suits its place. Only then does SrgbOf scale the
 * percentages, clamp what CSS clamps and convert through the spaces in between. Results outside
 * [0, 1] are passed on, so the caller has to map them before rounding to bytes.
 */
#include "core/CssColorFunction.h"

#include "core/CssArguments.h"
#include "core/NamedValues.h"
#include "core/PredefinedSpaces.h"

#include <algorithm>

namespace {
using TKind = TCssValue::TKind;

// The names with and without the "a" lead to the same function, so each accepts an alpha or does
// without one.
constexpr TNamedValue<TCssFunction> kFunctionNames[] = {
    {"rgb", TCssFunction::Rgb},     {"rgba", TCssFunction::Rgb},    {"hsl", TCssFunction::Hsl},
    {"hsla", TCssFunction::Hsl},    {"hwb", TCssFunction::Hwb},     {"lab", TCssFunction::Lab},
    {"lch", TCssFunction::Lch},     {"oklab", TCssFunction::Oklab}, {"oklch", TCssFunction::Oklch},
    {"color", TCssFunction::Color},
};

// Which of the three components is a hue: a number of degrees or an angle, never a percentage.
// Every other component is a number or a percentage.
constexpr int kNoHue = -1;
// The result is compared with the component's index. kNoHue matches no index, so the functions
// without a hue refuse angles everywhere.
int HueIndex(TCssFunction Function) {
    switch (Function) {
        case TCssFunction::Hsl:
        case TCssFunction::Hwb:
            return 0;
        case TCssFunction::Lch:
        case TCssFunction::Oklch:
            return 2;
        default:
            return kNoHue;
    }
}

// A plain number and "none" fit any component. The kinds left to refuse are a percentage for a hue
// and an angle for anything else.
bool Fits(const TCssValue& Value, bool Hue) {
    switch (Value.Kind) {
        case TKind::Percentage:
            return !Hue;
        case TKind::Angle:
            return Hue;
        default:
            return true;
    }
}

// A component's value, a percentage scaled so that 100% is Full; none is 0.
double Scaled(const TCssValue& Value, double Full) {
    // Only percentages are scaled; a plain number is taken to be in the component's own unit
    // already. With Full 125, "50%" is 62.5 and "50" stays 50.
    switch (Value.Kind) {
        case TKind::Percentage:
            return Value.Value / 100.0 * Full;
        case TKind::None:
            return 0.0;
        default:
            return Value.Value;
    }
}

// The components as numbers, each percentage scaled by its component's full value (0 for a hue,
// which takes no percentage).
TVector3 Numbers(const TCssArguments& Arguments, const TVector3& Full) {
    return TVector3{Scaled(Arguments.Components[0], Full[0]), Scaled(Arguments.Components[1], Full[1]),
                    Scaled(Arguments.Components[2], Full[2])};
}

// Values beyond these are clamped as the colour is read, as CSS does: rgb() components to
// [0, 255], the lightness of lab(), lch(), oklab() and oklch() to their range, the chroma of
// lch() and oklch() and the saturation of hsl() to zero at least. Anything else beyond sRGB
// stays, to be gamut-mapped.
TVector3 SrgbOf(TCssFunction Function, const TCssArguments& Arguments, TPredefinedSpace Space) {
    switch (Function) {
        case TCssFunction::Rgb: {
            TVector3 rgb = Numbers(Arguments, {255.0, 255.0, 255.0});
            // Clamping happens on the 0 to 255 scale, before the division: 300 becomes 255 and
            // then 1.0, and "50%" is 127.5 and then 0.5.
            for (double& component : rgb) component = std::clamp(component, 0.0, 255.0) / 255.0;
            return rgb;
        }
        case TCssFunction::Hsl: {
            const TVector3 hsl = Numbers(Arguments, {0.0, 100.0, 100.0});
            // With a full value of 100, "50" and "50%" mean the same. Only the saturation is
            // limited, and only from below; the lightness is passed on as written.
            return HslToSrgb(hsl[0], std::max(hsl[1], 0.0), hsl[2]);
        }
        case TCssFunction::Hwb: {
            const TVector3 hwb = Numbers(Arguments, {0.0, 100.0, 100.0});
            return HwbToSrgb(hwb[0], hwb[1], hwb[2]);
        }
        case TCssFunction::Lab: {
            // The a and b axes have a sign, so their percentages run both ways: "-100%" is -125.
            // They are not clamped, only the lightness is.
            TVector3 lab = Numbers(Arguments, {100.0, 125.0, 125.0});
            lab[0] = std::clamp(lab[0], 0.0, 100.0);
            // Lab is relative to D50 and sRGB to D65, so the adaptation has to stand between the
            // two conversions. Leaving it out would tint even the greys.
            return XyzD65ToSrgb(XyzD50ToD65(LabToXyzD50(lab)));
        }
        case TCssFunction::Lch: {
            TVector3 lch = Numbers(Arguments, {100.0, 150.0, 0.0});
            lch[0] = std::clamp(lch[0], 0.0, 100.0);
            // This has to come before FromPolar, where a negative chroma would turn into the
            // opposite hue instead of a grey.
            lch[1] = std::max(lch[1], 0.0);
            return XyzD65ToSrgb(XyzD50ToD65(LabToXyzD50(FromPolar(lch))));
        }
        case TCssFunction::Oklab: {
            // OKLab's lightness runs from 0 to 1, so "70%" and "0.7" are the same, while a plain
            // "70" is clamped to 1. For a and b, "100%" is 0.4.
            TVector3 oklab = Numbers(Arguments, {1.0, 0.4, 0.4});
            oklab[0] = std::clamp(oklab[0], 0.0, 1.0);
            return OklabToSrgb(oklab);
        }
        case TCssFunction::Oklch: {
            TVector3 oklch = Numbers(Arguments, {1.0, 0.4, 0.0});
            oklch[0] = std::clamp(oklch[0], 0.0, 1.0);
            oklch[1] = std::max(oklch[1], 0.0);
            // The polar form is turned into a and b first. No adaptation is needed here, as OKLab
            // is defined relative to D65.
            return OklabToSrgb(FromPolar(oklch));
        }
        case TCssFunction::Color:
            // The components are not clamped, because a value outside [0, 1] can name a colour
            // beyond the space's own gamut.
            return PredefinedToSrgb(Space, Numbers(Arguments, {1.0, 1.0, 1.0}));
    }
    return TVector3{};
}
}  // namespace

bool FindCssFunction(std::string_view Name, TCssFunction& Function) {
    return FindNamedValue(kFunctionNames, Name, Function);
}

std::string_view CssFunctionForm(TCssFunction Function) {
    switch (Function) {
        case TCssFunction::Rgb:
            return "rgb(R G B) or rgb(R, G, B): numbers 0 to 255 or percentages, and an optional alpha";
        case TCssFunction::Hsl:
            return "hsl(H S L) or hsl(H, S, L): a hue, two percentages, and an optional alpha";
        case TCssFunction::Hwb:
            return "hwb(H W B): a hue, two percentages, and an optional alpha";
        case TCssFunction::Lab:
            return "lab(L a b): three numbers or percentages, and an optional alpha";
        case TCssFunction::Lch:
            return "lch(L C H): two numbers or percentages, a hue, and an optional alpha";
        case TCssFunction::Oklab:
            return "oklab(L a b): three numbers or percentages, and an optional alpha";
        case TCssFunction::Oklch:
            return "oklch(L C H): two numbers or percentages, a hue, and an optional alpha";
        case TCssFunction::Color:
            return "color(space R G B): srgb, srgb-linear, display-p3, display-p3-linear, a98-rgb, prophoto-rgb, "
                   "rec2020, xyz, xyz-d50 or xyz-d65, three numbers or percentages, and an optional alpha";
    }
    return {};
}

bool ReadCssFunction(TCssFunction Function, std::string_view Arguments, TCssColor& Color) {
    TCssArguments arguments;
    // Only color() begins with a word, the name of its space, so only then is one asked for.
    if (!ReadCssArguments(Arguments, Function == TCssFunction::Color, arguments)) return false;
    // This starting value matters only as a filler: SrgbOf reads the space for color() alone, and
    // there the lookup has replaced it or the read has failed.
    TPredefinedSpace space = TPredefinedSpace::Srgb;
    if (Function == TCssFunction::Color && !FindPredefinedSpace(arguments.Space, space)) return false;
    const int hue = HueIndex(Function);
    for (int i = 0; i < 3; ++i)
        if (!Fits(arguments.Components[i], i == hue)) return false;
    // The alpha is checked like a component that is no hue, so "50%" is allowed and "50deg" is
    // refused.
    if (arguments.HasAlpha && !Fits(arguments.Alpha, false)) return false;

    // Color is written only from here on, when nothing can fail any more, which keeps it unchanged
    // for refused arguments.
    Color.Srgb = SrgbOf(Function, arguments, space);
    // A missing alpha is opaque, but "none" counts as 0 and so is fully transparent. "50%" gives
    // 0.5, and "3" is clamped to 1.
    Color.Alpha = arguments.HasAlpha ? std::clamp(Scaled(arguments.Alpha, 1.0), 0.0, 1.0) : 1.0;
    return true;
}

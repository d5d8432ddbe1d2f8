#pragma once
// The colour functions of CSS Color 4: rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab(),
// oklch() and color().
#include "core/ColorSpaces.h"

#include <string_view>

enum class TCssFunction { Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Color };

// A colour as a function gives it: gamma-encoded sRGB, outside [0, 1] where sRGB cannot hold it,
// and its alpha in [0, 1].
struct TCssColor {
    TVector3 Srgb{};
    double Alpha = 1.0;
};

// The function a name calls (ASCII lower case); false, leaving Function alone, for any other.
bool FindCssFunction(std::string_view Name, TCssFunction& Function);

// What the function takes, for a message: "rgb(R G B) or rgb(R, G, B): ...".
std::string_view CssFunctionForm(TCssFunction Function);

// The colour of the function's arguments, the ASCII lower-case text between its parentheses;
// false, leaving Color alone, when they do not fit the function.
bool ReadCssFunction(TCssFunction Function, std::string_view Arguments, TCssColor& Color);

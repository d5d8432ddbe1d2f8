#pragma once
// The arguments of a CSS colour function: the text between its parentheses, in either syntax.
#include <string_view>

// One argument: a number, a percentage (Value 50 for "50%"), an angle in degrees ("0.5turn" is
// 180) or the keyword none. A number's magnitude is taken as at most 10^6, beyond any colour's.
struct TCssValue {
    enum class TKind { Number, Percentage, Angle, None };
    TKind Kind = TKind::Number;
    double Value = 0.0;
    // Written with digits alone (and perhaps a sign): no point, no exponent, no unit.
    bool Integer = false;
};

struct TCssArguments {
    std::string_view Space;  // the leading word, when one is asked for (color()'s colour space)
    TCssValue Components[3];
    bool HasAlpha = false;
    TCssValue Alpha;
};

// Reads the arguments of an ASCII lower-case text, spaces around them allowed: a leading word when
// WithSpace, then three values and an optional alpha, either separated by spaces with the alpha
// after a "/" ("1 2 3 / 0.5") or separated by commas, the alpha fourth ("1, 2, 3, 0.5"). False
// for any other text.
bool ReadCssArguments(std::string_view Text, bool WithSpace, TCssArguments& Arguments);

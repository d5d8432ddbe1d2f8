/*
 * Turns a user's text into a colour value, or into a message that quotes the text and names the
 * form it came closest to. ReadColorText trims the text, drops one closing ";" and lower-cases it
 * into a local buffer. Read then picks a reader by the first characters: hex digits, a literal
 * colour value, a name, a function or three numbers. Each reader reports success as a bool and
 * fills the TColorReading, while Read keeps the expected form up to date for Refused. The readers
 * compare against lower-case characters, so they depend on that lower-casing having been done
 * first.
 */
#include "core/ColorText.h"

#include "core/AsciiChars.h"
#include "core/CssArguments.h"
#include "core/CssColorFunction.h"
#include "core/CssNamedColors.h"
#include "core/GamutMap.h"
#include "core/HexColor.h"
#include "core/NamedColor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// What a message says was expected.
constexpr std::string_view kAnyForm =
    "a color name, #RRGGBB, $00BBGGRR, 0xBBGGRR, &H00BBGGRR&, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), "
    "color() or three numbers";
constexpr std::string_view kLengthForm = "at most 256 characters";
static_assert(kColorTextLimit == 256, "the message names the limit");
constexpr std::string_view kHexForm = "# and 3, 4, 6 or 8 hex digits (#RRGGBB)";
constexpr std::string_view kDelphiForm = "$ and up to 8 hex digits, at most $00FFFFFF ($00BBGGRR)";
constexpr std::string_view kCppForm = "0x and up to 8 hex digits, at most 0x00FFFFFF (0xBBGGRR)";
constexpr std::string_view kVbForm = "&H and up to 8 hex digits, at most &H00FFFFFF, and an optional & (&H00BBGGRR&)";
constexpr std::string_view kNumbersForm =
    "three numbers 0 to 255 or three decimals 0 to 1, separated by commas or spaces";

// The result is a view into the same characters, not a copy, so it lives only as long as the text
// it came from. A text of spaces alone becomes empty.
std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && IsAsciiSpace(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && IsAsciiSpace(Text.back())) Text.remove_suffix(1);
    return Text;
}

// A refused text's message: the text quoted (its first characters, control characters shown as
// spaces, since a line break or a NUL would break the message, and "..." when more follows) and the
// form expected.
TColorReading Refused(std::string_view Text, std::string_view Expected, bool More = false) {
    std::string message(1, '\'');
    message.append(Text.substr(0, kColorTextQuoted));
    // This runs before the fixed words are appended, so only the quoted characters can be changed.
    std::replace_if(message.begin() + 1, message.end(), IsControl, ' ');
    if (More || Text.size() > kColorTextQuoted) message.append("...");
    message.append("' is not a color: expected ");
    message.append(Expected);
    TColorReading reading;
    reading.Error = std::move(message);
    return reading;
}

// Hex digits of a value below 2^32; false for any other character, or none or too many.
bool ReadHex(std::string_view Digits, std::size_t MostDigits, std::uint32_t& Value) {
    // Callers pass at most 8 as MostDigits. Eight hex digits just fill 32 bits, so the
    // multiplications below cannot overflow.
    if (Digits.empty() || Digits.size() > MostDigits) return false;
    std::uint32_t value = 0;
    for (char digit : Digits) {
        if (IsAsciiDigit(digit)) value = value * 16 + static_cast<std::uint32_t>(digit - '0');
        else if (digit >= 'a' && digit <= 'f') value = value * 16 + static_cast<std::uint32_t>(digit - 'a' + 10);
        else return false;
    }
    // Value is written only once every digit has been accepted, so a failed read leaves it as it
    // was.
    Value = value;
    return true;
}

// The digits after "#": RGB, RGBA, RRGGBB or RRGGBBAA.
bool ReadCssHex(std::string_view Digits, TColorReading& Reading) {
    const std::size_t count = Digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return false;
    // Three or four digits give one per channel, six or eight give two. "f80" has width 1 and
    // reads 15, 8, 0, which the doubling turns into 255, 136, 0.
    const std::size_t width = count <= 4 ? 1 : 2;
    // The alpha starts at 255, so the forms without alpha digits come out opaque and do not set
    // AlphaDropped.
    std::uint32_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < count / width; ++i) {
        if (!ReadHex(Digits.substr(i * width, width), width, channels[i])) return false;
        // A single digit stands for itself twice: "c" is "cc".
        if (width == 1) channels[i] *= 17;
    }
    Reading.Color = ColorValue(channels[0], channels[1], channels[2]);
    Reading.AlphaDropped = channels[3] != 255;
    return true;
}

// The digits of a Delphi, C++ or VB literal, which write the colour value itself.
bool ReadColorValue(std::string_view Digits, TColorReading& Reading) {
    std::uint32_t value = 0;
    // Eight digits are allowed only for the sake of leading zeros: "00ffffff" passes, "01000000"
    // is refused because its top byte is not zero.
    if (!ReadHex(Digits, 8, value) || value > 0xFFFFFF) return false;
    Reading.Color = value;
    return true;
}

// Tries the picker's list first, then the CSS names, then "transparent". A name found in both
// therefore takes the user's colour from ColorList.
bool ReadName(std::string_view Name, const std::vector<std::string>& ColorList, TColorReading& Reading) {
    const auto listed = std::find(kColorNames.begin(), kColorNames.end(), Name);
    // A name's position in kColorNames is also the index passed for ColorList. When no colour can
    // be had from there, the search goes on with the CSS names instead of failing.
    if (listed != kColorNames.end() &&
        TryNamedColorValue(ColorList, static_cast<std::size_t>(listed - kColorNames.begin()), Reading.Color))
        return true;
    if (FindCssNamedColor(Name, Reading.Color)) return true;
    if (Name != "transparent") return false;
    // Transparent becomes black with its alpha reported as dropped, since the colour value has no
    // place for alpha.
    Reading.Color = 0;
    Reading.AlphaDropped = true;
    return true;
}

// GamutMapped is decided from the colour as the function gave it, before the mapping, because the
// mapped colour would no longer show that it had been outside.
bool ReadFunction(TCssFunction Function, std::string_view Arguments, TColorReading& Reading) {
    TCssColor color;
    if (!ReadCssFunction(Function, Arguments, color)) return false;
    // Colours that the rounding of their text alone puts outside sRGB are not reported as mapped.
    Reading.GamutMapped = !SrgbHolds(color.Srgb);
    const TRgb8 rgb = RoundToRgb8(GamutMapToSrgb(color.Srgb));
    Reading.Color = ColorValue(rgb.R, rgb.G, rgb.B);
    Reading.AlphaDropped = color.Alpha < 1.0;
    return true;
}

// Reads the numbers with the same parser as the CSS functions, so commas and spaces both work, but
// a fourth value is refused.
bool ReadThreeNumbers(std::string_view Text, TColorReading& Reading) {
    TCssArguments numbers;
    if (!ReadCssArguments(Text, false, numbers) || numbers.HasAlpha) return false;
    // One point or exponent turns all three into decimals: "1 0 0" is the byte triple 1, 0, 0,
    // while "1.0 0 0" is 255, 0, 0.
    const bool bytes = std::all_of(std::begin(numbers.Components), std::end(numbers.Components),
                                   [](const TCssValue& number) { return number.Integer; });
    const double largest = bytes ? 255.0 : 1.0;
    std::uint32_t channels[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const TCssValue& number = numbers.Components[i];
        // Percentages, angles and "none" are refused here. The range check also has to come before
        // the cast below, which is undefined for a double that does not fit the integer type.
        if (number.Kind != TCssValue::TKind::Number || number.Value < 0.0 || number.Value > largest) return false;
        // Decimals are rounded to the nearest byte, halves upward: 0.5 gives 127.5 + 0.5 = 128.
        channels[i] = static_cast<std::uint32_t>(bytes ? number.Value : std::floor(number.Value * 255.0 + 0.5));
    }
    Reading.Color = ColorValue(channels[0], channels[1], channels[2]);
    return true;
}

// Reads an ASCII lower-case text without spaces around it; false, with the form it should have
// had, when it is no colour.
bool Read(std::string_view Text, const std::vector<std::string>& ColorList, TColorReading& Reading,
          std::string_view& Form) {
    // Form is set before each attempt, so that a false return at any point leaves the message that
    // suits the text so far.
    Form = kAnyForm;
    if (Text.empty()) return false;
    if (Text.starts_with('#')) {
        Form = kHexForm;
        return ReadCssHex(Text.substr(1), Reading);
    }
    if (Text.starts_with('$')) {
        Form = kDelphiForm;
        return ReadColorValue(Text.substr(1), Reading);
    }
    if (Text.starts_with("0x")) {
        Form = kCppForm;
        return ReadColorValue(Text.substr(2), Reading);
    }
    if (Text.starts_with("&h")) {
        Form = kVbForm;
        // The 3 stands for "&h" and the closing "&": "&h00ff00&" has 9 characters and leaves 6
        // digits. The subtraction cannot wrap, since a text that starts with "&h" and ends with
        // "&" has at least 3 characters; "&h&" leaves no digits and is refused.
        return ReadColorValue(Text.substr(2, Text.ends_with('&') ? Text.size() - 3 : std::string_view::npos), Reading);
    }
    if (IsLowerLetter(Text.front())) {
        const std::size_t open = Text.find('(');
        if (open == std::string_view::npos) return ReadName(Text, ColorList, Reading);
        TCssFunction function{};
        // Trimming the name allows spaces before the parenthesis, as in "rgb (1 2 3)". An unknown
        // function name keeps the general form in the message.
        if (!FindCssFunction(Trimmed(Text.substr(0, open)), function)) return false;
        Form = CssFunctionForm(function);
        // The test for ")" must come first: it guarantees a character after the "(", so the length
        // cannot wrap. In "rgb(1 2 3)" the size is 10 and open is 3, which leaves the 5 characters
        // between the parentheses.
        return Text.ends_with(')') && ReadFunction(function, Text.substr(open + 1, Text.size() - open - 2), Reading);
    }
    // A text that cannot begin a number keeps the general form, not the one for three numbers.
    if (!IsAsciiDigit(Text.front()) && Text.front() != '.' && Text.front() != '+' && Text.front() != '-') return false;
    Form = kNumbersForm;
    return ReadThreeNumbers(Text, Reading);
}
}  // namespace

TColorReading ReadColorText(std::string_view Text, const std::vector<std::string>& ColorList) {
    if (Text.size() > kColorTextLimit) {
        // Only the part within the limit is looked at. The flag passed below adds "..." even when
        // few characters remain after the leading spaces, because the text does go on.
        std::string_view start = Text.substr(0, kColorTextLimit);
        while (!start.empty() && IsAsciiSpace(start.front())) start.remove_prefix(1);
        return Refused(start, kLengthForm, true);
    }
    const std::string_view trimmed = Trimmed(Text);
    std::string_view colour = trimmed;
    // Only one ";" is taken off, along with spaces before it: "red ;" is read as "red", but
    // "red;;" is refused.
    if (colour.ends_with(';')) colour = Trimmed(colour.substr(0, colour.size() - 1));

    // The length check above is what makes this buffer large enough. It has no terminating NUL, so
    // it is passed on with its length.
    char lower[kColorTextLimit];
    std::transform(colour.begin(), colour.end(), lower, ToLowerAscii);
    TColorReading reading;
    std::string_view form;
    if (Read(std::string_view(lower, colour.size()), ColorList, reading, form)) return reading;
    // The message quotes the text in its own case and with its ";", and a new reading is returned,
    // so nothing half-filled gets out.
    return Refused(trimmed, form);
}

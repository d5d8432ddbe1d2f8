/*
 * Splits the text of a colour function's arguments into three typed values, an optional alpha and,
 * on request, a leading word. TScanner holds the unread rest and shortens it as tokens are taken;
 * ReadCssArguments calls it in the order of the syntax and refuses anything left over. Whether a
 * kind of value suits its place is left to the caller.
 */
#include "core/CssArguments.h"

#include "core/AsciiChars.h"
#include "core/NamedValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {
// Bounding the magnitude keeps huge but well-formed input such as "1e300" from driving later
// colour arithmetic to infinity.
constexpr double kLargest = 1e6;

bool IsWordCharacter(char c) { return IsLowerLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_'; }

// Degrees in one of each unit of angle.
constexpr TNamedValue<double> kAngleUnits[] = {
    {"deg", 1.0},
    {"grad", 0.9},
    {"rad", 180.0 / std::numbers::pi},
    {"turn", 360.0},
};

// The text left to read, one token at a time.
class TScanner {
public:
    // The scanner only views the text, so the text must outlive it and any word it returns.
    explicit TScanner(std::string_view text) : m_rest(text) {}

    void SkipSpaces() {
        while (!m_rest.empty() && IsAsciiSpace(m_rest.front())) m_rest.remove_prefix(1);
    }
    bool AtEnd() {
        SkipSpaces();
        return m_rest.empty();
    }
    // Takes the character only when it comes next. Spaces before it are skipped even when the
    // answer is false, which does no harm, as every public method skips them anyway.
    bool Take(char c) {
        SkipSpaces();
        if (m_rest.empty() || m_rest.front() != c) return false;
        m_rest.remove_prefix(1);
        return true;
    }
    bool Peek(char c) {
        SkipSpaces();
        return !m_rest.empty() && m_rest.front() == c;
    }
    // A word: a letter or "-", then letters, digits, "-" and "_".
    std::string_view Word() {
        SkipSpaces();
        if (m_rest.empty() || !(IsLowerLetter(m_rest.front()) || m_rest.front() == '-')) return {};
        std::size_t length = 1;
        while (length < m_rest.size() && IsWordCharacter(m_rest[length])) ++length;
        return Cut(length);
    }
    // A number, a percentage, an angle or "none".
    bool Value(TCssValue& value) {
        SkipSpaces();
        // The character after "none" is checked so that a longer word such as "none2" is not cut
        // in two; it goes on to Number, which refuses it.
        if (m_rest.substr(0, 4) == "none" && (m_rest.size() == 4 || !IsWordCharacter(m_rest[4]))) {
            Cut(4);
            value = TCssValue{TCssValue::TKind::None, 0.0, false};
            return true;
        }
        double number = 0.0;
        bool integer = false;
        if (!Number(number, integer)) return false;
        // No spaces are skipped here, so a "%" or a unit must touch its number: "50%" is a
        // percentage, while in "50 %" the sign is left over and the text is refused.
        if (!m_rest.empty() && m_rest.front() == '%') {
            Cut(1);
            value = TCssValue{TCssValue::TKind::Percentage, number, false};
            return true;
        }
        // Anything but a letter ends the number, even without a space, so "1-2+3" gives 1, -2 and
        // 3.
        if (m_rest.empty() || !IsLowerLetter(m_rest.front())) {
            value = TCssValue{TCssValue::TKind::Number, number, integer};
            return true;
        }
        double degrees = 0.0;
        // The whole word must be a known unit: "0.5turn" gives 0.5 * 360 = 180, and "10px" is
        // refused.
        if (!FindNamedValue(kAngleUnits, Word(), degrees)) return false;
        value = TCssValue{TCssValue::TKind::Angle, number * degrees, false};
        return true;
    }

private:
    std::string_view Cut(std::size_t length) {
        const std::string_view piece = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return piece;
    }
    std::size_t DigitsFrom(std::size_t at) const {
        std::size_t end = at;
        while (end < m_rest.size() && IsAsciiDigit(m_rest[end])) ++end;
        return end - at;
    }
    // A CSS number: an optional sign, digits with an optional fraction (or a fraction alone),
    // and an optional exponent of digits.
    bool Number(double& number, bool& integer) {
        // The number's length is measured first and cut off only when the shape is right, so a
        // refusal consumes nothing.
        std::size_t length = 0;
        const bool sign = !m_rest.empty() && (m_rest[0] == '+' || m_rest[0] == '-');
        if (sign) ++length;
        const std::size_t whole = DigitsFrom(length);
        length += whole;
        std::size_t fraction = 0;
        if (length < m_rest.size() && m_rest[length] == '.') {
            fraction = DigitsFrom(length + 1);
            // A point without digits after it is not part of the number: "1." ends before the
            // point, which is then refused as the next token.
            if (fraction > 0) length += 1 + fraction;
        }
        if (whole == 0 && fraction == 0) return false;
        integer = fraction == 0;
        bool exponentNegative = false;
        if (length < m_rest.size() && m_rest[length] == 'e') {
            std::size_t at = length + 1;
            if (at < m_rest.size() && (m_rest[at] == '+' || m_rest[at] == '-')) exponentNegative = m_rest[at++] == '-';
            const std::size_t digits = DigitsFrom(at);
            // An "e" without digits after it is left in the text, where Value takes it for the
            // start of a unit.
            if (digits > 0) {
                length = at + digits;
                integer = false;
            } else {
                exponentNegative = false;
            }
        }
        const std::string_view text = Cut(length);
        // std::from_chars accepts a leading minus but not a plus, so the plus is removed.
        const std::string_view digits = text.substr(text[0] == '+' ? 1 : 0);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Beyond the range of double, by the sign of the exponent: a text is too short for a
        // number without an exponent to leave that range.
        if (error == std::errc::result_out_of_range) number = exponentNegative ? 0.0 : kLargest;
        else if (error != std::errc{} || end != digits.data() + digits.size()) return false;
        // The magnitude is limited apart from the sign, so "-1e400" becomes -1000000. The sign
        // comes from the text, since the out-of-range replacement above has none.
        number = std::copysign(std::min(std::fabs(number), kLargest), text[0] == '-' ? -1.0 : 1.0);
        return true;
    }

    std::string_view m_rest;
};
}  // namespace

// Fills a local result and copies it out only at the end, so Arguments is untouched on failure.
// Its Space views Text and must not outlive it.
bool ReadCssArguments(std::string_view Text, bool WithSpace, TCssArguments& Arguments) {
    TScanner scan(Text);
    TCssArguments read;
    if (WithSpace && (read.Space = scan.Word()).empty()) return false;
    if (!scan.Value(read.Components[0])) return false;
    // A comma after the first value chooses the comma syntax for all of them.
    const bool commas = scan.Peek(',');
    for (std::size_t i = 1; i < 3; ++i) {
        if (commas && !scan.Take(',')) return false;
        if (!scan.Value(read.Components[i])) return false;
    }
    // The alpha's separator follows the chosen syntax. In "1, 2, 3 / 0.5" no comma is found here,
    // and the "/" left over makes AtEnd fail.
    read.HasAlpha = scan.Take(commas ? ',' : '/');
    if (read.HasAlpha && !scan.Value(read.Alpha)) return false;
    if (!scan.AtEnd()) return false;
    Arguments = read;
    return true;
}

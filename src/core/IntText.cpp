/*
 * Reads 32-bit integers from text and refuses overflow. TryStrToInt skips leading spaces, picks
 * base and sign from the prefix and passes the bare digits to ParseHex or ParseDecimal, which
 * write Value only once all the digits are accepted. StrToInt turns a refusal into an exception.
 */
#include "core/IntText.h"

#include "core/Error.h"

#include <cstddef>

namespace {

int HexDigitValue(char Character) {
    if (Character >= '0' && Character <= '9') return Character - '0';
    if (Character >= 'A' && Character <= 'F') return Character - 'A' + 10;
    if (Character >= 'a' && Character <= 'f') return Character - 'a' + 10;
    return -1;
}

bool ParseHex(std::string_view Digits, std::int32_t& Value) {
    if (Digits.empty()) return false;
    std::uint32_t bits = 0;
    for (char character : Digits) {
        const int digit = HexDigitValue(character);
        // With one of the top four bits in use, another shift would lose it: "$FFFFFFFF" passes
        // and a ninth digit fails, while extra leading zeros do no harm.
        if (digit < 0 || (bits >> 28) != 0) return false;
        bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    Value = static_cast<std::int32_t>(bits);
    return true;
}

bool ParseDecimal(std::string_view Digits, bool Negative, std::int32_t& Value) {
    if (Digits.empty()) return false;
    // Accumulate the magnitude, which may be 2^31 for the most negative value.
    const std::uint32_t limit = Negative ? 0x80000000u : 0x7FFFFFFFu;
    std::uint32_t magnitude = 0;
    for (char character : Digits) {
        if (character < '0' || character > '9') return false;
        const auto digit = static_cast<std::uint32_t>(character - '0');
        // Tested before multiplying, as the product could wrap. With limit 2147483647 and
        // magnitude 214748364, digit 7 allows 214748364 and passes; digit 8 allows 214748363 and
        // is refused.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    // Negating while unsigned keeps 2^31 in range: 0 - 0x80000000 is 0x80000000, which becomes
    // -2147483648.
    Value = Negative ? static_cast<std::int32_t>(0u - magnitude) : static_cast<std::int32_t>(magnitude);
    return true;
}

}  // namespace

bool TryStrToInt(std::string_view Text, std::int32_t& Value) {
    std::size_t position = 0;
    while (position < Text.size() && Text[position] == ' ') ++position;
    const std::string_view rest = Text.substr(position);

    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) return ParseHex(rest.substr(1), Value);
    if (rest.starts_with("0x") || rest.starts_with("0X")) return ParseHex(rest.substr(2), Value);
    // A sign leads only to decimal digits, so "-$1F" fails at the "$".
    if (rest.starts_with('-')) return ParseDecimal(rest.substr(1), true, Value);
    if (rest.starts_with('+')) return ParseDecimal(rest.substr(1), false, Value);
    return ParseDecimal(rest, false, Value);
}

std::int32_t StrToInt(const std::string& Text) {
    std::int32_t value = 0;
    if (!TryStrToInt(Text, value)) throw InvalidIntegerError(Text);
    return value;
}

std::string IntToStr(std::int64_t Value) { return std::to_string(Value); }

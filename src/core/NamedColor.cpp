#include "core/NamedColor.h"

#include "core/Error.h"
#include "core/HexColor.h"
#include "core/IntText.h"

#include <utility>

std::uint32_t NamedColorValue(const std::vector<std::string>& ColorList, int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= ColorList.size()) throw ListIndexError(Index);

    // RRGGBB becomes BBGGRR, which read as hex is the colour value with red in the low byte.
    std::string digits = ColorList[static_cast<std::size_t>(Index)];
    // A short line cannot be rearranged and is reported as it is.
    if (digits.size() < 6) throw InvalidIntegerError("$00" + digits);
    std::swap(digits[0], digits[4]);
    std::swap(digits[1], digits[5]);
    // A longer line would read as a number with its top byte set and its channels shifted: it is
    // refused, and the message quotes the text that was read, rearranged.
    if (digits.size() != 6) throw InvalidIntegerError("$00" + digits);
    return static_cast<std::uint32_t>(StrToInt("$00" + digits));
}

bool TryNamedColorValue(const std::vector<std::string>& ColorList, std::size_t Index, std::uint32_t& Color) {
    return Index < ColorList.size() && TryReadHexColor("#" + ColorList[Index], Color);
}

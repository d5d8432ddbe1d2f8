/*
 * Writes and parses colour text, going through the channel helpers of the header so that red comes
 * first in the text although it is the lowest byte of the value.
 */
#include "core/HexColor.h"

namespace {

int HexDigitValue(char Digit) {
    if (Digit >= '0' && Digit <= '9') return Digit - '0';
    if (Digit >= 'A' && Digit <= 'F') return Digit - 'A' + 10;
    if (Digit >= 'a' && Digit <= 'f') return Digit - 'a' + 10;
    return -1;
}

}  // namespace

std::string HexColorText(std::uint32_t Color, THexCase Case) {
    const char* digits = Case == THexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text = "#";
    for (std::uint32_t channel : {RedOf(Color), GreenOf(Color), BlueOf(Color)}) {
        text += digits[channel >> 4];
        text += digits[channel & 0xF];
    }
    return text;
}

bool TryReadHexColor(std::string_view Text, std::uint32_t& Color) {
    if (Text.size() != 7 || Text[0] != '#') return false;
    // Channels are collected here first, so a bad digit in the last pair still leaves Color
    // untouched. "E6" gives 14 * 16 + 6 = 230.
    std::uint32_t channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigitValue(Text[1 + 2 * i]), low = HexDigitValue(Text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<std::uint32_t>(high * 16 + low);
    }
    Color = ColorValue(channels[0], channels[1], channels[2]);
    return true;
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The integer syntax of the options file: leading spaces, then either an optional sign and
// decimal digits, or one of the prefixes "$", "x", "X", "0x", "0X" and hex digits. Nothing may
// follow the digits. Hex values take 32 bits, so "$FFFFFFFF" is -1.
bool TryStrToInt(std::string_view Text, std::int32_t& Value);

// As TryStrToInt; throws EError "'Text' is not a valid integer value".
std::int32_t StrToInt(const std::string& Text);

std::string IntToStr(std::int64_t Value);

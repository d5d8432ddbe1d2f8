#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Colour values (0x00BBGGRR) as the "#RRGGBB" text of the saved files.

enum class THexCase { Upper, Lower };

// "#E6770D" (or "#e6770d") for the colour value 0x000D77E6; the top byte is ignored.
std::string HexColorText(std::uint32_t Color, THexCase Case);

// Reads exactly "#" and six hex digits of either case. False, leaving Color alone, for any other text.
bool TryReadHexColor(std::string_view Text, std::uint32_t& Color);

// The colour value of the three channels.
constexpr std::uint32_t ColorValue(std::uint32_t Red, std::uint32_t Green, std::uint32_t Blue) {
    return (Red & 0xFF) | ((Green & 0xFF) << 8) | ((Blue & 0xFF) << 16);
}
constexpr std::uint32_t RedOf(std::uint32_t Color) { return Color & 0xFF; }
constexpr std::uint32_t GreenOf(std::uint32_t Color) { return (Color >> 8) & 0xFF; }
constexpr std::uint32_t BlueOf(std::uint32_t Color) { return (Color >> 16) & 0xFF; }

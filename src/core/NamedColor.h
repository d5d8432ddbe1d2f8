#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The list has sixteen names: the file is read no further than its 16th line.
constexpr std::size_t kColorLinesUsed = 16;

// The names of the list, in its order: line i of the file is the colour of name i.
inline constexpr std::array<std::string_view, kColorLinesUsed> kColorNames{
    "aqua", "black", "blue",   "fuchsia", "gray",   "green", "lime",  "maroon",
    "navy", "olive", "purple", "red",     "silver", "teal",  "white", "yellow"};

// The colour value 0x00BBGGRR of line Index of the list. Throws EError for an index the list
// does not have and for a line that is not exactly six hex digits. The list is not changed.
std::uint32_t NamedColorValue(const std::vector<std::string>& ColorList, int Index);

// As NamedColorValue, without a message: false, leaving Color alone, for a line that is missing or
// is not exactly six hex digits.
bool TryNamedColorValue(const std::vector<std::string>& ColorList, std::size_t Index, std::uint32_t& Color);

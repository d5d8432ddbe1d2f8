#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The list has sixteen names: the file is read no further than its 16th line.
constexpr std::size_t kColorLinesUsed = 16;

// The colour value 0x00BBGGRR of line Index of the list. Throws EError for an index the list
// does not have and for a line that is not exactly six hex digits. The list is not changed.
std::uint32_t NamedColorValue(const std::vector<std::string>& ColorList, int Index);

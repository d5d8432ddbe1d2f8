#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of the named-colour file, one RRGGBB colour a line.
std::vector<std::string> ReadColorListText(std::string_view Text);

// The colour value 0x00BBGGRR of line Index of the list. Throws EError for an index the list
// does not have and for a line that is not six hex digits. The list is not changed.
std::uint32_t NamedColorValue(const std::vector<std::string>& ColorList, int Index);

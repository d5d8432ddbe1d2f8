#pragma once
// The named colours of CSS Color 4.
#include <cstdint>
#include <string_view>

// The colour value 0x00BBGGRR of one of the 148 CSS named colours (ASCII lower case, "grey"
// spellings included); false, leaving Color alone, for any other name.
bool FindCssNamedColor(std::string_view Name, std::uint32_t& Color);

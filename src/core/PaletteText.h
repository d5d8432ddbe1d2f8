#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The kinds of file the recent colours can be saved as.
enum class TPaletteType { Gimp, Css, Text };

struct TPaletteFormat {
    TPaletteType Type;
    const char* Description;  // as the Save dialog lists it
    const char* Extension;    // without the dot
};

// The three formats in the order the Save dialog offers them.
const std::vector<TPaletteFormat>& PaletteFormats();

// The format whose extension ends Path (any case), or Fallback when none does.
TPaletteType PaletteTypeOfPath(std::string_view Path, TPaletteType Fallback);

// The file's text for colour values (0x00BBGGRR), in the order given:
// - Gimp: a GIMP palette (read by GIMP, Inkscape and Krita): "GIMP Palette", "Name:", "Columns:",
//   a "#" comment, then one "R G B<tab>#rrggbb" line a colour, lines ending with LF as GIMP
//   writes them;
// - Css: CSS custom properties "--color-1: #e6770d;" ... in a ":root { }" rule, lines ending
//   with CR LF;
// - Text: one "#RRGGBB" a line, lines ending with CR LF.
std::string WritePaletteText(TPaletteType Type, const std::vector<std::uint32_t>& Colors);

#pragma once
// Readers of the saved palettes, each following the rules of the programs that read the format,
// so that a test reads a saved file back as they would. Each returns false for a text that the
// format does not allow.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/HexColor.h"

namespace palette_readers {

inline std::vector<std::string> LinesEndingWith(std::string_view Text, std::string_view End) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < Text.size()) {
        const std::size_t end = Text.find(End, start);
        if (end == std::string_view::npos) return {"(no line end after the last line)"};
        lines.emplace_back(Text.substr(start, end - start));
        start = end + End.size();
    }
    return lines;
}

// A GIMP palette: "GIMP Palette" first, then "Name:", "Columns:" and "#" lines in any place, and
// one "R G B" line a colour (each 0 to 255), whose name after a tab is "#rrggbb".
inline bool ReadGimpPalette(std::string_view Text, std::vector<std::uint32_t>& Colors) {
    const std::vector<std::string> lines = LinesEndingWith(Text, "\n");
    if (lines.empty() || lines[0] != "GIMP Palette") return false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("Name: ", 0) == 0 || line.rfind("Columns: ", 0) == 0 || line.rfind("#", 0) == 0) continue;
        std::istringstream fields(line);
        int red = -1, green = -1, blue = -1;
        if (!(fields >> red >> green >> blue) || red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 ||
            blue > 255) {
            return false;
        }
        const std::uint32_t color = ColorValue(red, green, blue);
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || line.substr(tab + 1) != HexColorText(color, THexCase::Lower)) return false;
        Colors.push_back(color);
    }
    return true;
}

// CSS custom properties: a comment, ":root {", then "  --color-N: #rrggbb;" with N counting up
// from 1, then "}".
inline bool ReadCssPalette(std::string_view Text, std::vector<std::uint32_t>& Colors) {
    const std::vector<std::string> lines = LinesEndingWith(Text, "\r\n");
    if (lines.size() < 3 || lines[0].rfind("/*", 0) != 0 || lines[0].find("*/") == std::string::npos ||
        lines[1] != ":root {" || lines.back() != "}") {
        return false;
    }
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        const std::string name = "  --color-" + std::to_string(i - 1) + ": ";
        const std::string& line = lines[i];
        std::uint32_t color = 0;
        if (line.rfind(name, 0) != 0 || line.back() != ';') return false;
        const std::string value = line.substr(name.size(), line.size() - name.size() - 1);
        if (!TryReadHexColor(value, color) || value != HexColorText(color, THexCase::Lower)) return false;
        Colors.push_back(color);
    }
    return true;
}

// Plain text: one "#RRGGBB" a line, upper-case digits.
inline bool ReadTextPalette(std::string_view Text, std::vector<std::uint32_t>& Colors) {
    for (const std::string& line : LinesEndingWith(Text, "\r\n")) {
        std::uint32_t color = 0;
        if (!TryReadHexColor(line, color) || line != HexColorText(color, THexCase::Upper)) return false;
        Colors.push_back(color);
    }
    return true;
}

}  // namespace palette_readers

/*
 * Builds the text of a saved colour list and picks its format from the file name. WritePaletteText
 * hands the colours to one writer per format, and each writer keeps the given order and sets its
 * own line endings. PaletteTypeOfPath searches the table in PaletteFormats, so a new format needs
 * an entry there as well as a case in the switch.
 */
#include "core/PaletteText.h"

#include "core/HexColor.h"

#include <algorithm>
#include <cstdio>

namespace {

// GIMP's own column layout: each channel right-aligned in three places.
std::string GimpColorLine(std::uint32_t Color) {
    // Three channels of up to three digits, two spaces and the terminating zero take 12 bytes.
    char channels[16];
    std::snprintf(channels, sizeof channels, "%3u %3u %3u", static_cast<unsigned>(RedOf(Color)),
                  static_cast<unsigned>(GreenOf(Color)), static_cast<unsigned>(BlueOf(Color)));
    // The value 0x000D77E6 becomes "230 119  13", a tab and "#e6770d".
    return channels + std::string("\t") + HexColorText(Color, THexCase::Lower) + "\n";
}

std::string GimpText(const std::vector<std::uint32_t>& Colors) {
    std::string text = "GIMP Palette\nName: Tinctora recent colors\nColumns: 8\n#\n# Newest first\n#\n";
    for (std::uint32_t color : Colors) text += GimpColorLine(color);
    return text;
}

std::string CssText(const std::vector<std::uint32_t>& Colors) {
    std::string text = "/* Tinctora recent colors, newest first */\r\n:root {\r\n";
    for (std::size_t i = 0; i < Colors.size(); ++i) {
        text += "  --color-" + std::to_string(i + 1) + ": " + HexColorText(Colors[i], THexCase::Lower) + ";\r\n";
    }
    text += "}\r\n";
    return text;
}

std::string PlainText(const std::vector<std::uint32_t>& Colors) {
    std::string text;
    for (std::uint32_t color : Colors) text += HexColorText(color, THexCase::Upper) + "\r\n";
    return text;
}

bool EndsWithExtension(std::string_view Path, std::string_view Extension) {
    // The length test comes first because the index is unsigned and would wrap for a short path.
    // In "a.gpl" the dot is looked for at 5 - 3 - 1 = 1; "agpl" has none and is refused.
    if (Path.size() <= Extension.size() || Path[Path.size() - Extension.size() - 1] != '.') return false;
    const std::string_view end = Path.substr(Path.size() - Extension.size());
    const auto lower = [](char Letter) { return Letter >= 'A' && Letter <= 'Z' ? char(Letter - 'A' + 'a') : Letter; };
    // Only the path's letters are lowered, so the extensions in the table must be in lower case.
    return std::equal(end.begin(), end.end(), Extension.begin(), [&](char A, char B) { return lower(A) == B; });
}

}  // namespace

const std::vector<TPaletteFormat>& PaletteFormats() {
    static const std::vector<TPaletteFormat> formats = {
        {TPaletteType::Gimp, "GIMP palette (*.gpl)", "gpl"},
        {TPaletteType::Css, "CSS custom properties (*.css)", "css"},
        {TPaletteType::Text, "Plain text, one #RRGGBB a line (*.txt)", "txt"},
    };
    return formats;
}

TPaletteType PaletteTypeOfPath(std::string_view Path, TPaletteType Fallback) {
    for (const TPaletteFormat& format : PaletteFormats()) {
        if (EndsWithExtension(Path, format.Extension)) return format.Type;
    }
    return Fallback;
}

std::string WritePaletteText(TPaletteType Type, const std::vector<std::uint32_t>& Colors) {
    switch (Type) {
        case TPaletteType::Gimp:
            return GimpText(Colors);
        case TPaletteType::Css:
            return CssText(Colors);
        case TPaletteType::Text:
            // Leaves the switch for the return below, which also covers a value outside the
            // enumeration.
            break;
    }
    return PlainText(Colors);
}

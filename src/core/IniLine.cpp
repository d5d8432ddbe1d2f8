/*
 * Sorts a settings line into blank, section or entry by its first character after trimming, and
 * hands back views into the caller's text, which must outlive the result.
 */
#include "core/IniLine.h"

#include <algorithm>

std::string_view TrimmedIniText(std::string_view Text) {
    const std::size_t first = Text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return Text.substr(first, Text.find_last_not_of(" \t") - first + 1);
}

bool SameIniName(std::string_view Left, std::string_view Right) {
    const auto lower = [](char Letter) { return Letter >= 'A' && Letter <= 'Z' ? char(Letter - 'A' + 'a') : Letter; };
    return Left.size() == Right.size() &&
           std::equal(Left.begin(), Left.end(), Right.begin(), [&](char A, char B) { return lower(A) == lower(B); });
}

std::optional<std::string> ReadIniLine(std::string_view Line, TIniLine& Read) {
    // Clears what an earlier line left, so blank lines and comments come back as Blank.
    Read = TIniLine{};
    for (char letter : Line) {
        // As a signed char, a byte from 0x80 up would be negative and count as a control
        // character.
        const auto code = static_cast<unsigned char>(letter);
        if ((code < 0x20 && letter != '\t') || code == 0x7F) return "holds a control character";
    }
    const std::string_view text = TrimmedIniText(Line);
    if (text.empty() || text[0] == ';' || text[0] == '#') return std::nullopt;
    if (text[0] == '[') {
        // A lone "[" fails here too, so size() - 2 below cannot wrap.
        if (text.back() != ']') return "has a section name without its closing \"]\"";
        Read.Kind = TIniLine::TKind::Section;
        Read.Section = TrimmedIniText(text.substr(1, text.size() - 2));
        return std::nullopt;
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return "is not a [section], a comment or Name=Value";
    Read.Kind = TIniLine::TKind::Entry;
    Read.Name = TrimmedIniText(text.substr(0, equals));
    // Only the first "=" splits the line: "A=B=C" gives the name A and the value "B=C".
    Read.Value = TrimmedIniText(text.substr(equals + 1));
    return std::nullopt;
}

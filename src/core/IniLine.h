#pragma once
// One line of the program's small settings files beside tcr.ini (tcr-recent.ini,
// tcr-reading.ini): "[Section]", "Name=Value", a comment after ";" or "#", or nothing. Names are
// compared without regard to the case of ASCII letters, as Windows' own ini functions do.
#include <optional>
#include <string>
#include <string_view>

struct TIniLine {
    enum class TKind { Blank, Section, Entry };
    TKind Kind = TKind::Blank;
    std::string_view Section;  // for a section line, its name
    std::string_view Name;     // for an entry, its name and value, trimmed
    std::string_view Value;
};

// What is wrong with the line (a sentence to follow "line N "), or nothing with `Read` filled in.
// The views in `Read` point into `Line`.
std::optional<std::string> ReadIniLine(std::string_view Line, TIniLine& Read);

bool SameIniName(std::string_view Left, std::string_view Right);

std::string_view TrimmedIniText(std::string_view Text);

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Everything the program remembers between runs.
struct TOptions {
    std::uint8_t AutoCopy = 0;       // 0 off, anything else on
    std::int32_t Zoom = 0;           // magnifier factor, 1 to 20 once read
    std::int32_t CopyMode = 0;       // 0 custom template, anything else the last copied format
    std::uint16_t StartStopKey = 0;  // shortcut words
    std::uint16_t CopyKey = 0;
    std::string LastFormat;    // format name of the code copied last, such as "HTML"
    std::string CustomFormat;  // the user's automatic-copy template

    bool operator==(const TOptions&) const = default;
};

// The program's one options record.
extern TOptions Options;

// The values the program starts with when it has no readable options file.
TOptions DefaultOptions();

// The options file is read no further than its 7th line: later lines are never used.
constexpr std::size_t kOptionsLinesUsed = 7;

// Reads the seven positional lines of the options file into Target, one field after the other.
// A missing line or a bad integer throws EError; the fields taken before it keep their new values.
// CustomFormat is taken only when the file has a 7th line. Zoom is stored as read (see ClampZoom).
void ReadOptionsLines(const std::vector<std::string>& Lines, TOptions& Target);

// The options file's text: each line followed by CR LF, the 7th only when CustomFormat is not empty.
std::string WriteOptionsText(const TOptions& Source);

// The magnifier divides by the zoom, so a value from the file is brought into 1 to 20.
std::int32_t ClampZoom(std::int32_t Zoom);

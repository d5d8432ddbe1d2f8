#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SampleSquare.h"

// What the program keeps in "tcr-recent.ini" beside "tcr.ini", which stays as it is for the tools
// and older copies that read it: the sample size and the recent colours, newest first. Colours
// are colour values 0x00BBGGRR, as GetColorCode takes them.
struct TRecentSettings {
    TSampleSize SampleSize = TSampleSize::Pixel;
    std::vector<std::uint32_t> Colors;

    bool operator==(const TRecentSettings&) const = default;
};

// The list keeps the sixteen newest colours.
constexpr std::size_t kRecentColorsKept = 16;
// The program's own file is a few hundred bytes; the file is read no further than this, and a
// longer one is not the program's.
constexpr std::size_t kRecentFileBytesUsed = 4096;

// The result of reading the file: the settings, or, when Error is not empty, the defaults and the
// message that says where the file is damaged.
struct TRecentRead {
    TRecentSettings Settings;
    std::string Error;
};

// Reads the file's text, an INI file of this form (each line ends with CR LF, CR or LF):
//
//   ; a comment (also from "#")
//   [Recent]
//   SampleSize=3
//   Color1=#E6770D
//   Color2=#1F6FEB
//
// Names, "[Recent]" and hex digits are read without regard to case, spaces and tabs around names
// and values are ignored. SampleSize is 1, 3 or 5; ColorN (N 1 to 16, newest first) is "#RRGGBB";
// the colours are taken in the order of N, gaps closed and a repeated colour kept once. Names
// the program does not know, ColorN beyond 16 and other sections are passed over, so a later
// version's file still reads. A file longer than kRecentFileBytesUsed, a control character, a
// line that is not a section, comment or Name=Value, a bad value or a name given twice in
// [Recent] make the whole file count as damaged: the defaults, with a message naming FileName
// and the line.
TRecentRead ReadRecentText(std::string_view Text, const std::string& FileName);

// The file's text in the form above, lines ending with CR LF, no more than kRecentColorsKept
// colours.
std::string WriteRecentText(const TRecentSettings& Settings);

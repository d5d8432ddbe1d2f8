#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// How the codes read a colour picked from the screen: the value stored in the pixel, or the sRGB
// colour that value shows on the monitor, read through the monitor's colour profile.
enum class TReadingMode { Stored, SrgbThroughProfile };

// The program's own file is a few lines; a longer one is not the program's.
constexpr std::size_t kReadingFileBytesUsed = 1024;

// The result of reading the file: the reading, or, when Error is not empty, the stored reading
// and the message that says where the file is damaged.
struct TReadingRead {
    TReadingMode Reading = TReadingMode::Stored;
    std::string Error;
};

// Reads "tcr-reading.ini", an INI file of this form (each line ends with CR LF, CR or LF):
//
//   ; a comment (also from "#")
//   [Reading]
//   Colors=sRGB
//
// Colors is "Stored" or "sRGB", read without regard to case, as are the names; spaces and tabs
// around names and values are ignored. Names the program does not know and other sections are
// passed over. A file longer than kReadingFileBytesUsed, a control character, a line that is not
// a section, comment or Name=Value, another value or Colors given twice make the whole file count
// as damaged: the stored reading, with a message naming FileName and the line.
TReadingRead ReadReadingText(std::string_view Text, const std::string& FileName);

// The file's text in the form above, lines ending with CR LF.
std::string WriteReadingText(TReadingMode Reading);

// The named-colour file: any bytes give a list of at most sixteen lines, and each line either
// gives the colour its six hex digits say or is refused with the program's message.
#include "FileTexts.h"
#include "FuzzCheck.h"
#include "core/Error.h"
#include "core/NamedColor.h"
#include "core/TextLines.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Gives 0 to 15, or -1 for any other character, NUL included. Capitals are folded first: 'B' is
// looked up as 'b' and found at 11.
int HexDigit(char Character) {
    const std::string_view digits = "0123456789abcdef";
    const char lower = (Character >= 'A' && Character <= 'F') ? static_cast<char>(Character - 'A' + 'a') : Character;
    const std::size_t at = digits.find(lower);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// RRGGBB as 0x00BBGGRR, worked out byte by byte; false for anything but six hex digits.
bool ColourOfLine(const std::string& Line, std::uint32_t& Colour) {
    // Checked first, so that the indexes below, 0 to 5, stay inside the line.
    if (Line.size() != 6) return false;
    std::uint32_t channels[3];
    for (int channel = 0; channel < 3; ++channel) {
        const int high = HexDigit(Line[2 * channel]), low = HexDigit(Line[2 * channel + 1]);
        if (high < 0 || low < 0) return false;
        channels[channel] = static_cast<std::uint32_t>(high * 16 + low);
    }
    // "FF8000" gives the channels 255, 128 and 0, and so 0x000080FF.
    Colour = channels[0] | channels[1] << 8 | channels[2] << 16;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    const std::vector<std::string> list = ReadColorListText(text);
    std::vector<std::string> allLines = SplitLines(text);
    // Only ever shortened: resizing a shorter list would add empty lines that the file does not
    // have.
    if (allLines.size() > kColorLinesUsed) allLines.resize(kColorLinesUsed);
    FuzzCheck(list == allLines, "the list is the file's first sixteen lines");

    const std::vector<std::string> before = list;
    // Runs from one before the list to one past the longest list, so both ends are tried even when
    // the list is full.
    for (int index = -1; index <= static_cast<int>(kColorLinesUsed); ++index) {
        const bool exists = index >= 0 && index < static_cast<int>(list.size());
        std::uint32_t expected = 0;
        // `exists` comes first and guards the index; for a missing line `expected` stays 0 and
        // `usable` false.
        const bool usable = exists && ColourOfLine(list[static_cast<std::size_t>(index)], expected);
        try {
            const std::uint32_t colour = NamedColorValue(list, index);
            // Reached only when NamedColorValue returned. A failed check aborts instead of
            // throwing, so the handler below never takes it for a refusal.
            FuzzCheck(usable, "only a line of six hex digits gives a colour");
            FuzzCheck(colour == expected, "the colour is the line's RRGGBB with red in the low byte");
        } catch (const EError& error) {
            FuzzCheck(!usable, "a line of six hex digits is never refused");
            const std::string message = error.what();
            if (exists)
                FuzzCheck(message.ends_with("' is not a valid integer value"), "a bad line gets the integer message");
            else FuzzCheck(message == "List index out of bounds (" + std::to_string(index) + ")", "a missing line");
        }
    }
    FuzzCheck(list == before, "choosing colours never changes the list");
    return 0;
}

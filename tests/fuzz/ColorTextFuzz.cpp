// A colour read from any text: a colour value with no top byte, or a message that quotes at most
// the first 60 characters of the text. Letter case, spaces around the text and a closing ";" change
// nothing, and the HTML code of a colour read reads back to that colour.
#include "FuzzCheck.h"
#include "core/ColorText.h"
#include "core/HexColor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool IsControl(char c) { return (c >= 0 && c < ' ') || c == '\x7F'; }

// The text with the case of its ASCII letters swapped.
std::string CaseSwapped(std::string_view text) {
    std::string swapped(text);
    for (char& c : swapped) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return swapped;
}

bool SameColour(const TColorReading& a, const TColorReading& b) {
    return a.Error.empty() == b.Error.empty() && a.Color == b.Color && a.AlphaDropped == b.AlphaDropped &&
           a.GamutMapped == b.GamutMapped;
}

void CheckMessage(std::string_view text, const std::string& message) {
    FuzzCheck(!message.empty(), "a text that is no colour gets a message");
    FuzzCheck(std::none_of(message.begin(), message.end(), IsControl), "the message has no control characters");
    constexpr std::string_view kMiddle = "' is not a color: expected ";
    const std::size_t middle = message.rfind(kMiddle);
    FuzzCheck(message.starts_with('\'') && middle != std::string::npos, "the message quotes the text");
    std::string quoted = message.substr(1, middle - 1);
    if (quoted.ends_with("...")) quoted.resize(quoted.size() - 3);
    FuzzCheck(quoted.size() <= kColorTextQuoted, "at most 60 characters are quoted");
    // Control characters are quoted as spaces.
    std::string shown(text);
    std::replace_if(shown.begin(), shown.end(), IsControl, ' ');
    FuzzCheck(shown.find(quoted) != std::string::npos, "the quote is a piece of the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    const TColorReading reading = ReadColorText(text);
    if (!reading.Error.empty()) {
        CheckMessage(text, reading.Error);
    } else {
        FuzzCheck(reading.Color <= 0xFFFFFF, "a colour value has no top byte");
        FuzzCheck(Size <= kColorTextLimit, "a text longer than the limit is refused");
        const TColorReading html = ReadColorText(HexColorText(reading.Color, THexCase::Upper));
        FuzzCheck(html.Error.empty() && html.Color == reading.Color && !html.AlphaDropped && !html.GamutMapped,
                  "the colour's HTML code reads back to it");
    }

    FuzzCheck(SameColour(ReadColorText(CaseSwapped(text)), reading), "letter case changes nothing");
    // Only one closing ";" is left aside; the dressed text is four characters longer and must stay
    // within the limit.
    const std::size_t last = text.find_last_not_of(" \t\n\r\f\v");
    if (Size + 4 <= kColorTextLimit && (last == std::string_view::npos || text[last] != ';')) {
        const std::string dressed = " " + std::string(text) + "\t;\n";
        FuzzCheck(SameColour(ReadColorText(dressed), reading), "spaces around the text and a closing ; change nothing");
    }
    return 0;
}

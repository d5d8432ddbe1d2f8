/*
 * Reads and writes the small INI text that holds the reading mode. ReadReadingText cuts the text
 * into lines and hands each to one TReadingReader, which remembers the current section and the
 * mode found so far. The mode reaches the result only after the last line has passed, so a damaged
 * file never yields a partly read setting.
 */
#include "core/ColorReading.h"

#include "core/IniLine.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kSection = "Reading";
constexpr std::string_view kColorsName = "Colors";
constexpr std::string_view kStoredValue = "Stored";
constexpr std::string_view kSrgbValue = "sRGB";

// Reads the lines one by one; the first damage found ends the reading.
class TReadingReader {
public:
    // What is wrong with a line, or nothing.
    std::optional<std::string> ReadLine(std::string_view Line) {
        TIniLine line;
        // Checked before the section is considered, so a malformed line in a foreign section also
        // damages the file.
        if (std::optional<std::string> problem = ReadIniLine(Line, line)) return problem;
        if (line.Kind == TIniLine::TKind::Section) m_inSection = SameIniName(line.Section, kSection);
        if (line.Kind != TIniLine::TKind::Entry || !m_inSection || !SameIniName(line.Name, kColorsName))
            return std::nullopt;
        // Tested before the value, so even a repeated identical Colors is refused, also under a
        // second [Reading] header.
        if (m_reading) return "gives Colors a second time";
        if (SameIniName(line.Value, kStoredValue)) m_reading = TReadingMode::Stored;
        else if (SameIniName(line.Value, kSrgbValue)) m_reading = TReadingMode::SrgbThroughProfile;
        else return "has a Colors other than Stored or sRGB";
        return std::nullopt;
    }

    TReadingMode Reading() const { return m_reading.value_or(TReadingMode::Stored); }

private:
    bool m_inSection = false;
    // Empty until Colors is met, which tells an absent entry from an explicit Stored.
    std::optional<TReadingMode> m_reading;
};

}  // namespace

TReadingRead ReadReadingText(std::string_view Text, const std::string& FileName) {
    TReadingRead result;
    // Reading still holds its default, Stored, whenever this runs.
    const auto damaged = [&](const std::string& where, const std::string& problem) {
        result.Error = FileName + where + " " + problem + ": colors are read as stored on the screen";
        return result;
    };
    if (Text.size() > kReadingFileBytesUsed) {
        return damaged("", "is longer than " + std::to_string(kReadingFileBytesUsed) + " bytes");
    }
    TReadingReader reader;
    std::size_t lineNumber = 0, start = 0;
    while (start < Text.size()) {
        std::size_t end = Text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = Text.size();
        ++lineNumber;
        if (const auto problem = reader.ReadLine(Text.substr(start, end - start))) {
            return damaged(", line " + std::to_string(lineNumber) + ",", *problem);
        }
        start = end + 1;
        // CR LF is one line end: in "a\r\nb" end is 1 and start moves to 3. Without this step an
        // empty line would be counted between them and the reported line numbers would be wrong.
        if (end + 1 < Text.size() && Text[end] == '\r' && Text[end + 1] == '\n') ++start;
    }
    result.Reading = reader.Reading();
    return result;
}

std::string WriteReadingText(TReadingMode Reading) {
    std::string text = "; How Tinctora reads colors from the screen. tcr.ini holds the other settings.\r\n";
    // Spelled out here, so it must change together with kSection.
    text += "[Reading]\r\n";
    text += std::string(kColorsName) + "=" +
            std::string(Reading == TReadingMode::SrgbThroughProfile ? kSrgbValue : kStoredValue) + "\r\n";
    return text;
}

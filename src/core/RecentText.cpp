/*
 * Reads and writes the text that keeps the recent colours and the sample size. ReadRecentText
 * gives a fresh TRecentReader the whole text: Read cuts it into lines, ReadLine stores what the
 * [Recent] entries give, and Settings builds the result once Read has found no damage. Damage
 * discards what was read before it, so the caller gets either the full settings or the defaults
 * with a message. WriteRecentText must keep to the names and limits that the reader accepts.
 */
#include "core/RecentText.h"

#include "core/HexColor.h"
#include "core/IniLine.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::string_view kSection = "Recent";
constexpr std::string_view kSampleSizeName = "SampleSize";
constexpr std::string_view kColorPrefix = "Color";

// A damaged file: what is wrong and on which line (0 when it concerns the whole file).
struct TDamage {
    std::size_t Line;
    std::string Problem;
};

// The N of "ColorN" for N from 1 to kRecentColorsKept written without leading zeros, else 0.
std::size_t ColorNumber(std::string_view Name) {
    if (Name.size() <= kColorPrefix.size() || !SameIniName(Name.substr(0, kColorPrefix.size()), kColorPrefix)) return 0;
    const std::string_view digits = Name.substr(kColorPrefix.size());
    // Two digits are enough for 16 and keep the sum small. digits[0] exists because the test above
    // refuses a bare "Color".
    if (digits.size() > 2 || digits[0] == '0') return 0;
    std::size_t number = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9') return 0;
        number = number * 10 + static_cast<std::size_t>(digit - '0');
    }
    // "Color17" gives 0 like an unknown name, so ReadLine passes it over and does not call it
    // damage.
    return number <= kRecentColorsKept ? number : 0;
}

std::optional<TSampleSize> SampleSizeFromText(std::string_view Text) {
    // The whole text must match, so "03" or "+3" counts as a bad value.
    if (Text == "1") return TSampleSize::Pixel;
    if (Text == "3") return TSampleSize::Average3;
    if (Text == "5") return TSampleSize::Average5;
    return std::nullopt;
}

// Reads the settings from the lines of [Recent]; the first damage found ends the reading.
class TRecentReader {
public:
    std::optional<TDamage> Read(std::string_view Text) {
        if (Text.size() > kRecentFileBytesUsed) {
            return TDamage{0, "is longer than " + std::to_string(kRecentFileBytesUsed) + " bytes"};
        }
        std::size_t lineNumber = 0, start = 0;
        while (start < Text.size()) {
            // The line ending has to be cut off here, as ReadIniLine refuses CR and LF as control
            // characters.
            std::size_t end = Text.find_first_of("\r\n", start);
            if (end == std::string_view::npos) end = Text.size();
            ++lineNumber;
            if (auto damage = ReadLine(Text.substr(start, end - start))) return TDamage{lineNumber, *damage};
            start = end + 1;
            // CR LF is one line ending: after "a" CR LF "b", end is 1 and start goes from 2 to 3.
            // Otherwise the LF would count as a blank line and the line numbers in messages would
            // run ahead.
            if (end + 1 < Text.size() && Text[end] == '\r' && Text[end + 1] == '\n') ++start;
        }
        return std::nullopt;
    }

    TRecentSettings Settings() const {
        TRecentSettings settings;
        settings.SampleSize = m_sampleSize.value_or(TSampleSize::Pixel);
        for (const std::optional<std::uint32_t>& color : m_colors) {
            // With Color1 and Color3 alike and no Color2, the list gets one entry; the lowest
            // number decides its place.
            if (color && std::find(settings.Colors.begin(), settings.Colors.end(), *color) == settings.Colors.end()) {
                settings.Colors.push_back(*color);
            }
        }
        return settings;
    }

private:
    std::optional<std::string> ReadLine(std::string_view Line) {
        TIniLine line;
        // Comes before the section test, so a malformed line in another section also damages the
        // file.
        if (std::optional<std::string> problem = ReadIniLine(Line, line)) return problem;
        // Holds until the next section line. A second [Recent] adds to the same values, so a name
        // repeated there still counts as given twice.
        if (line.Kind == TIniLine::TKind::Section) m_inSection = SameIniName(line.Section, kSection);
        if (line.Kind != TIniLine::TKind::Entry || !m_inSection) return std::nullopt;
        const std::string_view name = line.Name, value = line.Value;
        if (SameIniName(name, kSampleSizeName)) {
            // Must come before the assignment, which would overwrite the only sign of an earlier
            // value.
            if (m_sampleSize) return "gives SampleSize a second time";
            m_sampleSize = SampleSizeFromText(value);
            if (!m_sampleSize) return "has a SampleSize other than 1, 3 or 5";
        } else if (const std::size_t number = ColorNumber(name)) {
            const std::string colorName = std::string(kColorPrefix) + std::to_string(number);
            // ColorNumber returned 1 to 16 here, so the index stays within 0 to 15.
            std::optional<std::uint32_t>& slot = m_colors[number - 1];
            if (slot) return "gives " + colorName + " a second time";
            std::uint32_t color = 0;
            if (!TryReadHexColor(value, color)) return "has a " + colorName + " that is not a color written as #RRGGBB";
            slot = color;
        }
        return std::nullopt;
    }

    bool m_inSection = false;
    std::optional<TSampleSize> m_sampleSize;
    std::array<std::optional<std::uint32_t>, kRecentColorsKept> m_colors;
};

}  // namespace

TRecentRead ReadRecentText(std::string_view Text, const std::string& FileName) {
    TRecentReader reader;
    TRecentRead result;
    if (const std::optional<TDamage> damage = reader.Read(Text)) {
        const std::string where = damage->Line == 0 ? "" : ", line " + std::to_string(damage->Line) + ",";
        result.Error = FileName + where + " " + damage->Problem +
                       ": the recent colors and the sample size start from their defaults";
        return result;
    }
    result.Settings = reader.Settings();
    return result;
}

std::string WriteRecentText(const TRecentSettings& Settings) {
    std::string text =
        "; Tinctora's recent colors, newest first, and sample size. tcr.ini holds the other settings.\r\n";
    // The section and SampleSize names are spelled out here, so a change to kSection or
    // kSampleSizeName must be made here too.
    text += "[Recent]\r\n";
    text += "SampleSize=" + std::to_string(SampleSide(Settings.SampleSize)) + "\r\n";
    // The reader ignores higher numbers, so colours past the limit would be lost on the next read
    // anyway.
    const std::size_t count = std::min(Settings.Colors.size(), kRecentColorsKept);
    for (std::size_t i = 0; i < count; ++i) {
        text += std::string(kColorPrefix) + std::to_string(i + 1) + "=" +
                HexColorText(Settings.Colors[i], THexCase::Upper) + "\r\n";
    }
    return text;
}

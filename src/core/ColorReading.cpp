#include "core/ColorReading.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kSection = "Reading";
constexpr std::string_view kColorsName = "Colors";
constexpr std::string_view kStoredValue = "Stored";
constexpr std::string_view kSrgbValue = "sRGB";

std::string_view Trimmed(std::string_view Text) {
    const std::size_t first = Text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return Text.substr(first, Text.find_last_not_of(" \t") - first + 1);
}

bool SameName(std::string_view Left, std::string_view Right) {
    const auto lower = [](char Letter) { return Letter >= 'A' && Letter <= 'Z' ? char(Letter - 'A' + 'a') : Letter; };
    return Left.size() == Right.size() &&
           std::equal(Left.begin(), Left.end(), Right.begin(), [&](char A, char B) { return lower(A) == lower(B); });
}

// Reads the lines one by one; the first damage found ends the reading.
class TReadingReader {
public:
    // What is wrong with a line, or nothing.
    std::optional<std::string> ReadLine(std::string_view Line) {
        for (char letter : Line) {
            const auto code = static_cast<unsigned char>(letter);
            if ((code < 0x20 && letter != '\t') || code == 0x7F) return "holds a control character";
        }
        const std::string_view text = Trimmed(Line);
        if (text.empty() || text[0] == ';' || text[0] == '#') return std::nullopt;
        if (text[0] == '[') {
            if (text.back() != ']') return "has a section name without its closing \"]\"";
            m_inSection = SameName(Trimmed(text.substr(1, text.size() - 2)), kSection);
            return std::nullopt;
        }
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) return "is not a [section], a comment or Name=Value";
        if (!m_inSection || !SameName(Trimmed(text.substr(0, equals)), kColorsName)) return std::nullopt;
        if (m_reading) return "gives Colors a second time";
        const std::string_view value = Trimmed(text.substr(equals + 1));
        if (SameName(value, kStoredValue)) m_reading = TReadingMode::Stored;
        else if (SameName(value, kSrgbValue)) m_reading = TReadingMode::SrgbThroughProfile;
        else return "has a Colors other than Stored or sRGB";
        return std::nullopt;
    }

    TReadingMode Reading() const { return m_reading.value_or(TReadingMode::Stored); }

private:
    bool m_inSection = false;
    std::optional<TReadingMode> m_reading;
};

}  // namespace

TReadingRead ReadReadingText(std::string_view Text, const std::string& FileName) {
    TReadingRead result;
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
        if (end + 1 < Text.size() && Text[end] == '\r' && Text[end + 1] == '\n') ++start;
    }
    result.Reading = reader.Reading();
    return result;
}

std::string WriteReadingText(TReadingMode Reading) {
    std::string text = "; How Tinctora reads colors from the screen. tcr.ini holds the other settings.\r\n";
    text += "[Reading]\r\n";
    text += std::string(kColorsName) + "=" +
            std::string(Reading == TReadingMode::SrgbThroughProfile ? kSrgbValue : kStoredValue) + "\r\n";
    return text;
}

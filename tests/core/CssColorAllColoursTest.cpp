// Runs every modern notation over all 16,777,216 colours: each text has its shape, its numbers
// lie in their ranges, and none is "-0", "nan" or "inf".
#include "core/CssColorText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::uint32_t kColourCount = 0x1000000;

// Reads a text of the form its format has, one piece at a time; the first fault is kept.
class TReader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit TReader(std::string_view text) : m_rest(text) {}

    // Consumes the expected piece. A text that is too short gives a shorter substr and so a
    // mismatch, not an exception.
    void Literal(std::string_view expected) {
        if (m_rest.substr(0, expected.size()) != expected) return Fail("expected \"" + std::string(expected) + "\"");
        m_rest.remove_prefix(expected.size());
    }
    // A number with exactly `decimals` decimals in [low, high].
    double Number(int decimals, double low, double high) {
        // Nothing is consumed until the number is complete, so a fault quotes the text from the
        // number's start.
        std::size_t length = 0;
        bool negative = !m_rest.empty() && m_rest[0] == '-';
        if (negative) ++length;
        // The number as a whole count of its last decimal place.
        std::int64_t units = 0;
        // With two decimals, "12.34" is gathered as 1234 and divided by 100 at the end. A lone "-"
        // leaves length at digitsStart and is a fault.
        std::size_t digitsStart = length;
        while (length < m_rest.size() && IsDigit(m_rest[length])) units = units * 10 + (m_rest[length++] - '0');
        if (length == digitsStart) return Fail("expected a number"), 0.0;
        if (decimals > 0) {
            if (length >= m_rest.size() || m_rest[length] != '.') return Fail("expected a decimal point"), 0.0;
            std::size_t fraction = ++length;
            while (length < m_rest.size() && IsDigit(m_rest[length])) units = units * 10 + (m_rest[length++] - '0');
            // All digits are counted before comparing, so "0.123" fails for two decimals instead
            // of leaving a stray "3".
            if (length - fraction != static_cast<std::size_t>(decimals)) return Fail("wrong number of decimals"), 0.0;
        }
        std::string_view number = m_rest.substr(0, length);
        // The range check cannot catch this, since -0.0 >= 0.0 holds.
        if (negative && units == 0) Fail("-0");
        double value = (negative ? -1.0 : 1.0) * static_cast<double>(units) / std::pow(10.0, decimals);
        if (!(value >= low && value <= high)) Fail(std::string(number) + " out of range");
        // Fail may have emptied m_rest, and removing more than is left would be undefined.
        m_rest.remove_prefix(std::min(length, m_rest.size()));
        return value;
    }
    // A hue: "0" for none, else [0, 360) with `decimals` decimals.
    void Hue(int decimals) {
        // The following character separates the bare "0" from "0.0", which is a real hue such as
        // red's.
        if (m_rest.substr(0, 2) == "0 " || m_rest.substr(0, 2) == "0)") return m_rest.remove_prefix(1);
        double hue = Number(decimals, 0.0, 360.0);
        // Number includes its upper bound, so 360.0 has to be excluded here.
        if (hue >= 360.0) Fail("a full-turn hue");
    }
    // An empty rest is not enough, because Fail empties it as well.
    bool End() { return m_rest.empty() && m_fault.empty(); }
    const std::string& Fault() const { return m_fault; }
    bool HueIsNone() const { return m_rest.substr(0, 2) == "0 " || m_rest.substr(0, 2) == "0)"; }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // Emptying the rest makes later reads fail without effect, so FaultIn can chain them without
    // checking each one.
    void Fail(const std::string& fault) {
        if (m_fault.empty()) m_fault = fault + " at \"" + std::string(m_rest) + "\"";
        m_rest = {};
    }
    std::string_view m_rest;
    std::string m_fault;
};

// The fault in a format's text, or "" when it has none.
std::string FaultIn(TCssFormat format, const std::string& text) {
    TReader read(text);
    switch (format) {
        case TCssFormat::Hex:
            // Hex has no numbers to range-check, so it is tested whole; uppercase digits are a
            // fault.
            if (text.size() != 7 || text[0] != '#' ||
                text.find_first_not_of("0123456789abcdef", 1) != std::string::npos)
                return "not #rrggbb";
            return "";
        case TCssFormat::Rgb:
            read.Literal("rgb(");
            read.Number(0, 0, 255);
            read.Literal(" ");
            read.Number(0, 0, 255);
            read.Literal(" ");
            read.Number(0, 0, 255);
            read.Literal(")");
            break;
        case TCssFormat::Hsl:
        case TCssFormat::Hwb: {
            read.Literal(format == TCssFormat::Hsl ? "hsl(" : "hwb(");
            read.Hue(1);
            read.Literal(" ");
            double first = read.Number(1, 0, 100);
            read.Literal("% ");
            double second = read.Number(1, 0, 100);
            read.Literal("%)");
            // Sums move in steps of 0.1, so this bound admits 100.0 despite floating-point error
            // and rejects 100.1.
            if (format == TCssFormat::Hwb && first + second > 100.05) return "whiteness and blackness above 100%";
            break;
        }
        case TCssFormat::Oklch: {
            read.Literal("oklch(");
            read.Number(2, 0, 100);
            read.Literal("% ");
            double chroma = read.Number(4, 0, 0.4);
            read.Literal(" ");
            // Asked before Hue consumes the text: a chroma printed as 0.0000 must be followed by
            // the bare "0".
            if (chroma == 0.0 && !read.HueIsNone()) return "a hue without chroma";
            read.Hue(2);
            read.Literal(")");
            break;
        }
        case TCssFormat::Lab:
            read.Literal("lab(");
            read.Number(2, 0, 100);
            read.Literal("% ");
            read.Number(2, -125, 125);
            read.Literal(" ");
            read.Number(2, -125, 125);
            read.Literal(")");
            break;
        case TCssFormat::FloatRgb:
            read.Number(3, 0, 1);
            read.Literal(", ");
            read.Number(3, 0, 1);
            read.Literal(", ");
            read.Number(3, 0, 1);
            break;
    }
    if (read.End()) return "";
    // Without a fault, End can only have failed because characters remain.
    return read.Fault().empty() ? "text after the end" : read.Fault();
}

TEST(CssColorAllColours, EveryTextHasItsShapeAndRange) {
#ifdef _WIN32
    // The same code runs natively in seconds; under Wine, on a busy machine, it would take minutes.
    GTEST_SKIP() << "run by the native build";
#endif
    int faults = 0;
    for (std::uint32_t color = 0; color < kColourCount; ++color) {
        for (TCssFormat format : kCssFormats) {
            const std::string text = CssColorText(color, format);
            const std::string fault = FaultIn(format, text);
            if (fault.empty()) continue;
            // Only the first ten faults are printed, but counting goes on, so the final check
            // reports the total.
            if (++faults <= 10) ADD_FAILURE() << "colour 0x" << std::hex << color << ": \"" << text << "\": " << fault;
        }
    }
    EXPECT_EQ(faults, 0);
}

}  // namespace

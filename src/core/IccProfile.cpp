/*
 * Decodes big-endian profile bytes into a header, colourant values, tone curves and a description.
 * The byte readers do no bounds checks, so each caller first proves the length, mostly through
 * IsTag, which also matches the type signature; a failed check yields nullopt. ReadToneCurve
 * reduces the stored curve forms to an identity, a table or one general parametric form, which
 * TToneCurve then evaluates without looking at the tag again.
 */
#include "core/IccProfile.h"

#include <cmath>
#include <limits>

namespace {

std::uint32_t Big32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint16_t Big16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                      static_cast<unsigned char>(bytes[at + 1]));
}

// A signed 15.16 fixed-point number.
double S15Fixed16(std::string_view bytes, std::size_t at) {
    // The cast to signed comes before the division, so that 0xFFFF0000 reads as -1.0 and not as
    // 65535.0.
    return static_cast<std::int32_t>(Big32(bytes, at)) / 65536.0;
}

// A tag of the given type with at least `size` bytes.
bool IsTag(std::string_view tag, const char (&type)[5], std::size_t size) {
    // The signature takes bytes 0 to 3, and the readers here find their data from byte 8 on. The
    // test for 8 bytes holds even when a caller asks for less, and it must precede Big32.
    return tag.size() >= size && tag.size() >= 8 && Big32(tag, 0) == IccSignature(type);
}

// A signature as it reads ("CMYK", "RGB"), or its number when it is not printable.
std::string SignatureText(std::uint32_t signature) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>(signature >> shift & 0xFF);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    bool printable = !text.empty();
    // Only trailing spaces were trimmed, so a space further in makes the signature unprintable.
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
    // 0x7F.
    for (char c : text) printable = printable && c > ' ' && c < 0x7F;
    if (printable) return text;
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string number = "0x";
    for (int shift = 28; shift >= 0; shift -= 4) number += kHex[signature >> shift & 0xF];
    return number;
}

std::string DeviceText(std::uint32_t deviceClass) {
    switch (deviceClass) {
        case IccSignature("mntr"):
            return "a display";
        case IccSignature("spac"):
            return "a color space";
        case IccSignature("prtr"):
            return "a printer";
        case IccSignature("scnr"):
            return "a scanner";
        case IccSignature("link"):
            return "a device link";
        case IccSignature("abst"):
            return "an abstract conversion";
        case IccSignature("nmcl"):
            return "a list of named colors";
    }
    return "a device of class " + SignatureText(deviceClass);
}

std::u16string Utf16BigEndian(std::string_view bytes) {
    std::u16string text;
    // An odd last byte is dropped, as it makes no whole UTF-16 unit.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) text += static_cast<char16_t>(Big16(bytes, at));
    return text;
}

std::optional<std::u16string> WithoutClosingNuls(std::u16string text) {
    while (!text.empty() && text.back() == u'\0') text.pop_back();
    if (text.empty()) return std::nullopt;
    return text;
}

// A multi-localized Unicode tag: records of language, country, length and offset, each naming
// a UTF-16 text inside the tag.
std::optional<std::u16string> ReadLocalizedText(std::string_view tag) {
    if (!IsTag(tag, "mluc", 16)) return std::nullopt;
    const std::uint32_t records = Big32(tag, 8);
    const std::uint32_t recordSize = Big32(tag, 12);
    if (records == 0 || recordSize < 12) return std::nullopt;
    std::optional<std::uint64_t> chosen, english;
    for (std::uint64_t i = 0; i < records; ++i) {
        // The 64-bit index keeps the product of two 32-bit numbers from wrapping, so the bounds
        // test below sees the true position. A huge record count ends at the first record past the
        // tag.
        const std::uint64_t at = 16 + i * recordSize;
        if (at + 12 > tag.size()) return std::nullopt;
        const std::uint16_t language = Big16(tag, static_cast<std::size_t>(at));
        const std::uint16_t country = Big16(tag, static_cast<std::size_t>(at + 2));
        if (language == ('e' << 8 | 'n')) {
            if (country == ('U' << 8 | 'S')) chosen = at;
            if (!english) english = at;
        }
    }
    // Preference runs from US English (the last such record) to the first English record of any
    // country, then to the first record, at byte 16. The loop has already checked that the chosen
    // record's 12 bytes lie in the tag.
    const std::uint64_t record = chosen ? *chosen : english ? *english : 16;
    const std::uint64_t length = Big32(tag, static_cast<std::size_t>(record + 4));
    const std::uint64_t offset = Big32(tag, static_cast<std::size_t>(record + 8));
    // Testing the offset first keeps the subtraction from wrapping below zero.
    if (offset > tag.size() || length > tag.size() - offset) return std::nullopt;
    return WithoutClosingNuls(Utf16BigEndian(tag.substr(static_cast<std::size_t>(offset), length)));
}

// A version 2 text description: an ASCII text, counted with its closing NUL.
std::optional<std::u16string> ReadAsciiDescription(std::string_view tag) {
    if (!IsTag(tag, "desc", 12)) return std::nullopt;
    const std::uint32_t count = Big32(tag, 8);
    if (count > tag.size() - 12) return std::nullopt;
    std::u16string text;
    // Going through unsigned char keeps bytes from 0x80 up as 0x80 to 0xFF instead of
    // sign-extending them.
    for (char c : tag.substr(12, count)) text += static_cast<char16_t>(static_cast<unsigned char>(c));
    return WithoutClosingNuls(text);
}

}  // namespace

std::optional<TIccHeader> ReadIccHeader(std::string_view Bytes, std::uint64_t FileSize) {
    // The length test must come first, because the signature is read at byte 36.
    if (Bytes.size() < kIccHeaderSize || Big32(Bytes, 36) != IccSignature("acsp")) return std::nullopt;
    TIccHeader header;
    header.Size = Big32(Bytes, 0);
    header.DeviceClass = Big32(Bytes, 12);
    header.ColorSpace = Big32(Bytes, 16);
    // A profile holds at least its header and the count of its tags.
    if (header.Size < kIccHeaderSize + 4 || header.Size > FileSize) return std::nullopt;
    return header;
}

std::string OtherProfileKind(const TIccHeader& Header) {
    const bool display = Header.DeviceClass == IccSignature("mntr") || Header.DeviceClass == IccSignature("spac");
    if (display && Header.ColorSpace == IccSignature("RGB ")) return {};
    return DeviceText(Header.DeviceClass) + " in " + SignatureText(Header.ColorSpace);
}

std::optional<TVector3> ReadXyzTag(std::string_view Tag) {
    if (!IsTag(Tag, "XYZ ", 20)) return std::nullopt;
    return TVector3{S15Fixed16(Tag, 8), S15Fixed16(Tag, 12), S15Fixed16(Tag, 16)};
}

std::optional<TToneCurve> ReadToneCurve(std::string_view Tag) {
    TToneCurve curve;
    double* p = curve.m_parameters;  // g, a, b, c, d, e, f
    if (IsTag(Tag, "curv", 12)) {
        const std::uint32_t count = Big32(Tag, 8);
        // Dividing the room left, rather than doubling the count, avoids 32-bit overflow. IsTag
        // has ensured the 12 bytes subtracted here.
        if (count > (Tag.size() - 12) / 2) return std::nullopt;
        if (count == 0) return curve;
        if (count == 1) {
            // A gamma as an unsigned 8.8 fixed-point number: Y = X^g.
            curve.m_kind = TToneCurve::TKind::Parametric;
            // A stored 0x0180 is 384 / 256 = 1.5. The break point p[4] stays 0, so the power
            // branch covers the whole input range.
            p[0] = Big16(Tag, 12) / 256.0;
            p[1] = 1.0;
            return curve;
        }
        curve.m_kind = TToneCurve::TKind::Table;
        curve.m_table.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) curve.m_table.push_back(Big16(Tag, 12 + 2 * i) / 65535.0);
        return curve;
    }
    if (!IsTag(Tag, "para", 12)) return std::nullopt;
    // The five functions and the parameters each stores, in the order of g, a, b, c, d, e, f.
    constexpr int kStored[5] = {1, 3, 4, 5, 7};
    const std::uint16_t function = Big16(Tag, 8);
    if (function > 4 || Tag.size() < 12 + 4 * static_cast<std::size_t>(kStored[function])) return std::nullopt;
    // The defaults let function 0, which stores only g, work as X^g: a is 1 and the rest 0.
    // Function 3 likewise gets zero offsets e and f.
    double stored[7] = {0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < kStored[function]; ++i) stored[i] = S15Fixed16(Tag, 12 + 4 * static_cast<std::size_t>(i));
    curve.m_kind = TToneCurve::TKind::Parametric;
    for (int i = 0; i < 7; ++i) p[i] = stored[i];
    if (function == 1 || function == 2) {
        // Y = (aX + b)^g [+ c] from X = -b/a on, 0 [or c] below; no rising part when a is 0.
        const double c = function == 2 ? stored[3] : 0.0;
        // In function 2 the fourth stored number is an offset, not a slope, so it moves to both e
        // and f and the slope becomes 0. With a = 2 and b = -0.5 the break lies at 0.25. When a is
        // 0 the infinite break sends every input to the constant c.
        p[3] = 0.0;
        p[4] = stored[1] != 0.0 ? -stored[2] / stored[1] : std::numeric_limits<double>::infinity();
        p[5] = c;
        p[6] = c;
    }
    return curve;
}

double TToneCurve::operator()(double Device) const {
    // Written so that a NaN fails the first comparison and becomes 0.
    const double x = Device > 0.0 ? (Device < 1.0 ? Device : 1.0) : 0.0;
    double y = x;
    if (m_kind == TKind::Table) {
        const double place = x * static_cast<double>(m_table.size() - 1);
        const std::size_t below = static_cast<std::size_t>(place);
        // At x = 1 the place is the last entry, which has no neighbour to interpolate towards.
        // Inside a table of 3 entries, x = 0.75 gives place 1.5, halfway between entries 1 and 2.
        if (below + 1 >= m_table.size()) {
            y = m_table.back();
        } else {
            const double fraction = place - static_cast<double>(below);
            y = m_table[below] + (m_table[below + 1] - m_table[below]) * fraction;
        }
    } else if (m_kind == TKind::Parametric) {
        const double* p = m_parameters;
        if (x >= p[4]) {
            const double base = p[1] * x + p[2];
            // A negative base would give NaN for a fractional exponent, so the power counts as 0
            // there and only the offset remains.
            y = (base >= 0.0 ? std::pow(base, p[0]) : 0.0) + p[5];
        } else {
            y = p[3] * x + p[6];
        }
    }
    // Clipped to [0, 1], as the curve types define; whatever else a parameter set may give
    // (an infinite power) ends inside it too.
    if (!(y >= 0.0)) return 0.0;
    return y < 1.0 ? y : 1.0;
}

std::optional<std::u16string> ReadDescriptionTag(std::string_view Tag) {
    if (IsTag(Tag, "mluc", 8)) return ReadLocalizedText(Tag);
    return ReadAsciiDescription(Tag);
}

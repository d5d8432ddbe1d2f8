/*
 * Maps a format to its stored name and back, and to the text it shows for one colour. One name
 * table serves both directions. The percentages and hexadecimal texts are copied from a TColorCode
 * that must be filled beforehand, while R, G and B become decimal text here. The width candidates
 * depend on no colour, so their frames must be kept equal to those GetColorCode writes.
 */
#include "core/CodeFormat.h"

#include "core/IntText.h"

namespace {
// The stored names, by format: the one table between a format and its text in the options file.
constexpr std::array<std::string_view, kCodeFormatCount> kNames{"R", "G",    "B",      "H",  "S",
                                                                "L", "HTML", "DELPHI", "VC", "VB"};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range below and stop "H" from matching "HTML".
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}
}  // namespace

// The enumerator's value is the index, so kNames must keep the order of TCodeFormat: HTML is 6 and
// finds the seventh name.
std::string_view FormatName(TCodeFormat Format) { return kNames[FormatIndex(Format)]; }

std::optional<TCodeFormat> FormatNamed(std::string_view Name) {
    for (TCodeFormat format : kCodeFormats) {
        if (SameName(FormatName(format), Name)) return format;
    }
    return std::nullopt;
}

std::string FormatText(const TColorCode& Code, TCodeFormat Format) {
    switch (Format) {
        case TCodeFormat::R:
            return IntToStr(Code.R);
        case TCodeFormat::G:
            return IntToStr(Code.G);
        case TCodeFormat::B:
            return IntToStr(Code.B);
        case TCodeFormat::H:
            return Code.H;
        case TCodeFormat::S:
            return Code.S;
        case TCodeFormat::L:
            return Code.L;
        case TCodeFormat::HTML:
            return Code.HTML;
        case TCodeFormat::DELPHI:
            return Code.DELPHI;
        case TCodeFormat::VC:
            return Code.VC;
        case TCodeFormat::VB:
            return Code.VB;
    }
    // Reached only by a value outside the ten enumerators.
    return std::string();
}

std::vector<std::string> WidestCodeCandidates(TCodeFormat Format) {
    std::vector<std::string> candidates;
    auto everyValueUpTo = [&candidates](int last) {
        for (int value = 0; value <= last; ++value) candidates.push_back(IntToStr(value));
    };
    // Widths add up side by side, so six copies of the font's widest digit are at least as wide as
    // any mix. Sixteen candidates therefore stand for every six-digit value.
    auto everyDigitIn = [&candidates](const char* prefix, const char* suffix) {
        for (char digit : std::string_view("0123456789ABCDEF"))
            candidates.push_back(prefix + std::string(6, digit) + suffix);
    };
    switch (Format) {
        case TCodeFormat::R:
        case TCodeFormat::G:
        case TCodeFormat::B:
            everyValueUpTo(255);
            break;
        case TCodeFormat::H:
        case TCodeFormat::S:
        case TCodeFormat::L:
            everyValueUpTo(100);
            break;
        case TCodeFormat::HTML:
            everyDigitIn("#", "");
            break;
        case TCodeFormat::DELPHI:
            everyDigitIn("$00", "");
            break;
        case TCodeFormat::VC:
            everyDigitIn("0x", "");
            break;
        case TCodeFormat::VB:
            everyDigitIn("&H00", "&");
            break;
    }
    return candidates;
}

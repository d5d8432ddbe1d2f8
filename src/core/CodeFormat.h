#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ColorCode.h"

// The ten forms in which the picker shows a colour, in the order of its rows.
enum class TCodeFormat { R, G, B, H, S, L, HTML, DELPHI, VC, VB };

constexpr std::size_t kCodeFormatCount = 10;

// Every format, in the order of the picker's rows.
constexpr std::array<TCodeFormat, kCodeFormatCount> kCodeFormats{
    TCodeFormat::R, TCodeFormat::G,    TCodeFormat::B,      TCodeFormat::H,  TCodeFormat::S,
    TCodeFormat::L, TCodeFormat::HTML, TCodeFormat::DELPHI, TCodeFormat::VC, TCodeFormat::VB,
};

// A format's place among the rows.
constexpr std::size_t FormatIndex(TCodeFormat Format) { return static_cast<std::size_t>(Format); }

// The name a format is stored under as the last copied format ("HTML", "DELPHI"), which is also
// its token in a template after the "$".
std::string_view FormatName(TCodeFormat Format);

// The format stored under Name, the letters a to z compared without regard to case and every
// other character exactly ("html" gives HTML); none for any other text, the empty one included.
std::optional<TCodeFormat> FormatNamed(std::string_view Name);

// The text a format shows for one colour: "16" for R, "#1074C0" for HTML.
std::string FormatText(const TColorCode& Code, TCodeFormat Format);

// Texts among which lies the widest code a format can show, in any font that sets its characters
// side by side: every value of a decimal code, or each hexadecimal digit in all six places of the
// format's frame ("$00000000" to "$00FFFFFF").
std::vector<std::string> WidestCodeCandidates(TCodeFormat Format);

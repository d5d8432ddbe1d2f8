#pragma once
// A colour read from a text: the codes the program writes, CSS Color 4 colours, colour names and
// three numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A longer text is refused without being read.
constexpr std::size_t kColorTextLimit = 256;
// A refused text's message quotes it up to this many characters.
constexpr std::size_t kColorTextQuoted = 60;

struct TColorReading {
    std::uint32_t Color = 0;    // 0x00BBGGRR
    bool AlphaDropped = false;  // the text gave an alpha below 1, which the colour does not keep
    // sRGB cannot hold the colour the text names (it lies more than one 8-bit step outside, further
    // than a rounded text puts a colour of sRGB's surface); it was mapped into sRGB.
    bool GamutMapped = false;
    std::string Error;  // why the text is no colour, quoting it; empty when it is one
};

// Reads one colour. Spaces around it, the case of its letters and a closing ";" do not matter.
// - "#RRGGBB", and CSS's "#RGB", "#RGBA" and "#RRGGBBAA";
// - "$00BBGGRR", "0xBBGGRR" and "&H00BBGGRR&" (the "&" at the end optional): up to eight hex
//   digits of a colour value, at most 0xFFFFFF;
// - rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab(), oklch() and color() of CSS Color 4;
// - the CSS named colours and "transparent";
// - three numbers 0 to 255, or three decimals 0 to 1 (any with a point or an exponent makes all
//   three decimals), separated by commas or by spaces.
// The names of the picker's list take the colours of ColorList, the lines of color16.txt, where
// the name's line is six hex digits. A colour that sRGB cannot hold is gamut-mapped into it.
TColorReading ReadColorText(std::string_view Text, const std::vector<std::string>& ColorList = {});

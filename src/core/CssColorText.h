#pragma once
// The colour as text in the modern notations that style sheets and code take.
#include <array>
#include <cstdint>
#include <string>

#include "core/ColorSpaces.h"

enum class TCssFormat { Hex, Rgb, Hsl, Hwb, Oklch, Lab, FloatRgb };

inline constexpr std::array<TCssFormat, 7> kCssFormats{TCssFormat::Hex,     TCssFormat::Rgb,   TCssFormat::Hsl,
                                                       TCssFormat::Hwb,     TCssFormat::Oklch, TCssFormat::Lab,
                                                       TCssFormat::FloatRgb};

// Color is 0x00BBGGRR; the top byte is ignored. #E6770D gives "#e6770d", "rgb(230 119 13)",
// "hsl(29.3 89.3% 47.6%)", "hwb(29.3 5.1% 9.8%)", "oklch(68.38% 0.1678 54.20)",
// "lab(62.39% 40.14 67.59)" and "0.902, 0.467, 0.051". A grey's hue is "0".
std::string CssColorText(std::uint32_t Color, TCssFormat Format);

// lab() and oklch() of a colour given in CIE Lab (D50) and OKLab, also one that sRGB cannot hold
// (core/MatrixProfile), in the same form as above.
std::string CssLabText(const TVector3& Lab);
std::string CssOklchText(const TVector3& Oklab);

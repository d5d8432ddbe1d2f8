#pragma once
// Bringing a colour that sRGB cannot hold into sRGB, as CSS Color 4 maps colours for display.
#include "core/ColorSpaces.h"

// True when every component of a gamma-encoded sRGB colour lies within one 8-bit step of [0, 1]:
// as near to sRGB as 8 bits resolve. Texts rounded to a few decimals land that close to it for
// colours on its surface (oklch() with four decimals of chroma, up to 0.8 of a step outside), and
// such a colour is no colour beyond sRGB.
bool SrgbHolds(const TVector3& Srgb);

// CSS Color 4's gamut mapping into sRGB: a colour inside sRGB as it is; else white at an OKLab
// lightness of 1 or more, black at 0 or less; otherwise a binary search for the largest OKLCH
// chroma at the same lightness and hue whose clipped colour lies within a just noticeable
// difference (deltaEOK 0.02) of it, to within 0.0001 of chroma. The result lies in [0, 1].
TVector3 GamutMapToSrgb(const TVector3& Srgb);

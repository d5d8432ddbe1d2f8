#pragma once
// The contrast of two colours as WCAG 2.2 defines it, and what it passes.
#include <cstdint>
#include <string>

// The relative luminance of a colour 0x00BBGGRR, 0 (black) to 1 (white).
double RelativeLuminance(std::uint32_t Color);

// (lighter + 0.05) / (darker + 0.05), 1 to 21, whichever colour is the lighter.
double ContrastRatio(std::uint32_t First, std::uint32_t Second);

// The ratio in hundredths rounded down, so that a pair never passes by rounding: 4.4999 is 449.
// A ratio that misses a whole hundredth only by the error of the arithmetic (6.99999999999) is
// that hundredth.
int ContrastHundredths(double Ratio);

// "2.99:1".
std::string ContrastRatioText(int Hundredths);

// "AAA" from 7, "AA" from 4.5, "AA Large" from 3, else "Fails".
const char* ContrastVerdict(int Hundredths);

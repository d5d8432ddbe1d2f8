#pragma once

#include <cstdint>
#include <string>

// A number rounded to `Decimals` places, half away from zero, as a whole count of the last
// place: 29.25 with one decimal gives 293. A value a hair's breadth short of a half (the error
// of the arithmetic that led to it) counts as the half.
std::int64_t RoundedUnits(double Value, int Decimals);

// A number with exactly `Decimals` decimals, rounded as RoundedUnits does; never "-0" (a
// negative value that rounds to zero prints as zero).
std::string FixedText(double Value, int Decimals);

// An angle in degrees with `Decimals` decimals in [0, 360): one that rounds to 360 is 0.
std::string HueText(double Degrees, int Decimals);

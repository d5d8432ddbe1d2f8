#pragma once

#include <bit>
#include <cstdint>

// A binary floating-point number with a 64-bit significand, computed in software so that the
// colour arithmetic gives the same bits with every compiler, whatever its long double is.
// Every operation rounds its exact result to 64 significant bits, to nearest, ties to even.
// Its range is limited to what the colour arithmetic needs: finite values whose results stay
// within the normal range of double; no infinities, NaNs or subnormal results.
struct TExtended {
    bool Negative = false;
    // Zero, or normalised with bit 63 set.
    std::uint64_t Significand = 0;
    // The value is Significand * 2^(Exponent - 63), so a normalised significand reads as 1.xxx.
    int Exponent = 0;

    // Exact: every finite double fits.
    static constexpr TExtended FromDouble(double Value);
    // Rounded to 53 bits, to nearest, ties to even.
    double ToDouble() const;
};

TExtended operator+(const TExtended& Left, const TExtended& Right);
TExtended operator-(const TExtended& Left, const TExtended& Right);
// Right must not be zero.
TExtended operator/(const TExtended& Left, const TExtended& Right);

constexpr TExtended TExtended::FromDouble(double Value) {
    const auto bits = std::bit_cast<std::uint64_t>(Value);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0) {
        if (fraction == 0) return {negative, 0, 0};
        const int shift = std::countl_zero(fraction);  // subnormal
        return {negative, fraction << shift, -1074 - shift + 63};
    }
    return {negative, (fraction | (std::uint64_t{1} << 52)) << 11, field - 1023};
}

#include "core/Extended.h"

#include <bit>
#include <cassert>
#include <utility>

namespace {

constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << 52) - 1;

// A 128-bit unsigned number in two halves.
struct TWide {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
};

// Shifts Value right, folding every bit that falls off into bit 0 ("sticky" bit). With 64 bits
// below the rounding position that is enough to round sums and differences correctly.
TWide ShiftRightSticky(std::uint64_t Value, int Shift) {
    if (Shift == 0) return {Value, 0};
    if (Shift < 64) return {Value >> Shift, Value << (64 - Shift)};
    if (Shift == 64) return {0, Value};
    if (Shift < 128) {
        const bool lost = (Value << (128 - Shift)) != 0;
        return {0, (Value >> (Shift - 64)) | (lost ? 1u : 0u)};
    }
    return {0, 1};
}

// Rounds a normalised 128-bit significand to its upper 64 bits, to nearest, ties to even.
TExtended RoundToExtended(bool Negative, TWide Value, int Exponent) {
    std::uint64_t significand = Value.High;
    if (Value.Low > kTopBit || (Value.Low == kTopBit && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = kTopBit;
            ++Exponent;
        }
    }
    return {Negative, significand, Exponent};
}

// Divides Upper:Lower by Divisor, which has bit 63 set and is greater than Upper, so that the
// quotient fits 64 bits. Schoolbook division in two 32-bit digits (Knuth's algorithm D).
std::uint64_t Divide128(std::uint64_t Upper, std::uint64_t Lower, std::uint64_t Divisor, std::uint64_t& Remainder) {
    constexpr std::uint64_t base = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = Divisor >> 32;
    const std::uint64_t divisorLow = Divisor & 0xFFFFFFFF;
    const std::uint64_t lowerHigh = Lower >> 32;
    const std::uint64_t lowerLow = Lower & 0xFFFFFFFF;

    // Each digit estimate from the divisor's upper half is at most two too large.
    std::uint64_t quotientHigh = Upper / divisorHigh;
    std::uint64_t rest = Upper - quotientHigh * divisorHigh;
    while (quotientHigh >= base || quotientHigh * divisorLow > ((rest << 32) | lowerHigh)) {
        --quotientHigh;
        rest += divisorHigh;
        if (rest >= base) break;
    }
    const std::uint64_t partial = (Upper << 32) + lowerHigh - quotientHigh * Divisor;

    std::uint64_t quotientLow = partial / divisorHigh;
    rest = partial - quotientLow * divisorHigh;
    while (quotientLow >= base || quotientLow * divisorLow > ((rest << 32) | lowerLow)) {
        --quotientLow;
        rest += divisorHigh;
        if (rest >= base) break;
    }
    Remainder = (partial << 32) + lowerLow - quotientLow * Divisor;
    return (quotientHigh << 32) + quotientLow;
}

bool MagnitudeLess(const TExtended& Left, const TExtended& Right) {
    if (Left.Exponent != Right.Exponent) return Left.Exponent < Right.Exponent;
    return Left.Significand < Right.Significand;
}

}  // namespace

double TExtended::ToDouble() const {
    if (Significand == 0) return Negative ? -0.0 : 0.0;
    std::uint64_t kept = Significand >> 11;
    const std::uint64_t dropped = Significand & 0x7FF;
    int exponent = Exponent;
    if (dropped > 0x400 || (dropped == 0x400 && (kept & 1) != 0)) {
        if (++kept == std::uint64_t{1} << 53) {
            kept >>= 1;
            ++exponent;
        }
    }
    assert(exponent >= -1022 && exponent <= 1023);
    const std::uint64_t bits =
        (Negative ? kTopBit : 0) | (static_cast<std::uint64_t>(exponent + 1023) << 52) | (kept & kDoubleFractionMask);
    return std::bit_cast<double>(bits);
}

TExtended operator+(const TExtended& Left, const TExtended& Right) {
    if (Right.Significand == 0) {
        if (Left.Significand == 0) return {Left.Negative && Right.Negative, 0, 0};
        return Left;
    }
    if (Left.Significand == 0) return Right;

    TExtended larger = Left;
    TExtended smaller = Right;
    if (MagnitudeLess(larger, smaller)) std::swap(larger, smaller);

    const TWide added = ShiftRightSticky(smaller.Significand, larger.Exponent - smaller.Exponent);
    TWide sum;
    int exponent = larger.Exponent;
    if (larger.Negative == smaller.Negative) {
        sum.Low = added.Low;
        sum.High = larger.Significand + added.High;
        if (sum.High < larger.Significand) {
            // Carried into bit 64: one bit more to the right, keeping the sticky bit.
            sum.Low = (sum.Low >> 1) | (sum.High << 63) | (sum.Low & 1);
            sum.High = (sum.High >> 1) | kTopBit;
            ++exponent;
        }
    } else {
        sum.Low = 0 - added.Low;
        sum.High = larger.Significand - added.High - (added.Low != 0 ? 1 : 0);
        if (sum.High == 0 && sum.Low == 0) return {false, 0, 0};
        const int shift = sum.High != 0 ? std::countl_zero(sum.High) : 64 + std::countl_zero(sum.Low);
        if (shift >= 64) {
            sum.High = sum.Low << (shift - 64);
            sum.Low = 0;
        } else if (shift > 0) {
            sum.High = (sum.High << shift) | (sum.Low >> (64 - shift));
            sum.Low <<= shift;
        }
        exponent -= shift;
    }
    return RoundToExtended(larger.Negative, sum, exponent);
}

TExtended operator-(const TExtended& Left, const TExtended& Right) {
    TExtended negated = Right;
    negated.Negative = !negated.Negative;
    return Left + negated;
}

TExtended operator/(const TExtended& Left, const TExtended& Right) {
    assert(Right.Significand != 0);
    const bool negative = Left.Negative != Right.Negative;
    if (Left.Significand == 0) return {negative, 0, 0};
    if (Right.Significand == kTopBit)
        return {negative, Left.Significand, Left.Exponent - Right.Exponent};  // a power of two

    // Scale the dividend so that the quotient lies in [2^63, 2^64).
    std::uint64_t upper = Left.Significand;
    std::uint64_t lower = 0;
    int exponent = Left.Exponent - Right.Exponent - 1;
    if (Left.Significand >= Right.Significand) {
        upper = Left.Significand >> 1;
        lower = Left.Significand << 63;
        exponent += 1;
    }
    std::uint64_t remainder = 0;
    std::uint64_t quotient = Divide128(upper, lower, Right.Significand, remainder);

    // Round up when the remainder is more than half the divisor. A quotient of two 64-bit
    // significands never lies exactly halfway (its odd part would need 65 bits), so no tie.
    if (remainder > Right.Significand - remainder) {
        if (++quotient == 0) {
            quotient = kTopBit;
            ++exponent;
        }
    }
    return {negative, quotient, exponent};
}

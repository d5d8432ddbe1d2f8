#include "core/FixedText.h"

#include <charconv>
#include <cmath>

namespace {
// Far above the error of the conversions' double arithmetic (a few units in the 15th digit of
// the scaled value) and far below the distance of any 8-bit colour's exact value from a half.
constexpr double kHalfTolerance = 1e-9;

constexpr double kPowersOfTen[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};

std::string UnitsText(std::int64_t Units, int Decimals) {
    char digits[32];
    std::uint64_t magnitude = Units < 0 ? static_cast<std::uint64_t>(-Units) : static_cast<std::uint64_t>(Units);
    char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    std::string whole(digits, end);
    if (Decimals > 0 && whole.size() <= static_cast<std::size_t>(Decimals))
        whole.insert(0, static_cast<std::size_t>(Decimals) + 1 - whole.size(), '0');
    std::string text = Units < 0 ? "-" : "";
    if (Decimals == 0) return text + whole;
    std::size_t point = whole.size() - static_cast<std::size_t>(Decimals);
    return text + whole.substr(0, point) + "." + whole.substr(point);
}
}  // namespace

std::int64_t RoundedUnits(double Value, int Decimals) {
    double scaled = std::fabs(Value) * kPowersOfTen[Decimals];
    auto units = static_cast<std::int64_t>(std::floor(scaled + 0.5 + kHalfTolerance));
    return Value < 0 ? -units : units;
}

std::string FixedText(double Value, int Decimals) { return UnitsText(RoundedUnits(Value, Decimals), Decimals); }

std::string HueText(double Degrees, int Decimals) {
    std::int64_t units = RoundedUnits(Degrees, Decimals);
    std::int64_t fullTurn = 360 * static_cast<std::int64_t>(kPowersOfTen[Decimals]);
    units %= fullTurn;
    if (units < 0) units += fullTurn;
    return UnitsText(units, Decimals);
}

/*
 * Checks TExtended, a floating-point number with a 64-bit significand computed in software, down
 * to its single bits. Fixed tables cover conversion from double, the rounding of sums, differences
 * and quotients, and conversion back to double. Where long double has the same precision, a
 * million rounds of random operands are also compared with the hardware's results. A nonzero value
 * equals Significand * 2^(Exponent - 63), negated when Negative is set, with the significand's top
 * bit set.
 */
#include "core/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

// The significand of 1.0 and of every power of two: just the top bit.
constexpr std::uint64_t kOne = std::uint64_t{1} << 63;

TExtended X(double Value) { return TExtended::FromDouble(Value); }

struct TExpected {
    bool Negative;
    std::uint64_t Significand;
    int Exponent;
};

// Compares the fields, not the value, so that +0 and -0 differ and an unnormalized significand is
// noticed.
void ExpectBits(const TExtended& Actual, const TExpected& Expected) {
    EXPECT_EQ(Actual.Negative, Expected.Negative);
    EXPECT_EQ(Actual.Significand, Expected.Significand) << std::hex << Actual.Significand;
    EXPECT_EQ(Actual.Exponent, Expected.Exponent);
}

// A double's 53 bits move to the top of the significand, leaving the low 11 zero. Subnormals are
// normalized too: 2^-1074 becomes kOne with exponent -1074.
TEST(TExtended, ConvertsDoublesExactly) {
    const struct {
        double Value;
        TExpected Bits;
    } cases[] = {
        {1.0, {false, kOne, 0}},
        {-1.5, {true, kOne | (kOne >> 1), 0}},
        {0x1.fffffffffffffp+1023, {false, 0xFFFFFFFFFFFFF800, 1023}},
        {0x1p-1074, {false, kOne, -1074}},  // subnormal
        {0x1.8p-1070, {false, kOne | (kOne >> 1), -1070}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << example.Value);
        const TExtended value = X(example.Value);
        ExpectBits(value, example.Bits);
    }
    // Zero is the one value without the top bit, and its sign must survive both conversions.
    EXPECT_EQ(X(0.0).Significand, 0u);
    EXPECT_TRUE(X(-0.0).Negative);
    EXPECT_TRUE(std::signbit(X(-0.0).ToDouble()));
}

// Adding 2^-64 to 1.0 is a tie: kOne is even and stays, while kOne + 1 is odd and goes to kOne +
// 2. Likewise 1 - 2^-65 would tie up to 1.0, but the further 2^-128 tips it down to all ones.
TEST(TExtended, RoundsEveryResultToNearestEven) {
    // The unit in the last place of 1.0 is 2^-63.
    const struct {
        const char* What;
        TExtended Result;
        // One third is the repeating pattern AAAA... with more than half a unit cut off, hence the
        // final B; its exponent is -2 because 1/3 = 1.333... * 2^-2.
        TExpected Bits;
    } cases[] = {
        {"half an ulp above an even significand rounds down", X(1.0) + X(0x1p-64), {false, kOne, 0}},
        {"half an ulp above an odd significand rounds up", X(1.0) + X(0x1p-63) + X(0x1p-64), {false, kOne + 2, 0}},
        {"more than half an ulp rounds up", X(1.0) + X(0x1.8p-64), {false, kOne + 1, 0}},
        {"a bit shifted far out still breaks a tie",
         X(1.0) - (X(0x1p-65) + X(0x1p-128)),
         {false, ~std::uint64_t{0}, -1}},
        {"a carry out of the significand",
         X(0x1.fffffffffffffp0) + X(0x1.fffffffffffffp0),
         {false, 0xFFFFFFFFFFFFF800, 1}},
        {"rounding up carries into the exponent", X(0x1.fffffffffffffp0) + X(0x1.ffep-53), {false, kOne, 1}},
        {"cancellation is exact", X(1.0) - X(0x1.fffffffffffffp-1), {false, kOne, -53}},
        {"x - x is +0", X(-3.0) - X(-3.0), {false, 0, 0}},
        {"one third", X(1.0) / X(3.0), {false, 0xAAAAAAAAAAAAAAAB, -2}},
        {"two thirds", X(2.0) / X(3.0), {false, 0xAAAAAAAAAAAAAAAB, -1}},
        {"a negative quotient", X(-1.0) / X(255.0), {true, 0x8080808080808081, -8}},
        {"an exact quotient", X(0.75) / X(-0.5), {true, kOne | (kOne >> 1), 0}},
        {"zero divided", X(-0.0) / X(6.0), {true, 0, 0}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        ExpectBits(example.Result, example.Bits);
    }
}

// A double keeps 53 of the 64 bits, so 11 are dropped: 0x800 is one unit of the double and 0x400
// is exactly half. All ones with exponent 4 lies just below 32 and carries up to it.
TEST(TExtended, ToDoubleRoundsTheSignificandToNearestEven) {
    const struct {
        const char* What;
        TExtended Value;
        double Expected;
    } cases[] = {
        {"exactly half, even below", {false, kOne | 0x400, 0}, 1.0},
        {"exactly half, odd below", {false, kOne | 0xC00, 0}, 0x1.0000000000002p0},
        {"just above half", {false, kOne | 0x401, 0}, 0x1.0000000000001p0},
        {"just below half", {true, kOne | 0x3FF, 0}, -1.0},
        {"a carry into the exponent", {false, ~std::uint64_t{0}, 4}, 32.0},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        EXPECT_EQ(example.Value.ToDouble(), example.Expected);
    }
}

#if LDBL_MANT_DIG == 64

// Where long double is the x87 type with a 64-bit significand, it must agree bit for bit.
bool LongDoubleHas64BitPrecision() {
    // Volatile keeps the compiler from working out the sum itself, so the precision the FPU is
    // really set to decides.
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    // With 53-bit precision the 2^-63 would be rounded away and the sum would equal one.
    return one + tiny != one;
}

TEST(TExtended, AgreesWithX87LongDoubleOnRandomOperands) {
    if (!LongDoubleHas64BitPrecision()) GTEST_SKIP() << "the FPU does not compute with 64-bit significands here";

    // A fixed seed repeats the same operands on each run, so a failure can be reproduced.
    std::mt19937_64 random(20240615);
    // Operands with random significands and exponents close enough together to interact.
    const auto operand = [&random] {
        // Shifting by 11 leaves 53 bits, which a double holds exactly; the scaling gives a value
        // from 0 to just under 2.
        const double value = std::ldexp(static_cast<double>(random() >> 11), -52);
        // From -70 to 69, so shifts both within and beyond the 64 bits occur.
        const int exponent = static_cast<int>(random() % 140) - 70;
        const bool negative = (random() & 1) != 0;
        return (negative ? -1.0 : 1.0) * std::ldexp(value, exponent);
    };
    int failures = 0;
    // Stops soon after ten failures, so one broken operation does not flood the output.
    for (int i = 0; i < 1000000 && failures < 10; ++i) {
        // Separate statements fix the order of the draws, which a single expression would leave to
        // the compiler.
        const double a = operand();
        const double b = operand();
        const double c = operand();
        // Skips zero divisors, for the quotient and for the chain.
        if (b == 0.0 || static_cast<long double>(c) + b == 0.0L) continue;
        // Casting one operand makes the whole operation run in long double.
        const long double sum = static_cast<long double>(a) + b;
        const long double difference = static_cast<long double>(a) - b;
        const long double quotient = static_cast<long double>(a) / b;
        // A chain keeps the 64-bit intermediate, as the colour arithmetic does.
        const long double chain = (static_cast<long double>(a) - b) / (static_cast<long double>(c) + b);
        const struct {
            const char* What;
            TExtended Soft;
            long double Hard;
        } results[] = {
            {"sum", X(a) + X(b), sum},
            {"difference", X(a) - X(b), difference},
            {"quotient", X(a) / X(b), quotient},
            {"chain", (X(a) - X(b)) / (X(c) + X(b)), chain},
        };
        for (const auto& result : results) {
            // frexp gives zero the exponent 0, which the conversion below would turn into -1,
            // unlike the 0 that the table above expects of a zero.
            if (result.Hard == 0.0L) continue;
            int exponent = 0;
            // The fraction lies in [0.5, 1), so scaling by 2^64 sets the top bit and the exponent
            // is one too high: 1.0 gives 0.5 and 1, hence kOne and 0.
            const long double fraction = std::frexp(std::fabs(result.Hard), &exponent);
            const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
            const bool same = result.Soft.Significand == significand && result.Soft.Exponent == exponent - 1 &&
                              result.Soft.Negative == std::signbit(result.Hard);
            const double hardDouble = static_cast<double>(result.Hard);
            if (!same || result.Soft.ToDouble() != hardDouble) {
                ++failures;
                ADD_FAILURE() << result.What << " of " << std::hexfloat << a << ", " << b << ", " << c;
            }
        }
    }
}

#endif

}  // namespace

/*
 * Runs one table of texts through both integer readers: TryStrToInt, which reports success and
 * fills a variable, and StrToInt, which returns the number or throws EError. The two must agree on
 * each row, so a row states its outcome once, as a number or as kInvalid.
 */
#include "core/Error.h"
#include "core/IntText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t kInvalid = 0x5A5A5A5A;  // left in place by a failed conversion

struct TIntCase {
    const char* Text;
    std::int32_t Value;  // kInvalid: not an integer
};

// Hexadecimal digits are taken as a 32-bit pattern, so $80000000 gives the minimum and $FFFFFFFF
// gives -1, while decimal 2147483648 is out of range.
const TIntCase kIntCases[] = {
    {"0", 0},
    {"4", 4},
    {"   4", 4},
    {"+17", 17},
    {"-0", 0},
    {"007", 7},
    {"00000000000000000012", 12},
    {"2147483647", std::numeric_limits<std::int32_t>::max()},
    {"-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"32885", 32885},
    {"-32651", -32651},
    {"$14", 20},
    {"x14", 20},
    {"X14", 20},
    {"0x14", 20},
    {"0X14", 20},
    {"  $aBcD", 0xABCD},
    {"$7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
    {"$80000000", std::numeric_limits<std::int32_t>::min()},
    {"$FFFFFFFF", -1},
    {"$000000001", 1},  // leading zeros do not count towards the 32 bits
    // Not integers.
    {"", kInvalid},
    {"   ", kInvalid},
    {"4 ", kInvalid},
    {"4\t", kInvalid},
    {"\t4", kInvalid},
    {"4a", kInvalid},
    {"+", kInvalid},
    {"-", kInvalid},
    {"+-4", kInvalid},
    {"- 4", kInvalid},
    {"2147483648", kInvalid},
    {"-2147483649", kInvalid},
    {"99999999999", kInvalid},
    {"$", kInvalid},
    {"0x", kInvalid},
    {"$100000000", kInvalid},
    {"-$1", kInvalid},
    {"+0x1", kInvalid},
    {"$-1", kInvalid},
    {"$ 1", kInvalid},
    {"$1G", kInvalid},
    {"0x0x1", kInvalid},
    {"1.0", kInvalid},
    {"1e3", kInvalid},
};

TEST(IntText, ReadsTheIntegerSyntaxOfTheOptionsFile) {
    for (const TIntCase& example : kIntCases) {
        SCOPED_TRACE(testing::Message() << "\"" << example.Text << "\"");
        // Starting from the marker lets one comparison cover both outcomes: a valid text must
        // replace it, and a refused one such as "4a" must leave it untouched.
        std::int32_t value = kInvalid;
        const bool valid = TryStrToInt(example.Text, value);
        EXPECT_EQ(valid, example.Value != kInvalid);
        EXPECT_EQ(value, example.Value);

        if (example.Value != kInvalid) {
            EXPECT_EQ(StrToInt(example.Text), example.Value);
        } else {
            try {
                StrToInt(example.Text);
                // Reached only if StrToInt returned; without this line a refused text that did not
                // throw would pass unnoticed.
                ADD_FAILURE() << "no exception";
            } catch (const EError& error) {
                EXPECT_EQ(error.what(), "'" + std::string(example.Text) + "' is not a valid integer value");
            }
        }
    }
}

}  // namespace

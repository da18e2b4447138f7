// SPDX-License-Identifier: MIT
// Numbers from and to text.
#include "base/Convert.h"

#include <cmath>
#include <iomanip>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "support/FileHelpers.h"

using testsupport::sj;

namespace {

struct IntCase {
    const char* text;
    bool valid;
    int32_t value;
};

const IntCase IntCases[] = {
    {"7", true, 7},
    {" 7", true, 7},
    {"   42", true, 42},
    {"007", true, 7},
    {"0", true, 0},
    {"-0", true, 0},
    {"-5", true, -5},
    {"+5", true, 5},
    {" -5", true, -5},
    {"0x1A", true, 26},
    {"0X1a", true, 26},
    {"0xff", true, 255},
    {"-0x10", true, -16},
    {"+0x10", true, 16},
    {"0x7FFFFFFF", true, 2147483647},
    {"-0x80000000", true, std::numeric_limits<int32_t>::min()},
    {"2147483647", true, 2147483647},
    {"-2147483648", true, std::numeric_limits<int32_t>::min()},
    {"0000000000002147483647", true, 2147483647},
    // Beyond 32 bits: an error, never a wrapped number.
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"0x80000000", false, 0},
    {"99999999999999999999", false, 0},
    // Not a number at all.
    {"", false, 0},
    {" ", false, 0},
    {"-", false, 0},
    {"+", false, 0},
    {"1 ", false, 0},
    {"1x", false, 0},
    {"abc", false, 0},
    {"1.5", false, 0},
    {"1e3", false, 0},
    {"0x", false, 0},
    {"-0x", false, 0},
    {"0x-1", false, 0},
    {"0xG", false, 0},
    {"- 5", false, 0},
    {"--5", false, 0},
    {"\t7", false, 0},
    {"1,000", false, 0},
    {"\xef\xbc\x91", false, 0}, // a full-width digit one
};

void PrintTo(const IntCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class StrToIntOf : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntOf, AcceptsBlanksSignDecimalAndHexWithinThirtyTwoBits)
{
    const IntCase& c = GetParam();
    if (c.valid) {
        EXPECT_EQ(parseInteger(c.text), c.value);
        int32_t value = 0;
        EXPECT_TRUE(tryParseInteger(c.text, value));
        EXPECT_EQ(value, c.value);
    } else {
        EXPECT_THROW(parseInteger(c.text), ConversionError);
        int32_t value = 0;
        EXPECT_FALSE(tryParseInteger(c.text, value));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StrToIntOf, ::testing::ValuesIn(IntCases));

TEST(parseInteger, NamesTheTextInItsError)
{
    try {
        parseInteger("abc");
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8("'abc' は整数ではありません"));
        // What reads it as a std::exception gets the same text in UTF-8.
        EXPECT_STREQ(error.what(), "'abc' は整数ではありません");
    }
    // The text is quoted as it was given, blanks and CP932 bytes included.
    try {
        parseInteger(sj(" 十"));
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8("' 十' は整数ではありません"));
    }
    try {
        parseInteger("");
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8("'' は整数ではありません"));
    }
}

TEST(integerText, WritesSignedDecimalWithoutPadding)
{
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(7), "7");
    EXPECT_EQ(integerText(-1826), "-1826");
    EXPECT_EQ(integerText(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(integerText(std::numeric_limits<int32_t>::max()), "2147483647");
    EXPECT_EQ(integerText(int64_t(1) << 40), "1099511627776");
}

TEST(fixedText, RoundsHalvesAwayFromZeroOnTheExactValue)
{
    struct {
        long double value;
        int digits;
        const char* text;
    } const cases[] = {
        {0.0L, 1, "0.0"},
        {-0.0L, 1, "0.0"},
        {45.25L, 1, "45.3"},
        {-45.25L, 1, "-45.3"},
        {0.04L, 1, "0.0"},
        {-0.04L, 1, "0.0"},
        {-0.049999L, 1, "0.0"},
        {static_cast<long double>(99.95), 1, "100.0"},
        {static_cast<long double>(-99.95), 1, "-100.0"},
        {static_cast<long double>(9.95), 1, "9.9"},
        {-100.0L, 1, "-100.0"},
        {1.0L / 3, 2, "0.33"},
        {2.0L / 3, 2, "0.67"},
        {static_cast<long double>(-1.005), 2, "-1.00"},
        {0.125L, 2, "0.13"},
        {-0.125L, 2, "-0.13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedText(c.value, 4, c.digits), c.text) << static_cast<double>(c.value);
}

// The values fixedText must format exactly as the exact decimal expansion does; every test
// below checks a whole set of them against exactFixedText and reports each disagreement
// with the value's 21 significant digits.
void expectExactDigits(const std::vector<long double>& values, int precision, int digits)
{
    int failures = 0;
    for (long double value : values) {
        const std::string expected = exactFixedText(value, precision, digits);
        const std::string actual = fixedText(value, precision, digits);
        if (actual != expected && ++failures <= 20)
            ADD_FAILURE() << "value " << std::setprecision(21) << value << " precision "
                          << precision << " digits " << digits << ": " << actual << " instead of "
                          << expected;
    }
    EXPECT_EQ(failures, 0) << "of " << values.size() << " values";
}

// `value` and the long doubles up to `ulps` steps on either side of it.
void addNeighbours(std::vector<long double>& values, long double value, int ulps)
{
    values.push_back(value);
    long double up = value, down = value;
    for (int i = 0; i < ulps; ++i) {
        up = std::nextafter(up, std::numeric_limits<long double>::infinity());
        down = std::nextafter(down, -std::numeric_limits<long double>::infinity());
        values.push_back(up);
        values.push_back(down);
    }
}

// Every rounding boundary k + 1/2 (in units of the last kept digit) between -limit and limit:
// the long double nearest to it (the exact half where it is representable), the double nearest
// to it (a value that went through double arithmetic), and their neighbours; then values at
// small distances from the half on either side, around the width below which the quick path
// leaves the decision to the exact digits (2^-32 units) and well outside it.
std::vector<long double> boundaryValues(int digits, long double limit)
{
    long double unit = 1;
    for (int i = 0; i < digits; ++i)
        unit /= 10;
    const long double offsets[] = {std::ldexp(1.0L, -40), std::ldexp(1.0L, -33),
                                   std::ldexp(1.0L, -32), std::ldexp(1.0L, -31),
                                   std::ldexp(1.0L, -20), 1e-6L};
    std::vector<long double> values;
    const auto halves = static_cast<int64_t>(limit / unit);
    for (int64_t k = -halves; k <= halves; ++k) {
        const long double nearest = (k + 0.5L) * unit;
        addNeighbours(values, nearest, 2);
        const auto viaDouble = static_cast<long double>(static_cast<double>(nearest));
        addNeighbours(values, viaDouble, 1);
        addNeighbours(
            values, static_cast<long double>(std::nextafter(static_cast<double>(nearest), 0.0)), 0);
        for (long double offset : offsets) {
            values.push_back((k + 0.5L + offset) * unit);
            values.push_back((k + 0.5L - offset) * unit);
        }
    }
    return values;
}

TEST(fixedText, AgreesWithTheExactDigitsAtEveryLegendBoundaryUpToAHundred)
{
    // One decimal, as the legend and the command line format: every x.x5 from -100.05 to 100.05.
    expectExactDigits(boundaryValues(1, 100.1L), 4, 1);
}

TEST(fixedText, AgreesWithTheExactDigitsAtBoundariesOfOtherDecimalCounts)
{
    expectExactDigits(boundaryValues(0, 100), 4, 0);
    expectExactDigits(boundaryValues(2, 1), 4, 2);
    expectExactDigits(boundaryValues(3, 0.1L), 4, 3);
    expectExactDigits(boundaryValues(4, 0.01L), 4, 4);
    expectExactDigits(boundaryValues(5, 0.001L), 6, 5);
}

TEST(fixedText, AgreesWithTheExactDigitsAroundZeroAndTheSmallestValues)
{
    const long double tiny[] = {0.0L,
                                std::numeric_limits<long double>::denorm_min(),
                                std::numeric_limits<long double>::min(),
                                1e-300L,
                                1e-20L,
                                0.05L,
                                static_cast<long double>(0.05),
                                0.005L,
                                0.5L,
                                0.04999999999L,
                                0.0500000001L,
                                0.95L,
                                static_cast<long double>(0.95),
                                0.995L};
    std::vector<long double> values;
    for (long double value : tiny) {
        addNeighbours(values, value, 4);
        addNeighbours(values, -value, 4);
    }
    for (int digits = 0; digits <= 4; ++digits)
        expectExactDigits(values, 4, digits);
    // A negative zero and every negative value that rounds to zero print no minus sign.
    EXPECT_EQ(fixedText(-0.0L, 4, 1), "0.0");
    EXPECT_EQ(fixedText(-static_cast<long double>(0.05), 4, 1), "-0.1");
    EXPECT_EQ(fixedText(-0.0499999L, 4, 1), "0.0");
}

TEST(fixedText, AgreesWithTheExactDigitsForRandomValues)
{
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<int> exponent(-40, 14);
    std::vector<long double> values;
    for (int i = 0; i < 40000; ++i) {
        // A full 64-bit mantissa in [0.5, 1), scaled by a power of two, either sign.
        const long double mantissa =
            std::ldexp(static_cast<long double>(random() | (1ULL << 63)), -64);
        const long double value = std::ldexp(mantissa, exponent(random));
        values.push_back(random() & 1 ? -value : value);
    }
    expectExactDigits(values, 4, 1);
    // Fewer significant digits than the value has, and more decimals.
    std::vector<long double> some(values.begin(), values.begin() + 3000);
    for (int precision = 1; precision <= 6; ++precision)
        expectExactDigits(some, precision, 2);
    expectExactDigits(some, 4, 3);
}

TEST(fixedText, AgreesWithTheExactDigitsWhereSignificantDigitsAreCut)
{
    // 99.95 and up keep four significant digits only after rounding up to 100.0; precision 3
    // cuts 123.4 to 123.0.
    std::vector<long double> values;
    for (long double value :
         {99.95L, 999.95L, 123.44L, 9.995L, 1000.0L, 9999.94L, 16383.96L, 16384.0L, 1e6L, 1e15L})
        addNeighbours(values, value, 2);
    for (int precision = 1; precision <= 6; ++precision)
        for (int digits = 0; digits <= 2; ++digits)
            expectExactDigits(values, precision, digits);
}

} // namespace

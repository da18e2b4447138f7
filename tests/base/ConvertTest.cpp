// SPDX-License-Identifier: MIT
// Numbers from and to text.
#include "base/Convert.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "support/FileHelpers.h"

using testsupport::Sj;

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
        EXPECT_EQ(StrToInt(c.text), c.value);
        int32_t value = 0;
        EXPECT_TRUE(TryStrToInt(c.text, value));
        EXPECT_EQ(value, c.value);
    } else {
        EXPECT_THROW(StrToInt(c.text), EConvertError);
        int32_t value = 0;
        EXPECT_FALSE(TryStrToInt(c.text, value));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StrToIntOf, ::testing::ValuesIn(IntCases));

TEST(StrToInt, NamesTheTextInItsError)
{
    try {
        StrToInt("abc");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), Sj("'abc' は整数ではありません"));
        EXPECT_EQ(error.Text(), QString::fromUtf8("'abc' は整数ではありません"));
    }
    // The text is quoted as it was given, blanks and CP932 bytes included.
    try {
        StrToInt(Sj(" 十"));
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Text(), QString::fromUtf8("' 十' は整数ではありません"));
    }
    try {
        StrToInt("");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Text(), QString::fromUtf8("'' は整数ではありません"));
    }
}

TEST(IntToStr, WritesSignedDecimalWithoutPadding)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(7), "7");
    EXPECT_EQ(IntToStr(-1826), "-1826");
    EXPECT_EQ(IntToStr(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(IntToStr(std::numeric_limits<int32_t>::max()), "2147483647");
    EXPECT_EQ(IntToStr(int64_t(1) << 40), "1099511627776");
}

TEST(FloatToStrF, RoundsHalvesAwayFromZeroOnTheExactValue)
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
        EXPECT_EQ(FloatToStrF(c.value, TFloatFormat::ffFixed, 4, c.digits), c.text)
            << static_cast<double>(c.value);
}

} // namespace

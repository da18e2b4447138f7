// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Whole number from text: leading blanks, an optional sign, then decimal digits or "0x" and hex
// digits; nothing may follow. The value must fit 32 bits. Anything else raises ConversionError
// "'text' は整数ではありません".
int32_t parseInteger(std::string_view text);
bool tryParseInteger(std::string_view text, int32_t& value);

std::string integerText(int64_t value);

enum class TFloatFormat { ffFixed };

// Fixed notation with `digits` decimals, halves rounded away from zero on the exact value, at
// least one digit before the point and a minus sign only when the rounded value is not zero.
// `precision` is the count of significant digits kept; it never cuts the values the program
// formats (|value| <= 100 with one decimal).
std::string fixedText(long double value, TFloatFormat format, int precision, int digits);
// The same text written so that it ends at `end` (which needs 16 characters before it), without
// a string: returns where it starts, or nullptr where only fixedText's exact decimal expansion
// can decide the rounding (a value next to a half, or beyond a few digits).
char* quickFixedText(long double value, int precision, int digits, char* end);

// The same text from the exact decimal expansion of the value, the slow way: what fixedText
// falls back on where its quick path cannot decide a rounding, and the yardstick its tests
// compare every quick result with.
std::string exactFixedText(long double value, int precision, int digits);

// SPDX-License-Identifier: MIT
#include "base/Convert.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/Cp932.h"
#include "base/Exceptions.h"

bool tryParseInteger(std::string_view text, int32_t& value)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        return false;
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

int32_t parseInteger(std::string_view text)
{
    int32_t value = 0;
    if (!tryParseInteger(text, value))
        throw ConversionError::notAnInteger(cp932ToQString(text));
    return value;
}

std::string integerText(int64_t value)
{
    return std::to_string(value);
}

// glibc prints every digit of the binary value, so rounding by hand on those digits gives
// "halves away from zero" on the true value, not on a rounded copy.
std::string exactFixedText(long double value, int precision, int digits)
{
    // The magnitude only: a negative zero would otherwise print its sign into the digits.
    char exact[512];
    std::snprintf(exact, sizeof exact, "%.160Lf", std::fabs(value));
    std::string s(exact);
    const size_t point = s.find('.');
    std::string whole = s.substr(0, point);
    std::string frac = s.substr(point + 1);
    const bool roundUp = frac[digits] >= '5';
    std::string kept = whole + frac.substr(0, digits);
    if (roundUp) {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[k] == '9')
            kept[k--] = '0';
        if (k < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[k];
    }
    // Cut to `precision` significant digits (never reached for the program's values).
    size_t firstSignificant = kept.find_first_not_of('0');
    if (firstSignificant != std::string::npos &&
        kept.size() - firstSignificant > static_cast<size_t>(precision)) {
        for (size_t k = firstSignificant + precision; k < kept.size(); ++k)
            kept[k] = '0';
    }
    std::string intPart = kept.substr(0, kept.size() - digits);
    const std::string fracPart = kept.substr(kept.size() - digits);
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += intPart;
    if (digits > 0)
        out += "." + fracPart;
    return out;
}

namespace {

constexpr int QuickDigits = 4;
constexpr uint32_t PowersOfTen[] = {1, 10, 100, 1000, 10000, 100000};

// Scaled values below this are whole numbers of at most five digits; their multiplication by a
// power of ten is off by at most 2^-50 (half a unit in the last place of a 64-bit mantissa at
// 2^14), or 2^-39 where long double is only a double.
constexpr long double QuickLimit = 16384;

// A scaled value further than this from a half cannot round the other way for the error of its
// multiplication: the rounded digits are those of the exact value. Far above both errors; values
// this close to a half are rare enough to go the exact way.
constexpr long double HalfMargin = 1.0L / (uint64_t(1) << 32);

} // namespace

// The common case in a few integer operations: |value| times 10^digits below QuickLimit, not
// within HalfMargin of a half, and no more significant digits than `precision`. Writes the text
// so that it ends at `end` and returns where it starts; nullptr where the exact path has to
// decide. `end` needs 16 characters before it.
char* quickFixedText(long double value, int precision, int digits, char* end)
{
    if (digits < 0 || digits > QuickDigits || precision < 1)
        return nullptr;
    const long double scaled = std::fabs(value) * PowersOfTen[digits];
    if (!(scaled < QuickLimit)) // NaN too
        return nullptr;
    const auto below = static_cast<uint32_t>(static_cast<int32_t>(scaled));
    // Exact wherever it is near zero: the fraction then lies within a factor of two of 0.5.
    const long double beyondHalf = scaled - below - 0.5L;
    if (std::fabs(beyondHalf) <= HalfMargin)
        return nullptr;
    const uint32_t rounded = below + (beyondHalf > 0 ? 1 : 0);
    if (precision < 6 && rounded >= PowersOfTen[precision])
        return nullptr; // the exact path cuts it to `precision` significant digits
    char* p = end;
    uint32_t rest = rounded;
    for (int i = 0; i < digits; ++i) {
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    if (digits > 0)
        *--p = '.';
    do {
        *--p = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0 && rounded != 0)
        *--p = '-';
    return p;
}

std::string fixedText(long double value, int precision, int digits)
{
    char text[16];
    if (char* start = quickFixedText(value, precision, digits, text + sizeof text))
        return std::string(start, text + sizeof text);
    return exactFixedText(value, precision, digits);
}

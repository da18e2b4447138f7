// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

// The number formatting as it was before it gained its quick path, kept unchanged as the
// yardstick: fixed notation with `digits` decimals from the exact decimal expansion of the
// binary value (glibc prints every digit), halves away from zero, cut to `precision`
// significant digits, no minus sign on a zero result. Slow; tests compare the program's
// formatting with it digit for digit.
inline std::string ExactFixedReference(long double value, int precision, int digits)
{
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

// The legend's text as it was built before: eight blanks, the number, the CP932 percent sign,
// then the last eight bytes.
inline std::string LegendTextReference(long double percent)
{
    std::string s = std::string(8, ' ') + ExactFixedReference(percent, 4, 1) + "\x81\x93";
    if (s.size() > 8)
        s.erase(0, s.size() - 8);
    return s;
}

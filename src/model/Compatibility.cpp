// SPDX-License-Identifier: MIT
#include "model/Compatibility.h"

#include <cmath>

long double compatibilityPercent(int64_t daysApart, int period)
{
    int64_t offset = daysApart % period;
    if (offset < 0)
        offset += period;
    if (offset == 0)
        return 100;
    const long double pi = 3.141592653589793238462643383279502884L;
    return (1 + std::cos(2 * pi * offset / period)) / 2 * 100;
}

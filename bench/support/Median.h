// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <vector>

// The middle one of `values` (the mean of the middle two for an even count), 0 for none. The
// benchmarks report medians, which a busy machine moves less than means.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

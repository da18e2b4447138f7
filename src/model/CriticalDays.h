// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/DateTime.h"

// Critical days: the days on which a biorhythm curve crosses its zero line.
//
// Day n (whole days since the birthday) is the chart column from n - 1/2 to n + 1/2. A curve of
// period P is zero at every multiple of P/2, so day n is critical when some whole k has
// n - 1/2 <= k*P/2 < n + 1/2, that is 2n - 1 <= k*P < 2n + 1: P divides 2n - 1 or 2n. Whole
// numbers only, so no rounding can move a crossing to the neighbouring day.
bool IsCriticalDay(int64_t daysLived, int period);

struct CriticalDay {
    DayNumber date = 0;
    int64_t daysLived = 0;
    // Intellectual, emotional, physical: the order of the cycle table.
    std::array<bool, 3> cycles{};
    int Count() const { return int(cycles[0]) + int(cycles[1]) + int(cycles[2]); }
};

// The critical days among `dayCount` days from `first`, in date order.
std::vector<CriticalDay> CriticalDaysIn(DayNumber birth, DayNumber first, int dayCount);

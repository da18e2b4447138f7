// SPDX-License-Identifier: MIT
#include "model/CriticalDays.h"

#include "model/Biorhythm.h"

namespace {

bool Divides(int64_t period, int64_t value)
{
    return value % period == 0; // also right for negative values: the remainder is then -0
}

} // namespace

bool IsCriticalDay(int64_t daysLived, int period)
{
    return Divides(period, 2 * daysLived - 1) || Divides(period, 2 * daysLived);
}

std::vector<CriticalDay> CriticalDaysIn(DayNumber birth, DayNumber first, int dayCount)
{
    std::vector<CriticalDay> days;
    const int64_t firstDaysLived = DaysBetween(birth, first);
    // IsCriticalDay's test as remainders: P divides 2n or 2n - 1 when 2n mod P is 0 or 1. The
    // remainders step by two a day, which spares two 64-bit divisions per cycle and day.
    std::array<int64_t, 3> twice{};
    for (size_t c = 0; c < 3; ++c) {
        const int64_t period = Cycles[c].Period;
        twice[c] = (2 * firstDaysLived % period + period) % period;
    }
    for (int i = 0; i < dayCount; ++i) {
        CriticalDay day;
        day.daysLived = firstDaysLived + i;
        for (size_t c = 0; c < 3; ++c) {
            day.cycles[c] = twice[c] <= 1;
            twice[c] += 2;
            if (twice[c] >= Cycles[c].Period)
                twice[c] -= Cycles[c].Period;
        }
        if (day.Count() == 0)
            continue;
        day.date = first + i;
        days.push_back(day);
    }
    return days;
}

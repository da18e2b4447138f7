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

std::vector<CriticalDay> CriticalDaysIn(TDateTime birth, TDateTime first, int dayCount)
{
    std::vector<CriticalDay> days;
    const int64_t firstDaysLived = DaysBetween(birth, first);
    for (int i = 0; i < dayCount; ++i) {
        CriticalDay day;
        day.daysLived = firstDaysLived + i;
        for (size_t c = 0; c < 3; ++c)
            day.cycles[c] = IsCriticalDay(day.daysLived, Cycles[c].Period);
        if (day.Count() == 0)
            continue;
        day.date = first + i;
        days.push_back(day);
    }
    return days;
}

// SPDX-License-Identifier: MIT
#include "model/DayValues.h"

#include <cmath>

#include "model/Biorhythm.h"
#include "base/Convert.h"

// Computes the days lived and each cycle's percentage for a day. All three routes go back to the
// 1st of the day's month, take the phase there and let DayPercent move on to the day. ValuesOn
// keeps no state; CycleValuesWalk remembers the month's phases between calls.
DayValues ValuesOn(DayNumber birth, DayNumber day)
{
    const DateParts parts = datePartsOf(day);
    const int32_t daysAtMonthStart = DaysBetween(birth, dayNumberOf(parts.year, parts.month, 1));
    DayValues values;
    // For a birth on the 10th, that month starts at -9, so the 10th itself gives -9 + 10 - 1 = 0.
    values.daysLived = int64_t(daysAtMonthStart) + parts.day - 1;
    for (size_t c = 0; c < 3; ++c) {
        const int period = Cycles[c].Period;
        values.percents[c] =
            DayPercent(parts.day, period, PhaseAtChartLeft(daysAtMonthStart, period));
    }
    return values;
}

CycleValues ValuesOn(DayNumber birth, DayNumber day, const CycleList& cycles)
{
    const DateParts parts = datePartsOf(day);
    const int32_t daysAtMonthStart = DaysBetween(birth, dayNumberOf(parts.year, parts.month, 1));
    CycleValues values;
    values.daysLived = int64_t(daysAtMonthStart) + parts.day - 1;
    for (size_t i = 0; i < cycles.size(); ++i) {
        const int period = cycles.cycle(i).period;
        values.percents[i] =
            DayPercent(parts.day, period, PhaseAtChartLeft(daysAtMonthStart, period));
    }
    return values;
}

CycleValues CycleValuesWalk::on(DayNumber day)
{
    const DateParts parts = datePartsOf(day);
    const DayNumber monthStart = day - (parts.day - 1);
    // Days may come in any order, since a change of month either way recomputes the phases.
    // started_ forces this on the first call, when phases_ holds nothing computed yet.
    if (!started_ || monthStart != monthStart_) {
        started_ = true;
        monthStart_ = monthStart;
        daysAtMonthStart_ = DaysBetween(birth_, monthStart);
        for (size_t i = 0; i < cycles_.size(); ++i)
            phases_[i] = PhaseAtChartLeft(daysAtMonthStart_, cycles_.cycle(i).period);
    }
    CycleValues values;
    values.daysLived = int64_t(daysAtMonthStart_) + parts.day - 1;
    for (size_t i = 0; i < cycles_.size(); ++i)
        values.percents[i] = DayPercent(parts.day, cycles_.cycle(i).period, phases_[i]);
    return values;
}

std::string PercentNumber(long double percent)
{
    return fixedText(percent, 4, 1);
}

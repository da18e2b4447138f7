// SPDX-License-Identifier: MIT
#include "model/DayValues.h"

#include <cmath>

#include "model/Biorhythm.h"
#include "base/Convert.h"
#include "base/DayCount.h"

// Works out how many days a person has lived on a day and what percentage each cycle has reached.
// The calculation goes by way of the first of the day's month: the days from birth to that date
// give each cycle's phase, and the day of the month then picks the value. The two valuesOn
// functions do this afresh per call, while CycleValuesWalk keeps the phases between calls.
DayValues valuesOn(const QDate& birth, const QDate& day)
{
    const int dayOfMonth = day.day();
    const int32_t daysAtMonthStart = daysBetween(birth, day.addDays(1 - dayOfMonth));
    DayValues values;
    // The first of the month may lie before the birth: born on 2000-01-10, the day 2000-01-15
    // gives -9 + 15 - 1 = 5.
    values.daysLived = int64_t(daysAtMonthStart) + dayOfMonth - 1;
    for (size_t c = 0; c < 3; ++c) {
        const int period = Cycles[c].period;
        values.percents[c] =
            dayPercent(dayOfMonth, period, phaseAtChartLeft(daysAtMonthStart, period));
    }
    return values;
}

CycleValues valuesOn(const QDate& birth, const QDate& day, const CycleList& cycles)
{
    const int dayOfMonth = day.day();
    const int32_t daysAtMonthStart = daysBetween(birth, day.addDays(1 - dayOfMonth));
    CycleValues values;
    values.daysLived = int64_t(daysAtMonthStart) + dayOfMonth - 1;
    for (size_t i = 0; i < cycles.size(); ++i) {
        const int period = cycles.cycle(i).period;
        values.percents[i] =
            dayPercent(dayOfMonth, period, phaseAtChartLeft(daysAtMonthStart, period));
    }
    return values;
}

CycleValues CycleValuesWalk::on(const QDate& day)
{
    const int dayOfMonth = day.day();
    const QDate monthStart = day.addDays(1 - dayOfMonth);
    // Days may come in any order, since a change of month in either direction recomputes the
    // phases for all cycles.
    if (!started_ || monthStart != monthStart_) {
        started_ = true;
        monthStart_ = monthStart;
        daysAtMonthStart_ = daysBetween(birth_, monthStart);
        for (size_t i = 0; i < cycles_.size(); ++i)
            phases_[i] = phaseAtChartLeft(daysAtMonthStart_, cycles_.cycle(i).period);
    }
    CycleValues values;
    values.daysLived = int64_t(daysAtMonthStart_) + dayOfMonth - 1;
    for (size_t i = 0; i < cycles_.size(); ++i)
        values.percents[i] = dayPercent(dayOfMonth, cycles_.cycle(i).period, phases_[i]);
    return values;
}

std::string percentNumber(long double percent)
{
    return fixedText(percent, 4, 1);
}

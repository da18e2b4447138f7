// SPDX-License-Identifier: MIT
#include "model/DayValues.h"

#include <cmath>

#include "model/Biorhythm.h"
#include "base/Convert.h"

DayValues ValuesOn(TDateTime birth, TDateTime day)
{
    const TDateParts parts = DecodeDateParts(day);
    const int32_t daysAtMonthStart = DaysBetween(birth, EncodeDate(parts.Year, parts.Month, 1));
    DayValues values;
    values.daysLived = int64_t(daysAtMonthStart) + parts.Day - 1;
    for (size_t c = 0; c < 3; ++c) {
        const int period = Cycles[c].Period;
        values.percents[c] =
            DayPercent(parts.Day, period, PhaseAtChartLeft(daysAtMonthStart, period));
    }
    return values;
}

std::string PercentNumber(long double percent)
{
    return FloatToStrF(percent, TFloatFormat::ffFixed, 4, 1);
}

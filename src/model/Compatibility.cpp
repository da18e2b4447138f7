// SPDX-License-Identifier: MIT
#include "model/Compatibility.h"

#include <cmath>

#include <QCoreApplication>

#include "base/DayCount.h"

// Reduces the signed day distance to an offset within one period and maps the cosine of that phase
// onto percent, then repeats this for each chosen cycle.
long double compatibilityPercent(int64_t daysApart, int period)
{
    // Reducing in whole numbers keeps the cosine's argument below one turn however far apart the
    // birthdays are. The remainder takes the dividend's sign: -30 days at period 23 give -7, then
    // 16.
    int64_t offset = daysApart % period;
    if (offset < 0)
        offset += period;
    if (offset == 0)
        return 100;
    const long double pi = 3.141592653589793238462643383279502884L;
    return (1 + std::cos(2 * pi * offset / period)) / 2 * 100;
}

Compatibility compatibilityOf(const QDate& birth, const QDate& otherBirth, const CycleList& cycles)
{
    const int64_t apart = daysBetween(birth, otherBirth);
    Compatibility result;
    result.daysApart = apart < 0 ? -apart : apart;
    for (size_t c = 0; c < cycles.size(); ++c)
        result.percents.push_back(compatibilityPercent(apart, cycles.cycle(c).period));
    return result;
}

QString daysApartText(int64_t daysApart)
{
    return QCoreApplication::translate("Compatibility", "誕生日の差 %1 日").arg(daysApart);
}

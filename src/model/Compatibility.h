// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include <QDate>
#include <QString>

#include "cycles/CycleTable.h"

// How well two persons' curves of one period go together: the correlation of the two sine
// curves over a whole period, cos(2*pi*d/P) for birthdays d days apart, taken from -1..1 onto
// 0..100 %. Equal birthdays (or d a whole number of periods) give exactly 100, curves in
// opposite phase 0, a quarter period apart 50. It does not depend on the day it is asked on.
long double compatibilityPercent(int64_t daysApart, int period);

// Two persons' compatibility in each chosen cycle: what `wendrel match` and the main window's
// compatibility dialog show.
struct Compatibility {
    int64_t daysApart = 0;             // whole days between the birthdays, never negative
    std::vector<long double> percents; // one a cycle, in the order the cycles were chosen
};
Compatibility compatibilityOf(const QDate& birth, const QDate& otherBirth, const CycleList& cycles);

// "誕生日の差 %1 日" in the language of the moment.
QString daysApartText(int64_t daysApart);

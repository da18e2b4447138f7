// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QDate>
#include <QString>

#include "cycles/CycleTable.h"

// Critical days: the days on which a biorhythm curve crosses its zero line.
//
// Day n (whole days since the birthday) is the chart column from n - 1/2 to n + 1/2. A curve of
// period P is zero at every multiple of P/2, so day n is critical when some whole k has
// n - 1/2 <= k*P/2 < n + 1/2, that is 2n - 1 <= k*P < 2n + 1: P divides 2n - 1 or 2n. Whole
// numbers only, so no rounding can move a crossing to the neighbouring day.
bool isCriticalDay(int64_t daysLived, int period);

// How many of the intellectual, emotional and physical curves cross zero on day `daysLived`:
// 0 on an ordinary day, 1 to 3 for a single to a triple critical day.
int primaryCrossings(int64_t daysLived);

struct CriticalDay {
    QDate date;
    int64_t daysLived = 0;
    // The chosen cycles that cross zero on the day, in the order they were chosen.
    CycleList cycles;
    int count() const { return int(cycles.size()); }
};

// Which days count, by how many of the chosen cycles cross on them.
struct CriticalFilter {
    int exactly = 0; // 0: any number
    int atLeast = 1;
    bool accepts(int count) const { return count >= atLeast && (exactly == 0 || count == exactly); }
};

// The critical days of the intellectual, emotional and physical cycles among `dayCount` days
// from `first`, in date order.
std::vector<CriticalDay> criticalDaysIn(const QDate& birth, const QDate& first, int dayCount);

// The same for the chosen cycles, keeping the days `filter` accepts.
std::vector<CriticalDay> criticalDaysIn(const QDate& birth, const QDate& first, int dayCount,
                                        const CycleList& cycles, CriticalFilter filter = {});

// The first day from `first` on (up to 9999-12-31) that `filter` accepts; none when the
// calendar ends before one.
std::optional<CriticalDay> nextCriticalDay(const QDate& birth, const QDate& first,
                                           const CycleList& cycles, CriticalFilter filter = {});

// "要注意日", "二重の要注意日" .. "七重の要注意日" for `crossings` cycles crossing on one day, in
// the current language; empty for none.
QString criticalKindText(int crossings);

// The cycles' names joined as a sentence names them: "知性・身体".
QString crossingCyclesText(const CycleList& cycles);

// How many days a year from `first` holds: up to the day before the same date a year later
// (from 29 February, up to 28 February), and no further than 9999-12-31.
int daysOfYearFrom(const QDate& first);

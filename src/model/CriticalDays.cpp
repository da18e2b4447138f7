// SPDX-License-Identifier: MIT
#include "model/CriticalDays.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <QCoreApplication>

#include "base/DayCount.h"

namespace {

bool divides(int64_t period, int64_t value)
{
    return value % period == 0; // also right for negative values: the remainder is then -0
}

// isCriticalDay's test as remainders: P divides 2n or 2n - 1 when 2n mod P is 0 or 1. The
// remainders step by two a day, which spares two 64-bit divisions per cycle and day.
class CrossingWalk {
public:
    CrossingWalk(int64_t firstDaysLived, const CycleList& cycles) : cycles_(cycles)
    {
        for (size_t i = 0; i < cycles.size(); ++i) {
            const int64_t period = cycles.cycle(i).period;
            periods_[i] = int(period);
            twice_[i] = int((2 * firstDaysLived % period + period) % period);
        }
    }

    // The cycles crossing on the current day, then on to the next day.
    CycleList step()
    {
        CycleList crossing;
        for (size_t i = 0; i < cycles_.size(); ++i) {
            if (twice_[i] <= 1)
                crossing.add(cycles_[i]);
            twice_[i] += 2;
            if (twice_[i] >= periods_[i])
                twice_[i] -= periods_[i];
        }
        return crossing;
    }

    // How many cycles cross on the current day, without naming them.
    int count() const
    {
        int crossing = 0;
        for (size_t i = 0; i < cycles_.size(); ++i)
            crossing += twice_[i] <= 1;
        return crossing;
    }

    // Moves `days` days on at once.
    void skip(int64_t days)
    {
        for (size_t i = 0; i < cycles_.size(); ++i)
            twice_[i] = int((twice_[i] + 2 * (days % periods_[i])) % periods_[i]);
    }

    // Whole days until the soonest of the cycles crosses again (0: one crosses today).
    int64_t daysToNextCrossing() const
    {
        int64_t soonest = INT64_MAX;
        for (size_t i = 0; i < cycles_.size(); ++i) {
            if (twice_[i] <= 1)
                return 0;
            // Each day adds two, and P is reached (remainder 0 or 1) in (P - r + 1) / 2 days.
            const int64_t wait = (periods_[i] - twice_[i] + 1) / 2;
            soonest = wait < soonest ? wait : soonest;
        }
        return soonest;
    }

private:
    const CycleList& cycles_;
    std::array<int, CycleCount> periods_{};
    std::array<int, CycleCount> twice_{};
};

} // namespace

bool isCriticalDay(int64_t daysLived, int period)
{
    return divides(period, 2 * daysLived - 1) || divides(period, 2 * daysLived);
}

int primaryCrossings(int64_t daysLived)
{
    const CycleList primary = CycleList::primary();
    int crossings = 0;
    for (size_t i = 0; i < primary.size(); ++i)
        crossings += isCriticalDay(daysLived, primary.cycle(i).period);
    return crossings;
}

std::vector<CriticalDay> criticalDaysIn(const QDate& birth, const QDate& first, int dayCount)
{
    return criticalDaysIn(birth, first, dayCount, CycleList::primary());
}

std::vector<CriticalDay> criticalDaysIn(const QDate& birth, const QDate& first, int dayCount,
                                        const CycleList& cycles, CriticalFilter filter)
{
    std::vector<CriticalDay> days;
    const int64_t firstDaysLived = daysBetween(birth, first);
    CrossingWalk walk(firstDaysLived, cycles);
    for (int i = 0; i < dayCount; ++i) {
        CriticalDay day;
        day.cycles = walk.step();
        if (day.count() == 0 || !filter.accepts(day.count()))
            continue;
        day.daysLived = firstDaysLived + i;
        day.date = first.addDays(i);
        days.push_back(day);
    }
    return days;
}

std::optional<CriticalDay> nextCriticalDay(const QDate& birth, const QDate& first,
                                           const CycleList& cycles, CriticalFilter filter)
{
    const int64_t daysLeft = daysBetween(first, lastCalendarDate());
    const int64_t firstDaysLived = daysBetween(birth, first);
    CrossingWalk walk(firstDaysLived, cycles);
    // From one crossing to the next rather than day by day: days on which no cycle crosses are
    // never the answer, and most days are such days.
    int64_t offset = 0;
    while (offset <= daysLeft) {
        const int64_t wait = walk.daysToNextCrossing();
        if (wait > 0) {
            walk.skip(wait);
            offset += wait;
            continue;
        }
        if (filter.accepts(walk.count())) {
            CriticalDay day;
            day.daysLived = firstDaysLived + offset;
            day.date = first.addDays(offset);
            day.cycles = walk.step();
            return day;
        }
        walk.skip(1);
        ++offset;
    }
    return std::nullopt;
}

QString criticalKindText(int crossings)
{
    if (crossings < 1)
        return QString();
    if (crossings == 1)
        return QCoreApplication::translate("CriticalDays", "要注意日");
    return QCoreApplication::translate("CriticalDays", "%1の要注意日")
        .arg(QCoreApplication::translate(CycleTextContext, multipleName(crossings)));
}

QString crossingCyclesText(const CycleList& cycles)
{
    QString text;
    for (size_t i = 0; i < cycles.size(); ++i) {
        if (i > 0)
            text += QCoreApplication::translate("CriticalDays", "・");
        text += QCoreApplication::translate(CycleTextContext, cycles.cycle(i).nameUtf8);
    }
    return text;
}

int daysOfYearFrom(const QDate& first)
{
    // A year from 29 February ends on the last day of the next February, so that no day of
    // the year falls between two of these ranges.
    const QDate sameDateNextYear =
        first.month() == 2 && first.day() == 29 ? QDate(first.year() + 1, 3, 1) : first.addYears(1);
    const QDate last = std::min(sameDateNextYear.addDays(-1), lastCalendarDate());
    return int(first.daysTo(last)) + 1;
}

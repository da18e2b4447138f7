// SPDX-License-Identifier: MIT
#include "model/DateSteps.h"

#include "base/DayCount.h"

namespace {
// A day that is no calendar date (an invalid one, left when the window's start-up ended early)
// has no neighbours. A step from the first or the last day leaves the calendar: QDate goes on
// into the year -1 (it has no year 0) or 10000, which the calendar refuses.
bool step(const QDate& from, QDate target, QDate& to)
{
    if (!isCalendarDate(from) || !isCalendarDate(target))
        return false;
    to = target;
    return true;
}
} // namespace

// QDate's month steps keep the day where the month has it and take the month's last day
// otherwise.
bool previousMonthTarget(const QDate& from, QDate& to)
{
    return step(from, from.addMonths(-1), to);
}

bool nextMonthTarget(const QDate& from, QDate& to)
{
    return step(from, from.addMonths(1), to);
}

bool previousDayTarget(const QDate& from, QDate& to)
{
    return step(from, from.addDays(-1), to);
}

bool nextDayTarget(const QDate& from, QDate& to)
{
    return step(from, from.addDays(1), to);
}

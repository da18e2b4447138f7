// SPDX-License-Identifier: MIT
#include "model/SelectedDate.h"

#include "base/DateTime.h"
#include "base/DayCount.h"
#include "model/DateSteps.h"

// Moves the selection through one place, selectDay, which sets the day and its month start
// together and signals only a real change. A step first asks its rule for a target and moves
// nothing if it refuses.
bool SelectedDate::selectToday()
{
    QDate now;
    const bool inCalendar = calendarToday(now);
    selectDay(now);
    return inCalendar;
}

void SelectedDate::selectDay(const QDate& day)
{
    if (day == date_)
        return;
    date_ = day;
    // Set before the signal, so listeners find both values matching: 2024-03-15 goes with
    // 2024-03-01.
    monthStart_ = QDate(day.year(), day.month(), 1);
    emit changed();
}

bool SelectedDate::stepBy(TargetRule rule)
{
    QDate target;
    if (!rule(date_, target))
        return false;
    selectDay(target);
    return true;
}

bool SelectedDate::stepMonthBack()
{
    return stepBy(previousMonthTarget);
}

bool SelectedDate::stepMonthForward()
{
    return stepBy(nextMonthTarget);
}

bool SelectedDate::stepDayBack()
{
    return stepBy(previousDayTarget);
}

bool SelectedDate::stepDayForward()
{
    return stepBy(nextDayTarget);
}

int32_t SelectedDate::daysAtMonthStart(const QDate& birth) const
{
    return daysBetween(birth, monthStart_);
}

// SPDX-License-Identifier: MIT
#include "model/SelectedDate.h"

#include "model/Biorhythm.h"
#include "model/Calendar.h"

// Keeps a day number, its date parts and the first day of its month in step. Each way of selecting
// a day sets date_ and parts_ from one source, then ends in takeMonthOfSelection, which reads
// parts_ and so must run last.
bool SelectedDate::selectToday()
{
    const bool inCalendar = calendarToday(date_);
    splitDayNumber(date_, parts_.year, parts_.month, parts_.day);
    takeMonthOfSelection();
    return inCalendar;
}

void SelectedDate::selectDay(DayNumber day)
{
    date_ = day;
    splitDayNumber(date_, parts_.year, parts_.month, parts_.day);
    takeMonthOfSelection();
}

void SelectedDate::select(const DateParts& target)
{
    parts_ = target;
    // Rebuilt from year, month and day alone, so the time of day that selectToday puts in date_ is
    // gone after a step.
    date_ = dayNumberOf(parts_.year, parts_.month, parts_.day);
    takeMonthOfSelection();
}

void SelectedDate::takeMonthOfSelection()
{
    monthStartParts_ = parts_;
    monthStartParts_.day = 1;
    monthStart_ = dayNumberOf(monthStartParts_.year, monthStartParts_.month, 1);
}

bool SelectedDate::stepBy(TargetRule rule)
{
    DateParts target;
    // A refused step returns before select, leaving all four fields untouched.
    if (!rule(parts_, target))
        return false;
    select(target);
    return true;
}

bool SelectedDate::stepMonthBack()
{
    return stepBy(PreviousMonthTarget);
}

bool SelectedDate::stepMonthForward()
{
    return stepBy(NextMonthTarget);
}

bool SelectedDate::stepDayBack()
{
    return stepBy(PreviousDayTarget);
}

bool SelectedDate::stepDayForward()
{
    return stepBy(NextDayTarget);
}

int32_t SelectedDate::daysAtMonthStart(DayNumber birth) const
{
    return DaysBetween(birth, monthStart_);
}

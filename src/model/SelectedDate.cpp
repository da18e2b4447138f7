// SPDX-License-Identifier: MIT
#include "model/SelectedDate.h"

#include "model/Biorhythm.h"
#include "model/Calendar.h"

bool SelectedDate::selectToday()
{
    const bool inCalendar = CalendarNow(date_);
    DecodeDate(date_, parts_.Year, parts_.Month, parts_.Day);
    takeMonthOfSelection();
    return inCalendar;
}

void SelectedDate::select(const TDateParts& target)
{
    parts_ = target;
    date_ = EncodeDate(parts_.Year, parts_.Month, parts_.Day);
    takeMonthOfSelection();
}

void SelectedDate::takeMonthOfSelection()
{
    monthStartParts_ = parts_;
    monthStartParts_.Day = 1;
    monthStart_ = EncodeDate(monthStartParts_.Year, monthStartParts_.Month, 1);
}

bool SelectedDate::stepBy(TargetRule rule)
{
    TDateParts target;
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

int32_t SelectedDate::daysAtMonthStart(TDateTime birth) const
{
    return DaysBetween(birth, monthStart_);
}

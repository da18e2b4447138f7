// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "base/DateTime.h"

// The day the main window shows and the month around it. The steps keep the selection where it
// is when their target would leave the years 1 to 9999.
class SelectedDate {
public:
    DayNumber date() const { return date_; }
    const DateParts& parts() const { return parts_; }
    DayNumber monthStart() const { return monthStart_; }
    const DateParts& monthStartParts() const { return monthStartParts_; }

    // Today by the program's clock, the time of day included. A clock outside the years 1 to
    // 9999 selects the calendar's nearest day instead and gives false.
    bool selectToday();
    // The day `day` (of the years 1 to 9999), as a chart made for a given day shows it.
    void selectDay(DayNumber day);

    // Each returns whether the selection moved.
    bool stepMonthBack();
    bool stepMonthForward();
    bool stepDayBack();
    bool stepDayForward();

    // Whole days from `birth` to the first day of the shown month.
    int32_t daysAtMonthStart(DayNumber birth) const;

private:
    using TargetRule = bool (*)(const DateParts& from, DateParts& to);
    bool stepBy(TargetRule rule);
    void select(const DateParts& target);
    // The first day of the selected day's month.
    void takeMonthOfSelection();

    DayNumber date_ = 0;
    DateParts parts_;
    DayNumber monthStart_ = 0;
    DateParts monthStartParts_;
};

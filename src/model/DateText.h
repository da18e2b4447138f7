// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"

// Dates as people type them on a command line (1990-10-02) and as files exchange them.

enum class DateTextProblem {
    None,
    NotADate,    // not three numbers joined by "-" or "/"
    YearOutside, // a year outside 1..9999
    NoSuchDay,   // a month outside 1..12 or a day the month does not have
};

// Reads "yyyy-mm-dd" (or with "/"; month and day may have one digit) into a whole day number.
DateTextProblem ParseDateText(std::string_view text, DayNumber& date);

// "1999-10-02": four-digit year, two-digit month and day.
std::string IsoDateText(DayNumber date);
// The same for a year, month and day, written at `out` (32 bytes of room); returns its end.
char* writeIsoDate(char* out, int year, int month, int day);

// The short weekday name of a weekdayOf result (1 = Sunday .. 7 = Saturday) in UTF-8, the
// character that formatDate's "ddd" gives in CP932 (in English "Sun" .. "Sat"); empty outside 1..7.
const char* shortWeekdayUtf8(int dayOfWeek);

// The longest range of days the command line handles: 100 years.
constexpr int MaxRangeDays = 36525;

enum class RangeProblem {
    None,
    NoDays, // fewer than one day
    OverHundredYears,
    PastLastDate, // the range runs past 9999-12-31
};

RangeProblem CheckRange(DayNumber first, int dayCount);

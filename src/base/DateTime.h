// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QDateTime;

// A moment as a count of days since 1899-12-30; the fraction is the time of day.
using DayNumber = double;

// One date split into its parts.
struct DateParts {
    uint16_t Year = 0;
    uint16_t Month = 0;
    uint16_t Day = 0;
};

inline bool operator==(const DateParts& a, const DateParts& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Lengths of the months of a common year, January first.
extern const int MonthLengths[12];

bool IsLeapYear(int year);

// Days of `month` (1..12) in `year`; February gains a day in leap years.
int MonthLength(int year, int month);

// Years 1 to 9999; anything else raises ConversionError.
DayNumber dayNumberOf(int year, int month, int day);
bool tryDayNumberOf(int year, int month, int day, DayNumber& result);

// Splits the date part (the value truncated toward zero) of `value`.
void splitDayNumber(DayNumber value, uint16_t& year, uint16_t& month, uint16_t& day);
DateParts datePartsOf(DayNumber value);

// 1 = Sunday .. 7 = Saturday.
int weekdayOf(DayNumber value);

// The current local date and time. Tests replace the clock; an empty function restores the
// system clock. A clock outside the years 1 to 9999 raises ConversionError.
DayNumber today();
// The same, for a caller that must go on whatever the clock says: false when the clock stands
// outside the years 1 to 9999, with `now` the calendar's nearest day (0001/01/01 or 9999/12/31,
// at midnight).
bool calendarToday(DayNumber& now);
void setClock(std::function<DayNumber()> clock);

// The system's time as milliseconds since 1970-01-01 UTC, which Now reads while no clock is set.
// Tests put a fixed instant in its place; an empty function restores the system's.
void setSystemClock(std::function<int64_t()> msecsSinceEpoch);
// That time itself, for stamps that are not local dates.
int64_t systemMSecsSinceEpoch();

// A local date and time of the years 1 to 9999 as a date value.
DayNumber dayNumberFromLocal(const QDateTime& local);

// Formats the date part of `value`. Understood: yyyy, yy, mm, m, dd, d, ddd (short Japanese
// weekday name), dddd, "/" (date separator) and text in quotes; other characters are copied.
// The result is CP932.
std::string formatDate(std::string_view format, DayNumber value);

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QDateTime;

// A moment as a count of days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

// One date split into its parts.
struct TDateParts {
    uint16_t Year = 0;
    uint16_t Month = 0;
    uint16_t Day = 0;
};

inline bool operator==(const TDateParts& a, const TDateParts& b)
{
    return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

// Lengths of the months of a common year, January first.
extern const int MonthLengths[12];

bool IsLeapYear(int year);

// Days of `month` (1..12) in `year`; February gains a day in leap years.
int MonthLength(int year, int month);

// Years 1 to 9999; anything else raises EConvertError.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);

// Splits the date part (the value truncated toward zero) of `value`.
void DecodeDate(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day);
TDateParts DecodeDateParts(TDateTime value);

// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime value);

// The current local date and time. Tests replace the clock; an empty function restores the
// system clock. A clock outside the years 1 to 9999 raises EConvertError.
TDateTime Now();
// The same, for a caller that must go on whatever the clock says: false when the clock stands
// outside the years 1 to 9999, with `now` the calendar's nearest day (0001/01/01 or 9999/12/31,
// at midnight).
bool CalendarNow(TDateTime& now);
void SetClock(std::function<TDateTime()> clock);

// The system's time as milliseconds since 1970-01-01 UTC, which Now reads while no clock is set.
// Tests put a fixed instant in its place; an empty function restores the system's.
void SetSystemClock(std::function<int64_t()> msecsSinceEpoch);
// That time itself, for stamps that are not local dates.
int64_t systemMSecsSinceEpoch();

// A local date and time of the years 1 to 9999 as a date value.
TDateTime DateTimeFromLocal(const QDateTime& local);

// Formats the date part of `value`. Understood: yyyy, yy, mm, m, dd, d, ddd (short Japanese
// weekday name), dddd, "/" (date separator) and text in quotes; other characters are copied.
// The result is CP932.
std::string FormatDateTime(std::string_view format, TDateTime value);

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <QDate>

// The calendar runs from 0001-01-01 to 9999-12-31, proleptic Gregorian as QDate is. QDate itself
// reaches far beyond both ends (and knows no year 0), so every day that comes in from outside
// (the clock, a birthday of the data file, a date on the command line, a step past either end)
// is held to this range by isCalendarDate before the program uses it.

// The Julian days of the calendar's ends and of 1899-12-30, the day the chart's counts start
// from: fixed numbers rather than QDate(y, m, d), which computes them on every call.
constexpr qint64 FirstCalendarJulianDay = 1721426; // 0001-01-01
constexpr qint64 LastCalendarJulianDay = 5373484;  // 9999-12-31
constexpr qint64 JulianDayOf18991230 = 2415019;

inline QDate firstCalendarDate()
{
    return QDate::fromJulianDay(FirstCalendarJulianDay);
}

inline QDate lastCalendarDate()
{
    return QDate::fromJulianDay(LastCalendarJulianDay);
}

// A day of the years 1 to 9999; false for an invalid date as well.
inline bool isCalendarDate(const QDate& date)
{
    // An invalid QDate's Julian day lies far below the first day.
    const qint64 day = date.toJulianDay();
    return day >= FirstCalendarJulianDay && day <= LastCalendarJulianDay;
}

// Days from 1899-12-30 (day 0) to `date`, a calendar date; earlier days are negative. The years
// 1 to 9999 span -693593 to 2958465. Every count of whole days the biorhythm works with comes
// from here.
inline int32_t daysSince18991230(const QDate& date)
{
    return static_cast<int32_t>(date.toJulianDay() - JulianDayOf18991230);
}

// Whole days from `from` to `to`, negative when `to` is earlier: the days lived on `to` by a
// person born on `from`.
inline int32_t daysBetween(const QDate& from, const QDate& to)
{
    return daysSince18991230(to) - daysSince18991230(from);
}

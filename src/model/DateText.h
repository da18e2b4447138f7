// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include <QDate>
#include <QString>

// Dates as people type them on a command line (1990-10-02) and as files exchange them.

enum class DateTextProblem {
    None,
    NotADate,    // not three numbers joined by "-" or "/"
    YearOutside, // a year outside 1..9999
    NoSuchDay,   // a month outside 1..12 or a day the month does not have
};

// Reads "yyyy-mm-dd" (or with "/"; month and day may have one digit) into a day of the years
// 1 to 9999; `date` is left alone unless the text is one.
DateTextProblem parseDateText(std::string_view text, QDate& date);

// "1999-10-02": four-digit year, two-digit month and day.
std::string isoDateText(const QDate& date);
// "1999/10/02", as the window's labels and the data file write a date.
std::string slashDateText(const QDate& date);
// The same for a year, month and day, written at `out` (32 bytes of room); returns its end.
char* writeIsoDate(char* out, int year, int month, int day);

// The short weekday name of a QDate::dayOfWeek result (1 = Monday .. 7 = Sunday) in UTF-8: "月"
// .. "日" (in English "Mon" .. "Sun"); empty outside 1..7.
const char* shortWeekdayUtf8(int dayOfWeek);

// "2024/04/01 [月]" (in English "Mon, 2024/04/01"): a day as the window's labels show it, for
// the windows beside it.
QString dayWithWeekdayText(const QDate& date);

// The longest range of days the command line handles: 100 years.
constexpr int MaxRangeDays = 36525;

enum class RangeProblem {
    None,
    NoDays, // fewer than one day
    OverHundredYears,
    PastLastDate, // the range runs past 9999-12-31
};

RangeProblem checkRange(const QDate& first, int dayCount);

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QDate>

#include "model/CriticalDays.h"

// Critical days as an iCalendar file: one all-day event a day, UTF-8, CR LF line ends, lines
// folded at 75 octets.

// A TEXT value with backslash, semicolon, comma and line breaks escaped.
std::string escapeCalendarText(std::string_view text);

// One content line, folded so that no line exceeds 75 octets (CR LF not counted) and no UTF-8
// character is split; each line ends with CR LF.
std::string foldCalendarLine(std::string_view line);

// The same person and day always give the same UID, so that importing the file again updates
// the events instead of adding them twice. `nameCp932` is the person's name as the list holds
// it (empty for a person given by birthday alone).
std::string criticalDayUid(const std::string& nameCp932, const QDate& birth, const QDate& day);

struct CalendarPerson {
    std::string nameCp932; // empty for a person given by birthday alone
    QDate birth;
};

// "山田 様" for a person of the list, "1990-10-02 生まれ" for a bare birthday. UTF-8.
std::string personLabel(const CalendarPerson& person);

// "要注意日（知性）", "二重の要注意日（知性・身体）", "三重の要注意日（知性・感情・身体）", up to
// "七重の要注意日（…）" where all seven cycles meet,
// after the person ("山田 様 " or "1990-10-02 生まれ "). UTF-8.
std::string criticalDaySummary(const CalendarPerson& person, const CriticalDay& day);

// A reminder on every event: the calendar program shows the event's summary at a time of day,
// some days before the critical day.
// A reminder up to a year ahead of the day.
constexpr int MaxReminderDays = 365;

struct CalendarReminder {
    int minuteOfDay = 9 * 60; // 0 (00:00) to 1439 (23:59)
    int daysBefore = 0;       // 0 to 365
};

// The reminder's moment as a duration from the all-day event's start (its midnight), as the
// alarm's TRIGGER writes it: "PT9H" (the day itself at 09:00), "-PT15H30M" (the day before at
// 08:30), "-P1DT15H30M" (two days before at 08:30), "-P1D" (the day before at 00:00), "PT0S".
// Whole days stay days, so that the clock time holds on days that change to or from summer
// time.
std::string reminderTrigger(const CalendarReminder& reminder);

// The whole file. `stampUtc` is the moment of writing, "yyyymmddThhmmssZ". Without a reminder
// the events carry no alarm.
std::string criticalDaysCalendar(const CalendarPerson& person, const std::vector<CriticalDay>& days,
                                 std::string_view stampUtc,
                                 const std::optional<CalendarReminder>& reminder = std::nullopt);

// The moment `msecsSinceEpoch` as DTSTAMP writes it, "yyyymmddThhmmssZ"; empty for a moment
// outside the years 1 to 9999, which four digits of year cannot hold.
std::string calendarStamp(int64_t msecsSinceEpoch);

// What a calendar file of critical days is made from: whose, which days, and the reminder.
struct CriticalDaysExport {
    CalendarPerson person;
    QDate first;
    int dayCount = 0;
    CycleList cycles = CycleList::primary();
    CriticalFilter filter;
    std::optional<CalendarReminder> reminder;
};

// The file for `request`, stamped `stampUtc`: the critical days it asks for, found and written
// as one calendar.
std::string criticalDaysExportFile(const CriticalDaysExport& request, std::string_view stampUtc);

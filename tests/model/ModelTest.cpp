// SPDX-License-Identifier: MIT
// The command line's model: values as the legend shows them, critical days, compatibility,
// dates and the calendar file's lines. No QApplication: the model needs no display.
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Biorhythm.h"
#include "base/Cp932.h"
#include "model/Compatibility.h"
#include "model/CriticalDays.h"
#include "model/DateText.h"
#include "model/DayValues.h"
#include "model/ICalendar.h"

namespace {

QDate date(int year, int month, int day)
{
    return QDate(year, month, day);
}

struct ValuesCase {
    const char* what;
    int birth[3];
    int day[3];
    int64_t daysLived;
    const char* legend[3];
};

// The chart's worked examples, and the edges of the calendar.
const ValuesCase ValuesCases[] = {
    {"nine years on", {1990, 10, 2}, {1999, 10, 2}, 3287, {" -61.8％", "  62.3％", " -52.0％"}},
    {"the day of birth", {1990, 10, 2}, {1990, 10, 2}, 0, {"   0.0％", "   0.0％", "   0.0％"}},
    {"one intellectual period",
     {1990, 10, 2},
     {1990, 11, 4},
     33,
     {"   0.0％", "  90.1％", "  39.8％"}},
    {"five years before the birth",
     {1990, 10, 2},
     {1985, 10, 2},
     -1826,
     {" -86.6％", " -97.5％", " -63.1％"}},
    {"an emotional trough on a leap day",
     {1990, 10, 2},
     {2000, 2, 29},
     3437,
     {"  81.5％", "-100.0％", "  39.8％"}},
    {"born on the first day of year 1",
     {1, 1, 1},
     {1, 1, 1},
     0,
     {"   0.0％", "   0.0％", "   0.0％"}},
    {"the last day of year 9999",
     {1, 1, 1},
     {9999, 12, 31},
     3652058,
     {"  45.8％", " -78.2％", "  73.1％"}},
};

TEST(DayValuesTest, GiveTheLegendsTextsAndDaysLived)
{
    for (const ValuesCase& c : ValuesCases) {
        SCOPED_TRACE(c.what);
        const DayValues v =
            valuesOn(date(c.birth[0], c.birth[1], c.birth[2]), date(c.day[0], c.day[1], c.day[2]));
        EXPECT_EQ(v.daysLived, c.daysLived);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(percentText(v.percents[i]).toStdString(), c.legend[i])
                << "cycle " << Cycles[i].period;
    }
}

// sin(2πn/P) rounded to one decimal, computed independently; days whose value lies within
// 1e-4 of a rounding boundary are left to the worked examples (the legend's own arithmetic
// decides those).
TEST(DayValuesTest, AgreeWithTheClosedFormOverTenYearsAndNeverShowMinusZero)
{
    const QDate birth = date(1990, 10, 2);
    int compared = 0;
    for (int n = -400; n < 3653; ++n) {
        const DayValues v = valuesOn(birth, birth.addDays(n));
        ASSERT_EQ(v.daysLived, n);
        for (size_t i = 0; i < 3; ++i) {
            const double p = 100 * std::sin(2 * M_PI * n / Cycles[i].period);
            const std::string number = percentNumber(v.percents[i]);
            ASSERT_NE(number, "-0.0") << "day " << n;
            const double scaled = std::fabs(p) * 10;
            if (std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-3)
                continue;
            char expected[16];
            std::snprintf(expected, sizeof expected, "%.1f", std::round(p * 10) / 10 + 0.0);
            ASSERT_EQ(number, std::string(expected) == "-0.0" ? "0.0" : expected)
                << "day " << n << ", cycle " << Cycles[i].period;
            ++compared;
        }
    }
    EXPECT_GT(compared, 12000);
}

// Whether the curve sin(2πx/P) has a zero in [n - 1/2, n + 1/2), by walking its zeros.
bool hasZeroInColumn(int64_t n, int period)
{
    for (int64_t k = (2 * n - 2) / period - 2; k * period < 2 * n + 2 * period; ++k)
        if (2 * n - 1 <= k * period && k * period < 2 * n + 1)
            return true;
    return false;
}

// Which of the intellectual, emotional and physical cycles a day lists.
std::array<bool, 3> primaryFlags(const CriticalDay& day)
{
    return {day.cycles.contains(0), day.cycles.contains(1), day.cycles.contains(2)};
}

TEST(CriticalDaysTest, FollowTheZerosOfEachCurveIncludingBeforeTheBirth)
{
    for (int64_t n = -200; n <= 200; ++n)
        for (const BiorhythmCycle& cycle : Cycles)
            ASSERT_EQ(isCriticalDay(n, cycle.period), hasZeroInColumn(n, cycle.period))
                << "day " << n << ", period " << cycle.period;
}

TEST(CriticalDaysTest, FirstDaysOfEachCycleAndTheTripleBirthday)
{
    const QDate birth = date(1990, 10, 2);
    const std::vector<CriticalDay> days = criticalDaysIn(birth, birth, 40);
    std::vector<std::pair<int64_t, std::array<bool, 3>>> got;
    for (const CriticalDay& d : days) {
        EXPECT_EQ(d.date, birth.addDays(d.daysLived));
        got.push_back({d.daysLived, primaryFlags(d)});
    }
    // Intellectual at 0, 16.5, 33 (day 17, the column 16.5..17.5); emotional every 14 days;
    // physical at 0, 11.5, 23, 34.5 (days 12, 23, 35).
    const std::vector<std::pair<int64_t, std::array<bool, 3>>> expected = {
        {0, {true, true, true}},    {12, {false, false, true}}, {14, {false, true, false}},
        {17, {true, false, false}}, {23, {false, false, true}}, {28, {false, true, false}},
        {33, {true, false, false}}, {35, {false, false, true}},
    };
    EXPECT_EQ(got, expected);
    EXPECT_EQ(days.front().count(), 3);
}

TEST(CriticalDaysTest, RangeAtTheEndsOfTheCalendar)
{
    // A birthday of 0001-01-01 and its first days; the range up to 9999-12-31.
    const std::vector<CriticalDay> first = criticalDaysIn(date(1, 1, 1), date(1, 1, 1), 15);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(isoDateText(first[1].date), "0001-01-13");
    const std::vector<CriticalDay> last = criticalDaysIn(date(1, 1, 1), date(9999, 12, 1), 31);
    ASSERT_FALSE(last.empty());
    EXPECT_LE(last.back().date, date(9999, 12, 31));
    // A double day: 28 and 23 both divide 2n when 2n is a multiple of 644.
    EXPECT_TRUE(isCriticalDay(322, 28) && isCriticalDay(322, 23) && !isCriticalDay(322, 33));
}

TEST(CriticalDaysTest, RangesFromAnyStartListExactlyTheDaysIsCriticalDayNames)
{
    // Starts before, at and after the birthday, each a hundred years long; every day listed
    // must be critical with the cycles named, and every critical day listed.
    const QDate birth = date(1990, 10, 2);
    for (int offset : {-36600, -1000, -1, 0, 1, 22, 3378, 1000000}) {
        const std::vector<CriticalDay> days = criticalDaysIn(birth, birth.addDays(offset), 36525);
        size_t next = 0;
        for (int i = 0; i < 36525; ++i) {
            const int64_t n = int64_t(offset) + i;
            std::array<bool, 3> cycles{};
            for (size_t c = 0; c < 3; ++c)
                cycles[c] = isCriticalDay(n, Cycles[c].period);
            if (!cycles[0] && !cycles[1] && !cycles[2])
                continue;
            ASSERT_LT(next, days.size()) << "offset " << offset << " day " << n;
            EXPECT_EQ(days[next].daysLived, n) << "offset " << offset;
            EXPECT_EQ(days[next].date, birth.addDays(offset + i)) << "offset " << offset;
            EXPECT_EQ(primaryFlags(days[next]), cycles) << "offset " << offset << " day " << n;
            ++next;
        }
        EXPECT_EQ(next, days.size()) << "offset " << offset;
    }
}

// The window's year of critical days: no day of the calendar falls between two years that
// follow each other, whatever the first day, and none lies past 9999-12-31.
TEST(CriticalDaysTest, AYearFromADayEndsTheDayBeforeTheSameDateOrAtTheCalendarsEnd)
{
    const struct {
        const char* what;
        QDate first;
        int days;
    } cases[] = {
        {"a year without a leap day", QDate(2022, 4, 1), 365},
        {"a year over a leap day", QDate(2023, 4, 1), 366},
        {"from 28 February before a leap day", QDate(2024, 2, 28), 366},
        {"from a leap day: up to the next 28 February", QDate(2024, 2, 29), 366},
        {"from 1 March after a leap day", QDate(2024, 3, 1), 365},
        {"from a leap day of a century year", QDate(2000, 2, 29), 366},
        {"the calendar's first day", QDate(1, 1, 1), 365},
        {"the last year, cut at its end", QDate(9999, 6, 1), 214},
        {"the calendar's last day", QDate(9999, 12, 31), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(daysOfYearFrom(c.first), c.days);
        // The next year starts where this one ended.
        const QDate next = c.first.addDays(c.days);
        if (next <= QDate(9999, 12, 31) && !(c.first.month() == 2 && c.first.day() == 29)) {
            EXPECT_EQ(next, c.first.addYears(1));
        }
    }
}

TEST(CriticalDaysTest, KindsAndCrossingCyclesAreNamedAsTheCommandLineNamesThem)
{
    EXPECT_EQ(criticalKindText(0).toStdString(), "");
    EXPECT_EQ(criticalKindText(1).toStdString(), "要注意日");
    EXPECT_EQ(criticalKindText(2).toStdString(), "二重の要注意日");
    EXPECT_EQ(criticalKindText(3).toStdString(), "三重の要注意日");
    EXPECT_EQ(crossingCyclesText(CycleList::primary()).toStdString(), "知性・感情・身体");
    // The calendar's summary of a triple day uses the same words.
    const std::vector<CriticalDay> days = criticalDaysIn(QDate(2024, 4, 1), QDate(2024, 4, 1), 1);
    ASSERT_EQ(days.size(), 1u);
    CalendarPerson person{cp932FromUtf8("山田"), QDate(2024, 4, 1)};
    EXPECT_EQ(criticalDaySummary(person, days[0]),
              "山田 様 " + criticalKindText(3).toStdString() + "（" +
                  crossingCyclesText(days[0].cycles).toStdString() + "）");
}

TEST(CalendarLinesTest, StampsAreUtcWithFourDigitsOfYearOrNone)
{
    EXPECT_EQ(calendarStamp(0), "19700101T000000Z");
    EXPECT_EQ(calendarStamp(1711974896000), "20240401T123456Z");
    EXPECT_EQ(calendarStamp(253402300799000), "99991231T235959Z");
    EXPECT_EQ(calendarStamp(253402300800000), "") << "the first moment of the year 10000";
    EXPECT_EQ(calendarStamp(-62135596801000), "") << "the last moment before the year 1";
}

TEST(CompatibilityTest, IsTheCorrelationOfTheCurvesOnZeroToHundred)
{
    struct Case {
        int64_t apart;
        int period;
        const char* percent;
    } cases[] = {
        {0, 33, "100.0"}, {0, 28, "100.0"}, {28 * 40, 28, "100.0"}, {-23, 23, "100.0"},
        {14, 28, "0.0"},  {7, 28, "50.0"},  {-7, 28, "50.0"},       {21, 28, "50.0"},
        {1, 23, "98.1"},  {11, 23, "0.5"},  {16, 33, "0.2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percentNumber(compatibilityPercent(c.apart, c.period)), c.percent)
            << c.apart << " days apart, period " << c.period;
}

TEST(DateTextTest, ReadsDatesAndSaysWhatIsWrong)
{
    struct Case {
        const char* text;
        DateTextProblem problem;
        const char* iso;
    } cases[] = {
        {"1990-10-02", DateTextProblem::None, "1990-10-02"},
        {"1990/1/2", DateTextProblem::None, "1990-01-02"},
        {"1-01-01", DateTextProblem::None, "0001-01-01"},
        {"9999-12-31", DateTextProblem::None, "9999-12-31"},
        {"2000-02-29", DateTextProblem::None, "2000-02-29"},
        {"1900-02-29", DateTextProblem::NoSuchDay, ""},
        {"2023-13-01", DateTextProblem::NoSuchDay, ""},
        {"2023-04-31", DateTextProblem::NoSuchDay, ""},
        {"0-01-01", DateTextProblem::YearOutside, ""},
        {"10000-01-01", DateTextProblem::YearOutside, ""},
        {"1990-10", DateTextProblem::NotADate, ""},
        {"1990-10/02", DateTextProblem::NotADate, ""},
        {"-1990-10-02", DateTextProblem::NotADate, ""},
        {"1990-1O-02", DateTextProblem::NotADate, ""},
        {"today", DateTextProblem::NotADate, ""},
        {"", DateTextProblem::NotADate, ""},
    };
    for (const Case& c : cases) {
        QDate date;
        EXPECT_EQ(parseDateText(c.text, date), c.problem) << c.text;
        if (c.problem == DateTextProblem::None) {
            EXPECT_EQ(isoDateText(date), c.iso);
        }
    }
    EXPECT_EQ(checkRange(date(2000, 1, 1), 36525), RangeProblem::None);
    EXPECT_EQ(checkRange(date(2000, 1, 1), 36526), RangeProblem::OverHundredYears);
    EXPECT_EQ(checkRange(date(2000, 1, 1), 0), RangeProblem::NoDays);
    EXPECT_EQ(checkRange(date(9999, 12, 31), 1), RangeProblem::None);
    EXPECT_EQ(checkRange(date(9999, 12, 31), 2), RangeProblem::PastLastDate);
}

TEST(DateTextTest, IsoDatesOfTheCalendarsEndsAndOfEveryDayBetweenInSteps)
{
    // Every day of the first and last years and around 1899-12-30, every 97th between.
    const QDate first = date(1, 1, 1), last = date(9999, 12, 31), zero = date(1899, 12, 30);
    std::vector<QDate> days;
    for (QDate d = first; d <= last; d = d.addDays((first.daysTo(d) < 800 || d.daysTo(last) < 800 ||
                                                    std::abs(zero.daysTo(d)) < 800)
                                                       ? 1
                                                       : 97))
        days.push_back(d);
    days.push_back(last);
    for (const QDate& d : days) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", d.year(), d.month(), d.day());
        ASSERT_EQ(isoDateText(d), expected) << expected;
        std::snprintf(expected, sizeof expected, "%04d/%02d/%02d", d.year(), d.month(), d.day());
        ASSERT_EQ(slashDateText(d), expected) << expected;
    }
    // No date at all writes as zeros, as it always printed.
    EXPECT_EQ(isoDateText(QDate()), "0000-00-00");
}

TEST(DateTextTest, ShortWeekdayNamesAreThoseOfTheWindowsDateTexts)
{
    // Two weeks from known weekdays: a Saturday, the Monday that starts the calendar, the
    // Saturday of its last week and the Saturday of 1899-12-30.
    const char* const names[7] = {"月", "火", "水", "木", "金", "土", "日"};
    const struct {
        QDate start;
        int weekday; // 0 = Monday
    } starts[] = {{date(2000, 1, 1), 5},
                  {date(1, 1, 1), 0},
                  {date(9999, 12, 25), 5},
                  {date(1899, 12, 30), 5}};
    for (const auto& s : starts)
        for (int i = 0; i < 14; ++i)
            EXPECT_STREQ(shortWeekdayUtf8(s.start.addDays(i).dayOfWeek()),
                         names[(s.weekday + i) % 7])
                << isoDateText(s.start.addDays(i));
    EXPECT_STREQ(shortWeekdayUtf8(date(2000, 1, 1).dayOfWeek()), "土");
    EXPECT_STREQ(shortWeekdayUtf8(0), "");
    EXPECT_STREQ(shortWeekdayUtf8(8), "");
}

TEST(CalendarLinesTest, FoldAtSeventyFiveOctetsWithoutSplittingCharacters)
{
    std::string japanese = "SUMMARY:x";
    for (int i = 0; i < 40; ++i)
        japanese += "要"; // three octets each: a fold falls inside some of them
    for (const std::string& input :
         {std::string(75, 'a'), std::string(76, 'a'), std::string(200, 'b'), japanese}) {
        const std::string folded = foldCalendarLine(input);
        ASSERT_EQ(folded.substr(folded.size() - 2), "\r\n");
        std::string unfolded;
        size_t start = 0;
        while (start < folded.size()) {
            const size_t end = folded.find("\r\n", start);
            const std::string part = folded.substr(start, end - start);
            EXPECT_LE(part.size(), 75u);
            if (start > 0) {
                ASSERT_EQ(part[0], ' ');
            }
            const std::string content = start > 0 ? part.substr(1) : part;
            // No part starts with a continuation byte: no character was cut.
            if (!content.empty()) {
                EXPECT_NE(static_cast<unsigned char>(content[0]) & 0xC0, 0x80);
            }
            unfolded += content;
            start = end + 2;
        }
        EXPECT_EQ(unfolded, input);
    }
    EXPECT_EQ(foldCalendarLine(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
    EXPECT_EQ(escapeCalendarText("a,b;c\\d\ne\r\nf"), "a\\,b\\;c\\\\d\\ne\\nf");
    // TEXT allows a TAB and no other control character.
    EXPECT_EQ(escapeCalendarText("a\tb\x1B[2J\x07\x7F"), "a\tb[2J");
}

TEST(CalendarLinesTest, UidsAreStableAndTellPersonsAndDaysApart)
{
    const QDate birth = date(1990, 10, 2);
    const std::string name = cp932FromUtf8("山田");
    const std::string uid = criticalDayUid(name, birth, date(2024, 1, 5));
    EXPECT_EQ(uid, criticalDayUid(name, birth, date(2024, 1, 5)));
    EXPECT_EQ(uid.substr(0, 9), "20240105-");
    EXPECT_NE(uid, criticalDayUid(name, birth, date(2024, 1, 6)));
    EXPECT_NE(uid, criticalDayUid(name, birth.addDays(1), date(2024, 1, 5)));
    EXPECT_NE(uid, criticalDayUid(cp932FromUtf8("田中"), birth, date(2024, 1, 5)));
    // A fixed value: the UID must not change between versions, or re-imports duplicate.
    EXPECT_EQ(criticalDayUid("", birth, date(1990, 10, 2)),
              "19901002-8c0e2030a1a0d12b@critical-days.wendrel");
}

// A reminder's trigger read back by the RFC 5545 grammar of a duration: an optional sign, "P",
// then days ("3D") and/or "T" with hours, minutes and seconds in that order. Minutes; -1 where
// the text is no duration.
long durationMinutes(const std::string& text)
{
    size_t at = 0;
    const bool negative = text.compare(0, 1, "-") == 0;
    if (negative || text.compare(0, 1, "+") == 0)
        ++at;
    if (text.compare(at, 1, "P") != 0)
        return -1;
    ++at;
    long total = 0;
    bool inTime = false, anyPart = false;
    const std::string dateUnits = "D", timeUnits = "HMS";
    const long dateMinutes[] = {24 * 60}, timeSeconds[] = {3600, 60, 1};
    size_t lastUnit = 0; // units come in order, each once
    long seconds = 0;
    while (at < text.size()) {
        if (text[at] == 'T' && !inTime) {
            inTime = true, lastUnit = 0, ++at;
            if (at == text.size())
                return -1;
            continue;
        }
        const size_t digits = text.find_first_not_of("0123456789", at);
        if (digits == at || digits == std::string::npos)
            return -1;
        const long number = std::stol(text.substr(at, digits - at));
        const std::string& units = inTime ? timeUnits : dateUnits;
        const size_t unit = units.find(text[digits]);
        if (unit == std::string::npos || unit + 1 <= lastUnit)
            return -1;
        lastUnit = unit + 1;
        if (inTime)
            seconds += number * timeSeconds[unit];
        else
            total += number * dateMinutes[unit];
        anyPart = true;
        at = digits + 1;
    }
    if (!anyPart || seconds % 60 != 0)
        return -1;
    total += seconds / 60;
    return negative ? -total : total;
}

TEST(CalendarRemindersTest, TriggerIsTheTimeOfDayLessTheDaysBefore)
{
    struct Case {
        int hour, minute, daysBefore;
        const char* trigger;
    };
    const Case cases[] = {
        {9, 0, 0, "PT9H"}, // the day itself
        {8, 30, 0, "PT8H30M"},
        {0, 5, 0, "PT5M"}, // hours of zero are left out
        {0, 0, 0, "PT0S"}, // the event's start: a zero duration still has a unit
        {23, 59, 0, "PT23H59M"},
        {8, 30, 1, "-PT15H30M"}, // the day before at 08:30: 15:30 before midnight
        {9, 0, 2, "-P1DT15H"},   // two days before at 09:00
        {0, 0, 1, "-P1D"},       // a whole day before, no time part
        {0, 0, 7, "-P7D"},       // days stay days (no weeks mixed in)
        {0, 1, 1, "-PT23H59M"},
        {23, 59, 1, "-PT1M"}, // one minute before the day
        {12, 0, 7, "-P6DT12H"},
        {23, 59, 365, "-P364DT1M"}, // the farthest reminder
        {0, 0, 365, "-P365D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ", " +
                     std::to_string(c.daysBefore) + " days before");
        const std::string trigger = reminderTrigger({c.hour * 60 + c.minute, c.daysBefore});
        EXPECT_EQ(trigger, c.trigger);
        EXPECT_EQ(durationMinutes(trigger),
                  c.hour * 60 + c.minute - static_cast<long>(c.daysBefore) * 24 * 60);
    }
}

TEST(CalendarRemindersTest, EveryTimeAndDayGivesTheDurationOfItsMoment)
{
    // Every day before and a spread of times: the value read back is the moment's distance from
    // the day's midnight, written in the shortest way: no part that is zero or has a leading
    // zero, fewer hours than a day and fewer minutes than an hour (a zero moment is PT0S).
    // ("P" and "PT" alone match, but are no duration to DurationMinutes.)
    const std::regex shortest("-?P(?:[1-9][0-9]*D)?(?:T(?:(?:[1-9]|1[0-9]|2[0-3])H)?"
                              "(?:(?:[1-9]|[1-5][0-9])M)?)?");
    for (int daysBefore = 0; daysBefore <= 365; ++daysBefore) {
        for (int minuteOfDay : {0, 1, 59, 60, 61, 9 * 60, 12 * 60 + 30, 23 * 60, 24 * 60 - 1}) {
            const std::string trigger = reminderTrigger({minuteOfDay, daysBefore});
            ASSERT_EQ(durationMinutes(trigger), minuteOfDay - daysBefore * 24L * 60)
                << trigger << " for minute " << minuteOfDay << ", " << daysBefore << " days";
            ASSERT_TRUE(trigger == "PT0S" || std::regex_match(trigger, shortest)) << trigger;
        }
    }
}

std::string unfolded(std::string text)
{
    for (size_t at; (at = text.find("\r\n ")) != std::string::npos;)
        text.erase(at, 3);
    return text;
}

TEST(CalendarRemindersTest, AlarmOnEveryEventAndNothingElseChanges)
{
    const CalendarPerson person{cp932FromUtf8("山田, 太郎"), date(1990, 10, 2)};
    const std::vector<CriticalDay> days = criticalDaysIn(person.birth, date(2024, 1, 1), 40);
    ASSERT_GE(days.size(), 5u);
    const std::string stamp = "20240101T000000Z";
    const std::string plain = criticalDaysCalendar(person, days, stamp);
    EXPECT_EQ(criticalDaysCalendar(person, days, stamp, std::nullopt), plain);
    EXPECT_EQ(plain.find("VALARM"), std::string::npos);

    const std::string reminded =
        criticalDaysCalendar(person, days, stamp, CalendarReminder{8 * 60 + 30, 1});
    // One alarm block at the end of each event, and the file is the plain one without them.
    std::string withoutAlarms = reminded;
    size_t alarms = 0;
    for (size_t at; (at = withoutAlarms.find("BEGIN:VALARM\r\n")) != std::string::npos;) {
        const size_t end = withoutAlarms.find("END:VALARM\r\n", at);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(withoutAlarms.compare(end + 12, 12, "END:VEVENT\r\n"), 0);
        withoutAlarms.erase(at, end + 12 - at);
        ++alarms;
    }
    EXPECT_EQ(alarms, days.size());
    EXPECT_EQ(withoutAlarms, plain);

    // Each alarm shows its own event's summary, escaped as the summary is.
    const std::string lines = unfolded(reminded);
    size_t events = 0;
    for (size_t at = 0; (at = lines.find("\r\nSUMMARY:", at)) != std::string::npos; ++events) {
        at += 10;
        const std::string summary = lines.substr(at, lines.find("\r\n", at) - at);
        EXPECT_NE(summary.find("山田\\, 太郎 様 "), std::string::npos) << summary;
        const size_t eventEnd = lines.find("END:VEVENT\r\n", at);
        const std::string alarm = "\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:" + summary +
                                  "\r\nTRIGGER:-PT15H30M\r\nEND:VALARM\r\n";
        EXPECT_EQ(lines.find(alarm, at), eventEnd - alarm.size()) << summary;
    }
    EXPECT_EQ(events, days.size());
}

} // namespace

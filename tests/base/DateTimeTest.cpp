// SPDX-License-Identifier: MIT
// Dates as day counts since 1899-12-30, their parts, weekdays and their text.
#include "base/DateTime.h"

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDateTime>

#include "base/Exceptions.h"
#include "support/FileHelpers.h"

using testsupport::Sj;

namespace {

// One row ties a calendar date to its day count and weekday, so encoding, decoding and weekday are
// checked against the same numbers. The serial is negative before 1899-12-30.
struct DateCase {
    int year, month, day;
    double serial;
    int dayOfWeek; // 1 = Sunday
};

// 1900/2/28 is 60 and 1900/3/1 is 61 because 1900 has no February 29. Rows on both sides of day 0
// and in the years 1 and 9999 pin the sign handling and the limits.
const DateCase DateCases[] = {
    {1899, 12, 30, 0, 7},     {1899, 12, 31, 1, 1},    {1900, 1, 1, 2, 2},
    {1900, 2, 28, 60, 4},     {1900, 3, 1, 61, 5},     {2000, 1, 1, 36526, 7},
    {2000, 2, 29, 36585, 3},  {1990, 10, 2, 33148, 3}, {1600, 2, 29, -109512, 3},
    {1752, 9, 14, -53797, 5}, {1, 1, 1, -693593, 2},   {9999, 12, 31, 2958465, 6},
};

// GoogleTest finds this overload by the argument's type and prints it for a failing row. It has to
// stay in the namespace of DateCase to be found.
void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.year << "/" << c.month << "/" << c.day;
}

class KnownDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(KnownDate, EncodesDecodesAndHasItsWeekday)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(dayNumberOf(c.year, c.month, c.day), c.serial);
    // The outputs start at 0, which no row has as year, month or day, so a value left unset fails
    // the comparison.
    uint16_t y = 0, m = 0, d = 0;
    splitDayNumber(c.serial, y, m, d);
    EXPECT_EQ(y, c.year);
    EXPECT_EQ(m, c.month);
    EXPECT_EQ(d, c.day);
    EXPECT_EQ(weekdayOf(c.serial), c.dayOfWeek);
    // The time of day does not change the date; before 1899-12-30 it counts away from zero.
    const double late = c.serial < 0 ? c.serial - 0.999 : c.serial + 0.999;
    // The fraction must be dropped toward zero: -53797.999 is still 1752/9/14, while rounding down
    // would give -53798, the day before.
    EXPECT_EQ(datePartsOf(late), datePartsOf(c.serial));
    EXPECT_EQ(weekdayOf(late), c.dayOfWeek);
}

INSTANTIATE_TEST_SUITE_P(Table, KnownDate, ::testing::ValuesIn(DateCases));

TEST(splitDayNumber, WalksEveryDayFromYearOneToYear9999)
{
    // An independent calendar steps along while the serial number counts up by one.
    const auto first = static_cast<int64_t>(dayNumberOf(1, 1, 1));
    const auto last = static_cast<int64_t>(dayNumberOf(9999, 12, 31));
    int year = 1, month = 1, day = 1;
    for (int64_t serial = first; serial <= last; ++serial) {
        const DateParts p = datePartsOf(static_cast<double>(serial));
        // A plain comparison keeps the walk over some 3.65 million days cheap, and FAIL returns at
        // the first wrong day.
        if (p.year != year || p.month != month || p.day != day)
            FAIL() << serial << " decodes to " << p.year << "/" << p.month << "/" << p.day
                   << ", expected " << year << "/" << month << "/" << day;
        // Encoding is sampled at multiples of 97. The remainder of a negative multiple is 0 too,
        // so days before 1899-12-30 are sampled as well.
        if (serial % 97 == 0) {
            ASSERT_EQ(dayNumberOf(year, month, day), static_cast<double>(serial));
        }
        // Worked out here and not by IsLeapYear, so an error in that function cannot hide itself
        // in this walk.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // Months count from 1 and the table from 0. After 2000/2/29 the day becomes 30, which
        // exceeds 29, so the date carries to 2000/3/1.
        if (++day > lengths[month - 1]) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // The step after 9999/12/31 carries into year 10000, which shows that the walk got through the
    // last day.
    EXPECT_EQ(year, 10000);
}

TEST(dayNumberOf, RefusesDatesThatDoNotExist)
{
    struct {
        int year, month, day;
    } const cases[] = {{0, 1, 1},     {10000, 1, 1}, {-1, 1, 1},    {2000, 0, 1},  {2000, 13, 1},
                       {2000, 1, 0},  {2000, 1, 32}, {1999, 2, 29}, {1900, 2, 29}, {2100, 2, 29},
                       {2000, 2, 30}, {2000, 4, 31}, {2000, 6, 31}, {2000, 9, 31}, {2000, 11, 31}};
    for (const auto& c : cases) {
        EXPECT_THROW(dayNumberOf(c.year, c.month, c.day), ConversionError)
            << c.year << "/" << c.month << "/" << c.day;
        DayNumber result = 123;
        // The form that does not throw reports the same refusal through its return value.
        EXPECT_FALSE(tryDayNumberOf(c.year, c.month, c.day, result));
    }
    // The message is needed here, so the exception is caught by hand; FAIL is reached when nothing
    // was thrown.
    try {
        dayNumberOf(1999, 2, 29);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Text(), QString::fromUtf8("'1999/2/29' は正しい日付ではありません"));
    }
}

TEST(IsLeapYear, FollowsTheGregorianRule)
{
    // The century years separate the rules: 1900 divides by 100 but not by 400 and is common, 2000
    // divides by both and is leap.
    struct {
        int year;
        bool leap;
    } const cases[] = {{1900, false}, {2000, true}, {2100, false}, {2400, true},  {1996, true},
                       {1999, false}, {2004, true}, {1600, true},  {1700, false}, {4, true},
                       {1, false},    {9996, true}, {9999, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
}

TEST(MonthLength, GivesFebruaryItsLeapDay)
{
    const int common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        // MonthLengths counts from 0 and holds the lengths of a common year, while MonthLength
        // takes a year and a month from 1 to 12.
        EXPECT_EQ(MonthLengths[month - 1], common[month - 1]);
        EXPECT_EQ(MonthLength(1999, month), common[month - 1]) << month;
        EXPECT_EQ(MonthLength(1900, month), common[month - 1]) << month;
        EXPECT_EQ(MonthLength(2000, month), common[month - 1] + (month == 2 ? 1 : 0)) << month;
        EXPECT_EQ(MonthLength(2100, month), common[month - 1]) << month;
    }
}

TEST(formatDate, WritesTheDateWithTheJapaneseShortWeekday)
{
    const char* const expected[7] = {"1999/10/03 [日]", "1999/10/04 [月]", "1999/10/05 [火]",
                                     "1999/10/06 [水]", "1999/10/07 [木]", "1999/10/08 [金]",
                                     "1999/10/09 [土]"};
    // Adding 0.75 sets the time to 18:00, which must change neither the date nor the weekday.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(formatDate("yyyy/mm/dd [ddd]", dayNumberOf(1999, 10, 3 + i) + 0.75),
                  Sj(expected[i]));
    EXPECT_EQ(formatDate("yyyy/mm/dd [ddd]", dayNumberOf(1, 1, 1)), Sj("0001/01/01 [月]"));
    EXPECT_EQ(formatDate("yyyy/mm/dd [ddd]", dayNumberOf(9999, 12, 31)), Sj("9999/12/31 [金]"));
    EXPECT_EQ(formatDate("yyyy/mm/dd [ddd]", 0.0), Sj("1899/12/30 [土]"));
    EXPECT_EQ(formatDate("yyyy/m/d dddd", dayNumberOf(2000, 2, 9)), Sj("2000/2/9 水曜日"));
}

TEST(Now, ReadsTheReplaceableClock)
{
    // 36526.25 is 2000/1/1 at 06:00. today() hands on the clock's whole value, time of day
    // included.
    setClock([] { return 36526.25; });
    EXPECT_EQ(today(), 36526.25);
    setClock(nullptr);
    const QDate today = QDate::currentDate();
    const double now = today();
    const DateParts p = datePartsOf(now);
    // The system clock: today's date (or the next one, right at midnight).
    EXPECT_TRUE(QDate(p.year, p.month, p.day) == today ||
                QDate(p.year, p.month, p.day) == today.addDays(1));
    EXPECT_GE(now - std::floor(now), 0.0);
}

// A system clock at a local date and time: Now must give that date (its value truncated toward
// zero) and that time of day (the value's distance from its date, away from zero).
struct ClockCase {
    int year, month, day, hour, minute, second, msec;
};

// Before day 0 the time of day is subtracted: 1899/12/29 06:00 is -1.25 and 1899/12/28 18:00 is
// -2.75, while 1899/12/30 12:00 is 0.5.
const ClockCase ClockCases[] = {
    {1899, 12, 29, 0, 0, 0, 0},      {1899, 12, 29, 6, 0, 0, 0},  {1899, 12, 29, 12, 0, 0, 0},
    {1899, 12, 29, 23, 59, 59, 999}, {1899, 12, 30, 0, 0, 0, 0},  {1899, 12, 30, 12, 0, 0, 0},
    {1899, 12, 31, 0, 0, 0, 1},      {1899, 12, 28, 18, 0, 0, 0}, {1600, 2, 29, 18, 30, 0, 0},
    {1, 1, 1, 0, 0, 0, 0},           {1, 1, 1, 10, 0, 0, 0},      {1, 1, 1, 23, 59, 59, 999},
    {1, 1, 2, 10, 0, 0, 0},          {2000, 2, 29, 12, 0, 0, 0},  {9999, 12, 31, 23, 59, 59, 999},
};

// The numbers are not padded, so one millisecond past midnight prints as "0:0:0.1".
void PrintTo(const ClockCase& c, std::ostream* os)
{
    *os << c.year << "/" << c.month << "/" << c.day << " " << c.hour << ":" << c.minute << ":"
        << c.second << "." << c.msec;
}

class SystemClockAt : public ::testing::TestWithParam<ClockCase> {
protected:
    // A clock set with setClock would hide the system clock that the test replaces, so it is
    // removed first.
    void SetUp() override { setClock(nullptr); }
    void TearDown() override { setSystemClock(nullptr); }
};

TEST_P(SystemClockAt, GivesTheLocalDateAndTimeOfDay)
{
    const ClockCase& c = GetParam();
    const QDate date(c.year, c.month, c.day);
    const QTime time(c.hour, c.minute, c.second, c.msec);
    // Qt reads the date and time as local time, so the instant depends on the time zone; today()
    // has to convert it back by the same zone.
    const qint64 instant = QDateTime(date, time).toMSecsSinceEpoch();
    setSystemClock([instant] { return instant; });

    const DayNumber now = today();
    const DateParts p = datePartsOf(now);
    EXPECT_EQ(QDate(p.year, p.month, p.day), date);
    const double serial = static_cast<double>(QDate(1899, 12, 30).daysTo(date));
    EXPECT_EQ(std::trunc(now), serial);
    // The tolerance of 1e-9 day is about 0.09 ms, so an error of one millisecond, about 1.16e-8
    // day, still fails.
    EXPECT_NEAR(std::fabs(now - serial), time.msecsSinceStartOfDay() / 86400000.0, 1e-9);
    // QDate counts weekdays from 1 = Monday, unlike weekdayOf with 1 = Sunday, so this list begins
    // with Monday.
    const std::string weekdays[7] = {Sj("月"), Sj("火"), Sj("水"), Sj("木"),
                                     Sj("金"), Sj("土"), Sj("日")};
    EXPECT_EQ(formatDate("yyyy/mm/dd [ddd]", now),
              date.toString(QStringLiteral("yyyy/MM/dd [")).toStdString() +
                  weekdays[date.dayOfWeek() - 1] + "]");
}

INSTANTIATE_TEST_SUITE_P(Instants, SystemClockAt, ::testing::ValuesIn(ClockCases));

} // namespace

// The clock read for the window, which must go on whatever the clock says: inside the calendar
// the clock's own value, outside it the calendar's nearest day at midnight.
TEST(calendarToday, GivesTheClocksValueOrTheCalendarsNearestDay)
{
    const DayNumber first = dayNumberOf(1, 1, 1);
    const DayNumber last = dayNumberOf(9999, 12, 31);
    struct Case {
        const char* what;
        DayNumber clock;
        bool inCalendar;
        DayNumber now;
    };
    // A day before 1899-12-30 reaches down from its whole number: first - 0.999 still truncates to
    // the first day, first - 1.0 does not. NaN has no nearest day and is expected to give the
    // first.
    const Case cases[] = {
        {"an ordinary day", 36526.25, true, 36526.25},
        {"the first day's last moment", first - 0.999, true, first - 0.999},
        {"the first day's first moment", first, true, first},
        {"just before the first day", first - 1.0, false, first},
        {"long before the first day", -1e9, false, first},
        {"the last day's last moment", last + 0.999, true, last + 0.999},
        {"just after the last day", last + 1.0, false, last},
        {"long after the last day", 1e12, false, last},
        {"no number", std::nan(""), false, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock holds a reference to the row, so it must be removed before the table goes out
        // of scope.
        setClock([&c] { return c.clock; });
        DayNumber now = 0;
        EXPECT_EQ(calendarToday(now), c.inCalendar);
        EXPECT_EQ(now, c.now);
    }
    setClock(nullptr);
}

TEST(calendarToday, TakesTheNearestDayForASystemClockOutsideTheYears1To9999)
{
    struct Case {
        QDate clock;
        bool inCalendar;
        DateParts day;
    };
    // Qt has no year 0, so year -1 ends on the day just before 1/1/1.
    const Case cases[] = {
        {QDate(-1, 12, 31), false, {1, 1, 1}},       {QDate(-4713, 1, 1), false, {1, 1, 1}},
        {QDate(1, 1, 1), true, {1, 1, 1}},           {QDate(9999, 12, 31), true, {9999, 12, 31}},
        {QDate(10000, 1, 1), false, {9999, 12, 31}}, {QDate(30000, 6, 1), false, {9999, 12, 31}},
    };
    setClock(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock.toString(Qt::ISODate).toStdString());
        const qint64 instant = QDateTime(c.clock, QTime(12, 0)).toMSecsSinceEpoch();
        setSystemClock([instant] { return instant; });
        DayNumber now = 0;
        EXPECT_EQ(calendarToday(now), c.inCalendar);
        EXPECT_TRUE(datePartsOf(now) == c.day);
        if (!c.inCalendar) {
            // The clock stands at noon, so a whole number shows that the time of day was dropped.
            EXPECT_EQ(now, std::trunc(now));
            // today() throws for the same clock that calendarToday replaces with a day it can
            // show.
            EXPECT_THROW(today(), ConversionError);
        }
    }
    setSystemClock(nullptr);
}

// SPDX-License-Identifier: MIT
// Dates as day counts since 1899-12-30, the calendar's range and the clock.
#include "base/DateTime.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QDateTime>

#include "base/DayCount.h"
#include "base/Exceptions.h"

namespace {

// One row of the table: a calendar date, its signed count of whole days since 1899-12-30 and its
// weekday.
struct DateCase {
    int year, month, day;
    double serial;
    // QDate's Sunday, 7, becomes 7 % 7 + 1 = 1, and its Saturday, 6, becomes 7.
    int dayOfWeek; // 1 = Sunday
};

// Day 0 itself is a Saturday, and earlier dates count negative. 1900-02-28 is 60 and 1900-03-01 is
// 61, so 1900 has no leap day in this count.
const DateCase DateCases[] = {
    {1899, 12, 30, 0, 7},     {1899, 12, 31, 1, 1},    {1900, 1, 1, 2, 2},
    {1900, 2, 28, 60, 4},     {1900, 3, 1, 61, 5},     {2000, 1, 1, 36526, 7},
    {2000, 2, 29, 36585, 3},  {1990, 10, 2, 33148, 3}, {1600, 2, 29, -109512, 3},
    {1752, 9, 14, -53797, 5}, {1, 1, 1, -693593, 2},   {9999, 12, 31, 2958465, 6},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DateCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.year << "/" << c.month << "/" << c.day;
}

class KnownDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(KnownDate, CountsFrom18991230AndHasItsWeekday)
{
    const DateCase& c = GetParam();
    const QDate date(c.year, c.month, c.day);
    EXPECT_EQ(daysSince18991230(date), c.serial);
    EXPECT_TRUE(isCalendarDate(date));
    // QDate counts Monday as 1; the table Sunday.
    EXPECT_EQ(date.dayOfWeek() % 7 + 1, c.dayOfWeek);
    // The count runs from the first argument to the second, so swapping them flips the sign:
    // 1990-10-02 gives 33148 one way and -33148 the other.
    EXPECT_EQ(daysBetween(QDate(1899, 12, 30), date), c.serial);
    EXPECT_EQ(daysBetween(date, QDate(1899, 12, 30)), -c.serial);
}

INSTANTIATE_TEST_SUITE_P(Table, KnownDate, ::testing::ValuesIn(DateCases));

// The calendar is proleptic Gregorian throughout, before 1582 as well: QDate's days agree with an
// independent calendar stepping along from 0001-01-01, one day at a time, to 9999-12-31.
TEST(QDate, IsTheProlepticGregorianCalendarFromYearOneToYear9999)
{
    // These three hold the date expected for the current jd. They are compared first and stepped
    // at the end of the loop body, so they must start on the calendar's first day.
    int year = 1, month = 1, day = 1;
    for (qint64 jd = FirstCalendarJulianDay; jd <= LastCalendarJulianDay; ++jd) {
        const QDate date = QDate::fromJulianDay(jd);
        int y = 0, m = 0, d = 0;
        date.getDate(&y, &m, &d);
        // FAIL leaves the test at the first wrong day. Going on would report nearly every later
        // day too, out of more than 3.6 million.
        if (y != year || m != month || d != day)
            FAIL() << jd << " is " << y << "/" << m << "/" << d << ", expected " << year << "/"
                   << month << "/" << day;
        // The way back, from year, month and day to the Julian day, is checked only where jd is a
        // multiple of 97.
        if (jd % 97 == 0) {
            ASSERT_EQ(QDate(year, month, day).toJulianDay(), jd);
        }
        // The rule is worked out here rather than asked of QDate, since QDate is what is being
        // tested. 1900 divides by 100 but not by 400 and gets 28 days in February; 2000 divides by
        // 400 and gets 29.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        ASSERT_EQ(date.daysInMonth(), lengths[month - 1]) << y << "/" << m;
        // After 1999-12-31 the day becomes 32, which is over 31, so it returns to 1; the month
        // becomes 13 and returns to 1, and the year goes to 2000.
        if (++day > lengths[month - 1]) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // The step after the last day has already moved on to 10000-01-01. A loop that stopped before
    // the end of 9999 would leave a smaller year here.
    EXPECT_EQ(year, 10000);
    EXPECT_EQ(firstCalendarDate(), QDate(1, 1, 1));
    EXPECT_EQ(lastCalendarDate(), QDate(9999, 12, 31));
    EXPECT_EQ(QDate::fromJulianDay(JulianDayOf18991230), QDate(1899, 12, 30));
}

// The leap years and month lengths the chart and the steps rely on: QDate's, which follow the
// Gregorian rule in every year of the calendar.
TEST(CalendarLeapYears, FollowTheGregorianRule)
{
    // 1700, 1900 and 2100 are century years without a leap day, while 1600, 2000 and 2400 have
    // one. 4 and 9996 are the first and last leap years of the calendar.
    struct {
        int year;
        bool leap;
    } const cases[] = {{1900, false}, {2000, true}, {2100, false}, {2400, true},  {1996, true},
                       {1999, false}, {2004, true}, {1600, true},  {1700, false}, {4, true},
                       {1, false},    {9996, true}, {9999, false}};
    for (const auto& c : cases)
        EXPECT_EQ(QDate::isLeapYear(c.year), c.leap) << c.year;
}

TEST(CalendarMonthLengths, GiveFebruaryItsLeapDay)
{
    const int common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        // Added only for the leap years 2000 and 4; 1999, 1900, 2100 and 9999 must match the
        // common lengths unchanged.
        const int leapDay = month == 2 ? 1 : 0;
        EXPECT_EQ(QDate(1999, month, 1).daysInMonth(), common[month - 1]) << month;
        EXPECT_EQ(QDate(1900, month, 1).daysInMonth(), common[month - 1]) << month;
        EXPECT_EQ(QDate(2000, month, 1).daysInMonth(), common[month - 1] + leapDay) << month;
        EXPECT_EQ(QDate(2100, month, 1).daysInMonth(), common[month - 1]) << month;
        EXPECT_EQ(QDate(4, month, 1).daysInMonth(), common[month - 1] + leapDay) << month;
        EXPECT_EQ(QDate(9999, month, 1).daysInMonth(), common[month - 1]) << month;
    }
}

TEST(isCalendarDate, RefusesDaysOutsideTheYears1To9999AndNoDays)
{
    // QDate has no year 0, so the day before 0001-01-01 is -0001-12-31: the second and third
    // entries are the same day reached in two ways. The null date and the impossible 2023-02-29
    // must be refused as well.
    const QDate outside[] = {QDate(),
                             QDate(1, 1, 1).addDays(-1),
                             QDate(-1, 12, 31),
                             QDate(-4713, 1, 1),
                             QDate(9999, 12, 31).addDays(1),
                             QDate(10000, 1, 1),
                             QDate(30000, 6, 1),
                             QDate(0, 1, 1), // no year 0: invalid
                             QDate(2023, 2, 29)};
    for (const QDate& date : outside)
        EXPECT_FALSE(isCalendarDate(date)) << date.toString(Qt::ISODate).toStdString();
    // 1582-10-10 lies among the days skipped when the Gregorian calendar was introduced, but the
    // proleptic calendar has it.
    for (const QDate& date : {QDate(1, 1, 1), QDate(1, 1, 2), QDate(1582, 10, 10),
                              QDate(9999, 12, 30), QDate(9999, 12, 31)})
        EXPECT_TRUE(isCalendarDate(date)) << date.toString(Qt::ISODate).toStdString();
}

TEST(Today, ReadsTheReplaceableClock)
{
    setClock([] { return QDate(2000, 1, 1); });
    EXPECT_EQ(today(), QDate(2000, 1, 1));
    // A null clock puts the system clock back. The replacement is shared by the whole process, so
    // one left in place would reach later tests.
    setClock(nullptr);
    // Read before today() is called, so if midnight falls between the two reads, today() can only
    // be one day ahead, not behind.
    const QDate systemToday = QDate::currentDate();
    // The system clock: today's date (or the next one, right at midnight).
    EXPECT_TRUE(today() == systemToday || today() == systemToday.addDays(1));
}

// A system clock at a local date and time, at any time of that day, before and after day 0
// (1899-12-30) and at the ends of the calendar: today() must give that date.
struct ClockCase {
    int year, month, day, hour, minute, second, msec;
};

// Times before day 0 show whether a day is rounded down. 1899-12-29 06:00 is -0.75 days from day
// 0; cutting that towards zero would give 1899-12-30 instead of day -1.
const ClockCase ClockCases[] = {
    {1899, 12, 29, 0, 0, 0, 0},      {1899, 12, 29, 6, 0, 0, 0},  {1899, 12, 29, 12, 0, 0, 0},
    {1899, 12, 29, 23, 59, 59, 999}, {1899, 12, 30, 0, 0, 0, 0},  {1899, 12, 30, 12, 0, 0, 0},
    {1899, 12, 31, 0, 0, 0, 1},      {1899, 12, 28, 18, 0, 0, 0}, {1600, 2, 29, 18, 30, 0, 0},
    {1, 1, 1, 0, 0, 0, 0},           {1, 1, 1, 10, 0, 0, 0},      {1, 1, 1, 23, 59, 59, 999},
    {1, 1, 2, 10, 0, 0, 0},          {2000, 2, 29, 12, 0, 0, 0},  {9999, 12, 31, 23, 59, 59, 999},
};

void PrintTo(const ClockCase& c, std::ostream* os)
{
    *os << c.year << "/" << c.month << "/" << c.day << " " << c.hour << ":" << c.minute << ":"
        << c.second << "." << c.msec;
}

class SystemClockAt : public ::testing::TestWithParam<ClockCase> {
protected:
    // Clears any clock set through setClock, so that today() reads the system clock the test
    // replaces.
    void SetUp() override { setClock(nullptr); }
    // Runs even after a failed assertion, so the fixed instant doesn't outlive its test.
    void TearDown() override { setSystemClock(nullptr); }
};

TEST_P(SystemClockAt, GivesTheLocalDate)
{
    const ClockCase& c = GetParam();
    const QDate date(c.year, c.month, c.day);
    const QTime time(c.hour, c.minute, c.second, c.msec);
    // The date and time are taken as local time. The instant therefore varies with the machine's
    // time zone, but the expected date doesn't.
    const qint64 instant = QDateTime(date, time).toMSecsSinceEpoch();
    setSystemClock([instant] { return instant; });

    const QDate now = today();
    EXPECT_EQ(now, date);
    EXPECT_EQ(daysSince18991230(now), QDate(1899, 12, 30).daysTo(date));
}

INSTANTIATE_TEST_SUITE_P(Instants, SystemClockAt, ::testing::ValuesIn(ClockCases));

} // namespace

// The clock read for the window, which must go on whatever the clock says: inside the calendar
// the clock's own day, outside it the calendar's nearest day.
TEST(CalendarToday, GivesTheClocksValueOrTheCalendarsNearestDay)
{
    const QDate first(1, 1, 1);
    const QDate last(9999, 12, 31);
    struct Case {
        const char* what;
        QDate clock;
        bool inCalendar;
        // The day expected in the out parameter, which is filled in even when calendarToday
        // returns false.
        QDate now;
    };
    const Case cases[] = {
        {"an ordinary day", QDate(2000, 1, 1), true, QDate(2000, 1, 1)},
        {"the first day", first, true, first},
        {"the day after the first", first.addDays(1), true, first.addDays(1)},
        {"just before the first day", first.addDays(-1), false, first},
        {"long before the first day", QDate::fromJulianDay(-1000000000), false, first},
        {"the last day", last, true, last},
        {"just after the last day", last.addDays(1), false, last},
        {"long after the last day", QDate::fromJulianDay(2000000000), false, last},
        {"no day at all", QDate(), false, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lambda refers to the table row itself, so the clock must be reset before the table
        // goes out of scope.
        setClock([&c] { return c.clock; });
        QDate now;
        EXPECT_EQ(calendarToday(now), c.inCalendar);
        EXPECT_EQ(now, c.now);
        // For the same clock, today() throws where calendarToday falls back to the nearest day.
        if (!c.inCalendar) {
            EXPECT_THROW(today(), ConversionError);
        }
    }
    setClock(nullptr);
}

TEST(CalendarToday, TakesTheNearestDayForASystemClockOutsideTheYears1To9999)
{
    struct Case {
        QDate clock;
        bool inCalendar;
        QDate day;
    };
    const Case cases[] = {
        {QDate(-1, 12, 31), false, QDate(1, 1, 1)},
        {QDate(-4713, 1, 1), false, QDate(1, 1, 1)},
        {QDate(1, 1, 1), true, QDate(1, 1, 1)},
        {QDate(9999, 12, 31), true, QDate(9999, 12, 31)},
        {QDate(10000, 1, 1), false, QDate(9999, 12, 31)},
        {QDate(30000, 6, 1), false, QDate(9999, 12, 31)},
    };
    // The days now come in as instants through the system clock, so a clock set directly must not
    // stand in front of it.
    setClock(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock.toString(Qt::ISODate).toStdString());
        const qint64 instant = QDateTime(c.clock, QTime(12, 0)).toMSecsSinceEpoch();
        setSystemClock([instant] { return instant; });
        QDate now;
        EXPECT_EQ(calendarToday(now), c.inCalendar);
        EXPECT_EQ(now, c.day);
        if (!c.inCalendar) {
            EXPECT_THROW(today(), ConversionError);
        }
    }
    setSystemClock(nullptr);
}

TEST(Today, NamesTheClocksDayWhenItLiesOutsideTheCalendar)
{
    setClock([] { return QDate(10000, 1, 1); });
    try {
        today();
        // Records the failure without leaving the test, so the clock is still reset below; FAIL
        // would return at once.
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8("'10000/1/1' は正しい日付ではありません"));
    }
    setClock(nullptr);
}

// SPDX-License-Identifier: MIT
// The day the main window shows: today by the program's clock, the four steps across the ends of
// months and years, and the edges of the calendar where a step must not move.
#include <ostream>

#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "model/SelectedDate.h"

// Found by the test framework's printer through the argument's (global) namespace.
static void PrintTo(const DateParts& p, std::ostream* os)
{
    *os << p.year << "/" << p.month << "/" << p.day;
}

namespace {

// A moment of the day `day` the way the program's clock gives it: before the count's start the
// time of day counts away from zero.
DayNumber At(DayNumber day, double timeOfDay)
{
    // The whole part, cut toward zero, has to stay the day itself. Six in the morning of day -1 is
    // therefore -1.25; adding the time would give -0.75, a moment of day 0.
    return day < 0 ? day - timeOfDay : day + timeOfDay;
}

// Nothing checks the range, so the same helper also builds 0/0/0, the parts expected of a
// selection that was never made. The casts spell out the narrowing from int to 16 bits.
DateParts Parts(int year, int month, int day)
{
    DateParts p;
    p.year = static_cast<uint16_t>(year);
    p.month = static_cast<uint16_t>(month);
    p.day = static_cast<uint16_t>(day);
    return p;
}

// The program's clock stands still at `now` for one test.
class FixedClock : public ::testing::Test {
protected:
    // The clock set by a test is not part of the fixture object and would still stand at that
    // test's moment in the next one. The framework calls this after a failed ASSERT too.
    void TearDown() override { setClock({}); }

    static void SetNow(DayNumber now)
    {
        // The moment is captured by value because the function is called after SetNow has
        // returned.
        setClock([now] { return now; });
    }

    // A selection made by selectToday at `parts`, at about six in the evening.
    static SelectedDate SelectedAt(const DateParts& parts)
    {
        // The clock must be set before selectToday reads it. The fraction is deliberately not
        // zero: it lets a test tell a step that moved, which leaves a whole day number, from a
        // refused one, which keeps the time.
        SetNow(At(dayNumberOf(parts.year, parts.month, parts.day), 0.76));
        SelectedDate selected;
        selected.selectToday();
        return selected;
    }

    // Checks the day and both forms of its month's start, which must change together. The value of
    // date() is left to the caller, since it carries a time of day in some cases and none in
    // others.
    static void ExpectSelection(const SelectedDate& s, const DateParts& day)
    {
        EXPECT_EQ(s.parts(), day);
        EXPECT_EQ(s.monthStartParts(), Parts(day.year, day.month, 1));
        EXPECT_EQ(s.monthStart(), dayNumberOf(day.year, day.month, 1));
    }
};

// One row: the clock stands at `now`, and `day` is the date the selection must then show.
struct TodayCase {
    const char* what;
    DayNumber now;
    DateParts day;
};

class SelectedDateToday : public FixedClock {};

TEST_F(SelectedDateToday, IsTheClocksDayWithItsTimeAndItsMonth)
{
    const TodayCase cases[] = {
        {"a leap day in the evening", dayNumberOf(2024, 2, 29) + 0.75, Parts(2024, 2, 29)},
        {"the day the count starts", 0.0, Parts(1899, 12, 30)},
        // Before the count's start the fraction still lies after the day's start: -1.25 is the
        // 29th at six, and -0.5 the 30th at noon.
        {"six in the morning of the day before the count", -1.25, Parts(1899, 12, 29)},
        {"noon of the day the count starts, as a negative value", -0.5, Parts(1899, 12, 30)},
        {"the first of January 1600", At(dayNumberOf(1600, 1, 1), 0.1), Parts(1600, 1, 1)},
        {"the last moment before the count's start", At(-1.0, 0.99999), Parts(1899, 12, 29)},
        {"the first day of year 1", At(dayNumberOf(1, 1, 1), 0.5), Parts(1, 1, 1)},
        {"the last moment of year 9999", dayNumberOf(9999, 12, 31) + 0.99999, Parts(9999, 12, 31)},
    };
    for (const TodayCase& c : cases) {
        // Names the row in every failure below, including those reported from inside
        // ExpectSelection, whose own line would not tell which row failed.
        SCOPED_TRACE(c.what);
        SetNow(c.now);
        SelectedDate selected;
        EXPECT_TRUE(selected.selectToday());
        // The clock's value must come through unchanged, fraction included, so the comparison is
        // exact.
        EXPECT_EQ(selected.date(), c.now);
        ExpectSelection(selected, c.day);
    }
}

TEST_F(SelectedDateToday, IsTheCalendarsNearestDayForAClockOutsideIt)
{
    // Both moments lie more than a whole day beyond the edge and have a time of day, so the result
    // shows that the day is limited and the time dropped.
    const TodayCase cases[] = {
        {"a day before the calendar", dayNumberOf(1, 1, 1) - 1.5, Parts(1, 1, 1)},
        {"a day after the calendar", dayNumberOf(9999, 12, 31) + 1.25, Parts(9999, 12, 31)},
    };
    for (const TodayCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetNow(c.now);
        SelectedDate selected;
        EXPECT_FALSE(selected.selectToday());
        // A limited selection is the bare day number of the edge, without the clock's fraction.
        EXPECT_EQ(selected.date(), dayNumberOf(c.day.year, c.day.month, c.day.day));
        ExpectSelection(selected, c.day);
        // The steps go on from there, inward only.
        EXPECT_EQ(selected.stepDayForward(), c.day.year == 1);
        // True at both edges, for different reasons. In year 1 the step forward has just reached
        // January 2, so this one returns to January 1; in 9999 the step forward was refused, and
        // this one goes to December 30.
        EXPECT_EQ(selected.stepDayBack(), true);
    }
}

struct StepCase {
    const char* what;
    // A member pointer lets one test body run all four steps.
    bool (SelectedDate::*step)();
    DateParts from;
    bool moves;
    DateParts to; // where the selection is afterwards
};

// Without this overload the framework would print a row as raw bytes. It sits in the unnamed
// namespace because the lookup goes by the namespace of StepCase.
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.what;
}

// Short names that keep each row of the table below on one line.
const auto Back = &SelectedDate::stepMonthBack;
const auto Forward = &SelectedDate::stepMonthForward;
const auto DayBack = &SelectedDate::stepDayBack;
const auto DayForward = &SelectedDate::stepDayForward;

// clang-format off
const StepCase StepCases[] = {
    {"month back into a leap February", Back, Parts(2024, 3, 31), true, Parts(2024, 2, 29)},
    {"month back into a common February", Back, Parts(2023, 3, 31), true, Parts(2023, 2, 28)},
    {"month back into February of 1900", Back, Parts(1900, 3, 30), true, Parts(1900, 2, 28)},
    {"month back from a leap day", Back, Parts(2024, 2, 29), true, Parts(2024, 1, 29)},
    {"month back into a 30-day month", Back, Parts(2024, 5, 31), true, Parts(2024, 4, 30)},
    {"month back over the year's start", Back, Parts(2024, 1, 15), true, Parts(2023, 12, 15)},
    {"month forward into a leap February", Forward, Parts(2024, 1, 31), true, Parts(2024, 2, 29)},
    {"month forward into February of 2000", Forward, Parts(2000, 1, 30), true, Parts(2000, 2, 29)},
    {"month forward into February of 2100", Forward, Parts(2100, 1, 29), true, Parts(2100, 2, 28)},
    {"month forward from a leap day", Forward, Parts(2024, 2, 29), true, Parts(2024, 3, 29)},
    {"month forward over the year's end", Forward, Parts(2023, 12, 31), true, Parts(2024, 1, 31)},
    {"day back over a leap February's end", DayBack, Parts(2024, 3, 1), true, Parts(2024, 2, 29)},
    {"day back over a common February's end", DayBack, Parts(2023, 3, 1), true, Parts(2023, 2, 28)},
    {"day back over a 30-day month's end", DayBack, Parts(2024, 5, 1), true, Parts(2024, 4, 30)},
    {"day back over the year's start", DayBack, Parts(2024, 1, 1), true, Parts(2023, 12, 31)},
    {"day back within a month", DayBack, Parts(2024, 6, 15), true, Parts(2024, 6, 14)},
    {"day forward onto a leap day", DayForward, Parts(2024, 2, 28), true, Parts(2024, 2, 29)},
    {"day forward from a leap day", DayForward, Parts(2024, 2, 29), true, Parts(2024, 3, 1)},
    {"day forward from February 28 of 1900", DayForward, Parts(1900, 2, 28), true, Parts(1900, 3, 1)},
    {"day forward over a 30-day month's end", DayForward, Parts(2024, 4, 30), true, Parts(2024, 5, 1)},
    {"day forward over the year's end", DayForward, Parts(2023, 12, 31), true, Parts(2024, 1, 1)},
    {"day back onto the first day of year 1", DayBack, Parts(1, 1, 2), true, Parts(1, 1, 1)},
    {"month back into January of year 1", Back, Parts(1, 2, 28), true, Parts(1, 1, 28)},
    {"day forward onto the last day of 9999", DayForward, Parts(9999, 12, 30), true, Parts(9999, 12, 31)},
    {"month forward into December 9999", Forward, Parts(9999, 11, 30), true, Parts(9999, 12, 30)},
    // The edges: the target would leave the years 1 to 9999.
    {"day back from the first day of year 1", DayBack, Parts(1, 1, 1), false, Parts(1, 1, 1)},
    {"month back from January of year 1", Back, Parts(1, 1, 31), false, Parts(1, 1, 31)},
    {"day forward from the last day of 9999", DayForward, Parts(9999, 12, 31), false, Parts(9999, 12, 31)},
    {"month forward from December 9999", Forward, Parts(9999, 12, 1), false, Parts(9999, 12, 1)},
};
// clang-format on

class SelectedDateStep : public FixedClock, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SelectedDateStep, MovesToItsTargetOrKeepsTheSelectionAtTheCalendarsEdge)
{
    const StepCase& c = GetParam();
    SelectedDate selected = SelectedAt(c.from);
    // Kept for the refused steps, where the parts alone would not show a lost time of day.
    const DayNumber before = selected.date();

    // The inner parentheses are required, because a call binds tighter than the member pointer
    // operator.
    EXPECT_EQ((selected.*c.step)(), c.moves);

    ExpectSelection(selected, c.to);
    // A step that moves lands on the start of its target day: from 2024/2/28 plus 0.76, a day
    // forward gives exactly the number of 2024/2/29.
    if (c.moves)
        EXPECT_EQ(selected.date(), dayNumberOf(c.to.year, c.to.month, c.to.day));
    else
        EXPECT_EQ(selected.date(), before); // the time of day included
}

// The empty first argument leaves the suite's name without a prefix. Tests are numbered by row, so
// a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, SelectedDateStep, ::testing::ValuesIn(StepCases));

TEST_F(FixedClock, MonthStepsStartFromTheDayTheyLimited)
{
    // The selection is the limited day: the 31st does not come back after February.
    SelectedDate selected = SelectedAt(Parts(2024, 1, 31));
    // The path is January 31, February 29, March 29, then February 29 and January 29. ASSERT stops
    // at a refused step, since the later dates depend on it.
    ASSERT_TRUE(selected.stepMonthForward());
    ASSERT_TRUE(selected.stepMonthForward());
    ExpectSelection(selected, Parts(2024, 3, 29));
    ASSERT_TRUE(selected.stepMonthBack());
    ASSERT_TRUE(selected.stepMonthBack());
    ExpectSelection(selected, Parts(2024, 1, 29));
}

TEST_F(FixedClock, ASelectionNeverMadeHasNoNeighbours)
{
    SelectedDate selected;
    EXPECT_FALSE(selected.stepMonthBack());
    EXPECT_FALSE(selected.stepMonthForward());
    EXPECT_FALSE(selected.stepDayBack());
    EXPECT_FALSE(selected.stepDayForward());
    // Date 0.0 alone is also the count's first day, 1899/12/30; the zero parts are what set an
    // unmade selection apart.
    EXPECT_EQ(selected.parts(), Parts(0, 0, 0));
    EXPECT_EQ(selected.date(), 0.0);
}

// The result is the month's first day minus the birthday, negative for a later birth. The selected
// day plays no part: March 15 with a birthday on March 10 gives 1 - 10 = -9.
TEST_F(FixedClock, DaysAtMonthStartCountFromTheBirthdayToTheFirstOfTheShownMonth)
{
    struct Case {
        const char* what;
        DateParts selected;
        DayNumber birth;
        int32_t days;
    };
    const Case cases[] = {
        {"born on the first of the shown month", Parts(2024, 3, 15), dayNumberOf(2024, 3, 1), 0},
        {"born the month before, over a leap day", Parts(2024, 3, 15), dayNumberOf(2024, 2, 1), 29},
        {"born later in the shown month", Parts(2024, 3, 15), dayNumberOf(2024, 3, 10), -9},
        {"born years later", Parts(1990, 10, 2), dayNumberOf(2000, 1, 1), -3379},
        {"born on the count's first day", Parts(1900, 1, 31), 0.0, 2},
        {"born before the count's start", Parts(1900, 1, 31), dayNumberOf(1899, 12, 1), 31},
        {"the whole calendar", Parts(9999, 12, 31), dayNumberOf(1, 1, 1), 3652028},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SelectedDate selected = SelectedAt(c.selected);
        EXPECT_EQ(selected.daysAtMonthStart(c.birth), c.days);
    }
}

TEST_F(FixedClock, DaysAtMonthStartFollowTheMonthSteps)
{
    SelectedDate selected = SelectedAt(Parts(2024, 2, 29));
    const DayNumber birth = dayNumberOf(2024, 1, 1);
    EXPECT_EQ(selected.daysAtMonthStart(birth), 31);
    // One day forward from February 29 enters March, so the month's start must move as well: 31
    // days of January and 29 of February make 60.
    ASSERT_TRUE(selected.stepDayForward());
    EXPECT_EQ(selected.daysAtMonthStart(birth), 60);
    ASSERT_TRUE(selected.stepMonthBack());
    // March 1 goes back to February 1 and then to January 1, the birthday itself, hence 0.
    ASSERT_TRUE(selected.stepMonthBack());
    EXPECT_EQ(selected.daysAtMonthStart(birth), 0);
}

} // namespace

// SPDX-License-Identifier: MIT
// The day the main window shows: today by the program's clock, the four steps across the ends of
// months and years, and the edges of the calendar where a step must not move.
#include <ostream>

#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "model/SelectedDate.h"

// Checks SelectedDate against a clock that the tests set by hand. FixedClock installs a function
// returning one fixed QDate, selectToday turns that day into a selection, and the steps then move
// on from it, so the clock has to be set before selectToday runs. expectSelection compares the
// selected day together with the first of its month, since both have to follow a move. Most of the
// dates sit in tables whose rows are named in failure messages. The later tests cover day counts
// from a birthday and the changed signal.
QT_BEGIN_NAMESPACE
// Found by the test framework's printer through the argument's namespace.
static void PrintTo(const QDate& d, std::ostream* os)
{
    *os << d.year() << "/" << d.month() << "/" << d.day();
}
QT_END_NAMESPACE

namespace {

QDate parts(int year, int month, int day)
{
    return QDate(year, month, day);
}

// The program's clock stands still at `now` for one test.
class FixedClock : public ::testing::Test {
protected:
    // The clock belongs to the whole program, not to the fixture, so a day left in it would reach
    // whatever test runs next.
    void TearDown() override { setClock({}); }

    static void setNow(const QDate& now)
    {
        // The day is captured by value, so the clock still answers after the caller's date is
        // gone. It keeps answering with that day until the next setNow or TearDown.
        setClock([now] { return now; });
    }

    // A selection made by selectToday at `day`.
    static void selectAt(SelectedDate& selected, const QDate& day)
    {
        // The clock stays at this day afterwards, so a later selectToday in the same test comes
        // back here. The result of selectToday is not checked, so callers pass days from year 1 to
        // 9999; one outside would be replaced by the nearest end.
        setNow(day);
        selected.selectToday();
    }

    // The expected month start is worked out from `day`, not from the selection itself, so a month
    // start left behind by a move shows up. For 2024/2/29 it has to be 2024/2/1.
    static void expectSelection(const SelectedDate& s, const QDate& day)
    {
        EXPECT_EQ(s.date(), day);
        EXPECT_EQ(s.monthStart(), parts(day.year(), day.month(), 1));
    }
};

// `now` is what the clock reads and `day` the selection it has to give. The two differ only for
// clocks outside the calendar.
struct TodayCase {
    const char* what;
    QDate now;
    QDate day;
};

class SelectedDateToday : public FixedClock {};

TEST_F(SelectedDateToday, IsTheClocksDayAndItsMonth)
{
    const TodayCase cases[] = {
        {"a leap day", QDate(2024, 2, 29), parts(2024, 2, 29)},
        {"the day the count starts", QDate(1899, 12, 30), parts(1899, 12, 30)},
        {"the day before the count", QDate(1899, 12, 29), parts(1899, 12, 29)},
        {"the first of January 1600", QDate(1600, 1, 1), parts(1600, 1, 1)},
        {"the first day of year 1", QDate(1, 1, 1), parts(1, 1, 1)},
        {"the last day of year 9999", QDate(9999, 12, 31), parts(9999, 12, 31)},
    };
    for (const TodayCase& c : cases) {
        SCOPED_TRACE(c.what);
        setNow(c.now);
        // A new object for each row, so a selection left by the row before cannot make this one
        // pass.
        SelectedDate selected;
        EXPECT_TRUE(selected.selectToday());
        EXPECT_EQ(selected.date(), c.now);
        expectSelection(selected, c.day);
    }
}

TEST_F(SelectedDateToday, IsTheCalendarsNearestDayForAClockOutsideIt)
{
    const TodayCase cases[] = {
        {"a day before the calendar", QDate(1, 1, 1).addDays(-1), parts(1, 1, 1)},
        {"a day after the calendar", QDate(9999, 12, 31).addDays(1), parts(9999, 12, 31)},
        // QDate has no year 0: the day before the first is in the year -1.
        {"the year before year 1", QDate(-1, 6, 1), parts(1, 1, 1)},
        {"no day at all", QDate(), parts(1, 1, 1)},
    };
    for (const TodayCase& c : cases) {
        SCOPED_TRACE(c.what);
        setNow(c.now);
        SelectedDate selected;
        // False reports that the clock's day was not usable, yet a selection is made all the same:
        // the nearer end of the calendar, or 1/1/1 when the clock gives an invalid date.
        EXPECT_FALSE(selected.selectToday());
        EXPECT_EQ(selected.date(), c.day);
        expectSelection(selected, c.day);
        // The steps go on from there, inward only.
        EXPECT_EQ(selected.stepDayForward(), c.day.year() == 1);
        // This relies on the forward step before it. From 1/1/1 that step went to 1/1/2, so there
        // is a day to go back to; from 9999/12/31 it was refused, and the step back reaches
        // 9999/12/30. The other order would be refused at 1/1/1.
        EXPECT_EQ(selected.stepDayBack(), true);
    }
}

struct StepCase {
    const char* what;
    // The step as a member pointer, so one test body serves the four operations.
    bool (SelectedDate::*step)();
    QDate from;
    // Also the value the step has to return. Where it is false, `to` repeats `from`.
    bool moves;
    QDate to; // where the selection is afterwards
};

// Gives the parameter a readable form in the test listing and in failures, where the framework
// would otherwise print the bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.what;
}

// With auto, these four lines compile only while the step methods have no overloads; an overload
// would need the pointer type spelled out.
const auto Back = &SelectedDate::stepMonthBack;
const auto Forward = &SelectedDate::stepMonthForward;
const auto DayBack = &SelectedDate::stepDayBack;
const auto DayForward = &SelectedDate::stepDayForward;

// clang-format off
const StepCase StepCases[] = {
    {"month back into a leap February", Back, parts(2024, 3, 31), true, parts(2024, 2, 29)},
    {"month back into a common February", Back, parts(2023, 3, 31), true, parts(2023, 2, 28)},
    {"month back into February of 1900", Back, parts(1900, 3, 30), true, parts(1900, 2, 28)},
    {"month back from a leap day", Back, parts(2024, 2, 29), true, parts(2024, 1, 29)},
    {"month back into a 30-day month", Back, parts(2024, 5, 31), true, parts(2024, 4, 30)},
    {"month back over the year's start", Back, parts(2024, 1, 15), true, parts(2023, 12, 15)},
    {"month forward into a leap February", Forward, parts(2024, 1, 31), true, parts(2024, 2, 29)},
    {"month forward into February of 2000", Forward, parts(2000, 1, 30), true, parts(2000, 2, 29)},
    {"month forward into February of 2100", Forward, parts(2100, 1, 29), true, parts(2100, 2, 28)},
    {"month forward from a leap day", Forward, parts(2024, 2, 29), true, parts(2024, 3, 29)},
    {"month forward over the year's end", Forward, parts(2023, 12, 31), true, parts(2024, 1, 31)},
    {"day back over a leap February's end", DayBack, parts(2024, 3, 1), true, parts(2024, 2, 29)},
    {"day back over a common February's end", DayBack, parts(2023, 3, 1), true, parts(2023, 2, 28)},
    {"day back over a 30-day month's end", DayBack, parts(2024, 5, 1), true, parts(2024, 4, 30)},
    {"day back over the year's start", DayBack, parts(2024, 1, 1), true, parts(2023, 12, 31)},
    {"day back within a month", DayBack, parts(2024, 6, 15), true, parts(2024, 6, 14)},
    {"day forward onto a leap day", DayForward, parts(2024, 2, 28), true, parts(2024, 2, 29)},
    {"day forward from a leap day", DayForward, parts(2024, 2, 29), true, parts(2024, 3, 1)},
    {"day forward from February 28 of 1900", DayForward, parts(1900, 2, 28), true, parts(1900, 3, 1)},
    {"day forward over a 30-day month's end", DayForward, parts(2024, 4, 30), true, parts(2024, 5, 1)},
    {"day forward over the year's end", DayForward, parts(2023, 12, 31), true, parts(2024, 1, 1)},
    {"day back onto the first day of year 1", DayBack, parts(1, 1, 2), true, parts(1, 1, 1)},
    {"month back into January of year 1", Back, parts(1, 2, 28), true, parts(1, 1, 28)},
    {"day forward onto the last day of 9999", DayForward, parts(9999, 12, 30), true, parts(9999, 12, 31)},
    {"month forward into December 9999", Forward, parts(9999, 11, 30), true, parts(9999, 12, 30)},
    // The edges: the target would leave the years 1 to 9999.
    {"day back from the first day of year 1", DayBack, parts(1, 1, 1), false, parts(1, 1, 1)},
    {"month back from January of year 1", Back, parts(1, 1, 31), false, parts(1, 1, 31)},
    {"day forward from the last day of 9999", DayForward, parts(9999, 12, 31), false, parts(9999, 12, 31)},
    {"month forward from December 9999", Forward, parts(9999, 12, 1), false, parts(9999, 12, 1)},
};
// clang-format on

class SelectedDateStep : public FixedClock, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SelectedDateStep, MovesToItsTargetOrKeepsTheSelectionAtTheCalendarsEdge)
{
    const StepCase& c = GetParam();
    SelectedDate selected;
    selectAt(selected, c.from);
    // Taken from the object, so a refused step is also compared with what was really selected and
    // not only with the table.
    const QDate before = selected.date();

    // The inner parentheses are required, because a call binds tighter than `.*`.
    EXPECT_EQ((selected.*c.step)(), c.moves);

    expectSelection(selected, c.to);
    // A refused step must not limit the day to the edge either: month back from 1/1/31 stays on
    // the 31st instead of going to 1/1/1, and month forward from 9999/12/1 stays on the 1st.
    if (c.moves)
        EXPECT_EQ(selected.date(), c.to);
    else
        EXPECT_EQ(selected.date(), before);
}

// With the empty prefix the test names start directly with the suite name. They end in the row's
// index, so a row inserted in the table renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, SelectedDateStep, ::testing::ValuesIn(StepCases));

TEST_F(FixedClock, MonthStepsStartFromTheDayTheyLimited)
{
    // The selection is the limited day: the 31st does not come back after February.
    SelectedDate selected;
    selectAt(selected, parts(2024, 1, 31));
    // The days run 1/31, 2/29, 3/29, then back over 2/29 to 1/29. Each step starts from the result
    // of the last, so a refused one ends the test here.
    ASSERT_TRUE(selected.stepMonthForward());
    ASSERT_TRUE(selected.stepMonthForward());
    expectSelection(selected, parts(2024, 3, 29));
    ASSERT_TRUE(selected.stepMonthBack());
    ASSERT_TRUE(selected.stepMonthBack());
    expectSelection(selected, parts(2024, 1, 29));
}

TEST_F(FixedClock, ASelectionNeverMadeHasNoNeighbours)
{
    // Constructing the object does not select today. Until a selection is made the date is
    // invalid, and a step has to return false and leave it so.
    SelectedDate selected;
    EXPECT_FALSE(selected.stepMonthBack());
    EXPECT_FALSE(selected.stepMonthForward());
    EXPECT_FALSE(selected.stepDayBack());
    EXPECT_FALSE(selected.stepDayForward());
    EXPECT_FALSE(selected.date().isValid());
}

TEST_F(FixedClock, DaysAtMonthStartCountFromTheBirthdayToTheFirstOfTheShownMonth)
{
    struct Case {
        const char* what;
        QDate selected;
        QDate birth;
        // Signed: negative when the birthday lies after the first of the shown month. Selecting
        // 2024/3/15 counts to 2024/3/1, so a birth on 2024/3/10 gives -9.
        int32_t days;
    };
    const Case cases[] = {
        {"born on the first of the shown month", parts(2024, 3, 15), QDate(2024, 3, 1), 0},
        {"born the month before, over a leap day", parts(2024, 3, 15), QDate(2024, 2, 1), 29},
        {"born later in the shown month", parts(2024, 3, 15), QDate(2024, 3, 10), -9},
        {"born years later", parts(1990, 10, 2), QDate(2000, 1, 1), -3379},
        {"born on the count's first day", parts(1900, 1, 31), QDate(1899, 12, 30), 2},
        {"born before the count's start", parts(1900, 1, 31), QDate(1899, 12, 1), 31},
        {"the whole calendar", parts(9999, 12, 31), QDate(1, 1, 1), 3652028},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectedDate selected;
        selectAt(selected, c.selected);
        EXPECT_EQ(selected.daysAtMonthStart(c.birth), c.days);
    }
}

TEST_F(FixedClock, DaysAtMonthStartFollowTheMonthSteps)
{
    SelectedDate selected;
    selectAt(selected, parts(2024, 2, 29));
    const QDate birth(2024, 1, 1);
    EXPECT_EQ(selected.daysAtMonthStart(birth), 31);
    // A day step that crosses into another month has to move the month start too: from 2024/2/1,
    // 31 days after the birth, to 2024/3/1, which is 31 + 29 = 60.
    ASSERT_TRUE(selected.stepDayForward());
    EXPECT_EQ(selected.daysAtMonthStart(birth), 60);
    ASSERT_TRUE(selected.stepMonthBack());
    ASSERT_TRUE(selected.stepMonthBack());
    EXPECT_EQ(selected.daysAtMonthStart(birth), 0);
}

// The windows that list the selected day's values redraw when they hear of a move, so a step
// that stays put, or a selection of the same day, must not make them work for nothing.
TEST_F(FixedClock, TellsOfEachMoveAndOfNothingElse)
{
    SelectedDate selected;
    selectAt(selected, parts(2024, 12, 31));
    int moves = 0;
    // Connected after the first selection, so that one is not counted. Sender and receiver share a
    // thread, so the slot runs before the step returns and the count can be read at once.
    QObject::connect(&selected, &SelectedDate::changed, &selected, [&moves] { ++moves; });
    // The rows run in order on one object: 2024/12/31 to 2025/1/1, back a month to 2024/12/1, the
    // same day again, then today. The clock still stands at 2024/12/31, so that last selection is
    // a move; reordering the rows changes the expected counts.
    const struct {
        const char* what;
        bool (*act)(SelectedDate&);
        int moves;
    } acts[] = {
        {"a day forward, into the next year", [](SelectedDate& s) { return s.stepDayForward(); },
         1},
        {"a month back", [](SelectedDate& s) { return s.stepMonthBack(); }, 1},
        {"the same day again",
         [](SelectedDate& s) {
             // The fixed true only satisfies the check shared by the rows; what counts here is
             // that no signal is sent.
             s.selectDay(s.date());
             return true;
         },
         0},
        {"today, a day already selected elsewhere", [](SelectedDate& s) { return s.selectToday(); },
         1},
    };
    for (const auto& a : acts) {
        SCOPED_TRACE(a.what);
        moves = 0;
        EXPECT_TRUE(a.act(selected));
        EXPECT_EQ(moves, a.moves);
    }
    selectAt(selected, parts(9999, 12, 31));
    // The selection just made was itself a move, so the count starts again before the refused
    // step.
    moves = 0;
    EXPECT_FALSE(selected.stepDayForward());
    EXPECT_EQ(moves, 0) << "a step refused at the calendar's end";
}

} // namespace

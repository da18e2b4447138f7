// SPDX-License-Identifier: MIT
// Targets of the four step commands, without any window.
#include "app/Calendar.h"

#include <ostream>

#include <gtest/gtest.h>

// Found by argument-dependent lookup, as the parts live in the global namespace.
static std::ostream& operator<<(std::ostream& out, const TDateParts& p)
{
    // Unpadded: 1 March 2024 prints as 2024-3-1.
    return out << p.Year << '-' << p.Month << '-' << p.Day;
}

namespace {

using TargetFunction = bool (*)(const TDateParts&, TDateParts&);

// One row of the table: the command's name for messages, the function under test, the day it
// starts from, and what it must return and write. To is compared only when HasTarget is true.
struct TargetCase {
    const char* Command;
    TargetFunction Target;
    TDateParts From;
    bool HasTarget;
    TDateParts To;
};

// Lets the test framework describe a parameter in words, such as "previous month from 2024-3-31",
// instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const TargetCase& c)
{
    return out << c.Command << " from " << c.From;
}

constexpr bool None = false;
constexpr bool Some = true;
// Fills the To column of refused steps; no test reads it.
constexpr TDateParts Nothing{};

// A month step keeps the day number where the target month has it and otherwise takes that month's
// last day: 31 March 2100 goes to 28 February, because 2100 divides by 100 but not by 400, while
// 2000 gives the 29th. It does not stick to month ends, so 30 November 9999 goes to 30 December.
// Steps are refused when they would leave the years 1 to 9999, which for months means the whole of
// January 1 and of December 9999.
const TargetCase Cases[] = {
    // Previous month: the day limited by the target month, leap years by the target year.
    {"previous month", PreviousMonthTarget, {2024, 3, 31}, Some, {2024, 2, 29}},
    {"previous month", PreviousMonthTarget, {2023, 3, 31}, Some, {2023, 2, 28}},
    {"previous month", PreviousMonthTarget, {2100, 3, 31}, Some, {2100, 2, 28}},
    {"previous month", PreviousMonthTarget, {2000, 3, 31}, Some, {2000, 2, 29}},
    {"previous month", PreviousMonthTarget, {2024, 1, 15}, Some, {2023, 12, 15}},
    {"previous month", PreviousMonthTarget, {2024, 12, 31}, Some, {2024, 11, 30}},
    {"previous month", PreviousMonthTarget, {2, 1, 31}, Some, {1, 12, 31}},
    {"previous month", PreviousMonthTarget, {1, 2, 28}, Some, {1, 1, 28}},
    {"previous month", PreviousMonthTarget, {1, 1, 31}, None, Nothing},
    {"previous month", PreviousMonthTarget, {1, 1, 1}, None, Nothing},
    {"previous month", PreviousMonthTarget, {9999, 12, 31}, Some, {9999, 11, 30}},
    // Next month.
    {"next month", NextMonthTarget, {2023, 1, 31}, Some, {2023, 2, 28}},
    {"next month", NextMonthTarget, {2024, 1, 31}, Some, {2024, 2, 29}},
    {"next month", NextMonthTarget, {2024, 5, 31}, Some, {2024, 6, 30}},
    {"next month", NextMonthTarget, {2023, 12, 31}, Some, {2024, 1, 31}},
    {"next month", NextMonthTarget, {1, 1, 1}, Some, {1, 2, 1}},
    {"next month", NextMonthTarget, {9998, 12, 31}, Some, {9999, 1, 31}},
    {"next month", NextMonthTarget, {9999, 11, 30}, Some, {9999, 12, 30}},
    {"next month", NextMonthTarget, {9999, 12, 1}, None, Nothing},
    {"next month", NextMonthTarget, {9999, 12, 31}, None, Nothing},
    // Previous day.
    {"previous day", PreviousDayTarget, {2024, 3, 1}, Some, {2024, 2, 29}},
    {"previous day", PreviousDayTarget, {1900, 3, 1}, Some, {1900, 2, 28}},
    {"previous day", PreviousDayTarget, {2000, 3, 1}, Some, {2000, 2, 29}},
    {"previous day", PreviousDayTarget, {2024, 1, 1}, Some, {2023, 12, 31}},
    {"previous day", PreviousDayTarget, {2024, 5, 1}, Some, {2024, 4, 30}},
    {"previous day", PreviousDayTarget, {2024, 5, 17}, Some, {2024, 5, 16}},
    {"previous day", PreviousDayTarget, {2, 1, 1}, Some, {1, 12, 31}},
    {"previous day", PreviousDayTarget, {1, 1, 2}, Some, {1, 1, 1}},
    {"previous day", PreviousDayTarget, {1, 1, 1}, None, Nothing},
    {"previous day", PreviousDayTarget, {9999, 12, 31}, Some, {9999, 12, 30}},
    // Next day.
    {"next day", NextDayTarget, {2023, 2, 28}, Some, {2023, 3, 1}},
    {"next day", NextDayTarget, {2024, 2, 28}, Some, {2024, 2, 29}},
    {"next day", NextDayTarget, {2024, 2, 29}, Some, {2024, 3, 1}},
    {"next day", NextDayTarget, {1900, 2, 28}, Some, {1900, 3, 1}},
    {"next day", NextDayTarget, {2023, 12, 31}, Some, {2024, 1, 1}},
    {"next day", NextDayTarget, {2024, 4, 30}, Some, {2024, 5, 1}},
    {"next day", NextDayTarget, {1, 1, 1}, Some, {1, 1, 2}},
    {"next day", NextDayTarget, {9998, 12, 31}, Some, {9999, 1, 1}},
    {"next day", NextDayTarget, {9999, 12, 30}, Some, {9999, 12, 31}},
    {"next day", NextDayTarget, {9999, 12, 31}, None, Nothing},
    // Parts that are no date (the zero parts of a window whose start-up ended early, a day
    // past its month's end) have no target, and no month outside 1 to 12 is looked up.
    {"previous month", PreviousMonthTarget, {0, 0, 0}, None, Nothing},
    {"previous month", PreviousMonthTarget, {2024, 13, 1}, None, Nothing},
    {"next month", NextMonthTarget, {0, 0, 0}, None, Nothing},
    {"next month", NextMonthTarget, {2024, 0, 31}, None, Nothing},
    {"next month", NextMonthTarget, {2024, 13, 1}, None, Nothing},
    {"previous day", PreviousDayTarget, {0, 0, 0}, None, Nothing},
    {"previous day", PreviousDayTarget, {2024, 0, 1}, None, Nothing},
    {"previous day", PreviousDayTarget, {2024, 13, 1}, None, Nothing},
    {"previous day", PreviousDayTarget, {2024, 5, 0}, None, Nothing},
    {"next day", NextDayTarget, {0, 0, 0}, None, Nothing},
    {"next day", NextDayTarget, {2024, 0, 1}, None, Nothing},
    {"next day", NextDayTarget, {2024, 13, 1}, None, Nothing},
    {"next day", NextDayTarget, {2023, 2, 30}, None, Nothing},
    {"next day", NextDayTarget, {10000, 1, 1}, None, Nothing},
};

class StepTarget : public ::testing::TestWithParam<TargetCase> {};

// Checks two things per row: the returned flag, and the output parts. A refused step must leave
// the output alone, so a caller may pass parts it still needs.
TEST_P(StepTarget, IsTheExpectedDayOrNoneAtTheEdgeOfTheCalendar)
{
    const TargetCase& c = GetParam();
    // A recognisable day that no row starts from or leads to, so a write by a refused step shows
    // up as a difference.
    const TDateParts untouched{7, 7, 7};
    TDateParts to = untouched;
    EXPECT_EQ(c.Target(c.From, to), c.HasTarget);
    if (c.HasTarget)
        EXPECT_EQ(to, c.To) << to;
    else
        EXPECT_EQ(to, untouched) << "a refused step wrote " << to;
}

// Turns each row into a test of its own, named by its position from 0, so a row inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, StepTarget, ::testing::ValuesIn(Cases));

// Complements the table's chosen edges by stepping through the whole calendar: each day reached
// must step back to the one it came from, which shows that the two day functions are inverses.
TEST(StepTargets, WalkEveryDayOfTheCalendarForwardAndBackAgain)
{
    TDateParts day{1, 1, 1};
    // Starts at 1 because the first day is counted before any step is taken.
    int days = 1;
    // The walk ends at the first refused step. The body runs before day takes over next, so day is
    // still the predecessor to compare with.
    for (TDateParts next; NextDayTarget(day, next); day = next) {
        TDateParts back;
        // Asserts instead of expecting, so that the first mismatch ends the test rather than
        // printing a message for each of millions of days.
        ASSERT_TRUE(PreviousDayTarget(next, back)) << next;
        ASSERT_EQ(back, day) << next;
        ++days;
    }
    // Catches a walk that stopped early. The extra parentheses keep the commas of the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(day, (TDateParts{9999, 12, 31}));
    // 0001-01-01 to 9999-12-31.
    EXPECT_EQ(days, 3652059);
}

} // namespace

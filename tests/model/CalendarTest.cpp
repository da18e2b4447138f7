// SPDX-License-Identifier: MIT
// Targets of the four step commands, without any window, for the days of the window's own
// step table.
#include "model/Calendar.h"

#include <cstdint>
#include <iterator>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "support/StepTable.h"

// Found by argument-dependent lookup, as the parts live in the global namespace.
static std::ostream& operator<<(std::ostream& out, const DateParts& p)
{
    return out << p.year << '-' << p.month << '-' << p.day;
}

namespace {

using testsupport::CalendarDay;
using testsupport::Step;
using TargetFunction = bool (*)(const DateParts&, DateParts&);

struct TargetCase {
    const char* Command;
    TargetFunction Target;
    DateParts From;
    bool HasTarget;
    DateParts To;
};

std::ostream& operator<<(std::ostream& out, const TargetCase& c)
{
    return out << c.Command << " from " << c.From;
}

constexpr bool None = false;
constexpr DateParts Nothing{};

TargetFunction TargetOf(Step step)
{
    switch (step) {
    case Step::PreviousMonth:
        return PreviousMonthTarget;
    case Step::NextMonth:
        return NextMonthTarget;
    case Step::PreviousDay:
        return PreviousDayTarget;
    case Step::NextDay:
        return NextDayTarget;
    }
    return nullptr;
}

const char* NameOf(Step step)
{
    static const char* const names[] = {"previous month", "next month", "previous day", "next day"};
    return names[static_cast<int>(step)];
}

DateParts PartsOf(const CalendarDay& day)
{
    return {static_cast<uint16_t>(day.year), static_cast<uint16_t>(day.month),
            static_cast<uint16_t>(day.day)};
}

// The days of the window's step table, then parts no window can hold.
std::vector<TargetCase> Cases()
{
    std::vector<TargetCase> cases;
    for (const testsupport::StepRow& row : testsupport::StepRows())
        cases.push_back({NameOf(row.Command), TargetOf(row.Command), PartsOf(row.From),
                         row.To.has_value(), row.To ? PartsOf(*row.To) : Nothing});
    const TargetCase notDates[] = {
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
    cases.insert(cases.end(), std::begin(notDates), std::end(notDates));
    return cases;
}

class StepTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(StepTarget, IsTheExpectedDayOrNoneAtTheEdgeOfTheCalendar)
{
    const TargetCase& c = GetParam();
    const DateParts untouched{7, 7, 7};
    DateParts to = untouched;
    EXPECT_EQ(c.Target(c.From, to), c.HasTarget);
    if (c.HasTarget)
        EXPECT_EQ(to, c.To) << to;
    else
        EXPECT_EQ(to, untouched) << "a refused step wrote " << to;
}

INSTANTIATE_TEST_SUITE_P(Table, StepTarget, ::testing::ValuesIn(Cases()));

TEST(StepTargets, WalkEveryDayOfTheCalendarForwardAndBackAgain)
{
    DateParts day{1, 1, 1};
    int days = 1;
    for (DateParts next; NextDayTarget(day, next); day = next) {
        DateParts back;
        ASSERT_TRUE(PreviousDayTarget(next, back)) << next;
        ASSERT_EQ(back, day) << next;
        ++days;
    }
    EXPECT_EQ(day, (DateParts{9999, 12, 31}));
    // 0001-01-01 to 9999-12-31.
    EXPECT_EQ(days, 3652059);
}

} // namespace

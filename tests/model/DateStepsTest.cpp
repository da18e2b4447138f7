// SPDX-License-Identifier: MIT
// Targets of the four step commands, without any window, for the days of the window's own
// step table.
#include "model/DateSteps.h"

#include <iterator>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "support/StepTable.h"

QT_BEGIN_NAMESPACE
// Found by argument-dependent lookup, as QDate lives in Qt's namespace.
static std::ostream& operator<<(std::ostream& out, const QDate& d)
{
    return out << d.year() << '-' << d.month() << '-' << d.day();
}
QT_END_NAMESPACE

namespace {

using testsupport::CalendarDay;
using testsupport::Step;
using TargetFunction = bool (*)(const QDate&, QDate&);

struct TargetCase {
    const char* command;
    TargetFunction target;
    QDate from;
    bool hasTarget;
    QDate to;
    // How the table writes a `from` that is no QDate: an invalid one prints as any other, and
    // the case's name (CTest's too) must tell the cases apart.
    const char* written = nullptr;
};

std::ostream& operator<<(std::ostream& out, const TargetCase& c)
{
    out << c.command << " from ";
    return c.written ? out << c.written : out << c.from;
}

constexpr bool None = false;
const QDate Nothing;

TargetFunction targetOf(Step step)
{
    switch (step) {
    case Step::PreviousMonth:
        return previousMonthTarget;
    case Step::NextMonth:
        return nextMonthTarget;
    case Step::PreviousDay:
        return previousDayTarget;
    case Step::NextDay:
        return nextDayTarget;
    }
    return nullptr;
}

const char* nameOf(Step step)
{
    static const char* const names[] = {"previous month", "next month", "previous day", "next day"};
    return names[static_cast<int>(step)];
}

QDate partsOf(const CalendarDay& day)
{
    return QDate(day.year, day.month, day.day);
}

// The days of the window's step table, then parts no window can hold.
std::vector<TargetCase> cases()
{
    std::vector<TargetCase> cases;
    for (const testsupport::StepRow& row : testsupport::stepRows())
        cases.push_back({nameOf(row.Command), targetOf(row.Command), partsOf(row.From),
                         row.To.has_value(), row.To ? partsOf(*row.To) : Nothing});
    const TargetCase notDates[] = {
        // No day at all (the window's whose start-up ended early, a day past its month's end)
        // has no target, nor a day QDate holds outside the calendar.
        {"previous month", previousMonthTarget, QDate(), None, Nothing, "no day"},
        {"previous month", previousMonthTarget, QDate(2024, 13, 1), None, Nothing, "2024-13-01"},
        {"next month", nextMonthTarget, QDate(), None, Nothing, "no day"},
        {"next month", nextMonthTarget, QDate(2024, 0, 31), None, Nothing, "2024-00-31"},
        {"next month", nextMonthTarget, QDate(2024, 13, 1), None, Nothing, "2024-13-01"},
        {"next month", nextMonthTarget, QDate(-1, 12, 1), None, Nothing},
        {"previous day", previousDayTarget, QDate(), None, Nothing, "no day"},
        {"previous day", previousDayTarget, QDate(2024, 0, 1), None, Nothing, "2024-00-01"},
        {"previous day", previousDayTarget, QDate(2024, 13, 1), None, Nothing, "2024-13-01"},
        {"previous day", previousDayTarget, QDate(2024, 5, 0), None, Nothing, "2024-05-00"},
        {"previous day", previousDayTarget, QDate(10000, 1, 2), None, Nothing},
        {"next day", nextDayTarget, QDate(), None, Nothing, "no day"},
        {"next day", nextDayTarget, QDate(2024, 0, 1), None, Nothing, "2024-00-01"},
        {"next day", nextDayTarget, QDate(2024, 13, 1), None, Nothing, "2024-13-01"},
        {"next day", nextDayTarget, QDate(2023, 2, 30), None, Nothing, "2023-02-30"},
        {"next day", nextDayTarget, QDate(10000, 1, 1), None, Nothing},
        {"next day", nextDayTarget, QDate(-1, 12, 31), None, Nothing},
    };
    cases.insert(cases.end(), std::begin(notDates), std::end(notDates));
    return cases;
}

class StepTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(StepTarget, IsTheExpectedDayOrNoneAtTheEdgeOfTheCalendar)
{
    const TargetCase& c = GetParam();
    const QDate untouched(7, 7, 7);
    QDate to = untouched;
    EXPECT_EQ(c.target(c.from, to), c.hasTarget);
    if (c.hasTarget)
        EXPECT_EQ(to, c.to) << to;
    else
        EXPECT_EQ(to, untouched) << "a refused step wrote " << to;
}

INSTANTIATE_TEST_SUITE_P(Table, StepTarget, ::testing::ValuesIn(cases()));

TEST(StepTargets, WalkEveryDayOfTheCalendarForwardAndBackAgain)
{
    QDate day(1, 1, 1);
    int days = 1;
    for (QDate next; nextDayTarget(day, next); day = next) {
        QDate back;
        ASSERT_TRUE(previousDayTarget(next, back)) << next;
        ASSERT_EQ(back, day) << next;
        ++days;
    }
    EXPECT_EQ(day, QDate(9999, 12, 31));
    // 0001-01-01 to 9999-12-31.
    EXPECT_EQ(days, 3652059);
}

} // namespace

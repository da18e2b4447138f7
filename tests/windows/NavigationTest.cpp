// SPDX-License-Identifier: MIT
// The date commands of the main window, given through its real buttons and keys.
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <QPushButton>
#include <QTest>

#include "windows/MainWindow.h"
#include "windows/PersonListDialog.h"
#include "framework/CaptionLabel.h"
#include "support/Fixtures.h"
#include "support/NavigationHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::CalendarDay;
using testsupport::Input;
using testsupport::nameOf;
using testsupport::NavigationFixture;
using testsupport::Step;
using testsupport::StepRow;

namespace {

// The two ways of giving a step; the table tests run with both, so button and key must lead to the
// same day.
enum class Via { Button, Key };

// Picks the input that carries out a step. A step without a case in the switch ends at the Today
// button, and `via` then makes no difference.
Input inputFor(Step step, Via via)
{
    const bool button = via == Via::Button;
    switch (step) {
    case Step::PreviousMonth:
        return button ? Input::PreviousMonthButton : Input::UpKey;
    case Step::NextMonth:
        return button ? Input::NextMonthButton : Input::DownKey;
    case Step::PreviousDay:
        return button ? Input::PreviousDayButton : Input::LeftKey;
    case Step::NextDay:
        return button ? Input::NextDayButton : Input::RightKey;
    }
    return Input::TodayButton;
}

// The rows of the shared table that have a target; the steps refused at the edge of the calendar
// are EdgeOfTheCalendar's.
std::vector<StepRow> stepsWithATarget()
{
    std::vector<StepRow> rows;
    // Leaving out rows without a target is what lets StepCommand dereference `c.To` without
    // checking it.
    for (const StepRow& row : testsupport::stepRows())
        if (row.To)
            rows.push_back(row);
    return rows;
}

class StepCommand : public NavigationFixture,
                    public ::testing::WithParamInterface<std::tuple<StepRow, Via>> {};

TEST_P(StepCommand, SelectsTheTargetDayAtMidnightAndRedrawsTheChartForIt)
{
    const auto& [c, via] = GetParam();
    startOn(c.From);
    // Stops the test here if the start day is not shown, so that a later failure can be put down
    // to the step itself.
    ASSERT_TRUE(shows(c.From));

    give(inputFor(c.Command, via));

    EXPECT_TRUE(shows(*c.To));
    EXPECT_TRUE(showsDefaultPerson());
    EXPECT_TRUE(reports.empty());
}

// GoogleTest needs unique names within a suite. The input's name tells the button run from the key
// run, so a step for which inputFor ignores `via` would give the same name twice.
std::string stepCaseName(const ::testing::TestParamInfo<std::tuple<StepRow, Via>>& info)
{
    const auto& [c, via] = info.param;
    return nameOf(inputFor(c.Command, via)) + "_From" + testsupport::compact(c.From);
}

INSTANTIATE_TEST_SUITE_P(Table, StepCommand,
                         ::testing::Combine(::testing::ValuesIn(stepsWithATarget()),
                                            ::testing::Values(Via::Button, Via::Key)),
                         stepCaseName);

class MonthSteps : public NavigationFixture, public ::testing::WithParamInterface<Via> {};

TEST_P(MonthSteps, DoNotRememberADayCutShortByAnEarlierMonth)
{
    // The first step cuts 31 January to 29 February. The second keeps the 29 and does not go back
    // to 31, although March has that day.
    startOn({2024, 1, 31});
    give(inputFor(Step::NextMonth, GetParam()));
    EXPECT_TRUE(shows({2024, 2, 29}));
    give(inputFor(Step::NextMonth, GetParam()));
    EXPECT_TRUE(shows({2024, 3, 29}));

    // The same going back: 31 March becomes 29 February, and then 29 January rather than 31.
    jumpTo({2024, 3, 31});
    give(inputFor(Step::PreviousMonth, GetParam()));
    EXPECT_TRUE(shows({2024, 2, 29}));
    give(inputFor(Step::PreviousMonth, GetParam()));
    EXPECT_TRUE(shows({2024, 1, 29}));
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Both, MonthSteps, ::testing::Values(Via::Button, Via::Key),
                         [](const auto& info) {
                             return std::string(info.param == Via::Button ? "Buttons" : "Keys");
                         });

// Shift steps: a held Shift turns Up and Down into twelve month steps, each limiting the day to
// its month, and leaves Left and Right at one day.
struct ShiftCase {
    Input keys;
    CalendarDay from;
    CalendarDay to;
};

// GoogleTest prints the parameter of a failed case with this operator.
std::ostream& operator<<(std::ostream& out, const ShiftCase& c)
{
    return out << nameOf(c.keys) << " from " << c.from << " to " << c.to;
}

// The day is cut at every month passed, not just at the last one. From 31 May 2024, Shift+Down
// passes February 2025 and arrives on 28 May, where a single jump of a year would keep the 31.
// From 31 March 2024, Shift+Up passes the leap February of 2024 and ends on the 29th.
const ShiftCase ShiftCases[] = {
    {Input::ShiftDown, {2024, 5, 31}, {2025, 5, 28}},
    {Input::ShiftDown, {2024, 2, 29}, {2025, 2, 28}},
    {Input::ShiftUp, {2024, 3, 31}, {2023, 3, 29}},
    {Input::ShiftDown, {2023, 1, 31}, {2024, 1, 28}},
    {Input::ShiftUp, {2024, 1, 15}, {2023, 1, 15}},
    {Input::ShiftDown, {2023, 12, 15}, {2024, 12, 15}},
    {Input::ShiftLeft, {2024, 3, 1}, {2024, 2, 29}},
    {Input::ShiftRight, {2024, 2, 28}, {2024, 2, 29}},
    {Input::ShiftRight, {2023, 12, 31}, {2024, 1, 1}},
};

class ShiftStep : public NavigationFixture, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftStep, MovesAYearMonthByMonthOrOneDay)
{
    const ShiftCase& c = GetParam();
    startOn(c.from);

    give(c.keys);

    EXPECT_TRUE(shows(c.to));
    EXPECT_TRUE(showsDefaultPerson());
    // A Shift still held here would turn the next plain Up or Down into a year.
    EXPECT_EQ(theMainWindow()->shiftHeld(), 0) << "Shift was released";
    EXPECT_TRUE(reports.empty());
}

// The name is made of the keys and the start day, so two rows may not share both, even with
// different targets.
INSTANTIATE_TEST_SUITE_P(Table, ShiftStep, ::testing::ValuesIn(ShiftCases), [](const auto& info) {
    return nameOf(info.param.keys) + "_From" + testsupport::compact(info.param.from);
});

class Navigation : public NavigationFixture {};

TEST_F(Navigation, HeldShiftMakesEveryUpAndDownAYearUntilItIsReleased)
{
    startOn({2024, 5, 31});
    // The window takes Shift from its own key events only, not from the state sent with
    // each key.
    keyDown(theMainWindow(), Qt::Key_Shift);
    key(theMainWindow(), Qt::Key_Down);
    EXPECT_TRUE(shows({2025, 5, 28}));
    // The 28 left by the first year is now the selected day, so later years keep it, and going
    // back up gives 28 May 2025, not the 31st.
    key(theMainWindow(), Qt::Key_Down);
    EXPECT_TRUE(shows({2026, 5, 28}));
    key(theMainWindow(), Qt::Key_Up);
    EXPECT_TRUE(shows({2025, 5, 28}));
    // From here Up is one month again: 28 May becomes 28 April 2025. With Shift still held it
    // would be 28 May 2024.
    keyUp(theMainWindow(), Qt::Key_Shift);
    key(theMainWindow(), Qt::Key_Up);
    EXPECT_TRUE(shows({2025, 4, 28}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Navigation, TodayReturnsToTheClocksDayAndTimeAfterAnySteps)
{
    const CalendarDay today{2024, 5, 31};
    startOn(today);
    for (const Input todayInput : {Input::TodayButton, Input::ShiftEnter}) {
        SCOPED_TRACE(nameOf(todayInput));
        // From 31 May 2024 the steps give 30 April, 29 April, 29 April 2023, 30 April, 1 May and 1
        // June 2023. The second round begins at the same day only if the first Today input brought
        // the selection back.
        for (const Input step : {Input::PreviousMonthButton, Input::LeftKey, Input::ShiftUp,
                                 Input::NextDayButton, Input::NextDayButton, Input::DownKey})
            give(step);
        ASSERT_TRUE(shows({2023, 6, 1}));

        give(todayInput);

        EXPECT_TRUE(shows(today));
        EXPECT_TRUE(showsDefaultPerson());
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(Navigation, TodayFollowsAClockThatHasMovedOn)
{
    startOn({2024, 12, 31});
    give(Input::PreviousMonthButton);
    // The clock moves on while the program runs, so Today must read it when the command is given;
    // a day kept from the start would give 31 December 2024.
    setToday(2025, 1, 1);
    give(Input::TodayButton);
    EXPECT_TRUE(shows({2025, 1, 1}));
}

// Every paint of the window renews the person labels, and a mouse click repaints the button
// (and the window behind it) before the command runs; keys show what the command itself does,
// read before any queued event can run.
TEST_F(Navigation, TodayRenewsThePersonLabelsButAStepLeavesThemAlone)
{
    startOn({2024, 5, 31});
    // The name is changed behind the window's back, with no redraw, so the label keeps the old one
    // until something renews it.
    theProgram().currentPerson().name = testsupport::sj("山田");
    QWidget* const target =
        theMainWindow()->focusWidget() ? theMainWindow()->focusWidget() : theMainWindow();

    QTest::keyClick(target, Qt::Key_Right);
    // The step has moved the date label to 1 June, yet the name label still shows the old name.
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(),
              QString::fromUtf8("Wendrel 様"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text(),
              QString::fromUtf8("2024/06/01 [土] 作成"));

    // Changed after the step, so Today has two stale labels to renew: the name from before the
    // step and this birth date.
    theProgram().currentPerson().birthDate = QDate(2000, 2, 29);
    QTest::keyClick(theMainWindow()->focusWidget() ? theMainWindow()->focusWidget()
                                                   : theMainWindow(),
                    Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(),
              QString::fromUtf8("山田 様"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "birthdayLabel")->text(),
              QString::fromUtf8("誕生日：2000/02/29 [火]"));
    EXPECT_TRUE(shows({2024, 5, 31}));
    EXPECT_TRUE(reports.empty());
}

// The first and the last days dates can hold: a command that would leave them changes nothing,
// a Shift step goes as far as it can, and everything stays drawn and consistent.
struct EdgeCase {
    CalendarDay from;
    // Alternatives, not a sequence: the test goes back to `from` before trying the next one. The
    // list may not be empty, as the case name is taken from its first input.
    std::vector<Input> inputs;
    CalendarDay to;
};

std::ostream& operator<<(std::ostream& out, const EdgeCase& c)
{
    out << "from " << c.from << " by";
    for (const Input input : c.inputs)
        out << ' ' << nameOf(input);
    return out << " to " << c.to;
}

// Inputs that must have the same effect are grouped here. The groups have to stay above EdgeCases,
// which copies them: globals in one file are initialised in the order they are defined.
const std::vector<Input> PreviousMonth{Input::PreviousMonthButton, Input::UpKey};
const std::vector<Input> NextMonth{Input::NextMonthButton, Input::DownKey};
const std::vector<Input> PreviousDay{Input::PreviousDayButton, Input::LeftKey, Input::ShiftLeft};
const std::vector<Input> NextDay{Input::NextDayButton, Input::RightKey, Input::ShiftRight};
const std::vector<Input> PreviousYear{Input::ShiftUp};
const std::vector<Input> NextYear{Input::ShiftDown};
const std::vector<Input> Today{Input::TodayButton, Input::ShiftEnter};

// A year is twelve single month steps, and those beyond the edge are dropped. From 15 June of year
// 1, Shift+Up takes five steps to 15 January and stops there. From 31 May 9999, Shift+Down is cut
// to 30 in June and ends on 30 December. Near the edge a month may be refused while a day still
// works, as on 15 December 9999.
const EdgeCase EdgeCases[] = {
    {{1, 1, 1}, PreviousMonth, {1, 1, 1}},
    {{1, 1, 1}, PreviousDay, {1, 1, 1}},
    {{1, 1, 1}, PreviousYear, {1, 1, 1}},
    {{1, 1, 1}, NextDay, {1, 1, 2}},
    {{1, 1, 1}, NextMonth, {1, 2, 1}},
    {{1, 1, 1}, NextYear, {2, 1, 1}},
    {{1, 1, 1}, Today, {1, 1, 1}},
    {{1, 1, 31}, PreviousMonth, {1, 1, 31}},
    {{1, 1, 31}, PreviousDay, {1, 1, 30}},
    {{1, 6, 15}, PreviousYear, {1, 1, 15}},
    {{1, 3, 31}, PreviousYear, {1, 1, 28}},
    {{1, 12, 31}, PreviousMonth, {1, 11, 30}},
    {{2, 1, 1}, PreviousDay, {1, 12, 31}},
    {{2, 1, 31}, PreviousYear, {1, 1, 28}},
    {{9999, 12, 31}, NextMonth, {9999, 12, 31}},
    {{9999, 12, 31}, NextDay, {9999, 12, 31}},
    {{9999, 12, 31}, NextYear, {9999, 12, 31}},
    {{9999, 12, 31}, PreviousDay, {9999, 12, 30}},
    {{9999, 12, 31}, PreviousMonth, {9999, 11, 30}},
    {{9999, 12, 31}, PreviousYear, {9998, 12, 28}},
    {{9999, 12, 31}, Today, {9999, 12, 31}},
    {{9999, 12, 15}, NextMonth, {9999, 12, 15}},
    {{9999, 12, 15}, NextDay, {9999, 12, 16}},
    {{9999, 5, 31}, NextYear, {9999, 12, 30}},
    {{9999, 11, 30}, NextDay, {9999, 12, 1}},
    {{9998, 12, 31}, NextDay, {9999, 1, 1}},
    {{9998, 12, 31}, NextMonth, {9999, 1, 31}},
    {{9998, 12, 31}, NextYear, {9999, 12, 28}},
};

class EdgeOfTheCalendar : public NavigationFixture,
                          public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeOfTheCalendar, KeepsTheSelectionConsistentAndReportsNothing)
{
    const EdgeCase& c = GetParam();
    // This also sets the clock's day, which is why the Today button below leads back to `from`.
    startOn(c.from);
    ASSERT_TRUE(shows(c.from));
    for (const Input input : c.inputs) {
        SCOPED_TRACE(nameOf(input));
        // Undoes what the previous input did, so that each one is tried from the same day.
        jumpTo(c.from);
        give(input);
        EXPECT_TRUE(shows(c.to));
        // A command refused at the edge leaves a state the next commands work from.
        give(input);
        give(Input::TodayButton);
        EXPECT_TRUE(shows(c.from));
    }
    // The message after `<<` is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_FALSE(theListDialog()->isVisible());
}

// The first input stands for its whole group in the name, so a start day may appear only once with
// each group.
INSTANTIATE_TEST_SUITE_P(Table, EdgeOfTheCalendar, ::testing::ValuesIn(EdgeCases),
                         [](const auto& info) {
                             return nameOf(info.param.inputs.front()) + "_From" +
                                    testsupport::compact(info.param.from);
                         });

} // namespace

// SPDX-License-Identifier: MIT
// The main window's keys: Shift as the window sees it, Enter, the arrows and Tab, whichever of
// its buttons has the focus.
#include <string>

#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

#include "windows/MainWindow.h"
#include "windows/PersonListDialog.h"
#include "windows/SettingsDialog.h"
#include "support/NavigationHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::CalendarDay;
using testsupport::Input;
using testsupport::NavigationFixture;

namespace {

class Keyboard : public NavigationFixture {
protected:
    static QPushButton* focused()
    {
        return qobject_cast<QPushButton*>(theMainWindow()->focusWidget());
    }

    // The buttons in their tab order.
    static std::vector<QPushButton*> tabOrder()
    {
        return {child<QPushButton>(theMainWindow(), "personListButton"),
                child<QPushButton>(theMainWindow(), "settingsButton"),
                child<QPushButton>(theMainWindow(), "previousMonthButton"),
                child<QPushButton>(theMainWindow(), "previousDayButton"),
                child<QPushButton>(theMainWindow(), "todayButton"),
                child<QPushButton>(theMainWindow(), "nextDayButton"),
                child<QPushButton>(theMainWindow(), "nextMonthButton"),
                child<QPushButton>(theMainWindow(), "printButton")};
    }

    static void focusNothing()
    {
        if (QWidget* focus = theMainWindow()->focusWidget())
            focus->clearFocus();
        ASSERT_EQ(theMainWindow()->focusWidget(), nullptr);
    }

    ::testing::AssertionResult noOtherWindowOpened() const
    {
        if (theListDialog()->isVisible() || theSettingsDialog()->isVisible())
            return ::testing::AssertionFailure() << "a dialog was opened";
        return ::testing::AssertionSuccess();
    }
};

// The 31st makes the month steps show their shortening: one month on is 30 June and one month back
// is 30 April.
const CalendarDay Today{2024, 5, 31};

TEST_F(Keyboard, ShiftIsDownFromItsKeyDownToItsKeyUpInTheMainWindow)
{
    startOn(Today);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(theMainWindow()->shiftHeld(), 0);
    keyDown(theMainWindow(), Qt::Key_Shift);
    EXPECT_EQ(theMainWindow()->shiftHeld(), 1);
    keyUp(theMainWindow(), Qt::Key_Shift);
    EXPECT_EQ(theMainWindow()->shiftHeld(), 0);

    focusNothing();
    keyDown(theMainWindow(), Qt::Key_Shift);
    EXPECT_EQ(theMainWindow()->shiftHeld(), 1);
    keyUp(theMainWindow(), Qt::Key_Shift);
    EXPECT_EQ(theMainWindow()->shiftHeld(), 0);
}

// A Shift released while another window is active never reaches the main window: it forgets the
// Shift it saw go down once it is no longer the active window, or every plain arrow after it would
// step a whole year.
TEST_F(Keyboard, ShiftReleasedInAnotherWindowIsForgottenByTheMainWindow)
{
    startOn(Today);
    // The focus on a date button, the next day (1 June 2024) shown.
    give(Input::NextDayButton);
    // As a click into the window would: the window system's activation, waited for.
    // A dialog is a transient window of the main window, which Qt counts as active along with
    // the main window: the wait is for the application's own active window.
    const auto becomeActive = [](QWidget* form) {
        form->activateWindow();
        return QTest::qWaitFor([form] { return QApplication::activeWindow() == form; }, 10000);
    };
    // Where a plain Up goes from the day shown before.
    const struct {
        QWidget* other;
        CalendarDay monthBack;
    } cases[] = {{theListDialog(), {2024, 5, 1}}, {theSettingsDialog(), {2024, 4, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other->windowTitle().toStdString());
        ASSERT_TRUE(becomeActive(theMainWindow()));
        keyDown(theMainWindow(), Qt::Key_Shift);
        ASSERT_EQ(theMainWindow()->shiftHeld(), 1);
        c.other->show();
        ASSERT_TRUE(becomeActive(c.other));
        QTest::keyRelease(c.other->focusWidget() ? c.other->focusWidget() : c.other, Qt::Key_Shift);
        EXPECT_EQ(theMainWindow()->shiftHeld(), 0);

        ASSERT_TRUE(becomeActive(theMainWindow()));
        QTest::keyClick(theMainWindow()->focusWidget(), Qt::Key_Up);
        EXPECT_TRUE(shows(c.monthBack));
        QTest::keyClick(theMainWindow()->focusWidget(), Qt::Key_Down);
        QTest::keyClick(theMainWindow()->focusWidget(), Qt::Key_Up);
        EXPECT_TRUE(shows(c.monthBack));
        c.other->hide();
    }

    // Shift held in the main window itself still steps a year.
    keyDown(theMainWindow(), Qt::Key_Shift);
    key(theMainWindow(), Qt::Key_Up);
    EXPECT_TRUE(shows({2023, 4, 1}));
    keyUp(theMainWindow(), Qt::Key_Shift);
    key(theMainWindow(), Qt::Key_Up);
    EXPECT_TRUE(shows({2023, 3, 1}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(Keyboard, EnterWithoutShiftChangesNothingWhenNoButtonHasTheFocus)
{
    startOn(Today);
    give(Input::NextDayButton);
    focusNothing();
    key(theMainWindow(), Qt::Key_Return);
    key(theMainWindow(), Qt::Key_Enter);
    EXPECT_TRUE(shows({2024, 6, 1}));
    EXPECT_TRUE(noOtherWindowOpened());
    EXPECT_TRUE(reports.empty());
}

TEST_F(Keyboard, EnterPressesTheFocusedDateButton)
{
    const struct {
        const char* button; // objectName of the button
        CalendarDay from;
        CalendarDay to;
    } cases[] = {
        {"previousMonthButton", Today, {2024, 4, 30}}, {"nextMonthButton", Today, {2024, 6, 30}},
        {"previousDayButton", Today, {2024, 5, 30}},   {"nextDayButton", Today, {2024, 6, 1}},
        {"todayButton", {2024, 6, 15}, Today},
    };
    startOn(Today);
    for (const auto& c : cases) {
        QPushButton* const button = child<QPushButton>(theMainWindow(), c.button);
        SCOPED_TRACE(button->text().toStdString());
        jumpTo(c.from);
        setToday(Today.year, Today.month, Today.day);
        button->setFocus();
        key(theMainWindow(), Qt::Key_Return);
        EXPECT_TRUE(shows(c.to));
        EXPECT_EQ(focused(), button);
    }
    EXPECT_TRUE(noOtherWindowOpened());
    EXPECT_TRUE(reports.empty());
}

TEST_F(Keyboard, ShiftEnterShowsTodayWithoutPressingTheFocusedButton)
{
    startOn(Today);
    for (QPushButton* button : tabOrder()) {
        SCOPED_TRACE(button->text().toStdString());
        give(Input::PreviousMonthButton);
        button->setFocus();
        keyWithShift(Qt::Key_Return);
        EXPECT_TRUE(shows(Today));
        EXPECT_EQ(theMainWindow()->shiftHeld(), 0);
    }
    EXPECT_TRUE(noOtherWindowOpened());
    EXPECT_TRUE(reports.empty());
}

TEST_F(Keyboard, ArrowsStepTheDatesWhicheverButtonHasTheFocus)
{
    const struct {
        Qt::Key key;
        CalendarDay to;
    } arrows[] = {
        {Qt::Key_Right, {2024, 6, 1}},
        {Qt::Key_Left, {2024, 5, 31}},
        {Qt::Key_Down, {2024, 6, 30}},
        {Qt::Key_Up, {2024, 5, 30}},
    };
    startOn(Today);
    for (QPushButton* button : tabOrder()) {
        SCOPED_TRACE(button->text().toStdString());
        jumpTo(Today);
        for (const auto& arrow : arrows) {
            // Focused again each time: whether the focus stays is the next test's subject.
            button->setFocus();
            key(theMainWindow(), arrow.key);
            EXPECT_TRUE(shows(arrow.to));
        }
    }
    EXPECT_TRUE(noOtherWindowOpened());
    EXPECT_TRUE(reports.empty());
}

// Left and Right are the window's actions: one day whatever modifiers are held (the keypad's
// arrows too), whether a button or nothing has the focus, and the focus stays.
TEST_F(Keyboard, LeftAndRightStepOneDayWithAnyModifiersHeld)
{
    const Qt::KeyboardModifiers held[] = {
        Qt::NoModifier,
        Qt::ShiftModifier,
        Qt::ControlModifier,
        Qt::AltModifier,
        Qt::MetaModifier,
        Qt::ShiftModifier | Qt::ControlModifier,
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier,
        Qt::KeypadModifier,
        Qt::KeypadModifier | Qt::ShiftModifier,
    };
    startOn(Today);
    QPushButton* const button = child<QPushButton>(theMainWindow(), "todayButton");
    for (const bool onButton : {true, false}) {
        for (const Qt::KeyboardModifiers modifiers : held) {
            SCOPED_TRACE(std::to_string(modifiers.toInt()) + (onButton ? " on a button" : ""));
            if (onButton)
                button->setFocus();
            else
                focusNothing();
            key(theMainWindow(), Qt::Key_Right, modifiers);
            EXPECT_TRUE(shows({2024, 6, 1}));
            key(theMainWindow(), Qt::Key_Left, modifiers);
            EXPECT_TRUE(shows(Today));
            EXPECT_EQ(focused(), onButton ? button : nullptr);
        }
    }
    EXPECT_EQ(child<QAction>(theMainWindow(), "nextDayAction")->parent(), theMainWindow());
    EXPECT_TRUE(noOtherWindowOpened());
    EXPECT_TRUE(reports.empty());
}

// A focused push button would take the arrows for itself as well and pass the focus on.
TEST_F(Keyboard, ArrowsLeaveTheFocusWhereItIs)
{
    startOn(Today);
    for (QPushButton* button : tabOrder()) {
        SCOPED_TRACE(button->text().toStdString());
        button->setFocus();
        for (const Qt::Key arrow : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up}) {
            key(theMainWindow(), arrow);
            EXPECT_EQ(focused(), button)
                << "after " << QKeySequence(arrow).toString().toStdString() << " the focus is on "
                << (focused() ? focused()->text().toStdString() : "nothing");
        }
    }
}

TEST_F(Keyboard, TabAndShiftTabMoveTheFocusInTabOrder)
{
    startOn(Today);
    const std::vector<QPushButton*> order = tabOrder();
    order.front()->setFocus();
    for (size_t i = 1; i <= order.size(); ++i) {
        key(theMainWindow(), Qt::Key_Tab);
        EXPECT_EQ(focused(), order[i % order.size()]) << "after " << i << " Tab";
    }
    for (size_t i = 1; i <= order.size(); ++i) {
        keyWithShift(Qt::Key_Backtab);
        EXPECT_EQ(focused(), order[(order.size() - i) % order.size()])
            << "after " << i << " Shift+Tab";
    }
    EXPECT_EQ(theMainWindow()->shiftHeld(), 0);
    EXPECT_TRUE(shows(Today));
    EXPECT_TRUE(noOtherWindowOpened());
}

} // namespace

// SPDX-License-Identifier: MIT
// The entry dialog's date picker with the keyboard: one tab stop, its year, month and day
// chosen with the cursor keys.
#include <QApplication>
#include <QPushButton>

#include "windows/MainWindow.h"
#include "windows/PersonEntryDialog.h"
#include "base/DateTime.h"
#include "support/EntryHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::EntryFixture;

namespace {

class DatePickerKeys : public EntryFixture {
protected:
    // The entry dialog for a new person, with the name field focused.
    void openEntry()
    {
        startProgram();
        openList();
        clickNew();
        activate(theEntryDialog());
        ASSERT_EQ(theEntryDialog()->focusWidget(),
                  child<PersonTextEdit>(theEntryDialog(), "nameEdit"));
    }
    static QWidget* focus() { return theEntryDialog()->focusWidget(); }
};

TEST_F(DatePickerKeys, TabPassesThePickerAsOneStopBothWays)
{
    openEntry();
    QWidget* const forward[] = {child<DatePicker>(theEntryDialog(), "birthdayPicker"),
                                child<PersonTextEdit>(theEntryDialog(), "classEdit"),
                                child<QPushButton>(theEntryDialog(), "confirmButton"),
                                child<QPushButton>(theEntryDialog(), "cancelButton")};
    for (QWidget* expected : forward) {
        key(theEntryDialog(), Qt::Key_Tab);
        EXPECT_EQ(focus(), expected) << expected->toolTip().toStdString();
    }
    QWidget* const backward[] = {child<QPushButton>(theEntryDialog(), "confirmButton"),
                                 child<PersonTextEdit>(theEntryDialog(), "classEdit"),
                                 child<DatePicker>(theEntryDialog(), "birthdayPicker"),
                                 child<PersonTextEdit>(theEntryDialog(), "nameEdit")};
    for (QWidget* expected : backward) {
        key(theEntryDialog(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focus(), expected) << expected->toolTip().toStdString();
    }
    // Nothing was changed on the way.
    EXPECT_EQ(child<DatePicker>(theEntryDialog(), "birthdayPicker")->date(),
              theProgram().currentPerson().birthDate);
    EXPECT_TRUE(reports.empty());
}

TEST_F(DatePickerKeys, CursorKeysChooseAndChangeTheYearMonthAndDay)
{
    openEntry();
    DatePicker* picker = child<DatePicker>(theEntryDialog(), "birthdayPicker");
    ASSERT_EQ(picker->date(), QDate(1990, 10, 2));
    key(theEntryDialog(), Qt::Key_Tab); // into the picker, at its year

    struct Press {
        Qt::Key key;
        QDate after;
    };
    const Press presses[] = {
        {Qt::Key_Up, QDate(1991, 10, 2)},   {Qt::Key_Right, QDate(1991, 10, 2)},
        {Qt::Key_Up, QDate(1991, 11, 2)},   {Qt::Key_Right, QDate(1991, 11, 2)},
        {Qt::Key_Down, QDate(1991, 11, 1)}, {Qt::Key_Right, QDate(1991, 11, 1)}, // stays at the day
        {Qt::Key_Up, QDate(1991, 11, 2)},   {Qt::Key_Left, QDate(1991, 11, 2)},
        {Qt::Key_Down, QDate(1991, 10, 2)}, {Qt::Key_Left, QDate(1991, 10, 2)},
        {Qt::Key_Left, QDate(1991, 10, 2)}, // stays at the year
        {Qt::Key_Down, QDate(1990, 10, 2)},
    };
    int step = 0;
    for (const Press& p : presses) {
        key(theEntryDialog(), p.key);
        EXPECT_EQ(picker->date(), p.after) << "press " << step;
        EXPECT_EQ(focus(), picker) << "press " << step;
        ++step;
    }
    // Shift+Tab from the day goes back to the name, not to the month.
    key(theEntryDialog(), Qt::Key_Right);
    key(theEntryDialog(), Qt::Key_Right);
    key(theEntryDialog(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), child<PersonTextEdit>(theEntryDialog(), "nameEdit"));
    EXPECT_TRUE(reports.empty());
}

} // namespace

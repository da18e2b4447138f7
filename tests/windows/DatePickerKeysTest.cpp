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
        StartProgram();
        OpenList();
        ClickNew();
        Activate(TheEntryDialog());
        ASSERT_EQ(TheEntryDialog()->focusWidget(),
                  Child<PersonTextEdit>(TheEntryDialog(), "nameEdit"));
    }
    static QWidget* focus() { return TheEntryDialog()->focusWidget(); }
};

TEST_F(DatePickerKeys, TabPassesThePickerAsOneStopBothWays)
{
    openEntry();
    QWidget* const forward[] = {Child<DatePicker>(TheEntryDialog(), "birthdayPicker"),
                                Child<PersonTextEdit>(TheEntryDialog(), "classEdit"),
                                Child<QPushButton>(TheEntryDialog(), "confirmButton"),
                                Child<QPushButton>(TheEntryDialog(), "cancelButton")};
    for (QWidget* expected : forward) {
        Key(TheEntryDialog(), Qt::Key_Tab);
        EXPECT_EQ(focus(), expected) << expected->toolTip().toStdString();
    }
    QWidget* const backward[] = {Child<QPushButton>(TheEntryDialog(), "confirmButton"),
                                 Child<PersonTextEdit>(TheEntryDialog(), "classEdit"),
                                 Child<DatePicker>(TheEntryDialog(), "birthdayPicker"),
                                 Child<PersonTextEdit>(TheEntryDialog(), "nameEdit")};
    for (QWidget* expected : backward) {
        Key(TheEntryDialog(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focus(), expected) << expected->toolTip().toStdString();
    }
    // Nothing was changed on the way.
    EXPECT_EQ(Child<DatePicker>(TheEntryDialog(), "birthdayPicker")->date(),
              TheProgram().currentPerson().birthDate);
    EXPECT_TRUE(reports.empty());
}

TEST_F(DatePickerKeys, CursorKeysChooseAndChangeTheYearMonthAndDay)
{
    openEntry();
    DatePicker* picker = Child<DatePicker>(TheEntryDialog(), "birthdayPicker");
    ASSERT_EQ(picker->date(), QDate(1990, 10, 2));
    Key(TheEntryDialog(), Qt::Key_Tab); // into the picker, at its year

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
        Key(TheEntryDialog(), p.key);
        EXPECT_EQ(picker->date(), p.after) << "press " << step;
        EXPECT_EQ(focus(), picker) << "press " << step;
        ++step;
    }
    // Shift+Tab from the day goes back to the name, not to the month.
    Key(TheEntryDialog(), Qt::Key_Right);
    Key(TheEntryDialog(), Qt::Key_Right);
    Key(TheEntryDialog(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), Child<PersonTextEdit>(TheEntryDialog(), "nameEdit"));
    EXPECT_TRUE(reports.empty());
}

} // namespace

// SPDX-License-Identifier: MIT
// The entry dialog's date picker with the keyboard: one tab stop, its year, month and day
// chosen with the cursor keys.
#include <QApplication>
#include <QPushButton>

#include "app/TForm1.h"
#include "dialogs/TForm3.h"
#include "framework/DateTime.h"
#include "support/EntryHelpers.h"

using testsupport::EntryFixture;

namespace {

class DatePickerKeys : public EntryFixture {
protected:
    // The entry dialog for a new person, with the name field focused.
    void OpenEntry()
    {
        StartProgram();
        OpenList();
        ClickNew();
        Activate(Form3);
        ASSERT_EQ(Form3->focusWidget(), Form3->Edit1);
    }
    static QWidget* Focus() { return Form3->focusWidget(); }
};

TEST_F(DatePickerKeys, TabPassesThePickerAsOneStopBothWays)
{
    OpenEntry();
    QWidget* const forward[] = {Form3->DateTimePicker1, Form3->Edit2, Form3->Button1,
                                Form3->Button2};
    for (QWidget* expected : forward) {
        Key(Form3, Qt::Key_Tab);
        EXPECT_EQ(Focus(), expected) << expected->toolTip().toStdString();
    }
    QWidget* const backward[] = {Form3->Button1, Form3->Edit2, Form3->DateTimePicker1,
                                 Form3->Edit1};
    for (QWidget* expected : backward) {
        Key(Form3, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focus(), expected) << expected->toolTip().toStdString();
    }
    // Nothing was changed on the way.
    EXPECT_EQ(Form3->DateTimePicker1->Date(), Form1->BirthDate);
    EXPECT_TRUE(reports.empty());
}

TEST_F(DatePickerKeys, CursorKeysChooseAndChangeTheYearMonthAndDay)
{
    OpenEntry();
    TDatePicker* picker = Form3->DateTimePicker1;
    ASSERT_EQ(picker->Date(), EncodeDate(1990, 10, 2));
    Key(Form3, Qt::Key_Tab); // into the picker, at its year

    struct Press {
        Qt::Key key;
        TDateParts after;
    };
    const Press presses[] = {
        {Qt::Key_Up, {1991, 10, 2}},   {Qt::Key_Right, {1991, 10, 2}},
        {Qt::Key_Up, {1991, 11, 2}},   {Qt::Key_Right, {1991, 11, 2}},
        {Qt::Key_Down, {1991, 11, 1}}, {Qt::Key_Right, {1991, 11, 1}}, // stays at the day
        {Qt::Key_Up, {1991, 11, 2}},   {Qt::Key_Left, {1991, 11, 2}},
        {Qt::Key_Down, {1991, 10, 2}}, {Qt::Key_Left, {1991, 10, 2}},
        {Qt::Key_Left, {1991, 10, 2}}, // stays at the year
        {Qt::Key_Down, {1990, 10, 2}},
    };
    int step = 0;
    for (const Press& p : presses) {
        Key(Form3, p.key);
        EXPECT_EQ(DecodeDateParts(picker->Date()), p.after) << "press " << step;
        EXPECT_EQ(Focus(), picker) << "press " << step;
        ++step;
    }
    // Shift+Tab from the day goes back to the name, not to the month.
    Key(Form3, Qt::Key_Right);
    Key(Form3, Qt::Key_Right);
    Key(Form3, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Form3->Edit1);
    EXPECT_TRUE(reports.empty());
}

} // namespace

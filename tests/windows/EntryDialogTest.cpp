// SPDX-License-Identifier: MIT
// The entry dialog's window and its date picker.
#include <string>

#include <QApplication>
#include <QDate>
#include <QFont>
#include <QPushButton>
#include <QRect>
#include <QTest>

#include "windows/MainWindow.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "framework/Controls.h"
#include "base/DateTime.h"
#include "support/EntryHelpers.h"
#include "support/ProgramAccess.h"

using testsupport::EntryFixture;

namespace {

// Checks the entry dialog's layout and texts, and the way its date picker holds a birthday. The
// program keeps dates as day numbers and the picker as Qt dates, so the tests convert back and
// forth over the years 1 to 9999, then set and step the picker itself at the ends of that range.
// The layout and the picker's values can be read as soon as the program has started, while the
// tests that send keys or clicks first open the list and a new entry. The last test closes the
// program with the picker's calendar still open.
class EntryDialog : public EntryFixture {};

TEST_F(EntryDialog, HasItsDesignedControlsTextsAndHints)
{
    // Starting the program is enough: the dialog already has its controls and layout before it is
    // first opened.
    StartProgram();
    EXPECT_EQ(TheEntryDialog()->windowTitle(), QString::fromUtf8("Wendrel : よろしいですか？"));
    EXPECT_EQ(TheEntryDialog()->size(), QSize(272, 93));

    struct LabelCase {
        TLabel* label;
        QPoint at;
        const char* text;
    };
    for (const LabelCase& c : {LabelCase{TheEntryDialog()->nameLabel, {8, 8}, "氏名："},
                               LabelCase{TheEntryDialog()->birthdayLabel, {8, 36}, "誕生日："},
                               LabelCase{TheEntryDialog()->classLabel, {8, 64}, "Class："}}) {
        EXPECT_EQ(c.label->pos(), c.at) << c.text;
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.label->font().pixelSize(), 13) << c.text;
    }

    struct ControlCase {
        QWidget* widget;
        QRect geometry;
        const char* hint;
        int fontPixels;
    };
    const ControlCase controls[] = {
        {TheEntryDialog()->nameEdit, {56, 4, 129, 21}, "氏名を入力してください", 13},
        {TheEntryDialog()->birthdayPicker, {56, 32, 129, 21}, "カーソルキーも使えます", 13},
        {TheEntryDialog()->classEdit,
         {56, 60, 49, 21},
         "優先度の高い人には小さな自然数を与えてください",
         13},
        {TheEntryDialog()->confirmButton, {200, 4, 65, 25}, "表示データで計算します", 12},
        {TheEntryDialog()->cancelButton, {200, 36, 65, 25}, "キャンセルします", 12},
    };
    // The hint doubles as the failure message, because it tells the controls apart.
    for (const ControlCase& c : controls) {
        EXPECT_EQ(c.widget->geometry(), c.geometry) << c.hint;
        EXPECT_EQ(c.widget->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(c.widget->font().pixelSize(), c.fontPixels) << c.hint;
    }
    EXPECT_EQ(TheEntryDialog()->confirmButton->text(), QString::fromUtf8("決 定"));
    EXPECT_EQ(TheEntryDialog()->cancelButton->text(), QString::fromUtf8("中 止"));
    // Neither button is a default one, so Qt does not press one by itself when Return is typed in
    // a field.
    EXPECT_FALSE(TheEntryDialog()->confirmButton->isDefault() ||
                 TheEntryDialog()->confirmButton->autoDefault());
    EXPECT_FALSE(TheEntryDialog()->cancelButton->isDefault() ||
                 TheEntryDialog()->cancelButton->autoDefault());
    EXPECT_TRUE(TheEntryDialog()->birthdayPicker->calendarPopup());
}

// The picker holds whole days over the whole range; converting to and from the program's date
// type must not move a day anywhere, the calendar reform and 1899-12-30 (day 0) included.
TEST(EntryDates, ConvertExactlyBetweenPickerAndProgramDatesForYears1To9999)
{
    // Day numbers count from this date, so the difference of the Julian days must equal the day
    // number: 1900-03-01 gives 61.
    const qint64 day0 = QDate(1899, 12, 30).toJulianDay();
    const DayNumber first = dayNumberOf(1, 1, 1);
    const DayNumber last = dayNumberOf(9999, 12, 31);
    // The assertion leaves only this lambda, which must return void for it, so a bad date does not
    // keep the later ones from being checked.
    auto check = [&](DayNumber t) {
        const QDate d = qDateOf(t);
        ASSERT_TRUE(d.isValid()) << t;
        EXPECT_EQ(d.toJulianDay() - day0, static_cast<qint64>(t)) << t;
        EXPECT_EQ(dayNumberFromQDate(d), t) << t;
    };
    // Steps of 997 days sample the range with some 3660 dates instead of all 3.65 million. They
    // need not land on the last day, which the list below adds.
    for (DayNumber t = first; t <= last; t += 997)
        check(t);
    // These are the dates where a count can slip: leap days, the end of February in 100 and 1900,
    // which are no leap years, and both sides of the calendar reform. QDate has no gap there, so
    // 1582-10-04 and 1582-10-15 lie 11 days apart.
    for (const DateParts& p :
         {DateParts{1, 1, 1}, DateParts{4, 2, 29}, DateParts{100, 3, 1}, DateParts{1582, 10, 4},
          DateParts{1582, 10, 15}, DateParts{1752, 9, 2}, DateParts{1752, 9, 14},
          DateParts{1899, 12, 29}, DateParts{1899, 12, 30}, DateParts{1900, 2, 28},
          DateParts{1900, 3, 1}, DateParts{2000, 2, 29}, DateParts{9999, 12, 31}}) {
        const DayNumber t = dayNumberOf(p.year, p.month, p.day);
        check(t);
        // The lambda compares day counts only. This ties the count to the year, month and day as
        // well.
        EXPECT_EQ(qDateOf(t), QDate(p.year, p.month, p.day)) << p.year;
    }
}

TEST_F(EntryDialog, PickerShowsAndKeepsEveryDateOfTheRangeAsWholeDays)
{
    StartProgram();
    DatePicker* picker = TheEntryDialog()->birthdayPicker;
    struct Case {
        DayNumber date;
        const char* shown;
    };
    for (const Case& c :
         {Case{dayNumberOf(1, 1, 1), "0001年1月1日"}, Case{dayNumberOf(1752, 9, 2), "1752年9月2日"},
          Case{0.0, "1899年12月30日"}, Case{dayNumberOf(2024, 2, 29), "2024年2月29日"},
          Case{dayNumberOf(9999, 12, 31), "9999年12月31日"}}) {
        picker->SetDate(c.date);
        EXPECT_EQ(picker->Date(), c.date) << c.shown;
        EXPECT_EQ(picker->text(), QString::fromUtf8(c.shown));
        // A time of day: before day 0 the fraction counts away from zero.
        picker->SetDate(c.date < 0 ? c.date - 0.75 : c.date + 0.75);
        // The fraction must be cut off towards zero. Day -5 with a time of day is -5.75, which
        // rounding down would turn into day -6.
        EXPECT_EQ(picker->Date(), c.date) << c.shown << ": the time of day stays out";
    }
}

TEST_F(EntryDialog, PickerStepsOverTheEndsOfItsRangeNowhere)
{
    StartProgram();
    OpenList();
    ClickNew();
    DatePicker* picker = TheEntryDialog()->birthdayPicker;
    picker->setFocus();
    picker->SetDate(dayNumberOf(9999, 12, 31));
    // Up would raise the year to 10000, so the date has to stay as it is, without wrapping round
    // to year 1.
    Key(TheEntryDialog(), Qt::Key_Up);
    EXPECT_EQ(picker->Date(), dayNumberOf(9999, 12, 31));
    picker->SetDate(dayNumberOf(1, 1, 1));
    Key(TheEntryDialog(), Qt::Key_Down);
    EXPECT_EQ(picker->Date(), dayNumberOf(1, 1, 1));
    ClickConfirm();
    // The lowest date must also survive the way from the picker through the confirmation into the
    // current person.
    EXPECT_EQ(TheProgram().currentPerson().birthDate, dayNumberOf(1, 1, 1));
    EXPECT_EQ(TheProgram().currentPerson().birthParts, (DateParts{1, 1, 1}));
    EXPECT_TRUE(reports.empty());
}

// A date half typed into the drop-down calendar: the picker keeps its date, and the program
// still ends cleanly with the calendar open and the typing unfinished (the sanitizer build
// checks that nothing of the typing is left behind).
TEST_F(EntryDialog, ADateHalfTypedInTheDropDownCalendarChangesNothingAndEndsWithTheProgram)
{
    StartProgram();
    OpenList();
    ClickNew();
    DatePicker* picker = TheEntryDialog()->birthdayPicker;
    const DayNumber before = picker->Date();
    // The click goes 8 pixels inside the right edge, at half height, where the drop-down arrow is.
    // For a picker of 129 by 21 that is the point (121, 10).
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier,
                      QPoint(picker->width() - 8, picker->height() / 2));
    Pump();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // The typing goes to the part of the calendar that has the focus, or to the popup itself if
    // none has.
    QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
    QTest::keyClicks(target, QStringLiteral("20"));
    Pump();
    EXPECT_EQ(picker->Date(), before);
    EXPECT_TRUE(CloseMainWindow());
}

} // namespace

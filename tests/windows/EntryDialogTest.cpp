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
#include "framework/CaptionLabel.h"
#include "base/DateTime.h"
#include "base/DayCount.h"
#include "support/EntryHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::EntryFixture;

namespace {

// Drives the entry dialog and its date picker inside a started program, and checks separately the
// date arithmetic beneath them. Fixture tests call startProgram() before they look the dialog up;
// those that need an open dialog then go through openList() and clickNew(). The conversion test
// needs no program: it compares daysSince18991230() with Qt's Julian day numbers. The picker tests
// set a date, send keys or open the calendar, and read the result from the picker or the current
// person.
class EntryDialog : public EntryFixture {};

TEST_F(EntryDialog, HasItsDesignedControlsTextsAndHints)
{
    // The dialog is inspected without being opened, so its size, texts and controls must be
    // complete as soon as the program has started.
    startProgram();
    EXPECT_EQ(theEntryDialog()->windowTitle(), QString::fromUtf8("Wendrel : よろしいですか？"));
    EXPECT_EQ(theEntryDialog()->size(), QSize(272, 93));

    struct LabelCase {
        CaptionLabel* label;
        QPoint at;
        const char* text;
    };
    for (const LabelCase& c :
         {LabelCase{child<CaptionLabel>(theEntryDialog(), "nameLabel"), {8, 8}, "氏名："},
          LabelCase{child<CaptionLabel>(theEntryDialog(), "birthdayLabel"), {8, 36}, "誕生日："},
          LabelCase{child<CaptionLabel>(theEntryDialog(), "classLabel"), {8, 64}, "Class："}}) {
        EXPECT_EQ(c.label->pos(), c.at) << c.text;
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.label->font().pixelSize(), 13) << c.text;
    }

    struct ControlCase {
        const char* widget; // its objectName
        QRect geometry;
        const char* hint;
        int fontPixels;
    };
    const ControlCase controls[] = {
        {"nameEdit", {56, 4, 129, 21}, "氏名を入力してください", 13},
        {"birthdayPicker", {56, 32, 129, 21}, "カーソルキーも使えます", 13},
        {"classEdit", {56, 60, 49, 21}, "優先度の高い人には小さな自然数を与えてください", 13},
        {"confirmButton", {200, 4, 65, 25}, "表示データで計算します", 12},
        {"cancelButton", {200, 36, 65, 25}, "キャンセルします", 12},
    };
    for (const ControlCase& c : controls) {
        // Looking the controls up as plain QWidget lets one loop cover edits, picker and buttons,
        // whose geometry, tooltip and font all come from that base class.
        const QWidget* widget = child<QWidget>(theEntryDialog(), c.widget);
        EXPECT_EQ(widget->geometry(), c.geometry) << c.hint;
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(widget->font().pixelSize(), c.fontPixels) << c.hint;
    }
    EXPECT_EQ(child<QPushButton>(theEntryDialog(), "confirmButton")->text(),
              QString::fromUtf8("決 定"));
    EXPECT_EQ(child<QPushButton>(theEntryDialog(), "cancelButton")->text(),
              QString::fromUtf8("中 止"));
    // Qt switches autoDefault on for push buttons in a QDialog, and Enter would then click such a
    // button, so both properties have to be off.
    EXPECT_FALSE(child<QPushButton>(theEntryDialog(), "confirmButton")->isDefault() ||
                 child<QPushButton>(theEntryDialog(), "confirmButton")->autoDefault());
    EXPECT_FALSE(child<QPushButton>(theEntryDialog(), "cancelButton")->isDefault() ||
                 child<QPushButton>(theEntryDialog(), "cancelButton")->autoDefault());
    EXPECT_TRUE(child<DatePicker>(theEntryDialog(), "birthdayPicker")->calendarPopup());
}

// The picker holds whole days over the whole range; converting to and from the program's date
// type must not move a day anywhere, the calendar reform and 1899-12-30 (day 0) included.
TEST(EntryDates, ConvertExactlyBetweenPickerAndProgramDatesForYears1To9999)
{
    // Subtracting this Julian day turns Qt's numbering into the program's: 1899-12-29 becomes -1,
    // 1899-12-30 becomes 0 and 1900-01-01 becomes 2.
    const qint64 day0 = QDate(1899, 12, 30).toJulianDay();
    const QDate first = QDate(1, 1, 1);
    const QDate last = QDate(9999, 12, 31);
    auto check = [&](const QDate& t) {
        const std::string where = t.toString(Qt::ISODate).toStdString();
        // A failed ASSERT leaves just this lambda call, so the remaining dates are still checked.
        ASSERT_TRUE(isCalendarDate(t)) << where;
        EXPECT_EQ(daysSince18991230(t), t.toJulianDay() - day0) << where;
        EXPECT_EQ(QDate::fromJulianDay(t.toJulianDay()), t) << where;
    };
    // The step is prime, which spreads the samples over months and weekdays. The last sample falls
    // 47 days before 9999-12-31, so that end is checked in the list below.
    for (QDate t = first; t <= last; t = t.addDays(997))
        check(t);
    // Besides both ends and leap days, the list holds the days on either side of the 1582 and 1752
    // calendar changes. 1900 had no leap day, so February 28 and March 1 must give 60 and 61.
    for (const QDate& p : {QDate(1, 1, 1), QDate(4, 2, 29), QDate(100, 3, 1), QDate(1582, 10, 4),
                           QDate(1582, 10, 15), QDate(1752, 9, 2), QDate(1752, 9, 14),
                           QDate(1899, 12, 29), QDate(1899, 12, 30), QDate(1900, 2, 28),
                           QDate(1900, 3, 1), QDate(2000, 2, 29), QDate(9999, 12, 31)}) {
        check(p);
    }
}

TEST_F(EntryDialog, PickerShowsAndKeepsEveryDateOfTheRange)
{
    startProgram();
    DatePicker* picker = child<DatePicker>(theEntryDialog(), "birthdayPicker");
    struct Case {
        QDate date;
        const char* shown;
    };
    for (const Case& c :
         {Case{QDate(1, 1, 1), "0001年1月1日"}, Case{QDate(1752, 9, 2), "1752年9月2日"},
          Case{QDate(1899, 12, 30), "1899年12月30日"}, Case{QDate(2024, 2, 29), "2024年2月29日"},
          Case{QDate(9999, 12, 31), "9999年12月31日"}}) {
        picker->setDate(c.date);
        EXPECT_EQ(picker->date(), c.date) << c.shown;
        // The year is padded to four digits, month and day are not: 0001年1月1日.
        EXPECT_EQ(picker->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(EntryDialog, PickerStepsOverTheEndsOfItsRangeNowhere)
{
    startProgram();
    openList();
    clickNew();
    DatePicker* picker = child<DatePicker>(theEntryDialog(), "birthdayPicker");
    // The keys are sent by way of the dialog, so the picker takes the focus first.
    picker->setFocus();
    picker->setDate(QDate(9999, 12, 31));
    key(theEntryDialog(), Qt::Key_Up);
    EXPECT_EQ(picker->date(), QDate(9999, 12, 31));
    picker->setDate(QDate(1, 1, 1));
    key(theEntryDialog(), Qt::Key_Down);
    EXPECT_EQ(picker->date(), QDate(1, 1, 1));
    clickConfirm();
    // The earliest date must also survive confirming, not just display.
    EXPECT_EQ(theProgram().currentPerson().birthDate, QDate(1, 1, 1));
    EXPECT_TRUE(reports.empty());
}

// A date half typed into the drop-down calendar: the picker keeps its date, and the program
// still ends cleanly with the calendar open and the typing unfinished (the sanitizer build
// checks that nothing of the typing is left behind).
TEST_F(EntryDialog, ADateHalfTypedInTheDropDownCalendarChangesNothingAndEndsWithTheProgram)
{
    startProgram();
    openList();
    clickNew();
    DatePicker* picker = child<DatePicker>(theEntryDialog(), "birthdayPicker");
    const QDate before = picker->date();
    // Eight pixels from the right edge at half height lies on the drop-down arrow; with the
    // designed size of 129 by 21 that is (121, 10).
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier,
                      QPoint(picker->width() - 8, picker->height() / 2));
    pump();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // A popup without a focused child receives the typing itself.
    QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
    QTest::keyClicks(target, QStringLiteral("20"));
    pump();
    EXPECT_EQ(picker->date(), before);
    // The popup is deliberately left open here, so closing has to cope with it.
    EXPECT_TRUE(closeMainWindow());
}

} // namespace

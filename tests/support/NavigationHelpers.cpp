// SPDX-License-Identifier: MIT
#include "support/NavigationHelpers.h"

#include <cmath>
#include <cstdio>

#include <QDate>
#include <QImage>
#include <QPushButton>

#include "windows/MainWindow.h"
#include "support/ChartHelpers.h"
#include "framework/CaptionLabel.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

namespace testsupport {

namespace {

using Extended = long double;

// Pixel coordinates as the chart computes them: truncated toward zero.
int t(Extended value)
{
    // Both 12.9 and 12.1 give 12, and -0.5 gives 0. Rounding here instead would move the probes in
    // shows() by a pixel against the chart.
    return static_cast<int>(value);
}

QDate toQDate(const CalendarDay& day)
{
    return QDate(day.year, day.month, day.day);
}

QString dayText(const CalendarDay& day)
{
    static const char* const weekdays[7] = {"月", "火", "水", "木", "金", "土", "日"};
    char digits[32];
    std::snprintf(digits, sizeof digits, "%04d/%02d/%02d [", day.year, day.month, day.day);
    // dayOfWeek() counts from 1 for Monday to 7 for Sunday, so 1990/10/02, a Tuesday, gives 2 and
    // picks entry 1, "火". The day has to exist in the calendar: for an invalid date dayOfWeek() is
    // 0, which is no index into the table.
    return QString::fromLatin1(digits) + QString::fromUtf8(weekdays[toQDate(day).dayOfWeek() - 1]) +
           QLatin1Char(']');
}

// Turns the program's dates into CalendarDay, so that shows() can compare them with the expected
// day and print them in its messages.
CalendarDay partsOf(const QDate& date)
{
    return {date.year(), date.month(), date.day()};
}

} // namespace

std::string nameOf(Input input)
{
    // The switch has no default, so a compiler can warn when a new Input is left out. The "?"
    // below is for a value that is none of the enumerators.
    switch (input) {
    case Input::PreviousMonthButton:
        return "PreviousMonthButton";
    case Input::NextMonthButton:
        return "NextMonthButton";
    case Input::PreviousDayButton:
        return "PreviousDayButton";
    case Input::NextDayButton:
        return "NextDayButton";
    case Input::TodayButton:
        return "TodayButton";
    case Input::UpKey:
        return "UpKey";
    case Input::DownKey:
        return "DownKey";
    case Input::LeftKey:
        return "LeftKey";
    case Input::RightKey:
        return "RightKey";
    case Input::ShiftUp:
        return "ShiftUp";
    case Input::ShiftDown:
        return "ShiftDown";
    case Input::ShiftLeft:
        return "ShiftLeft";
    case Input::ShiftRight:
        return "ShiftRight";
    case Input::ShiftEnter:
        return "ShiftEnter";
    }
    return "?";
}

void NavigationFixture::startOn(const CalendarDay& day)
{
    // The clock is set before the program starts, so that it already reads `day` while starting
    // up.
    setToday(day.year, day.month, day.day);
    startProgram();
}

void NavigationFixture::jumpTo(const CalendarDay& day)
{
    // Setting the clock comes first, because the click on the today button is what makes the
    // running program take the new day.
    setToday(day.year, day.month, day.day);
    click(child<QPushButton>(theMainWindow(), "todayButton"));
}

void NavigationFixture::give(Input input)
{
    // Each case returns the call's void result, which also ends the case without a break. Buttons
    // get a mouse click, plain keys go to the main window, and the Shift inputs go through
    // keyWithShift(). A new Input needs a case here as well as in nameOf().
    switch (input) {
    case Input::PreviousMonthButton:
        return click(child<QPushButton>(theMainWindow(), "previousMonthButton"));
    case Input::NextMonthButton:
        return click(child<QPushButton>(theMainWindow(), "nextMonthButton"));
    case Input::PreviousDayButton:
        return click(child<QPushButton>(theMainWindow(), "previousDayButton"));
    case Input::NextDayButton:
        return click(child<QPushButton>(theMainWindow(), "nextDayButton"));
    case Input::TodayButton:
        return click(child<QPushButton>(theMainWindow(), "todayButton"));
    case Input::UpKey:
        return key(theMainWindow(), Qt::Key_Up);
    case Input::DownKey:
        return key(theMainWindow(), Qt::Key_Down);
    case Input::LeftKey:
        return key(theMainWindow(), Qt::Key_Left);
    case Input::RightKey:
        return key(theMainWindow(), Qt::Key_Right);
    case Input::ShiftUp:
        return keyWithShift(Qt::Key_Up);
    case Input::ShiftDown:
        return keyWithShift(Qt::Key_Down);
    case Input::ShiftLeft:
        return keyWithShift(Qt::Key_Left);
    case Input::ShiftRight:
        return keyWithShift(Qt::Key_Right);
    case Input::ShiftEnter:
        return keyWithShift(Qt::Key_Return);
    }
}

void NavigationFixture::keyWithShift(int qtKey)
{
    // Press and release are separate events, each going to whatever has the focus by then.
    keyDown(theMainWindow(), qtKey, Qt::ShiftModifier);
    keyUp(theMainWindow(), qtKey, Qt::ShiftModifier);
}

::testing::AssertionResult NavigationFixture::shows(const CalendarDay& day) const
{
    // The checks below run from the program's fields to the labels and then to the picture, and
    // the first mismatch ends them. A failure therefore tells that the checks before it have
    // passed.
    const CalendarDay first{day.year, day.month, 1};
    const QDate birth = theProgram().currentPerson().birthDate;
    const auto fail = [&] { return ::testing::AssertionFailure() << "expected " << day << ": "; };

    if (!(partsOf(theProgram().selectedDate().date()) == day))
        return fail() << "ShownDate is " << partsOf(theProgram().selectedDate().date());
    if (!(partsOf(theProgram().selectedDate().monthStart()) == first))
        return fail() << "MonthStart is " << partsOf(theProgram().selectedDate().monthStart());
    // The expected count is worked out here with QDate and compared with both the chart's stored
    // value and the one the selected date computes. It may be negative: for a birthday on
    // 1990/10/02, the month start 1990/10/01 gives -1 and 1990/11/01 gives 30.
    const qint64 daysAtMonthStart = birth.daysTo(toQDate(first));
    if (theMainWindow()->chartLayout().daysAtMonthStart != daysAtMonthStart ||
        theMainWindow()->chartLayout().daysAtMonthStart !=
            theProgram().selectedDate().daysAtMonthStart(birth))
        return fail() << "DaysAtMonthStart is " << theMainWindow()->chartLayout().daysAtMonthStart
                      << ", not " << daysAtMonthStart;
    const int monthDays = toQDate(first).daysInMonth();
    if (theMainWindow()->chartLayout().monthDays != monthDays)
        return fail() << "MonthDays is " << theMainWindow()->chartLayout().monthDays << ", not "
                      << monthDays;

    const QString dateLabel = dayText(day) + QString::fromUtf8(" 作成");
    if (child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text() != dateLabel)
        return fail()
               << "Label3 is \""
               << child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text().toStdString()
               << "\", not \"" << dateLabel.toStdString() << "\"";
    // The birthday itself counts as day 0, and the day after it as day 1.
    const QString livedLabel = QString::fromUtf8("祝： 生誕 %1 日").arg(birth.daysTo(toQDate(day)));
    if (child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text() != livedLabel)
        return fail()
               << "Label5 is \""
               << child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text().toStdString()
               << "\", not \"" << livedLabel.toStdString() << "\"";

    // The chart: its frame is there and spans the month, and the marker stands in the
    // selected day's column only.
    const QImage image = chartPicture();
    const Extended l = theMainWindow()->chartLayout().left, m = theMainWindow()->chartLayout().midY,
                   a = theMainWindow()->chartLayout().amplitude,
                   w = theMainWindow()->chartLayout().dayWidth;
    // The frame's top edge lies 1.3 amplitudes above the middle line: with a middle of 200 and an
    // amplitude of 95 that is 76.5, cut to row 76.
    const int top = t(m - a * 1.3);
    // The frame's last pixel column: 31 days of width 20 from a left edge of 40 end at 660, so the
    // edge is expected at 659. A month of another length moves it by whole day widths.
    const int right = t(monthDays * w + l) - 1;
    // Two rows below the top edge, so that the frame's horizontal line is not taken for a marker
    // in each column.
    const int probeY = top + 2;
    // Has to come before the pixel reads: QImage::pixel() gives no meaningful colour for a point
    // outside the image.
    if (l <= 0 || w <= 0 || a <= 0 || !image.valid(t(l), top) || !image.valid(right, probeY))
        return fail() << "the chart has no usable geometry";
    const QRgb black = qRgb(0, 0, 0);
    if (image.pixel(t(l), top) != black)
        return fail() << "the frame's top-left pixel is not black";
    if (image.pixel(right, probeY) != black)
        return fail() << "the frame's right edge is not at the end of a " << monthDays
                      << "-day month";
    for (int d = 1; d <= monthDays; ++d) {
        // The centre of the day's column: with a left edge of 40 and a width of 20, day 1 is
        // probed at 50 and day 31 at 650, both inside the frame.
        const int x = t((Extended(d) - Extended(0.5)) * w + l);
        const bool marked = image.pixel(x, probeY) == black;
        // Fails in both directions, for a missing marker on the selected day and for a marker on
        // another day.
        if (marked != (d == day.day))
            return fail() << "the chart's column of day " << d
                          << (marked ? " has a marker" : " has no marker");
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult NavigationFixture::showsDefaultPerson() const
{
    const QString name = QString::fromUtf8("Wendrel 様");
    const QString birthday = QString::fromUtf8("誕生日：1990/10/02 [火]");
    // Either label being different fails the check, and the message quotes both.
    if (child<CaptionLabel>(theMainWindow(), "personNameLabel")->text() != name ||
        child<CaptionLabel>(theMainWindow(), "birthdayLabel")->text() != birthday)
        return ::testing::AssertionFailure()
               << "person labels are \""
               << child<CaptionLabel>(theMainWindow(), "personNameLabel")->text().toStdString()
               << "\" and \""
               << child<CaptionLabel>(theMainWindow(), "birthdayLabel")->text().toStdString()
               << "\"";
    return ::testing::AssertionSuccess();
}

} // namespace testsupport

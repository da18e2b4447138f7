// SPDX-License-Identifier: MIT
// The month chart's pixels on the main window's canvas: its geometry, and that every redraw
// first paints over what the previous one drew.
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <QDate>
#include <QPainter>
#include <QPushButton>

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "windows/ChartView.h"
#include "model/Biorhythm.h"
#include "framework/ApplicationSetup.h"
#include "support/ChartHelpers.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::ChartFixture;
using testsupport::colorName;
using testsupport::countColor;
using testsupport::firstDifference;
using testsupport::sj;
using testsupport::textCell;
using testsupport::withText;

namespace {

using Extended = long double;

// Colours without their alpha byte, as At() reads them.
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb CurveColors[3] = {0x00FF00, 0xFF0000, 0x0000FF};
constexpr int Periods[3] = {33, 28, 23};

// The day axis: each number with its left edge at the middle of its day's column.
struct AxisNumber {
    int day;
    const char* text;
};
const AxisNumber AxisNumbers[] = {{1, "1"},   {5, "5"},   {10, "10"}, {15, "15"},
                                  {20, "20"}, {25, "25"}, {30, "30"}};

// Columns from a text's origin to its first glyph pixel, as a plain painter draws it.
int inkLeftOf(const char* text)
{
    QImage scratch(80, 40, QImage::Format_RGB32);
    scratch.fill(Qt::black);
    {
        QPainter painter(&scratch);
        painter.setFont(child<ChartView>(theMainWindow(), "chartView")->canvas().font());
        painter.setPen(Qt::white);
        painter.drawText(20, 25, QString::fromUtf8(text));
    }
    for (int x = 0; x < scratch.width(); ++x)
        for (int y = 0; y < scratch.height(); ++y)
            if ((scratch.pixel(x, y) & 0xFFFFFF) != 0)
                return x - 20;
    return 0;
}

// Where the number's text is put: its ink starts at the middle of the day's column.
int axisX(const AxisNumber& number)
{
    return static_cast<int>((Extended(number.day) - Extended(0.5)) *
                                theMainWindow()->chartLayout().dayWidth +
                            theMainWindow()->chartLayout().left) -
           inkLeftOf(number.text);
}

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

bool is(QRgb a, QRgb b)
{
    return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

// Outer window 450 × 300, September 1999 (30 days), day 1 selected, the default person
// (born 1990/10/02). Then L = 45, M = 135, A = 300 / 4.3, W = 10.
class ChartGeometry : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        startOn(1999, 9, 1);
        redrawAtOuterSize(450, 300);
        canvas_ = canvas();
    }

    // Row of curve `i` in pixel column `column` of the frame, from the documented formula.
    int curveRow(int i, int column) const
    {
        const int period = Periods[i];
        const Extended u = Extended(3256) - Extended(0.5); // 1999/09/01 is day 3256
        const auto k = static_cast<int64_t>(u * (Extended(1) / period));
        const auto phase = static_cast<double>((u - Extended(k) * period) * Extended(FullTurn) *
                                               (Extended(1) / period));
        const auto arg = static_cast<double>(Extended(column) * Extended(FullTurn) / Extended(10) *
                                                 (Extended(1) / period) +
                                             Extended(phase));
        return static_cast<int>(Extended(135) - Extended(std::sin(arg)) * a_);
    }

    const Extended a_ = Extended(300) * (Extended(1) / Extended(4.3));
    QImage canvas_;
};

TEST_F(ChartGeometry, FieldsFollowTheOuterWindowSize)
{
    EXPECT_EQ(theMainWindow()->outerWidth(), 450);
    EXPECT_EQ(theMainWindow()->outerHeight(), 300);
    EXPECT_DOUBLE_EQ(theMainWindow()->chartLayout().left, 45.0);
    EXPECT_DOUBLE_EQ(theMainWindow()->chartLayout().midY, 135.0);
    EXPECT_DOUBLE_EQ(theMainWindow()->chartLayout().amplitude, 300 / 4.3);
    EXPECT_DOUBLE_EQ(theMainWindow()->chartLayout().dayWidth, 10.0);
    EXPECT_EQ(theMainWindow()->chartLayout().monthDays, 30);
    EXPECT_EQ(theMainWindow()->chartLayout().daysAtMonthStart, 3256);
}

TEST_F(ChartGeometry, FrameIsABlackOutlineAroundAWhiteInside)
{
    for (int x = 45; x <= 344; ++x) {
        EXPECT_EQ(at(canvas_, x, 44), Black) << "top edge at x = " << x;
        EXPECT_EQ(at(canvas_, x, 224), Black) << "bottom edge at x = " << x;
        EXPECT_EQ(at(canvas_, x, 43), background()) << "above the frame at x = " << x;
        EXPECT_EQ(at(canvas_, x, 225), background()) << "below the frame at x = " << x;
    }
    for (int y = 44; y <= 224; ++y) {
        // The curves start on the left edge and may end on the right one.
        for (const int x : {45, 344}) {
            const QRgb c = at(canvas_, x, y);
            EXPECT_TRUE(is(c, Black) || is(c, CurveColors[0]) || is(c, CurveColors[1]) ||
                        is(c, CurveColors[2]))
                << "side edge at (" << x << ", " << y << ") is " << colorName(c);
        }
        EXPECT_EQ(at(canvas_, 44, y), background()) << "left of the frame at y = " << y;
        EXPECT_EQ(at(canvas_, 345, y), background()) << "right of the frame at y = " << y;
    }
    // Inside: white, the zero line and the marker in black, and the curves.
    int white = 0;
    for (int y = 45; y <= 223; ++y)
        for (int x = 46; x <= 343; ++x) {
            const QRgb c = at(canvas_, x, y);
            if (is(c, White)) {
                ++white;
                continue;
            }
            if (is(c, Black)) {
                EXPECT_TRUE(y == 135 || x == 50) << "black at (" << x << ", " << y << ")";
                continue;
            }
            EXPECT_TRUE(is(c, CurveColors[0]) || is(c, CurveColors[1]) || is(c, CurveColors[2]))
                << colorName(c) << " at (" << x << ", " << y << ")";
            // A curve never leaves ±1 amplitude around the zero line.
            EXPECT_GE(y, 135 - 70) << "curve at (" << x << ", " << y << ")";
            EXPECT_LE(y, 135 + 70) << "curve at (" << x << ", " << y << ")";
        }
    EXPECT_GT(white, 298 * 179 * 9 / 10);
}

TEST_F(ChartGeometry, ZeroLineRunsAcrossTheFrame)
{
    int black = 0;
    for (int x = 45; x <= 344; ++x) {
        const QRgb c = at(canvas_, x, 135);
        black += is(c, Black) ? 1 : 0;
        EXPECT_TRUE(is(c, Black) || is(c, CurveColors[0]) || is(c, CurveColors[1]) ||
                    is(c, CurveColors[2]))
            << "zero line at x = " << x << " is " << colorName(c);
    }
    // Only the crossings of the curves interrupt it.
    EXPECT_GE(black, 280);
    EXPECT_EQ(at(canvas_, 44, 135), background());
    EXPECT_EQ(at(canvas_, 345, 135), background());
}

TEST_F(ChartGeometry, EachCurveHasItsPointInEveryColumn)
{
    // Every segment paints its start point, so each column but the last holds the curve's point
    // of that column; later curves and the marker are drawn over earlier ones.
    for (int i = 0; i < 3; ++i) {
        int own = 0;
        for (int column = 0; column < 299; ++column) {
            const int x = 45 + column;
            const int y = curveRow(i, column);
            const QRgb c = at(canvas_, x, y);
            bool allowed = is(c, CurveColors[i]);
            for (int later = i + 1; later < 3; ++later)
                allowed = allowed || is(c, CurveColors[later]);
            allowed = allowed || (x == 50 && is(c, Black));
            EXPECT_TRUE(allowed) << "curve " << Periods[i] << " at (" << x << ", " << y << ") is "
                                 << colorName(c);
            own += is(c, CurveColors[i]) ? 1 : 0;
        }
        EXPECT_GT(own, 270) << "curve " << Periods[i];
    }
    // 1999/09/01 is day 3256: intellectual −86.6 %, emotional 97.5 %, physical −39.8 % at the
    // middle of day 1, column 5 (x = 50, under the marker).
    EXPECT_EQ(curveRow(0, 5), 195);
    EXPECT_EQ(curveRow(1, 5), 66);
    EXPECT_EQ(curveRow(2, 5), 162);
}

TEST_F(ChartGeometry, MarkerRunsThroughTheMiddleOfTheSelectedDay)
{
    for (int y = 44; y <= 224; ++y)
        EXPECT_EQ(at(canvas_, 50, y), Black) << "marker at y = " << y;
    EXPECT_EQ(at(canvas_, 50, 43), background());
    EXPECT_EQ(at(canvas_, 50, 225), background());
}

TEST_F(ChartGeometry, LegendStrokesEndBeforeTheirEndPoint)
{
    const int rows[3] = {235, 249, 263};
    for (int i = 0; i < 3; ++i) {
        for (int x = 65; x <= 84; ++x)
            EXPECT_EQ(at(canvas_, x, rows[i]), CurveColors[i]) << "stroke " << i << " at x " << x;
        EXPECT_EQ(at(canvas_, 85, rows[i]), background()) << "stroke " << i << " end point";
        EXPECT_NE(at(canvas_, 64, rows[i]), CurveColors[i]) << "stroke " << i << " before start";
        EXPECT_EQ(countColor(canvas_, QRect(65, rows[i] - 3, 20, 7), CurveColors[i]), 20)
            << "stroke " << i << " is one pixel high";
    }
}

TEST_F(ChartGeometry, TextsSitAtTheirCells)
{
    // W = 10, L = 45: the numbers' ink at x 50, 90, 140, ... 340.
    for (const AxisNumber& number : AxisNumbers) {
        EXPECT_EQ(axisX(number) + inkLeftOf(number.text), 45 + number.day * 10 - 5);
        EXPECT_TRUE(canvasShowsText(axisX(number), 28, number.text)) << number.text;
    }
    EXPECT_TRUE(canvasShowsText(21, 59, "Max"));
    EXPECT_TRUE(canvasShowsText(35, 129, "0"));
    EXPECT_TRUE(canvasShowsText(21, 198, "Min"));
    const char* const percents[3] = {" -86.6％", "  97.5％", " -39.8％"};
    const int rows[3] = {230, 244, 258};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(canvasShowsText(95, rows[i], percents[i], QString(12, QLatin1Char(' '))));

    // The legend names; their strokes are drawn later, partly over the names' cells.
    const char* const names[3] = {"知性：", "感情：", "身体："};
    for (int i = 0; i < 3; ++i) {
        QImage expected =
            withText(theMainWindow(), canvas_, 35, rows[i], names[i], Black, background());
        for (int x = 65; x <= 84; ++x)
            expected.setPixel(x, rows[i] + 5, CurveColors[i]);
        EXPECT_EQ(
            firstDifference(canvas_, expected, textCell(theMainWindow(), 35, rows[i], names[i])),
            "")
            << names[i];
    }
}

TEST_F(ChartGeometry, NothingIsDrawnOutsideTheChartsParts)
{
    std::vector<QRect> parts = {
        QRect(QPoint(45, 44), QPoint(344, 224)), // frame
        textCell(theMainWindow(), 21, 59, "Max"),
        textCell(theMainWindow(), 35, 129, "0"),
        textCell(theMainWindow(), 21, 198, "Min"),
    };
    for (const AxisNumber& number : AxisNumbers)
        parts.push_back(textCell(theMainWindow(), axisX(number), 28, number.text));
    const char* const percents[3] = {" -86.6％", "  97.5％", " -39.8％"};
    const int rows[3] = {230, 244, 258};
    for (int i = 0; i < 3; ++i) {
        parts.push_back(textCell(theMainWindow(), 35, rows[i], "知性："));
        parts.push_back(textCell(theMainWindow(), 95, rows[i], percents[i]));
        parts.push_back(QRect(65, rows[i] + 5, 20, 1));
    }
    for (int y = 0; y < canvas_.height(); ++y)
        for (int x = 0; x < canvas_.width(); ++x) {
            bool inside = false;
            for (const QRect& r : parts)
                inside = inside || r.contains(x, y);
            if (!inside && !is(at(canvas_, x, y), background()))
                FAIL() << colorName(at(canvas_, x, y)) << " at (" << x << ", " << y << ")";
        }
}

// Steps from one selected day to another with a real button, and compares the canvas with
// that of a window that drew the second day from the start.
// The curves at points known without the drawing formula: for the default person (born
// 1990/10/02) a curve is zero at the middle of each day on which the person is a whole number of
// its periods old, +1 a quarter period later and −1 three quarters later. For the odd periods the
// quarter points fall a quarter day from a day's middle, where the curve is within a fraction of
// a pixel of its extreme.
struct CurvePointCase {
    const char* what;
    int year, month, day; // shown and selected
    int outerWidth, outerHeight;
};

const CurvePointCase CurvePointCases[] = {
    {"30-day month, first day selected", 1999, 9, 1, 450, 300},
    {"the birthday's month, birthday selected", 1999, 10, 2, 450, 300},
    {"leap February, last day selected", 2000, 2, 29, 450, 300},
    {"a smaller window, mid-month selected", 2024, 7, 15, 360, 240},
};

void PrintTo(const CurvePointCase& c, std::ostream* os)
{
    *os << c.what;
}

class ChartCurvePoints : public ChartFixture,
                         public ::testing::WithParamInterface<CurvePointCase> {};

TEST_P(ChartCurvePoints, CurvesCrossZeroAndPeakOnTheirDays)
{
    const CurvePointCase& c = GetParam();
    startOn(c.year, c.month, c.day);
    redrawAtOuterSize(c.outerWidth, c.outerHeight);
    const QImage canvas = ChartFixture::canvas();
    const int midY = static_cast<int>(theMainWindow()->chartLayout().midY);
    const int amp = static_cast<int>(std::lround(theMainWindow()->chartLayout().amplitude));

    // The frame's side edges, walking out along the zero line from inside the frame.
    int left = canvas.width() / 2, right = canvas.width() / 2;
    ASSERT_NE(at(canvas, left, midY), background());
    while (left > 0 && at(canvas, left - 1, midY) != background())
        --left;
    while (right + 1 < canvas.width() && at(canvas, right + 1, midY) != background())
        ++right;
    const QDate first(c.year, c.month, 1);
    const int days = first.daysInMonth();
    const int frameWidth = right - left + 1;
    ASSERT_EQ(frameWidth % days, 0) << "frame " << left << ".." << right;
    const int dayWidth = frameWidth / days;
    ASSERT_EQ(dayWidth % 2, 0);
    const auto middleOf = [&](int day) { return left + (day - 1) * dayWidth + dayWidth / 2; };

    // The selected-day marker: a black line down the middle column of the selected day.
    const int markerX = middleOf(c.day);
    for (int y = midY - amp; y <= midY + amp; ++y)
        EXPECT_EQ(at(canvas, markerX, y), Black) << "marker at (" << markerX << ", " << y << ")";
    EXPECT_NE(at(canvas, markerX - 1, midY - amp / 2), Black);
    EXPECT_NE(at(canvas, markerX + 1, midY - amp / 2), Black);

    const QDate birthday(1990, 10, 2);
    int checked[3] = {};
    for (int day = 1; day <= days; ++day) {
        if (day == c.day)
            continue; // the marker covers that column
        const int x = middleOf(day);
        const auto age = static_cast<int>(birthday.daysTo(QDate(c.year, c.month, day)));
        for (int i = 0; i < 3; ++i) {
            const int period = Periods[i];
            const int into = age % period;
            int expectedY;
            const char* where;
            if (into == 0) {
                expectedY = midY, where = "zero";
            } else if (std::abs(4 * into - period) <= 1) {
                expectedY = midY - amp, where = "top";
            } else if (std::abs(4 * into - 3 * period) <= 1) {
                expectedY = midY + amp, where = "bottom";
            } else {
                continue;
            }
            bool found = false;
            for (int y = expectedY - 1; y <= expectedY + 1; ++y)
                found = found || is(at(canvas, x, y), CurveColors[i]);
            EXPECT_TRUE(found) << "curve " << period << " at its " << where << " on day " << day
                               << " (age " << age << "): no " << colorName(CurveColors[i])
                               << " at x = " << x << ", y = " << expectedY << " ±1";
            ++checked[i];
        }
    }
    // Every month holds at least two such points of each curve.
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(checked[i], 2) << "curve " << Periods[i];
}

INSTANTIATE_TEST_SUITE_P(Months, ChartCurvePoints, ::testing::ValuesIn(CurvePointCases));

struct StepCase {
    const char* what;
    int year, month, day;
    const char* button; // objectName of the button
    int toYear, toMonth, toDay;
};

const StepCase StepCases[] = {
    {"31-day month back to February", 1999, 3, 31, "previousMonthButton", 1999, 2, 28},
    {"31-day month back to a leap February", 2000, 3, 31, "previousMonthButton", 2000, 2, 29},
    {"31-day month on to February", 1999, 1, 31, "nextMonthButton", 1999, 2, 28},
    {"February on to a 31-day month", 1999, 2, 28, "nextMonthButton", 1999, 3, 28},
    {"leap February on to March", 2000, 2, 29, "nextMonthButton", 2000, 3, 29},
    // The emotional text narrows from "-100.0％" to " -97.5％" (and back).
    {"a narrower percentage the next day", 2000, 2, 1, "nextDayButton", 2000, 2, 2},
    {"a narrower percentage the day before", 2000, 2, 2, "previousDayButton", 2000, 2, 1},
    {"next day within the month", 1999, 10, 2, "nextDayButton", 1999, 10, 3},
    {"previous day within the month", 1999, 10, 2, "previousDayButton", 1999, 10, 1},
    {"next day into the next month", 1999, 10, 31, "nextDayButton", 1999, 11, 1},
    {"previous day into February", 1999, 3, 1, "previousDayButton", 1999, 2, 28},
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.what;
}

class ChartRedraw : public ChartFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ChartRedraw, LeavesNothingOfThePreviousChart)
{
    const StepCase& c = GetParam();
    SCOPED_TRACE(c.what);
    startOn(c.year, c.month, c.day);
    const QImage before = canvas();
    click(child<QPushButton>(theMainWindow(), c.button));
    ASSERT_EQ(theProgram().selectedDate().date(), QDate(c.toYear, c.toMonth, c.toDay));
    const QImage stepped = canvas();
    EXPECT_NE(firstDifference(stepped, before), "");

    destroyProgram();
    startOn(c.toYear, c.toMonth, c.toDay);
    EXPECT_EQ(firstDifference(stepped, canvas()), "");
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, ChartRedraw, ::testing::ValuesIn(StepCases));

TEST_F(ChartFixture, FebruaryShowsTheShortAxisEndingAtTwentyFive)
{
    startOn(1999, 2, 10);
    const Extended l = theMainWindow()->chartLayout().left, m = theMainWindow()->chartLayout().midY,
                   a = theMainWindow()->chartLayout().amplitude,
                   w = theMainWindow()->chartLayout().dayWidth;
    const int y = static_cast<int>(m - a * 1.52);
    for (const AxisNumber& number : AxisNumbers) {
        if (number.day <= 25) {
            EXPECT_TRUE(canvasShowsText(axisX(number), y, number.text)) << number.text;
        } else {
            const QRect cell = textCell(theMainWindow(), axisX(number), y, number.text);
            EXPECT_EQ(countColor(canvas(), cell, background()), cell.width() * cell.height());
        }
    }
    // The frame is 28 days wide.
    const int right = static_cast<int>(Extended(28) * w + l) - 1;
    const int top = static_cast<int>(m - a * 1.3);
    EXPECT_EQ(at(canvas(), right, top), Black);
    EXPECT_EQ(at(canvas(), right + 1, top), background());
}

TEST_F(ChartFixture, FirstDrawingsEraseOnZeroGeometryHarmsNothing)
{
    // The windows as created, before anything has drawn: every chart field is still zero, so the
    // first erase pass paints its rectangle, axis numbers and blanks at the top-left corner.
    setUpApplication();
    buildProgram();
    ASSERT_EQ(theMainWindow()->chartLayout().monthDays, 0);
    ASSERT_EQ(theMainWindow()->chartLayout().left, 0.0);
    theMainWindow()->showPersonAndChart();
    const QImage first = canvas();
    const QRect corner =
        textCell(theMainWindow(), 0, 0, "30") | textCell(theMainWindow(), 50, 0, "            ");
    EXPECT_EQ(countColor(first, corner, background()), corner.width() * corner.height());
    // A second drawing erases with real geometry and draws the same chart again.
    theMainWindow()->showPersonAndChart();
    EXPECT_EQ(firstDifference(canvas(), first), "");
    // It is also the chart the program shows after starting.
    destroyProgram();
    startOn(1999, 10, 2);
    EXPECT_EQ(firstDifference(canvas(), first), "");
}

} // namespace

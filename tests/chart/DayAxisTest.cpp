// SPDX-License-Identifier: MIT
// What the main window shows reads right in this platform's font: each day number of the axis
// stands over its day, and the labels at the right end inside the window.
#include <ostream>
#include <string>
#include <vector>

#include <QPushButton>

#include "windows/MainWindow.h"
#include "framework/CaptionLabel.h"
#include "support/ChartHelpers.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::ChartFixture;
using testsupport::onScreen;
using testsupport::textCell;

namespace {

using Extended = long double;

// A run of ink columns in the axis's row band, as the screen shows it.
struct InkRun {
    int first;
    int last;
};

class DayAxis : public ChartFixture {
protected:
    // Whether the screen's axis holds exactly the numbers 1, 5, ... 25 (and 30 unless the shown
    // month is February), each starting within one pixel of the middle of its day's column,
    // and no other ink.
    ::testing::AssertionResult axisStandsOverItsDays() const
    {
        const QImage screen = onScreen(theMainWindow());
        const Extended l = theMainWindow()->chartLayout().left,
                       m = theMainWindow()->chartLayout().midY,
                       a = theMainWindow()->chartLayout().amplitude,
                       w = theMainWindow()->chartLayout().dayWidth;
        const int top = static_cast<int>(m - a * 1.52);
        const QRect band = textCell(theMainWindow(), 0, top, "30");
        // Left of the buttons; the frame starts below the band.
        const int right = child<QPushButton>(theMainWindow(), "previousDayButton")->x();
        std::vector<InkRun> runs;
        for (int x = 0; x < right; ++x) {
            bool ink = false;
            for (int y = band.top(); y <= band.bottom(); ++y)
                ink = ink || (screen.pixel(x, y) & 0xFFFFFF) != background();
            if (!ink)
                continue;
            // The digits of one number stand less than a digit apart, numbers some days apart.
            if (!runs.empty() && x - runs.back().last <= 10)
                runs.back().last = x;
            else
                runs.push_back({x, x});
        }
        std::vector<int> days = {1, 5, 10, 15, 20, 25};
        if (theProgram().selectedDate().date().month() != 2)
            days.push_back(30);
        std::string found;
        for (const InkRun& run : runs)
            found += " " + std::to_string(run.first) + ".." + std::to_string(run.last);
        if (runs.size() != days.size())
            return ::testing::AssertionFailure()
                   << runs.size() << " numbers on the axis, not " << days.size() << ":" << found;
        for (size_t i = 0; i < days.size(); ++i) {
            const Extended middle = (Extended(days[i]) - Extended(0.5)) * w + l;
            if (runs[i].first < middle - 1 || runs[i].first > middle + 1)
                return ::testing::AssertionFailure()
                       << "day " << days[i] << " has its middle at " << static_cast<double>(middle)
                       << ", its number starts at " << runs[i].first << ":" << found;
        }
        return ::testing::AssertionSuccess();
    }
};

struct AxisCase {
    const char* what;
    int year, month, day;
    const char* step; // the objectName of the button; null: shown from the start
};

void PrintTo(const AxisCase& c, std::ostream* os)
{
    *os << c.what;
}

const AxisCase AxisCases[] = {
    {"a 31-day month", 2024, 1, 15, nullptr},
    {"February of a leap year", 2024, 2, 15, nullptr},
    {"a 30-day month", 2024, 4, 30, nullptr},
    {"a 31-day month on to a leap February", 2024, 1, 31, "nextMonthButton"},
    {"a leap February on to a 31-day month", 2024, 2, 29, "nextMonthButton"},
    {"a 31-day month back to a leap February", 2024, 3, 31, "previousMonthButton"},
    {"a common February back to a 31-day month", 2023, 2, 28, "previousMonthButton"},
    {"the last day of January on to February 1", 2024, 1, 31, "nextDayButton"},
};

class DayAxisOf : public DayAxis, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(DayAxisOf, PutsEachNumberOverTheMiddleOfItsDay)
{
    const AxisCase& c = GetParam();
    startOn(c.year, c.month, c.day);
    if (c.step) {
        ASSERT_TRUE(axisStandsOverItsDays()) << "before the step";
        click(child<QPushButton>(theMainWindow(), c.step));
    }
    EXPECT_TRUE(axisStandsOverItsDays());
    // And back again, with the real keys.
    if (c.step) {
        key(theMainWindow(), QByteArray(c.step) == "nextDayButton"     ? Qt::Key_Left
                             : QByteArray(c.step) == "nextMonthButton" ? Qt::Key_Up
                                                                       : Qt::Key_Down);
        EXPECT_TRUE(axisStandsOverItsDays()) << "after stepping back";
    }
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Months, DayAxisOf, ::testing::ValuesIn(AxisCases));

// The labels at x 344 hold the selected date and the days lived; both must fit the 472-pixel
// client area with their widest texts.
class RightLabels : public ChartFixture {
protected:
    static constexpr int ClientWidth = 472;

    static ::testing::AssertionResult inside(const CaptionLabel* label, const char* name)
    {
        const QRect r = label->geometry();
        if (r.left() < 0 || r.right() >= ClientWidth || r.width() < label->sizeHint().width())
            return ::testing::AssertionFailure()
                   << name << " \"" << label->text().toStdString() << "\" spans x " << r.left()
                   << ".." << r.right() << " in a client area of " << ClientWidth;
        // Clear of the birthday label to its left.
        if (r.left() <= child<CaptionLabel>(theMainWindow(), "birthdayLabel")->geometry().right())
            return ::testing::AssertionFailure() << name << " runs into Label2";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(RightLabels, TheSelectedDateFitsOnEveryWeekday)
{
    startOn(2024, 1, 1);
    for (int day = 1; day <= 7; ++day) {
        showDay(2024, 1, day);
        EXPECT_TRUE(inside(child<CaptionLabel>(theMainWindow(), "selectedDateLabel"), "Label3"));
        EXPECT_TRUE(inside(child<CaptionLabel>(theMainWindow(), "daysLivedLabel"), "Label5"));
    }
    showDay(1, 1, 1);
    EXPECT_TRUE(inside(child<CaptionLabel>(theMainWindow(), "selectedDateLabel"), "Label3"));
    showDay(9999, 12, 31);
    EXPECT_TRUE(inside(child<CaptionLabel>(theMainWindow(), "selectedDateLabel"), "Label3"));
}

TEST_F(RightLabels, TheWidestDayCountsFitAndANarrowOneReturnsToItsPlace)
{
    testsupport::writeBytes(dataPath(), "0001/01/01,1,First\r\n9999/12/31,2,Last\r\n");
    setToday(9999, 12, 31);
    startProgram();
    ASSERT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text(),
              QString::fromUtf8("祝： 生誕 3652058 日"));
    EXPECT_TRUE(inside(child<CaptionLabel>(theMainWindow(), "daysLivedLabel"), "Label5"));
    EXPECT_TRUE(inside(child<CaptionLabel>(theMainWindow(), "selectedDateLabel"), "Label3"));

    // The other person, on the first day: the count is negative.
    theProgram().currentPerson().birthDate = QDate(9999, 12, 31);
    showDay(1, 1, 1);
    ASSERT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text(),
              QString::fromUtf8("祝： 生誕 -3652058 日"));
    EXPECT_TRUE(inside(child<CaptionLabel>(theMainWindow(), "daysLivedLabel"), "Label5"));

    showDay(9999, 12, 30);
    ASSERT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text(),
              QString::fromUtf8("祝： 生誕 -1 日"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->x(), 344);
    EXPECT_TRUE(reports.empty());
}

} // namespace

// SPDX-License-Identifier: MIT
// What the main window shows for the selected day: the labels and the percentages drawn under
// the chart, read back from the real window.
#include <ostream>
#include <string>

#include <QLabel>
#include <QPushButton>

#include "windows/MainWindow.h"
#include "model/Biorhythm.h"
#include "windows/PersonListDialog.h"
#include "framework/CaptionLabel.h"
#include "base/Cp932.h"
#include "support/ChartHelpers.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::ChartFixture;
using testsupport::sj;

namespace {

// The expected texts are UTF-8 literals, so they are decoded explicitly before being compared with
// a label's QString. An empty literal gives an empty string, which stands for a label without
// text.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Where DrawChart puts the percentage of cycle `i`: at (L + 50, A × k + M − 2).
QPoint percentPlace(int i)
{
    using Extended = long double;
    // The layout is read from the live window on every call, so call this only once the main
    // window is up and shows the wanted day.
    const Extended l = theMainWindow()->chartLayout().left, m = theMainWindow()->chartLayout().midY,
                   a = theMainWindow()->chartLayout().amplitude;
    // The sums stay in long double and lose their fraction only here, in the cast. Rounding an
    // intermediate value could move the expected place by a pixel.
    return QPoint(static_cast<int>(l + 50), static_cast<int>(a * Cycles[i].legendFactor + m - 2));
}

// One selected day with everything the window must then show. The rows share one person, born
// 1990/10/02, so only the day varies.
struct DayCase {
    const char* what;
    int year, month, day;
    // Signed days from the birth to the first of the shown month. The days lived are this plus day
    // - 1: for 1999/10/02, 3286 + 2 - 1 = 3287.
    int32_t daysAtMonthStart;
    const char* label3;
    // Empty unless month and day match the birthday. The age is the plain difference of the years,
    // so it can be 0 or negative: 1985 - 1990 = -5.
    const char* label4;
    const char* label5;
    // In the order of Cycles, here 33, 28 and 23 days, each the sine of the days lived over the
    // period. For 3437 days and the 28-day cycle, 3437 mod 28 = 21, three quarters of a period,
    // hence -100.0. The number is padded to six characters.
    const char* percents[3];
};

// clang-format off
const DayCase DayCases[] = {
    {"nine years after the birthday", 1999, 10, 2, 3286,
     "1999/10/02 [土] 作成", "お誕生日 (満9歳) おめでとうございます。", "祝： 生誕 3287 日",
     {" -61.8％", "  62.3％", " -52.0％"}},
    {"the day of birth", 1990, 10, 2, -1,
     "1990/10/02 [火] 作成", "お誕生日 (満0歳) おめでとうございます。", "祝： 生誕 0 日",
     {"   0.0％", "   0.0％", "   0.0％"}},
    {"one intellectual period after the birth", 1990, 11, 4, 30,
     "1990/11/04 [日] 作成", "", "祝： 生誕 33 日",
     {"   0.0％", "  90.1％", "  39.8％"}},
    {"five years before the birth", 1985, 10, 2, -1827,
     "1985/10/02 [水] 作成", "お誕生日 (満-5歳) おめでとうございます。", "祝： 生誕 -1826 日",
     {" -86.6％", " -97.5％", " -63.1％"}},
    {"a trough of the emotional cycle", 2000, 2, 29, 3409,
     "2000/02/29 [火] 作成", "", "祝： 生誕 3437 日",
     {"  81.5％", "-100.0％", "  39.8％"}},
};
// clang-format on

void PrintTo(const DayCase& c, std::ostream* os)
{
    *os << c.what;
}

// ChartFixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class SelectedDay : public ChartFixture, public ::testing::WithParamInterface<DayCase> {};

TEST_P(SelectedDay, ShowsItsDateGreetingDaysAndPercentages)
{
    const DayCase& c = GetParam();
    startOn(c.year, c.month, c.day);
    SCOPED_TRACE(c.what);

    EXPECT_EQ(theMainWindow()->chartLayout().daysAtMonthStart, c.daysAtMonthStart);
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(), u("Wendrel 様"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "birthdayLabel")->text(),
              u("誕生日：1990/10/02 [火]"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text(), u(c.label3));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "greetingLabel")->text(), u(c.label4));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text(), u(c.label5));
    for (int i = 0; i < 3; ++i) {
        const QPoint at = percentPlace(i);
        EXPECT_TRUE(canvasShowsText(at.x(), at.y(), c.percents[i], QString(12, QLatin1Char(' '))))
            << "cycle of " << Cycles[i].period << " days";
    }
    EXPECT_TRUE(reports.empty());
}

// Without this no row of DayCases would run.
INSTANTIATE_TEST_SUITE_P(WorkedCases, SelectedDay, ::testing::ValuesIn(DayCases));

TEST_F(ChartFixture, GreetingAndDayCountFollowTheSelectedDay)
{
    startOn(1999, 10, 2);
    click(child<QPushButton>(theMainWindow(), "nextDayButton")); // next day
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text(),
              u("1999/10/03 [日] 作成"));
    // A null QString compares equal to an empty one, so this checks that the greeting is cleared
    // the day after the birthday.
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "greetingLabel")->text(), QString());
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text(),
              u("祝： 生誕 3288 日"));
    click(child<QPushButton>(theMainWindow(), "previousDayButton")); // previous day
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "greetingLabel")->text(),
              u("お誕生日 (満9歳) おめでとうございます。"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text(),
              u("祝： 生誕 3287 日"));
    click(child<QPushButton>(theMainWindow(),
                             "previousMonthButton")); // previous month: the count keeps going
                                                      // through the month change
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text(),
              u("1999/09/02 [木] 作成"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text(),
              u("祝： 生誕 3257 日"));
    // September has 30 days, so the start value drops from 3286 to 3256, and 3256 + 2 - 1 gives
    // the 3257 above.
    EXPECT_EQ(theMainWindow()->chartLayout().daysAtMonthStart, 3256);
}

TEST_F(ChartFixture, BirthdayOnTheTwentyNinthOfFebruaryIsGreetedOnlyInLeapYears)
{
    startOn(2004, 2, 29);
    theProgram().currentPerson().name = sj("閏年花子");
    theProgram().currentPerson().birthDate = QDate(2000, 2, 29);
    // The assignments above change only the person's data. This click brings the labels up to date
    // while the day stays 2004/02/29.
    click(child<QPushButton>(theMainWindow(), "todayButton"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(), u("閏年花子 様"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "birthdayLabel")->text(),
              u("誕生日：2000/02/29 [火]"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "greetingLabel")->text(),
              u("お誕生日 (満4歳) おめでとうございます。"));

    // In common years neither February 28 nor March 1 stands in for the birthday. 2100 is such a
    // year, being divisible by 100 but not by 400.
    struct {
        int year, month, day;
        const char* greeting;
    } const days[] = {
        {2003, 2, 28, ""},
        {2003, 3, 1, ""},
        {2100, 2, 28, ""},
        {2100, 3, 1, ""},
        {2008, 2, 28, ""},
        {2008, 2, 29, "お誕生日 (満8歳) おめでとうございます。"},
        {2000, 2, 29, "お誕生日 (満0歳) おめでとうございます。"},
    };
    for (const auto& d : days) {
        showDay(d.year, d.month, d.day);
        EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "greetingLabel")->text(), u(d.greeting))
            << d.year << "/" << d.month << "/" << d.day;
    }
}

TEST_F(ChartFixture, ChangedPersonReachesTheLabelsWhenTheMainWindowIsActivatedAgain)
{
    startOn(1999, 10, 2);
    // The main window has to give up activation first, so that activating it below is a real
    // change.
    activate(theListDialog());
    theProgram().currentPerson().name = sj("山田太郎");
    theProgram().currentPerson().birthDate = QDate(1985, 10, 2);
    activate(theMainWindow());
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(), u("山田太郎 様"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "birthdayLabel")->text(),
              u("誕生日：1985/10/02 [水]"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "greetingLabel")->text(),
              u("お誕生日 (満14歳) おめでとうございます。"));
    // The new birth date lies 1826 days before the old one, so 3286 becomes 5112.
    EXPECT_EQ(theMainWindow()->chartLayout().daysAtMonthStart, 5112);
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text(),
              u("祝： 生誕 5113 日"));
}

TEST_F(ChartFixture, MonthDaysFollowsTheShownMonth)
{
    startOn(1999, 10, 2);
    // The century years tell the full Gregorian rule from a plain divide-by-four: 2000 has a
    // February 29, 1900 and 2100 have none.
    struct {
        int year, month, days;
    } const months[] = {{2000, 2, 29},  {1999, 2, 28}, {1900, 2, 28}, {2100, 2, 28},
                        {2024, 2, 29},  {1999, 4, 30}, {1999, 6, 30}, {1999, 9, 30},
                        {1999, 11, 30}, {1999, 1, 31}, {1999, 7, 31}, {1999, 12, 31}};
    for (const auto& m : months) {
        // Day 1 exists in every month, so each row gives a valid date.
        showDay(m.year, m.month, 1);
        EXPECT_EQ(theMainWindow()->chartLayout().monthDays, m.days) << m.year << "/" << m.month;
    }
}

} // namespace

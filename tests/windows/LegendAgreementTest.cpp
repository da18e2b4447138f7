// SPDX-License-Identifier: MIT
// One person and one day, shown by the main window and asked of the command line: the legend's
// percentages and the days lived must be the same texts.
#include <sstream>
#include <string>

#include <QLabel>

#include "windows/MainWindow.h"
#include "model/Biorhythm.h"
#include "cli/CommandLine.h"
#include "framework/CaptionLabel.h"
#include "base/Cp932.h"
#include "support/ChartHelpers.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::ChartFixture;
using testsupport::sj;

namespace {

struct Day {
    int year, month, day;
};

// Worked examples, a leap day, a day before the birth and days next to rounding boundaries of
// the legend (99.96 -> 100.0 for the 28-day cycle's crest, the tiny negatives at whole periods).
const Day Days[] = {
    {1999, 10, 2}, {2000, 2, 29},  {1985, 10, 2},  {1990, 11, 4},
    {1990, 10, 9}, {1990, 10, 23}, {2024, 12, 31}, {1900, 3, 1},
};

class LegendAgreement : public ChartFixture, public ::testing::WithParamInterface<Day> {};

TEST_P(LegendAgreement, CommandLineShowsTheLegendsPercentagesAndDaysLived)
{
    const Day d = GetParam();
    testsupport::writeBytes(dataPath(), sj("1990/10/02,1,山田 太郎\r\n"));
    startOn(d.year, d.month, d.day);

    char from[16];
    std::snprintf(from, sizeof from, "%04d-%02d-%02d", d.year, d.month, d.day);
    std::ostringstream out, err;
    ASSERT_EQ(runCommandLine({"values", "山田 太郎", "--from", from, "--days", "1"}, out, err), 0)
        << err.str();
    std::istringstream lines(out.str());
    std::string row;
    for (int i = 0; i < 3; ++i)
        std::getline(lines, row);
    SCOPED_TRACE(row);

    // "祝： 生誕 3287 日" on the window, the days-lived column on the command line.
    const std::string daysLabel =
        child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text().toStdString();
    const std::string days = daysLabel.substr(
        std::string("祝： 生誕 ").size(), daysLabel.size() - std::string("祝： 生誕  日").size());
    EXPECT_NE(row.find(" " + days + "  "), std::string::npos) << daysLabel;

    using Extended = long double;
    const Extended l = theMainWindow()->chartLayout().left, m = theMainWindow()->chartLayout().midY,
                   a = theMainWindow()->chartLayout().amplitude;
    for (size_t i = 0; i < 3; ++i) {
        // The row holds the three legend texts after the days, in the cycle order.
        const std::string legend = row.substr(row.size() - (3 - i) * 11 + 2, 9);
        const std::string cp932 = qStringToCp932(QString::fromStdString(legend));
        ASSERT_EQ(cp932.size(), 8u) << legend;
        EXPECT_TRUE(canvasShowsText(int(l + 50), int(a * Cycles[i].legendFactor + m - 2),
                                    QString::fromStdString(legend), QString(12, QLatin1Char(' '))))
            << "cycle of " << Cycles[i].period << " days: command line says '" << legend << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(SamePersonSameDay, LegendAgreement, ::testing::ValuesIn(Days));

} // namespace

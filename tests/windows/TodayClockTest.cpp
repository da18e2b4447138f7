// SPDX-License-Identifier: MIT
// "Today" read from the system clock itself (not a replaced clock of the program's) selects the
// clock's own local date at every time of day, before 1899-12-30 and in year 1 too.
#include <ostream>

#include <QDateTime>

#include "windows/MainWindow.h"
#include "base/DateTime.h"
#include "support/NavigationHelpers.h"

using testsupport::CalendarDay;
using testsupport::Input;
using testsupport::NameOf;
using testsupport::NavigationFixture;

namespace {

struct Instant {
    CalendarDay Day;
    int Hour, Minute, Second, Msec;
};

std::ostream& operator<<(std::ostream& out, const Instant& c)
{
    return out << c.Day << " " << c.Hour << ":" << c.Minute << ":" << c.Second << "." << c.Msec;
}

const Instant Instants[] = {
    {{1899, 12, 29}, 12, 0, 0, 0},     {{1899, 12, 29}, 0, 0, 0, 1},
    {{1899, 12, 29}, 23, 59, 59, 999}, {{1899, 12, 30}, 6, 0, 0, 0},
    {{1899, 12, 31}, 12, 0, 0, 0},     {{1899, 12, 1}, 18, 0, 0, 0},
    {{1600, 2, 29}, 9, 30, 0, 0},      {{1, 1, 1}, 10, 0, 0, 0},
    {{1, 1, 1}, 23, 59, 59, 999},      {{1, 1, 2}, 0, 0, 0, 0},
    {{9999, 12, 31}, 23, 59, 59, 999},
};

// The selections the program makes from the clock.
const Input Ways[] = {Input::TodayButton, Input::ShiftEnter};

class TodayFromTheSystemClock : public NavigationFixture,
                                public ::testing::WithParamInterface<Instant> {
protected:
    void SetUp() override
    {
        NavigationFixture::SetUp();
        SetClock(nullptr);
    }
    void TearDown() override
    {
        SetSystemClock(nullptr);
        NavigationFixture::TearDown();
    }

    // Puts the system clock at `day` `time`, local time; returns the time as a day fraction.
    static double SetSystemTime(const CalendarDay& day, const QTime& time)
    {
        const qint64 instant =
            QDateTime(QDate(day.Year, day.Month, day.Day), time).toMSecsSinceEpoch();
        SetSystemClock([instant] { return instant; });
        return time.msecsSinceStartOfDay() / 86400000.0;
    }
};

TEST_P(TodayFromTheSystemClock, SelectsTheClocksDateAtStartUpAndOnRequest)
{
    const Instant& c = GetParam();
    const QTime time(c.Hour, c.Minute, c.Second, c.Msec);
    const CalendarDay elsewhere{2000, 6, 15};

    const double timeOfDay = SetSystemTime(c.Day, time);
    StartProgram();
    EXPECT_TRUE(Shows(c.Day, timeOfDay)) << "at start-up";

    for (const Input way : Ways) {
        SCOPED_TRACE(NameOf(way));
        SetSystemTime(elsewhere, QTime(12, 0));
        Give(Input::TodayButton);
        ASSERT_TRUE(Shows(elsewhere, 0.5));
        SetSystemTime(c.Day, time);
        Give(way);
        EXPECT_TRUE(Shows(c.Day, timeOfDay));
    }
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Instants, TodayFromTheSystemClock, ::testing::ValuesIn(Instants),
                         [](const auto& info) {
                             const Instant& c = info.param;
                             return testsupport::Compact(c.Day) + "_" + std::to_string(c.Hour) +
                                    "h" + std::to_string(c.Minute) + "m" +
                                    std::to_string(c.Second * 1000 + c.Msec) + "ms";
                         });

} // namespace

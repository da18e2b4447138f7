// SPDX-License-Identifier: MIT
// "Today" read from the system clock itself (not a replaced clock of the program's) selects the
// clock's own local date at every time of day, before 1899-12-30 and in year 1 too.
#include <ostream>

#include <QDateTime>
#include <QImage>

#include "windows/MainWindow.h"
#include "support/ChartHelpers.h"
#include "base/DateTime.h"
#include "framework/CaptionLabel.h"
#include "support/NavigationHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::CalendarDay;
using testsupport::Input;
using testsupport::nameOf;
using testsupport::NavigationFixture;

namespace {

struct Instant {
    CalendarDay day;
    int hour, minute, second, msec;
};

std::ostream& operator<<(std::ostream& out, const Instant& c)
{
    return out << c.day << " " << c.hour << ":" << c.minute << ":" << c.second << "." << c.msec;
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
        setClock(nullptr);
    }
    void TearDown() override
    {
        setSystemClock(nullptr);
        NavigationFixture::TearDown();
    }

    // Puts the system clock at `day` `time`, local time.
    static void setSystemTime(const CalendarDay& day, const QTime& time)
    {
        const qint64 instant =
            QDateTime(QDate(day.year, day.month, day.day), time).toMSecsSinceEpoch();
        setSystemClock([instant] { return instant; });
    }
};

TEST_P(TodayFromTheSystemClock, SelectsTheClocksDateAtStartUpAndOnRequest)
{
    const Instant& c = GetParam();
    const QTime time(c.hour, c.minute, c.second, c.msec);
    const CalendarDay elsewhere{2000, 6, 15};

    setSystemTime(c.day, time);
    startProgram();
    EXPECT_TRUE(shows(c.day)) << "at start-up";

    for (const Input way : Ways) {
        SCOPED_TRACE(nameOf(way));
        setSystemTime(elsewhere, QTime(12, 0));
        give(Input::TodayButton);
        ASSERT_TRUE(shows(elsewhere));
        setSystemTime(c.day, time);
        give(way);
        EXPECT_TRUE(shows(c.day));
    }
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Instants, TodayFromTheSystemClock, ::testing::ValuesIn(Instants),
                         [](const auto& info) {
                             const Instant& c = info.param;
                             return testsupport::compact(c.day) + "_" + std::to_string(c.hour) +
                                    "h" + std::to_string(c.minute) + "m" +
                                    std::to_string(c.second * 1000 + c.msec) + "ms";
                         });

} // namespace

namespace {

// A system clock outside the years 1 to 9999: the window shows the calendar's nearest day with
// one notice a run, its chart drawn, and every command works from there.
struct OutsideClock {
    const char* what;
    QDate clock;
    CalendarDay shown;
    const char* label; // the selected date's label
    const char* told;  // part of the notice
    Input step;        // a step inward
    CalendarDay stepped;
};

void PrintTo(const OutsideClock& c, std::ostream* os)
{
    *os << c.what;
}

const OutsideClock OutsideClocks[] = {
    {"BeforeYear1",
     QDate(-1, 12, 31),
     {1, 1, 1},
     "0001/01/01 [月] 作成",
     "0001/01/01 より前",
     Input::NextDayButton,
     {1, 1, 2}},
    {"FarBeforeYear1",
     QDate(-4713, 6, 1),
     {1, 1, 1},
     "0001/01/01 [月] 作成",
     "0001/01/01 より前",
     Input::DownKey,
     {1, 2, 1}},
    {"AfterYear9999",
     QDate(10000, 1, 1),
     {9999, 12, 31},
     "9999/12/31 [金] 作成",
     "9999/12/31 より後",
     Input::PreviousDayButton,
     {9999, 12, 30}},
    {"FarAfterYear9999",
     QDate(30000, 7, 7),
     {9999, 12, 31},
     "9999/12/31 [金] 作成",
     "9999/12/31 より後",
     Input::UpKey,
     {9999, 11, 30}},
};

class ClockOutsideTheCalendar : public NavigationFixture,
                                public ::testing::WithParamInterface<OutsideClock> {
protected:
    void SetUp() override
    {
        NavigationFixture::SetUp();
        setClock(nullptr);
        const qint64 instant = QDateTime(GetParam().clock, QTime(12, 0)).toMSecsSinceEpoch();
        setSystemClock([instant] { return instant; });
    }
    void TearDown() override
    {
        setSystemClock(nullptr);
        NavigationFixture::TearDown();
    }

    // Pixels of the window's chart in neither the background, the frame's black nor white:
    // the three curves.
    static int curvePixels()
    {
        const QImage image = testsupport::chartPicture();
        const QRgb background = theMainWindow()->backgroundColor() & 0xFFFFFF;
        int curve = 0;
        for (int y = 30; y < image.height(); ++y)
            for (int x = 0; x < 380; ++x) {
                const QRgb color = image.pixel(x, y) & 0xFFFFFF;
                curve += color != background && color != 0 && color != 0xFFFFFF ? 1 : 0;
            }
        return curve;
    }
};

TEST_P(ClockOutsideTheCalendar, ShowsTheNearestDayWithOneNoticeAndEveryCommandWorks)
{
    const OutsideClock& c = GetParam();
    startProgram();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8(c.told))) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8("時計を合わせてください")));
    EXPECT_TRUE(shows(c.shown));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text(),
              QString::fromUtf8(c.label));
    EXPECT_GT(curvePixels(), 3 * 300);

    give(c.step);
    EXPECT_TRUE(shows(c.stepped));
    EXPECT_GT(curvePixels(), 3 * 300);

    // 今日 comes back to the same day, without a second notice.
    for (const Input way : Ways) {
        SCOPED_TRACE(nameOf(way));
        give(way);
        EXPECT_TRUE(shows(c.shown));
        give(c.step);
    }
    EXPECT_EQ(reports.size(), 1u);

    // A clock set right again gives today once more.
    const qint64 fixed = QDateTime(QDate(2026, 12, 16), QTime(12, 0)).toMSecsSinceEpoch();
    setSystemClock([fixed] { return fixed; });
    give(Input::TodayButton);
    EXPECT_TRUE(shows({2026, 12, 16}));
    EXPECT_EQ(reports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockOutsideTheCalendar, ::testing::ValuesIn(OutsideClocks),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace

// SPDX-License-Identifier: MIT
// "Critical days": the charted person's critical days for a year from the selected day, the
// window following the day and the person, and "Export to calendar…" writing the very file
// `wendrel export-ics` writes for the same person, range and reminder.
#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

#include "base/DateTime.h"
#include "base/Translation.h"
#include "cli/CommandLine.h"
#include "framework/CaptionLabel.h"
#include "support/BesideWindows.h"
#include "support/BoxAnswerer.h"
#include "support/ChartHelpers.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/TemporaryFolder.h"
#include "windows/CriticalDaysWindow.h"
#include "windows/EveryoneWindow.h"

using testsupport::ChartFixture;
using testsupport::sj;
using testsupport::waitUntil;

namespace {

const char* const TwoPersons = "2024/04/01,1,山田 太郎\r\n1990/10/02,2,鈴木\r\n";

// 2024-04-01T12:34:56Z, the moment both files are stamped with.
constexpr int64_t WritingMoment = 1711974896000;

class CriticalDaysWindowTest : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        setSystemClock([] { return WritingMoment; });
    }
    void TearDown() override
    {
        ChartFixture::TearDown();
        setSystemClock({});
    }

    CriticalDaysWindow* open(int year = 2024, int month = 4, int day = 1)
    {
        testsupport::writeBytes(dataPath(), sj(TwoPersons));
        startOn(year, month, day);
        window_ = testsupport::openCriticalDaysWindow();
        return window_;
    }

    QTableWidget* table() const { return child<QTableWidget>(window_, "criticalDaysTable"); }
    QString rangeText() const { return child<QLabel>(window_, "rangeLabel")->text(); }
    std::vector<std::string> row(int r) const
    {
        std::vector<std::string> texts;
        for (int c = 0; c < 3; ++c)
            texts.push_back(table()->item(r, c)->text().toStdString());
        return texts;
    }

    // What the command line gives for `args`, as standard output's bytes.
    static std::string commandLine(const std::vector<std::string>& args)
    {
        std::ostringstream out, err;
        EXPECT_EQ(runCommandLine(args, out, err), 0) << err.str();
        return out.str();
    }

    // Clicks the export button; the save dialog answers `path`, and the notice that follows
    // is kept.
    void exportTo(const QString& path)
    {
        testAnswers().saveFileName = [path](const QString&) { return path; };
        testAnswers().inform = [this](const QString& message) { notices_.push_back(message); };
        click(child<QPushButton>(window_, "exportButton"));
    }

    CriticalDaysWindow* window_ = nullptr;
    testsupport::TemporaryFolder folder_;
    std::vector<QString> notices_;
};

TEST_F(CriticalDaysWindowTest, ListsTheChartedPersonsCriticalDaysForAYear)
{
    open();
    EXPECT_TRUE(testsupport::opensBesideTheMainWindow(window_));
    EXPECT_EQ(rangeText().toStdString(),
              "山田 太郎 様の要注意日: 2024/04/01 [月] から 2025/03/31 [月] まで");
    // Born on the day: every curve starts at zero.
    EXPECT_EQ(row(0),
              (std::vector<std::string>{"2024/04/01 [月]", "三重の要注意日", "知性・感情・身体"}));
    // Day 12 of life: the physical curve alone (23 divides 2 x 12 - 1); day 182 the
    // intellectual and emotional ones.
    EXPECT_EQ(row(1), (std::vector<std::string>{"2024/04/13 [土]", "要注意日", "身体"}));
    bool doubleSeen = false;
    for (int r = 0; r < table()->rowCount(); ++r)
        if (row(r)[0] == "2024/09/30 [月]") {
            doubleSeen = true;
            EXPECT_EQ(row(r), (std::vector<std::string>{"2024/09/30 [月]", "二重の要注意日",
                                                        "知性・感情"}));
        }
    EXPECT_TRUE(doubleSeen);
    // As many as the command line finds for the same year.
    const std::string csv = commandLine(
        {"critical", "山田 太郎", "--from", "2024-04-01", "--days", "365", "--format", "csv"});
    EXPECT_EQ(table()->rowCount(), int(std::count(csv.begin(), csv.end(), '\n')) - 1);
}

// A year from 29 February ends with the next February; a year near the calendar's end stops at
// its last day.
TEST_F(CriticalDaysWindowTest, AYearEndsTheDayBeforeTheSameDateOrAtTheCalendarsEnd)
{
    open(2024, 2, 29);
    EXPECT_TRUE(rangeText().endsWith(QStringLiteral("2024/02/29 [木] から 2025/02/28 [金] まで")))
        << rangeText().toStdString();
    showDay(9999, 6, 1);
    EXPECT_TRUE(waitUntil(
        [&] {
            return rangeText().endsWith(
                QStringLiteral("9999/06/01 [火] から 9999/12/31 [金] まで"));
        },
        "the year stops at the calendar's end"));
    EXPECT_TRUE(table()->rowCount() > 0);
}

TEST_F(CriticalDaysWindowTest, FollowsTheSelectedDayAndTheChartedPerson)
{
    open();
    click(child<QPushButton>(theMainWindow(), "nextDayButton"));
    EXPECT_TRUE(waitUntil(
        [&] { return rangeText().contains(QStringLiteral("2024/04/02 [火] から 2025/04/01")); },
        "the window follows the selected day"));
    EXPECT_EQ(row(0)[0], "2024/04/13 [土]");

    // Another person charted from everyone's list.
    EveryoneWindow* everyone = testsupport::openEveryoneWindow();
    auto* view = child<QTableView>(everyone, "everyoneTable");
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return rangeText().startsWith(QStringLiteral("鈴木 様")); },
                          "the window follows the charted person"));
}

// The same bytes as export-ics for the same person, range and reminder, with and without one.
TEST_F(CriticalDaysWindowTest, ExportWritesWhatExportIcsWrites)
{
    open();
    const QString path = folder_.filePath(QStringLiteral("days.ics"));
    const std::vector<std::string> range = {"export-ics", "山田 太郎", "--from",
                                            "2024-04-01", "--days",    "365"};

    exportTo(path);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_TRUE(notices_[0].contains(path));
    EXPECT_EQ(testsupport::readBytes(path), commandLine(range));
    EXPECT_EQ(testsupport::readBytes(path).find("BEGIN:VALARM"), std::string::npos);

    // A reminder at 08:30 the day before: ticked and typed as the user does.
    click(child<QCheckBox>(window_, "reminderBox"));
    auto* time = child<QTimeEdit>(window_, "reminderTime");
    ASSERT_TRUE(time->isEnabled());
    // The hour an hour down, the minutes thirty up, the days one up: the arrow keys a user
    // steps a field with.
    time->setFocus();
    time->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(time, Qt::Key_Down);
    time->setCurrentSection(QDateTimeEdit::MinuteSection);
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(time, Qt::Key_Up);
    auto* days = child<QSpinBox>(window_, "reminderDaysBefore");
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Up);
    ASSERT_EQ(time->time(), QTime(8, 30));
    ASSERT_EQ(days->value(), 1);
    // The first file is there: replacing it is asked first.
    std::vector<QString> questions;
    testAnswers().confirm = [&questions](const QString& question) {
        questions.push_back(question);
        return true;
    };
    exportTo(path);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("すでにあります")));
    std::vector<std::string> withReminder = range;
    withReminder.insert(withReminder.end(), {"--remind", "08:30", "--remind-days", "1"});
    EXPECT_EQ(testsupport::readBytes(path), commandLine(withReminder));
    EXPECT_NE(testsupport::readBytes(path).find("TRIGGER:-PT15H30M"), std::string::npos);
    EXPECT_TRUE(reports.empty());
}

// The export goes through the real save dialog: the name typed there is the file written.
TEST_F(CriticalDaysWindowTest, ExportAsksForTheFileInTheRealSaveDialog)
{
    open();
    const QString path = folder_.filePath(QStringLiteral("typed.ics"));
    testAnswers().saveFileName = nullptr;
    testAnswers().inform = [this](const QString& message) { notices_.push_back(message); };
    testsupport::BoxAnswerer answerer(1, [&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        return files && files->isVisible() && testsupport::saveUnderName(files, path);
    });
    click(child<QPushButton>(window_, "exportButton"));
    EXPECT_TRUE(waitUntil([&] { return notices_.size() == 1; }, "the export is reported"));
    EXPECT_EQ(testsupport::readBytes(path),
              commandLine({"export-ics", "山田 太郎", "--from", "2024-04-01", "--days", "365"}));
}

// The list's file is never given away for a calendar (the dialog asks again), and a name that
// cannot be written says why.
TEST_F(CriticalDaysWindowTest, ExportRefusesTheListsFileAndReportsAFailedWrite)
{
    open();
    const QString good = folder_.filePath(QStringLiteral("good.ics"));
    std::vector<QString> answers = {dataPath(), good};
    testAnswers().saveFileName = [&answers](const QString&) {
        const QString next = answers.front();
        answers.erase(answers.begin());
        return next;
    };
    testAnswers().inform = [this](const QString& message) { notices_.push_back(message); };
    const std::string list = testsupport::readBytes(dataPath());
    click(child<QPushButton>(window_, "exportButton"));
    ASSERT_EQ(notices_.size(), 2u);
    EXPECT_TRUE(notices_[0].contains(QStringLiteral("人の一覧のファイル")))
        << notices_[0].toStdString();
    EXPECT_EQ(testsupport::readBytes(dataPath()), list);
    EXPECT_FALSE(testsupport::readBytes(good).empty());

    // A folder under a regular file cannot be made, whoever runs the test.
    const QString underAFile = good + QStringLiteral("/days.ics");
    notices_.clear();
    exportTo(underAFile);
    EXPECT_TRUE(notices_.empty());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(
        QStringLiteral("%1 にカレンダーファイルを書き出せません: ").arg(underAFile)))
        << reports[0].toStdString();
}

using CriticalDaysWindowInEnglish = testsupport::InEnglish<CriticalDaysWindowTest>;

TEST_F(CriticalDaysWindowInEnglish, SpeaksEnglish)
{
    open();
    EXPECT_EQ(window_->windowTitle().toStdString(), "Critical days");
    EXPECT_EQ(rangeText().toStdString(),
              "Critical days of 山田 太郎: Mon, 2024/04/01 to Mon, 2025/03/31");
    EXPECT_EQ(row(0), (std::vector<std::string>{"Mon, 2024/04/01", "triple critical day",
                                                "intellectual, emotional, physical"}));
    EXPECT_EQ(child<QPushButton>(window_, "exportButton")->text().toStdString(),
              "Export to calendar…");
    EXPECT_EQ(child<QCheckBox>(window_, "reminderBox")->text().toStdString(), "Reminder");
}

} // namespace

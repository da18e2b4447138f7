// SPDX-License-Identifier: MIT
// Every way out of the running program, when a file cannot be saved: the close command asks
// once and can end without saving, the session end (SIGTERM, SIGHUP) asks nothing and saves
// the list first, repeated signals never stack questions, and a process that Qt ends because
// the display is gone still saves the changed list. The program is started as main() starts
// it, its list is changed through the real list window, and the test checks that the program
// really ends (runProgram returns) and what the files hold afterwards.
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "model/DataFile.h"
#include "windows/PersonListDialog.h"
#include "base/IniFile.h"
#include "framework/Printing.h"
#include "support/Fixtures.h"
#include "support/ListHelpers.h"
#include "support/ProgramAccess.h"
#include "support/FileFaults.h"
#include "support/Child.h"

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

const std::string TwoPersons = "1985/03/09,2,Hanako\r\n1990/10/02,1,Taro\r\n";
const std::string Moved = "1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r\n";

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

void failSettingsWrites(const QString& path)
{
    testsupport::setSaveFault(path, [](SaveStep, int64_t) { return false; });
}

void failListWrites(const QString& path)
{
    testsupport::setSaveFault(path, [](SaveStep, qint64) { return false; });
}

class Closing : public testsupport::ListFixture {
protected:
    void TearDown() override
    {
        testsupport::setSaveFault(settingsPath(), {});
        ListFixture::TearDown();
    }

    // Runs the whole program on the list Hanako, Taro. Once its loop runs, Hanako is moved down
    // with the list window's "↓" button and `then` runs; returns when the program has ended.
    void runSortingThen(const std::function<void()>& then)
    {
        writeBytes(dataPath(), TwoPersons);
        QTimer::singleShot(0, [this, then] {
            moveFirstPersonDown();
            if (theProgram().persons().changed() != 1) {
                ADD_FAILURE() << "the list did not change";
                theProgram().quit();
                return;
            }
            then();
        });
        ASSERT_EQ(runWholeProgram(), 0);
        ended_ = true;
    }

    bool ended_ = false;
};

TEST_F(Closing, SessionEndWithUnwritableSettingsSavesTheListFirstAsksNothingAndEnds)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        ended_ = false;
        reports.clear();
        questions.clear();
        std::string listWhenSettingsWereTried = "<not tried>";
        testsupport::setSaveFault(settingsPath(), [&](SaveStep, int64_t) {
            listWhenSettingsWereTried = readBytes(dataPath());
            return false;
        });
        ::testing::internal::CaptureStderr();
        runSortingThen([signal] { std::raise(signal); });
        const std::string said = ::testing::internal::GetCapturedStderr();

        EXPECT_TRUE(ended_);
        EXPECT_EQ(readBytes(dataPath()), Moved);
        EXPECT_EQ(listWhenSettingsWereTried, Moved);
        EXPECT_EQ(readBytes(settingsPath()), "<missing>");
        EXPECT_TRUE(questions.empty());
        EXPECT_TRUE(reports.empty());
        EXPECT_NE(said.find((settingsPath() + utf8(" に書き込めません: ")).toStdString()),
                  std::string::npos)
            << said;
    }
}

TEST_F(Closing, SessionEndWithAnUnsavableListSaysSoOnStandardErrorAndStillEnds)
{
    ::testing::internal::CaptureStderr();
    runSortingThen([this] {
        failListWrites(dataPath());
        std::raise(SIGTERM);
    });
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ended_);
    EXPECT_EQ(readBytes(dataPath()), TwoPersons);
    EXPECT_TRUE(questions.empty());
    EXPECT_NE(said.find(utf8(" に保存できません: ").toStdString()), std::string::npos) << said;
    EXPECT_NE(said.find(utf8("保存できないまま終了しました").toStdString()), std::string::npos)
        << said;
    // The settings are written all the same.
    EXPECT_NE(readBytes(settingsPath()).find("SaveOption=0"), std::string::npos);
}

// Ctrl+C, pressed again and again while the close's question waits: one question, and its
// answer ends the program with the file as it was.
TEST_F(Closing, RepeatedInterruptsWhileTheQuestionWaitsAskOnceAndLeavingEndsTheProgram)
{
    testAnswers().choose = [this](const QString& message, const QString&, const QString& leave) {
        reports.push_back(message);
        questions.push_back(leave);
        // The box's own event loop would deliver the further signals.
        std::raise(SIGINT);
        std::raise(SIGINT);
        pump(10);
        return true;
    };
    runSortingThen([this] {
        failListWrites(dataPath());
        std::raise(SIGINT);
    });
    EXPECT_TRUE(ended_);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], utf8("保存せずに終了"));
    EXPECT_TRUE(reports[0].contains(utf8(" に保存できません: "))) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(utf8("ファイルは元のまま残ります")));
    EXPECT_EQ(readBytes(dataPath()), TwoPersons);
}

// The real question box is open when the session ends: the box goes, the close goes on without
// anyone's answer, the list is saved and the program ends.
TEST_F(Closing, SessionEndWhileTheRealQuestionBoxIsOpenClosesItAndSavesTheList)
{
    testAnswers().choose = nullptr;
    bool boxSeen = false;
    ::testing::internal::CaptureStderr();
    runSortingThen([this, &boxSeen] {
        failSettingsWrites(settingsPath());
        raiseWhenABoxIsOpen(SIGTERM, &boxSeen);
        theMainWindow()->close();
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ended_);
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(readBytes(dataPath()), Moved);
}

// The session ends while the print command's question ("プリンタが設定されていません") is open in
// its real box: the box goes with the answer that starts nothing, no save dialog follows, the
// list is saved and the program ends.
TEST_F(Closing, SessionEndWhileThePrintoutQuestionIsOpenCancelsThePrintAndSavesTheList)
{
    testAnswers().confirm = nullptr;
    testAnswers().inform = nullptr;
    setPrinterMissing(true);
    bool boxSeen = false;
    ::testing::internal::CaptureStderr();
    runSortingThen([&boxSeen] {
        raiseWhenABoxIsOpen(SIGTERM, &boxSeen);
        click(child<QPushButton>(theMainWindow(), "printButton"));
    });
    const std::string said = ::testing::internal::GetCapturedStderr();
    setPrinterMissing(false);
    EXPECT_TRUE(ended_);
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(readBytes(dataPath()), Moved);
    EXPECT_TRUE(QDir::home().entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
    EXPECT_EQ(said.find("wendrel:"), std::string::npos) << said;
}

// The program takes SIGTERM, SIGHUP and SIGINT while it exists, and hands them back as they
// were when it goes: a later Ctrl+C is no longer a close command of a program that is gone.
TEST_F(Closing, TheProgramHandsTheSignalsBackWhenItGoes)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        struct sigaction before = {};
        ASSERT_EQ(sigaction(signal, nullptr, &before), 0);
        startProgram();
        struct sigaction during = {};
        ASSERT_EQ(sigaction(signal, nullptr, &during), 0);
        EXPECT_NE(during.sa_handler, before.sa_handler);
        destroyProgram();
        struct sigaction after = {};
        ASSERT_EQ(sigaction(signal, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, before.sa_handler);
    }
}

// Qt ends the process with exit() when the display connection breaks, without a close. A
// death test, so that it runs first, before other tests have started threads a fork could
// leave stuck.
class ClosingDeathTest : public Closing {};

TEST_F(ClosingDeathTest, AProcessEndedWithoutACloseStillSavesTheChangedList)
{
    // The child must share this test's working directory, so it is forked, not re-run.
    GTEST_FLAG_SET(death_test_style, "fast");
    writeBytes(dataPath(), TwoPersons);
    EXPECT_EXIT(
        {
            startProgram();
            moveFirstPersonDown();
            theProgram().saveListWhenTheProcessEndsUnexpectedly();
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(readBytes(dataPath()), Moved);

    // Without a change the file is not touched.
    const std::string untouched = "1990/10/02,1,Taro\n";
    writeBytes(dataPath(), untouched);
    EXPECT_EXIT(
        {
            startProgram();
            theProgram().saveListWhenTheProcessEndsUnexpectedly();
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(readBytes(dataPath()), untouched);
}

} // namespace

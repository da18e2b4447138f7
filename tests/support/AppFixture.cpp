// SPDX-License-Identifier: MIT
#include "support/AppFixture.h"

#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "model/DataFile.h"
#include "framework/ApplicationSetup.h"
#include "framework/Window.h"
#include "framework/Printing.h"
#include "model/SettingsPath.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/FileFaults.h"

namespace testsupport {

// Gives each test its own isolated run of the program. SetUp moves the process into a temporary
// working directory, points two XDG variables at temporary folders, swaps in recorders for reports
// and questions and fixes the clock. A test then places its files, starts the program and drives
// it with the input helpers, which send QTest events and pump the event loop so that the effect
// can be read on return. TearDown drops the program before it puts the surroundings back.
void AppFixture::SetUp()
{
    // A fatal assertion leaves SetUp at once and gtest skips the test body, so no test runs
    // without its own folder.
    ASSERT_TRUE(workDir_.isValid());
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(workDir_.path());
    ASSERT_TRUE(dataHome_.isValid());
    previousDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome_.nativePath());
    ASSERT_TRUE(stateHome_.isValid());
    previousStateHome_ = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", stateHome_.nativePath());
    // Each test starts without a settings file of an earlier test, also where that test put a
    // folder or anything else at its place.
    removeTree(settingsFileNativePath());
    // Questions and notices a test does not answer itself fail it; the report and the close's
    // question are recorded for the test to read.
    failUnexpectedReports();
    // Set after failUnexpectedReports, so that the recorders replace the failing handlers. They
    // hold this, so TearDown has to replace them before the fixture goes.
    testAnswers().report = [this](const QString& message) { reports.push_back(message); };
    testAnswers().choose = [this](const QString& message, const QString&, const QString& leave) {
        reports.push_back(message);
        questions.push_back(leave);
        // Read when the question is asked, so a test may change its answer between two questions.
        return answerLeave;
    };
    setToday(1999, 10, 2);
    setPrintToFile(QString());
}

void AppFixture::TearDown()
{
    testsupport::clearSaveFaults();
    // The program goes while the recorders, the fixed clock and the temporary folders are still in
    // place, so nothing it does on its way out reaches the user's own.
    destroyProgram();
    failUnexpectedReports();
    setClock(nullptr);
    setPrintToFile(QString());
    QDir::setCurrent(previousDir_);
    qputenv("XDG_DATA_HOME", previousDataHome_);
    qputenv("XDG_STATE_HOME", previousStateHome_);
}

QString AppFixture::settingsPath() const
{
    return settingsFilePath();
}

bool AppFixture::journalWasOffered()
{
    // Only the opening words are compared, and in Japanese, so the program must run in that
    // language for a match.
    const QString question =
        QString::fromUtf8("前回の Wendrel は人の一覧を保存せずに終了したようです。");
    const QString notice = QString::fromUtf8("以前の終了のときに保存できなかった人の一覧を、");
    const auto asked = std::find_if(reports.begin(), reports.end(),
                                    [&](const QString& text) { return text.startsWith(question); });
    if (asked == reports.end())
        return false;
    // erase returns the entry after the question, so the notice is removed only when it followed
    // directly: question, notice, x leaves x. A notice further on stays for the test to see.
    const auto after = reports.erase(asked);
    if (after != reports.end() && after->startsWith(notice))
        reports.erase(after);
    const auto leave =
        std::find(questions.begin(), questions.end(), QString::fromUtf8("記録の一覧を使う"));
    if (leave != questions.end())
        questions.erase(leave);
    return true;
}

void AppFixture::forgetRecoveryJournals()
{
    removeTree(stateHome_.nativePath() + "/wendrel");
}

void AppFixture::setToday(int year, int month, int day)
{
    const QDate today(year, month, day);
    // The date is captured by value, since the clock is read long after this call has returned.
    setClock([today] { return today; });
}

void AppFixture::startProgram()
{
    setUpApplication();
    buildProgram();
    theMainWindow()->showInFront();
    activate(theMainWindow());
    started_ = true;
}

void AppFixture::startWithFile(const std::string& bytes)
{
    writeBytes(dataPath(), bytes);
    startProgram();
}

void AppFixture::restart()
{
    destroyProgram();
    startProgram();
}

bool AppFixture::closeMainWindow()
{
    theMainWindow()->close();
    pump();
    // A close can be refused: with answerLeave false the window stays, so its visibility tells the
    // outcome rather than the call.
    return !theMainWindow()->isVisible();
}

void AppFixture::pump(int rounds)
{
    // Handling one event may post another, hence several rounds.
    for (int i = 0; i < rounds; ++i)
        QApplication::processEvents();
}

void AppFixture::click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    pump();
}

static QWidget* keyTarget(QWidget* form)
{
    return form->focusWidget() ? form->focusWidget() : form;
}

void AppFixture::key(QWidget* form, int qtKey, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyTarget(form), static_cast<Qt::Key>(qtKey), modifiers);
    pump();
}

void AppFixture::keyDown(QWidget* form, int qtKey, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(keyTarget(form), static_cast<Qt::Key>(qtKey), modifiers);
    pump();
}

void AppFixture::keyUp(QWidget* form, int qtKey, Qt::KeyboardModifiers modifiers)
{
    QTest::keyRelease(keyTarget(form), static_cast<Qt::Key>(qtKey), modifiers);
    pump();
}

void AppFixture::activate(ProgramWindow* form)
{
    form->showInFront();
    QApplication::setActiveWindow(form->widget());
    pump();
}

} // namespace testsupport

// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include "support/TemporaryFolder.h"

#include "base/DateTime.h"

class QWidget;
class ProgramWindow;

namespace testsupport {

// The whole program as a user starts it: the five windows created in their order, in a fresh
// working directory (where the data file lives) with a fixed clock, and the standard error
// report replaced by a recorder so that a test can read each message.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the windows and shows the main window as Program::exec does; call after placing
    // any data or settings files.
    void startProgram();
    // Writes the data file with `bytes`, then starts the program.
    void startWithFile(const std::string& bytes);
    // Starts the program again in the same working directory, as the user's next run. The
    // messages of the earlier run stay in `reports`.
    void restart();
    // Asks the main window to close, as the close box does; returns whether it closed.
    bool closeMainWindow();

    // A start-up that found the recovery journal of a run that did not end cleanly asks whether
    // to take its list (answered by `answerLeave`: true takes it); the list kept aside instead is
    // named by the notice of rescue copies. Whether that question was asked since the last
    // look: the question, its answer and the notice that followed a "no" leave `reports` and
    // `questions`, so that a test can go on expecting nothing else.
    bool journalWasOffered();
    // Forgets every recovery journal, as for a new user: for a test that starts the program
    // again after dropping it without a close, for another case rather than as the next run.
    void forgetRecoveryJournals();

    // The clock the program reads for "today".
    void setToday(int year, int month, int day);

    QString dataPath() const { return workDir_.filePath(QStringLiteral("Wendrel.dat")); }
    QString settingsPath() const;

    // Messages shown by the standard report since the start of the test. A question the program
    // asks is recorded here too, and its "leave" answer's text in `questions`.
    std::vector<QString> reports;
    std::vector<QString> questions;
    // How the test answers the program's questions: false stays, true leaves.
    bool answerLeave = false;

    // Lets queued events (activation, paint) run.
    static void pump(int rounds = 3);

    // Real input: a mouse click on a button, key presses sent to the window's focus widget.
    static void click(QWidget* widget);
    static void key(QWidget* form, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void keyDown(QWidget* form, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void keyUp(QWidget* form, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Makes `form` the active window, as a user clicking into it would.
    static void activate(ProgramWindow* form);

private:
    TemporaryFolder workDir_;
    // $XDG_DATA_HOME of the test, where rescue copies of an unsavable list go: each test starts
    // without the copies of an earlier one.
    TemporaryFolder dataHome_;
    QByteArray previousDataHome_;
    // $XDG_STATE_HOME of the test, where the recovery journal of its list goes.
    TemporaryFolder stateHome_;
    QByteArray previousStateHome_;
    QString previousDir_;
    bool started_ = false;
};

} // namespace testsupport

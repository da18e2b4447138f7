// SPDX-License-Identifier: MIT
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QFile>

#include "base/Cp932.h"
#include "framework/UserDialogs.h"
#include "support/ProgramAccess.h"

namespace testsupport {

// Prepares the shared answers that stand in for a user, so that a box no test expected becomes a
// test failure carrying its text. A test that does expect one replaces the matching member
// afterwards.
void initTestEnvironment()
{
    failUnexpectedReports();
}

void failUnexpectedReports()
{
    DialogAnswers& answers = testAnswers();
    answers.report = [](const QString& message) {
        ADD_FAILURE() << "unexpected error report: " << message.toStdString();
    };
    answers.choose = [](const QString& message, const QString&, const QString&) {
        ADD_FAILURE() << "unexpected question: " << message.toStdString();
        // ADD_FAILURE does not leave the function, so the calling code still needs an answer and
        // goes on with this one.
        return false;
    };
    answers.confirm = [](const QString& question) {
        ADD_FAILURE() << "unexpected question: " << question.toStdString();
        return false;
    };
    answers.saveFileName = [](const QString& suggestedPath) {
        ADD_FAILURE() << "unexpected save dialog at " << suggestedPath.toStdString();
        return QString();
    };
    answers.inform = [](const QString& message) {
        ADD_FAILURE() << "unexpected notice: " << message.toStdString();
    };
}

UserDialogs& testDialogs()
{
    // Built on the first call and then shared by all callers.
    static UserDialogs dialogs(&testAnswers());
    return dialogs;
}

} // namespace testsupport

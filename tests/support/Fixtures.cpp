// SPDX-License-Identifier: MIT
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QFile>

#include "framework/Application.h"
#include "base/Cp932.h"
#include "framework/Prompts.h"

namespace testsupport {

void InitTestEnvironment()
{
    FailUnexpectedReports();
}

void FailUnexpectedReports()
{
    Application->SetReporter([](const QString& message) {
        ADD_FAILURE() << "unexpected error report: " << message.toStdString();
    });
    Application->SetChooser([](const QString& message, const QString&, const QString&) {
        ADD_FAILURE() << "unexpected question: " << message.toStdString();
        return false;
    });
    PromptAnswers answers;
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
    SetPromptAnswers(answers);
}

} // namespace testsupport

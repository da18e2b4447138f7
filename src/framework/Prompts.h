// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QString>

// The program's questions and notices to the user: modal boxes over the active window. Tests
// put their own answers in place, so that no box ever waits for a user who is not there.
struct PromptAnswers {
    // The answer to a yes/no question: true to go on.
    std::function<bool(const QString& question)> confirm;
    // The file the user chose in a save dialog that opened on `suggestedPath`; empty when the
    // dialog was cancelled.
    std::function<QString(const QString& suggestedPath)> saveFileName;
    // Sees a notice the user would read and close.
    std::function<void(const QString& message)> inform;
};

// Members left empty ask the user with the real boxes.
void SetPromptAnswers(PromptAnswers answers);

// Asks `question` with a button `goOnText` and a cancel button; true when the user goes on.
bool Confirm(const QString& question, const QString& goOnText);

// A save dialog titled `title` for files of `filter` ("PDF ファイル (*.pdf)"), opened on
// `suggestedPath`; a name typed without an extension gets `defaultSuffix`. Empty on cancel.
// An existing file is not questioned here: the caller asks before replacing it.
QString AskSaveFileName(const QString& title, const QString& suggestedPath, const QString& filter,
                        const QString& defaultSuffix);

// Shows `message` until the user closes it.
void Inform(const QString& message);

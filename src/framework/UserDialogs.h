// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>

// What answers in place of the user: tests fill in the members they expect to be asked, so that
// no box ever waits for a user who is not there. A member left empty asks with the real box.
struct DialogAnswers {
    // Sees the error report (or any message the user would read and close).
    std::function<void(const QString& message)> report;
    // Answers a question with two answers: true for `leave` (see UserDialogs::choose).
    std::function<bool(const QString& message, const QString& stay, const QString& leave)> choose;
    // Answers a yes/no question: true to go on.
    std::function<bool(const QString& question)> confirm;
    // The file chosen in a save dialog that opened on `suggestedPath`; empty for a cancel.
    std::function<QString(const QString& suggestedPath)> saveFileName;
    // Sees a notice the user would read and close.
    std::function<void(const QString& message)> inform;
};

// Every box the program shows the user goes through here: the error report, messages,
// questions, the file prompt and notices. While nobody is there to answer (the session is
// ending or the display is gone), messages go to standard error instead and nothing waits.
class UserDialogs {
public:
    // `answers`, when given, stays owned by the caller and is read at each box.
    explicit UserDialogs(const DialogAnswers* answers = nullptr) : answers_(answers) {}
    UserDialogs(const UserDialogs&) = delete;
    UserDialogs& operator=(const UserDialogs&) = delete;

    // The text the error report shows for `error`.
    static QString messageOf(const std::exception& error);

    // The error report: a message box over the active window.
    void showError(const std::exception& error);
    void showMessage(const QString& message);

    // A question with two answers: `stay` keeps things as they are (also the answer to Escape
    // and to the box's close button), `leave` goes on. True when the user chose `leave`. While
    // nobody is there to answer, also when the box was closed for that reason, the answer is
    // `leave` and nothing is printed: the caller reports what failed.
    bool choose(const QString& message, const QString& stay, const QString& leave);

    // Asks `question` with a button `goOnText` and a cancel button; true when the user goes on.
    // With nobody there to answer, nothing is done: false.
    bool confirm(const QString& question, const QString& goOnText);

    // A save dialog titled `title` for files of `filter` ("PDF ファイル (*.pdf)"), opened on
    // `suggestedPath`; a name typed without an extension gets `defaultSuffix`, or the first
    // extension of the file type the user chose among several (";;" between them). Empty on cancel
    // and with nobody there to answer. An existing file is not questioned here: the caller asks
    // before replacing it.
    QString askSaveFileName(const QString& title, const QString& suggestedPath,
                            const QString& filter, const QString& defaultSuffix);

    // Shows `message` until the user closes it.
    void inform(const QString& message);

    // From now on nobody is there to answer: messages go to standard error.
    void setUnattended() { unattended_ = true; }
    bool unattended() const { return unattended_; }
    // Closes every box still waiting for an answer; each is answered as above.
    void closeOpenBoxes();

    // Runs one event handler so that no error ever leaves it for Qt's event loop: the program's
    // own errors and any other std::exception go to the error report. False when it failed.
    template <typename F> bool safeCall(F&& handler)
    {
        try {
            handler();
            return true;
        } catch (const std::exception& error) {
            showError(error);
        } catch (...) {
            showError(std::runtime_error("unknown error"));
        }
        return false;
    }

private:
    // Runs a box, noted as open while it waits so that closeOpenBoxes can reach it.
    int runBox(QDialog& box);
    // A text the user reads and closes: on standard error with nobody there, to the tests'
    // `answer` where they put one, else in a box, marked as an error or as a notice.
    void tell(const QString& message, bool error,
              std::function<void(const QString&)> DialogAnswers::*answer);

    const DialogAnswers* answers_;
    bool unattended_ = false;
    std::vector<QPointer<QDialog>> openBoxes_;
};

// Binds `handler` of `receiver` to `signal` of `sender`, run through `dialogs.safeCall`, as a
// window description binds a control's event to a handler.
template <typename Receiver, typename Sender, typename Signal>
void bind(UserDialogs& dialogs, Sender* sender, Signal signal, Receiver* receiver,
          void (Receiver::*handler)())
{
    QObject::connect(sender, signal, receiver, [&dialogs, receiver, handler] {
        dialogs.safeCall([&] { (receiver->*handler)(); });
    });
}

// Binds each button's click to its handler.
template <typename Receiver>
void bindClicks(UserDialogs& dialogs, Receiver* receiver,
                std::initializer_list<std::pair<QPushButton*, void (Receiver::*)()>> clicks)
{
    for (const auto& [button, handler] : clicks)
        bind(dialogs, button, &QPushButton::clicked, receiver, handler);
}

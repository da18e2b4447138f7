// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>
#include <vector>

#include <QDialog>
#include <QPointer>
#include <QString>

class Window;

// The application object: creates the windows, runs the message loop and shows the standard
// error report. One instance, reachable as Application.
class TApplication {
public:
    using Reporter = std::function<void(const QString& message)>;

    // Fonts and palette the windows rely on. Call once a QApplication exists.
    void Initialize();

    // Takes a window over: it destroys the window in DestroyForms. The first window added is
    // the main one.
    void AddForm(Window* form);

    // Shows the main window and runs the message loop until the main window has closed.
    void Run();

    // Ends the message loop; called when the main window has agreed to close.
    void Terminate();

    // Destroys every window added, in reverse order.
    void DestroyForms();

    Window* MainForm() const { return mainForm_; }

    void ShowException(const std::exception& error);
    // The text the standard report shows for `error`.
    static QString MessageOf(const std::exception& error);
    void ShowMessage(const QString& message);

    // The standard report is a message box; tests put a recorder in its place.
    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

    // A question with two answers: `stay` keeps things as they are (also the answer to Escape
    // and to the box's close button), `leave` goes on. True when the user chose `leave`. While
    // nobody is there to answer (see SetUnattended), also when the box was closed for that
    // reason, the answer is `leave` and nothing is printed: the caller reports what failed.
    using Chooser =
        std::function<bool(const QString& message, const QString& stay, const QString& leave)>;
    bool Choose(const QString& message, const QString& stay, const QString& leave);
    // The question is a message box; tests answer it in its place.
    void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }

    // From now on nobody is there to answer (the session is ending or the display is gone):
    // messages and questions go to standard error. False puts the boxes back (for tests).
    void SetUnattended(bool unattended = true) { unattended_ = unattended; }
    // Closes the boxes still waiting for an answer; a question closed so is answered `leave`.
    void CloseOpenBoxes();
    bool Unattended() const { return unattended_; }

private:
    Window* mainForm_ = nullptr;
    std::vector<Window*> forms_;
    Reporter reporter_;
    Chooser chooser_;
    bool unattended_ = false;
    std::vector<QPointer<QDialog>> openBoxes_;
};

extern TApplication* Application;

// Runs one event handler so that no error ever leaves it for Qt's event loop: the program's own
// errors and any other std::exception go to the standard report. Returns false when it failed.
template <typename F> bool SafeCall(F&& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(std::runtime_error("unknown error"));
    }
    return false;
}

#pragma once

#include <exception>
#include <functional>

#include <QString>

class TForm;

// The application object: creates the windows, runs the message loop and shows the standard
// error report. One instance, reachable as Application.
class TApplication {
public:
    using Reporter = std::function<void(const QString& message)>;

    // Fonts and palette the windows rely on. Call once a QApplication exists.
    void Initialize();

    // Constructs a window of type T into `ref` (set before the window's creation handler runs,
    // so the handler can reach its own global), then runs its creation handler. An error in
    // the handler is reported and creation goes on. The first window created is the main one.
    template <typename T> void CreateForm(T*& ref)
    {
        ref = new T();
        Register(ref);
    }

    // Shows the main window and runs the message loop until the main window has closed.
    void Run();

    // Ends the message loop; called when the main window has agreed to close.
    void Terminate();

    // Destroys every window created by CreateForm, in reverse order.
    void DestroyForms();

    TForm* MainForm() const { return mainForm_; }

    void ShowException(const std::exception& error);
    void ShowMessage(const QString& message);

    // The standard report is a message box; tests put a recorder in its place.
    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

private:
    void Register(TForm* form);

    TForm* mainForm_ = nullptr;
    std::vector<TForm*> forms_;
    Reporter reporter_;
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

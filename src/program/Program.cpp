// SPDX-License-Identifier: MIT
#include "program/Program.h"

#include <csignal>
#include <cstdlib>

#include <QCoreApplication>
#include <QThread>

#include "framework/Application.h"
#include "framework/ScreenPlacement.h"
#include "framework/TerminationSignal.h"
#include "model/RescueCopy.h"
#include "windows/DeleteConfirmation.h"
#include "windows/MainWindow.h"
#include "windows/PersonEntryDialog.h"
#include "windows/PersonListDialog.h"
#include "windows/SettingsDialog.h"

namespace {
Program* runningProgram = nullptr;

template <typename Window> Window* Added(Window* window)
{
    Application->AddForm(window);
    return window;
}
} // namespace

Program::Program()
    : personFile_([](const QString& message) { Application->ShowMessage(message); }),
      settings_([](const QString& message) { Application->ShowMessage(message); })
{
    runningProgram = this;
    // The main window exists before the start-up, which places it; the list window is built
    // after it, from the list as read.
    mainWindow_ =
        Added(new MainWindow(persons_, personFile_, currentPerson_, selectedDate_, settings_));
    SafeCall([this] { startUp(); });
    personListDialog_ = Added(new PersonListDialog(persons_, currentPerson_, *mainWindow_));
    personEntryDialog_ =
        Added(new PersonEntryDialog(persons_, currentPerson_, settings_, *personListDialog_));
    settingsDialog_ = Added(new SettingsDialog(settings_, *mainWindow_));
    deleteConfirmation_ = Added(new DeleteConfirmation(*personListDialog_));
    connectWindows();
    startedUp_ = true;
}

Program::~Program()
{
    Application->DestroyForms();
    if (runningProgram == this)
        runningProgram = nullptr;
}

Program* Program::running()
{
    return runningProgram;
}

void Program::startUp()
{
    // Settings only ever fall back to defaults; whatever happens there, the person list is read.
    SafeCall([this] {
        const WindowPosition position = settings_.load();
        // A position saved on a larger screen, or one that has gone, would leave the buttons
        // out of reach; the window comes as near to it as the current screen allows.
        MoveOnScreen(mainWindow_, position.left, position.top);
    });
    try {
        personFile_.load(persons_, currentPerson_);
    } catch (const std::exception& error) {
        Application->ShowException(error);
        // The window opens for a person whose chart can be drawn.
        currentPerson_.setFirstUsableOf(persons_);
    }
    // What the file held beyond its persons, and what that means for this run.
    personFile_.reportLoadNotes(persons_, currentPerson_);
    announceRescueCopies();
    mainWindow_->goToToday();
}

void Program::announceRescueCopies()
{
    const std::vector<QByteArray> copies = UnannouncedRescueCopies();
    if (copies.empty())
        return;
    Application->ShowMessage(RescueCopiesNotice(copies));
    // A notice that went to standard error because the session ended during the start-up may
    // not have been read: it is shown again next time.
    if (!Application->Unattended())
        NoteRescueCopiesAnnounced(copies);
}

void Program::connectWindows()
{
    QObject::connect(mainWindow_, &MainWindow::personListRequested, personListDialog_,
                     &PersonListDialog::openBesideMainWindow);
    QObject::connect(mainWindow_, &MainWindow::settingsRequested, settingsDialog_,
                     &SettingsDialog::openBesideMainWindow);
    QObject::connect(personListDialog_, &PersonListDialog::entryRequested, personEntryDialog_,
                     &PersonEntryDialog::open);
    QObject::connect(personListDialog_, &PersonListDialog::deleteRequested, deleteConfirmation_,
                     &Window::showInFront);
    // The confirmation deletes the row selected in the list: it closes with the list.
    QObject::connect(personListDialog_, &PersonListDialog::hidden, deleteConfirmation_, [this] {
        if (deleteConfirmation_->isVisible())
            deleteConfirmation_->hide();
    });
    QObject::connect(deleteConfirmation_, &DeleteConfirmation::deleteConfirmed, personListDialog_,
                     &PersonListDialog::deleteSelectedPerson);
    QObject::connect(personEntryDialog_, &PersonEntryDialog::personStored, personListDialog_,
                     &PersonListDialog::selectStoredPerson);
    QObject::connect(personEntryDialog_, &PersonEntryDialog::confirmed, mainWindow_, [this] {
        personListDialog_->hide();
        personEntryDialog_->hide();
        mainWindow_->showInFront();
    });
}

namespace {
void SaveListBeforeExit()
{
    // Only the GUI thread may touch the list, and only while the windows exist.
    if (Program::running() && QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        Program::running()->mainWindow().saveBeforeUnexpectedExit();
}
} // namespace

void SaveListWhenTheProcessEndsUnexpectedly()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Qt ends the process with exit() when the display connection breaks; the handlers
    // registered here still run then, on the GUI thread, with the windows' state intact.
    std::atexit(SaveListBeforeExit);
    // A write to a display connection that is gone must end in that orderly exit, not in a
    // SIGPIPE that kills the process before anything is saved.
    std::signal(SIGPIPE, SIG_IGN);
}

namespace {
// A signal arrived before the start-up was over: the program ends once the start-up has.
bool endedDuringStartUp = false;
} // namespace

int RunProgram()
{
    try {
        Application->Initialize();
        endedDuringStartUp = false;
        // The end of the session saves the person list and the settings without asking; Ctrl+C in
        // the terminal is the user's close command. Installed before the start-up, whose report
        // box may be open when the session ends.
        InstallTerminationHandler([](int signal) {
            Program* program = Program::running();
            if (!program || !program->startedUp()) {
                // Nothing can have changed yet, so nothing is saved: the open box closes, the
                // rest of the start-up speaks to standard error, and the program ends.
                endedDuringStartUp = true;
                Application->SetUnattended();
                Application->CloseOpenBoxes();
                return;
            }
            MainWindow& mainWindow = program->mainWindow();
            if (signal == SIGINT)
                mainWindow.closeFromTerminal();
            else
                mainWindow.endSession();
        });
        Program program;
        if (endedDuringStartUp)
            return 0;
        SaveListWhenTheProcessEndsUnexpectedly();
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
        Application->DestroyForms();
    }
    return 0;
}

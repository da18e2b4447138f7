// SPDX-License-Identifier: MIT
#include "program/Program.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

#include <QApplication>
#include <QThread>

#include "framework/ApplicationSetup.h"
#include "framework/ScreenPlacement.h"
#include "framework/TerminationSignal.h"
#include "model/RescueCopy.h"
#include "model/SettingsPath.h"
#include "program/ListRecovery.h"
#include "program/SessionEnd.h"
#include "windows/CriticalDaysWindow.h"
#include "windows/DeleteConfirmation.h"
#include "windows/EveryoneWindow.h"
#include "windows/MainWindow.h"
#include "windows/PersonEntryDialog.h"
#include "windows/PersonListDialog.h"
#include "windows/SettingsDialog.h"

namespace {
// The program whose changed list is saved when the process ends without a close. std::atexit
// takes a plain function, with no way to hand it the program; so this one pointer stays, known
// to this file alone, set by that program and cleared when it goes.
Program* programToSaveAtExit = nullptr;

void saveListBeforeExit()
{
    // Only the GUI thread may touch the list, and only while the windows exist.
    if (programToSaveAtExit && QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        programToSaveAtExit->sessionEnd().saveBeforeUnexpectedExit();
}
} // namespace

Program::Program(const DialogAnswers* answers)
    : dialogs_(answers),
      personFile_([this](const QString& message) { dialogs_.showMessage(message); }),
      settings_([this](const QString& message) { dialogs_.showMessage(message); })
{
    // The end of the session saves the person list and the settings without asking; Ctrl+C in
    // the terminal is the user's close command. Installed before the start-up, whose report box
    // may be open when the session ends.
    terminationSignals_ =
        std::make_unique<TerminationSignals>([this](int signal) { onTerminationSignal(signal); });
    // The main window exists before the start-up, which places it; the list window is built
    // after it, from the list as read.
    mainWindow_ = std::make_unique<MainWindow>(dialogs_, currentPerson_, selectedDate_, &persons_);
    listRecovery_ = std::make_unique<ListRecovery>(dialogs_, persons_, currentPerson_);
    sessionEnd_ = std::make_unique<SessionEnd>(dialogs_, persons_, personFile_, settings_,
                                               *mainWindow_, [this] { quit(); });
    sessionEnd_->setListSettledHandler([this] { listRecovery_->listSettled(); });
    mainWindow_->setCloseHandler([this] { return sessionEnd_->close(); });
    dialogs_.safeCall([this] { startUp(); });
    personListDialog_ =
        std::make_unique<PersonListDialog>(dialogs_, persons_, currentPerson_, *mainWindow_);
    personEntryDialog_ = std::make_unique<PersonEntryDialog>(dialogs_, persons_, currentPerson_,
                                                             settings_, *personListDialog_);
    settingsDialog_ = std::make_unique<SettingsDialog>(dialogs_, settings_, *mainWindow_);
    deleteConfirmation_ = std::make_unique<DeleteConfirmation>(dialogs_, *personListDialog_);
    connectWindows();
    startedUp_ = true;
}

Program::~Program()
{
    if (programToSaveAtExit == this)
        programToSaveAtExit = nullptr;
}

void Program::startUp()
{
    // Settings only ever fall back to defaults; whatever happens there, the person list is read.
    dialogs_.safeCall([this] {
        const WindowPosition position = settings_.load();
        // A position saved on a larger screen, or one that has gone, would leave the buttons
        // out of reach; the window comes as near to it as the current screen allows.
        moveOnScreen(mainWindow_.get(), position.left, position.top);
        mainWindow_->setMarkCriticalDays(settings_.markCriticalDays);
    });
    try {
        personFile_.load(persons_, currentPerson_);
    } catch (const std::exception& error) {
        dialogs_.showError(error);
        // The window opens for a person whose chart can be drawn.
        currentPerson_.setFirstUsableOf(persons_);
    }
    // What the file held beyond its persons, and what that means for this run.
    personFile_.reportLoadNotes(persons_, currentPerson_);
    // Before the notice of rescue copies, which names the one a journal may become.
    dialogs_.safeCall([this] { listRecovery_->startUp(); });
    announceRescueCopies();
    mainWindow_->goToToday();
}

void Program::announceRescueCopies()
{
    const std::vector<QByteArray> copies = unannouncedRescueCopies();
    if (copies.empty())
        return;
    dialogs_.showMessage(rescueCopiesNotice(copies));
    // A notice that went to standard error because the session ended during the start-up may
    // not have been read: it is shown again next time.
    if (!dialogs_.unattended())
        noteRescueCopiesAnnounced(copies);
}

void Program::connectWindows()
{
    MainWindow* mainWindow = mainWindow_.get();
    PersonListDialog* listDialog = personListDialog_.get();
    PersonEntryDialog* entryDialog = personEntryDialog_.get();
    DeleteConfirmation* deleteConfirmation = deleteConfirmation_.get();
    QObject::connect(mainWindow, &MainWindow::personListRequested, listDialog,
                     &PersonListDialog::openBesideMainWindow);
    QObject::connect(mainWindow, &MainWindow::settingsRequested, settingsDialog_.get(),
                     &SettingsDialog::openBesideMainWindow);
    // The user's choice is kept at once (Settings::setMarkCriticalDays).
    QObject::connect(mainWindow, &MainWindow::markCriticalDaysChosen, mainWindow,
                     [this](bool mark) {
                         dialogs_.safeCall([this, mark] { settings_.setMarkCriticalDays(mark); });
                     });
    // "初期化" in the settings puts the main window back where it first opens.
    QObject::connect(settingsDialog_.get(), &SettingsDialog::initialPositionRequested, mainWindow,
                     [mainWindow] { moveOnScreen(mainWindow, DefaultLeft, DefaultTop); });
    QObject::connect(listDialog, &PersonListDialog::entryRequested, entryDialog,
                     &PersonEntryDialog::open);
    QObject::connect(listDialog, &PersonListDialog::deleteRequested, deleteConfirmation,
                     &DeleteConfirmation::openBesideList);
    // The confirmation deletes the row selected in the list: it closes with the list.
    QObject::connect(listDialog, &PersonListDialog::hidden, deleteConfirmation,
                     [deleteConfirmation] {
                         if (deleteConfirmation->isVisible())
                             deleteConfirmation->hide();
                     });
    QObject::connect(deleteConfirmation, &DeleteConfirmation::deleteConfirmed, listDialog,
                     &PersonListDialog::deleteSelectedPerson);
    QObject::connect(entryDialog, &PersonEntryDialog::personStored, listDialog,
                     &PersonListDialog::selectStoredPerson);
    QObject::connect(entryDialog, &PersonEntryDialog::confirmed, mainWindow,
                     [mainWindow, listDialog, entryDialog] {
                         listDialog->hide();
                         entryDialog->hide();
                         mainWindow->showInFront();
                     });
    connectBesideWindows();
}

// The two windows beside the main window are made when the menu first asks for one: most runs
// never open them, and made at the start they would cost the start-up its time and follow every
// change of the list and the day unseen.
void Program::connectBesideWindows()
{
    MainWindow* mainWindow = mainWindow_.get();
    QObject::connect(mainWindow, &MainWindow::everyoneRequested, mainWindow, [this] {
        dialogs_.safeCall([this] { everyoneWindow().openBesideMainWindow(); });
    });
    QObject::connect(mainWindow, &MainWindow::criticalDaysRequested, mainWindow, [this] {
        dialogs_.safeCall([this] { criticalDaysWindow().openBesideMainWindow(); });
    });
    // The critical days follow the charted person, whichever window chose them.
    QObject::connect(personEntryDialog_.get(), &PersonEntryDialog::confirmed, mainWindow,
                     [this] { dialogs_.safeCall([this] { showCurrentCriticalDays(); }); });
}

EveryoneWindow& Program::everyoneWindow()
{
    if (!everyoneWindow_) {
        everyoneWindow_ = std::make_unique<EveryoneWindow>(dialogs_, persons_, currentPerson_,
                                                           selectedDate_, mainWindow_.get());
        // A person picked from everyone's list is charted at once.
        QObject::connect(everyoneWindow_.get(), &EveryoneWindow::personChosen, mainWindow_.get(),
                         [this] {
                             dialogs_.safeCall([this] {
                                 mainWindow_->showPersonAndChart();
                                 showCurrentCriticalDays();
                             });
                         });
    }
    return *everyoneWindow_;
}

CriticalDaysWindow& Program::criticalDaysWindow()
{
    if (!criticalDaysWindow_)
        criticalDaysWindow_ = std::make_unique<CriticalDaysWindow>(
            dialogs_, currentPerson_, selectedDate_, mainWindow_.get());
    return *criticalDaysWindow_;
}

void Program::showCurrentCriticalDays()
{
    if (criticalDaysWindow_)
        criticalDaysWindow_->showCurrentDays();
}

void Program::onTerminationSignal(int signal)
{
    if (!startedUp_ || !sessionEnd_) {
        // Nothing can have changed yet, so nothing is saved: the open box closes, the rest of
        // the start-up speaks to standard error, and the program ends once the start-up has.
        endedDuringStartUp_ = true;
        dialogs_.setUnattended();
        dialogs_.closeOpenBoxes();
        return;
    }
    if (signal == SIGINT)
        sessionEnd_->closeFromTerminal();
    else
        sessionEnd_->endSession();
}

void Program::exec()
{
    mainWindow_->showInFront();
    QApplication::exec();
}

void Program::quit()
{
    for (ProgramWindow* window : std::initializer_list<ProgramWindow*>{
             mainWindow_.get(), personListDialog_.get(), personEntryDialog_.get(),
             settingsDialog_.get(), deleteConfirmation_.get()})
        if (window)
            window->widget()->hide();
    for (QWidget* window :
         std::initializer_list<QWidget*>{everyoneWindow_.get(), criticalDaysWindow_.get()})
        if (window)
            window->hide();
    QApplication::quit();
}

void Program::saveListWhenTheProcessEndsUnexpectedly()
{
    programToSaveAtExit = this;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Qt ends the process with exit() when the display connection breaks; the handlers
    // registered here still run then, on the GUI thread, with the windows' state intact.
    std::atexit(saveListBeforeExit);
    // A write to a display connection that is gone must end in that orderly exit, not in a
    // SIGPIPE that kills the process before anything is saved.
    std::signal(SIGPIPE, SIG_IGN);
}

int runProgram(const DialogAnswers* answers, const std::function<void(Program*)>& watch)
{
    std::unique_ptr<Program> program;
    // Whoever watches sees the program go before it goes.
    struct Unwatch {
        const std::function<void(Program*)>& watch;
        std::unique_ptr<Program>& program;
        ~Unwatch()
        {
            if (watch && program)
                watch(nullptr);
            program.reset();
        }
    } unwatch{watch, program};
    try {
        setUpApplication();
        program = std::make_unique<Program>(answers);
        if (watch)
            watch(program.get());
        if (program->endedDuringStartUp())
            return 0;
        program->saveListWhenTheProcessEndsUnexpectedly();
        program->exec();
    } catch (const std::exception& error) {
        if (program) {
            program->dialogs().showError(error);
        } else {
            UserDialogs dialogs(answers);
            dialogs.showError(error);
        }
    }
    return 0;
}

// SPDX-License-Identifier: MIT
#pragma once

// The composition root: the boxes the user answers, the model objects, the five windows built
// on them, the connections through which the windows report what the user decided, and the
// ways the program ends.
//
//   framework/ UserDialogs (every box, and the error report)
//   model/     PersonList, PersonListFile, CurrentPerson, SelectedDate, Settings
//   windows/   MainWindow, PersonListDialog, PersonEntryDialog, SettingsDialog,
//              DeleteConfirmation; EveryoneWindow and CriticalDaysWindow, which the main
//              window's context menu opens
//   program/   SessionEnd (the close, the session end, the lost display), ListRecovery (the
//              recovery journal of the list's changes)
//
// Start-up reads the settings and the person list and selects today before the list window
// is built, so that it shows the list as read.

#include <functional>
#include <memory>

#include "framework/UserDialogs.h"
#include "model/CurrentPerson.h"
#include "model/PersonList.h"
#include "model/PersonListFile.h"
#include "model/SelectedDate.h"
#include "model/Settings.h"

class CriticalDaysWindow;
class DeleteConfirmation;
class EveryoneWindow;
class ListRecovery;
class MainWindow;
class PersonEntryDialog;
class PersonListDialog;
class SessionEnd;
class SettingsDialog;
class TerminationSignals;

class Program {
public:
    // Builds the model and the windows (none shown yet) and runs the start-up. From here on,
    // SIGTERM and SIGHUP end the session and SIGINT closes the main window (see SessionEnd).
    // `answers`, when given, answers the boxes in place of the user (see DialogAnswers).
    explicit Program(const DialogAnswers* answers = nullptr);
    // Destroys the windows in reverse order of creation, then the model.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window and runs the event loop until the program ends.
    void exec();
    // Hides every window and ends the event loop.
    void quit();

    // Saves a changed person list when the process ends without a close, as Qt ends it when
    // the display connection is lost. A normal close leaves nothing for it to do.
    void saveListWhenTheProcessEndsUnexpectedly();

    UserDialogs& dialogs() { return dialogs_; }
    SessionEnd& sessionEnd() { return *sessionEnd_; }

    MainWindow& mainWindow() { return *mainWindow_; }
    PersonListDialog& personListDialog() { return *personListDialog_; }
    PersonEntryDialog& personEntryDialog() { return *personEntryDialog_; }
    SettingsDialog& settingsDialog() { return *settingsDialog_; }
    DeleteConfirmation& deleteConfirmation() { return *deleteConfirmation_; }
    // Made at the first call (the menu's first asking for them).
    EveryoneWindow& everyoneWindow();
    CriticalDaysWindow& criticalDaysWindow();

    PersonList& persons() { return persons_; }
    PersonListFile& personFile() { return personFile_; }
    CurrentPerson& currentPerson() { return currentPerson_; }
    SelectedDate& selectedDate() { return selectedDate_; }
    Settings& settings() { return settings_; }
    ListRecovery& listRecovery() { return *listRecovery_; }

    // Whether the start-up is over and every window is built.
    bool startedUp() const { return startedUp_; }
    // A signal ended the session before the start-up was over: the program is to end at once.
    bool endedDuringStartUp() const { return endedDuringStartUp_; }

private:
    void startUp();
    // Names the rescue copies of lists that earlier runs could not save, once each.
    void announceRescueCopies();
    void connectWindows();
    // The windows the main window's context menu opens.
    void connectBesideWindows();
    // The critical days window, when it exists, shows the charted person's days.
    void showCurrentCriticalDays();
    void onTerminationSignal(int signal);

    // First made, last gone: the windows report through it to their end.
    UserDialogs dialogs_;

    PersonList persons_;
    PersonListFile personFile_;
    CurrentPerson currentPerson_;
    SelectedDate selectedDate_;
    Settings settings_;

    std::unique_ptr<TerminationSignals> terminationSignals_;
    std::unique_ptr<ListRecovery> listRecovery_;

    // Destroyed in reverse order of creation, before the model they show.
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<PersonListDialog> personListDialog_;
    std::unique_ptr<PersonEntryDialog> personEntryDialog_;
    std::unique_ptr<SettingsDialog> settingsDialog_;
    std::unique_ptr<DeleteConfirmation> deleteConfirmation_;
    // Beside the main window, and gone before it.
    std::unique_ptr<EveryoneWindow> everyoneWindow_;
    std::unique_ptr<CriticalDaysWindow> criticalDaysWindow_;

    std::unique_ptr<SessionEnd> sessionEnd_;
    bool startedUp_ = false;
    bool endedDuringStartUp_ = false;
};

// The whole program: set up, build the windows, run until the program ends. `answers` as for
// Program; `watch`, when given, sees the program once it is built and nullptr before it goes.
int runProgram(const DialogAnswers* answers = nullptr,
               const std::function<void(Program*)>& watch = {});

// SPDX-License-Identifier: MIT
#pragma once

// The composition root: the model objects, the five windows built on them, and the
// connections through which the windows report what the user decided.
//
//   model/     PersonList, PersonListFile, CurrentPerson, SelectedDate, Settings
//   windows/   MainWindow, PersonListDialog, PersonEntryDialog, SettingsDialog,
//              DeleteConfirmation
//
// Start-up reads the settings and the person list and selects today before the list window
// is built, so that it shows the list as read.

#include "model/CurrentPerson.h"
#include "model/PersonList.h"
#include "model/PersonListFile.h"
#include "model/SelectedDate.h"
#include "model/Settings.h"

class DeleteConfirmation;
class MainWindow;
class PersonEntryDialog;
class PersonListDialog;
class SettingsDialog;

class Program {
public:
    // Builds the model and the windows (none shown yet) and runs the start-up.
    Program();
    // Destroys the windows, then the model.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainWindow& mainWindow() { return *mainWindow_; }
    PersonListDialog& personListDialog() { return *personListDialog_; }
    PersonEntryDialog& personEntryDialog() { return *personEntryDialog_; }
    SettingsDialog& settingsDialog() { return *settingsDialog_; }
    DeleteConfirmation& deleteConfirmation() { return *deleteConfirmation_; }

    PersonList& persons() { return persons_; }
    PersonListFile& personFile() { return personFile_; }
    CurrentPerson& currentPerson() { return currentPerson_; }
    SelectedDate& selectedDate() { return selectedDate_; }
    Settings& settings() { return settings_; }

    // The program that runs now, if any: for the process-exit hook and the signal handler,
    // which have no other way to reach it.
    static Program* running();
    // Whether the start-up is over and every window is built.
    bool startedUp() const { return startedUp_; }

private:
    void startUp();
    // Names the rescue copies of lists that earlier runs could not save, once each.
    void announceRescueCopies();
    void connectWindows();

    PersonList persons_;
    PersonListFile personFile_;
    CurrentPerson currentPerson_;
    SelectedDate selectedDate_;
    Settings settings_;

    // Owned by the application object, which destroys them in reverse order of creation.
    MainWindow* mainWindow_ = nullptr;
    PersonListDialog* personListDialog_ = nullptr;
    PersonEntryDialog* personEntryDialog_ = nullptr;
    SettingsDialog* settingsDialog_ = nullptr;
    DeleteConfirmation* deleteConfirmation_ = nullptr;
    bool startedUp_ = false;
};

// Saves a changed person list when the process ends without a close, as Qt ends it when the
// display connection is lost. Installed once; a normal close leaves nothing for it to do.
void SaveListWhenTheProcessEndsUnexpectedly();

// The whole program: initialise, build the windows, run until the main window closes.
int RunProgram();

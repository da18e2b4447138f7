// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>

#include <QString>

class MainWindow;
class PersonList;
class PersonListFile;
class Settings;
class UserDialogs;

// Every way the program ends, and what each saves: the user's close (which asks when a save
// fails), the end of the desktop session (which asks nothing), Ctrl+C in the terminal, and a
// process that Qt ends because the display is gone. The settings remember the main window's
// position; `endProgram` hides the windows and ends the event loop.
class SessionEnd {
public:
    SessionEnd(UserDialogs& dialogs, PersonList& persons, PersonListFile& personFile,
               Settings& settings, MainWindow& mainWindow, std::function<void()> endProgram);
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    // The user's close command: saves the settings, then the person list; a save that fails
    // asks whether to end without it ("戻る" keeps the program running). True when the program
    // ended.
    bool close();
    // The desktop session is ending and nobody is there to answer: the person list is saved
    // first, then the settings; whatever fails is reported on standard error, and the program
    // ends in any case. A changed list that cannot be saved is kept as a rescue copy
    // (model/RescueCopy.h), and standard error says where.
    void endSession();
    // Ctrl+C in the terminal the program was started from: the user's close command, unless a
    // close (or another question) is already waiting for an answer.
    void closeFromTerminal();
    // The process is ending without a close (the display connection was lost): the changed
    // list is saved if it still can be, with no window involved, or else kept as a rescue copy.
    void saveBeforeUnexpectedExit();

    // The close or the session end has dealt with the person list for good.
    bool closed() const { return closed_; }

    // Told when the end has settled the list: saved to its file (or, unchanged, left there),
    // kept as a rescue copy, or, by the user's own choice at the close, left unsaved.
    void setListSettledHandler(std::function<void()> handler) { listSettled_ = std::move(handler); }

private:
    bool confirmClose();
    // The question after a failed save at close: what went wrong, what each answer does.
    bool askToCloseWithoutSaving(const std::exception& error, const char* consequenceUtf8,
                                 const char* leaveUtf8);
    void savePersons();
    void saveSettings();
    void tellListSettled();
    // Whether the list holds changes that its (protected) file will not get.
    bool listLeftUnsaved() const;
    // Nobody is there to answer: saves the list, or else keeps its changes in a rescue copy.
    void saveListOrKeepRescueCopy(bool sessionEnds);
    // Writes the rescue copy of a list that could not be saved and reports, once, `failure`
    // (what the save said; empty when the save has said it), that the changes are not in the
    // file and where they are.
    void keepRescueCopy(const QString& failure, bool sessionEnds);

    UserDialogs& dialogs_;
    PersonList& persons_;
    PersonListFile& personFile_;
    Settings& settings_;
    MainWindow& mainWindow_;
    std::function<void()> endProgram_;
    std::function<void()> listSettled_;
    // Set while the close sequence runs (it may wait for the user's answer), so that a second
    // close command does not start it again on top of the first.
    bool closing_ = false;
    bool closed_ = false;
};

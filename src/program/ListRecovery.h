// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include <QObject>

#include "model/RecoveryJournal.h"

struct CurrentPerson;
class PersonList;
class UserDialogs;

// The recovery journal of the run (model/RecoveryJournal.h): at start-up, the journal a run that
// did not end cleanly left is offered or kept as a rescue copy; from then on every change of
// the list is written to it, and the end that keeps the list safe removes it. A journal that
// cannot be written is told once a run and the run goes on: the list is still saved at the
// close as ever.
class ListRecovery {
public:
    ListRecovery(UserDialogs& dialogs, PersonList& persons, CurrentPerson& current);
    ListRecovery(const ListRecovery&) = delete;
    ListRecovery& operator=(const ListRecovery&) = delete;

    // After the list was read: a journal whose list differs from it is offered (taken, its list
    // replaces the one read and counts as changed, so that the close saves it; else it is kept
    // as a rescue copy, which the start-up's notice of rescue copies names); one that holds the
    // same list goes without a word. Then the journal follows the list.
    void startUp();
    // The end settled the list (saved it, kept it as a rescue copy, or the user let the changes
    // go): the journal goes.
    void listSettled();

private:
    void dealWithLeftover();
    void takeList(const std::vector<std::string>& lines);
    void keepAsRescueCopy(const std::string& bytes);
    void recordChange();

    UserDialogs& dialogs_;
    PersonList& persons_;
    CurrentPerson& current_;
    RecoveryJournal journal_;
    // The journal of an earlier run stays as it is for the next start-up: this run writes none.
    bool suspended_ = false;
    bool failureTold_ = false;
    // What the list's changes and the failure notice are connected to, so that neither reaches
    // this object once it is gone. Last, so that it goes first. The notice waits for the event
    // loop, so that no box opens inside a change of the list.
    QObject context_;
};

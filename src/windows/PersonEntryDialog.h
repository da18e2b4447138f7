// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "framework/Window.h"
#include "windows/PersonEntryRequest.h"

struct CurrentPerson;
class DatePicker;
class PersonList;
class PersonTextEdit;
class QPushButton;
class Settings;
class CaptionLabel;

// The person entry, opened by the list for the selected or a new person. "決 定" stores the
// entry into the list when the list has changes and makes it the current person; "中 止" goes
// back to the list.
class PersonEntryDialog : public Dialog {
    Q_OBJECT
public:
    // `listWindow` is where the entry opens beside and returns to.
    PersonEntryDialog(UserDialogs& dialogs, PersonList& persons, CurrentPerson& person,
                      const Settings& settings, ProgramWindow& listWindow);

    // Fills the fields from `request`, notes them as the snapshot the confirmation compares
    // with, and shows the dialog beside the list.
    void open(const PersonEntryRequest& request);

    // The fields as the opening filled them: "決 定" stores only what differs from them (or
    // everything once the list has changed). Going to another window and back keeps them, so
    // what was typed before still counts.
    const std::string& snapshotName() const { return snapshotName_; }
    // Whether the dialog was opened for a new person rather than a person of the list.
    bool editsNewPerson() const { return request_.newPerson; }

signals:
    // The entry went into the list at `row`.
    void personStored(int row);
    // The entry is the current person now; the list and this dialog are done.
    void confirmed();

protected:
    void activated() override;

private:
    // The controls, found by their objectNames (the same as the members' names).
    CaptionLabel* nameLabel_;
    CaptionLabel* birthdayLabel_;
    CaptionLabel* classLabel_;
    PersonTextEdit* nameEdit_;
    DatePicker* birthdayPicker_;
    PersonTextEdit* classEdit_;
    QPushButton* confirmButton_; // 決 定
    QPushButton* cancelButton_;  // 中 止

    void confirm();
    void backToList();

    PersonList& persons_;
    CurrentPerson& person_;
    const Settings& settings_;
    PersonEntryRequest request_;
    std::string snapshotName_;
    QDate snapshotDate_;
    std::string snapshotClass_;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "framework/Window.h"
#include "windows/PersonEntryRequest.h"

struct CurrentPerson;
class PersonGrid;
class PersonList;
class QPushButton;
class CaptionLabel;

// The person list: the persons as a grid, and the commands that reorder and sort them, open
// the entry for the selected or a new person, and ask for a deletion.
class PersonListDialog : public Dialog {
    Q_OBJECT
public:
    // `mainWindow` is where the list opens beside and returns to.
    PersonListDialog(UserDialogs& dialogs, PersonList& persons, const CurrentPerson& person,
                     ProgramWindow& mainWindow);

    // Shows the list beside the main window.
    void openBesideMainWindow();
    // Deletes the person of the selected row, when the row holds one.
    void deleteSelectedPerson();
    // Selects the row of a person the entry has just stored.
    void selectStoredPerson(int row);
    // The buttons enabled for the selected row.
    void updateButtons();

signals:
    // The user chose a person to edit, or asked for a new one.
    void entryRequested(const PersonEntryRequest& request);
    // The user asked to delete the selected person.
    void deleteRequested();
    // The list was hidden, by any way out.
    void hidden();

protected:
    void activated() override;
    void keyPressed(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The controls, found by their objectNames (the same as the members' names).
    CaptionLabel* headingLabel_;
    PersonGrid* personGrid_;
    QPushButton* chooseButton_;   // 決 定
    QPushButton* newButton_;      // 新 規
    QPushButton* moveUpButton_;   // ↑
    QPushButton* moveDownButton_; // ↓
    QPushButton* sortButton_;     // ソート
    QPushButton* deleteButton_;   // 削 除
    QPushButton* cancelButton_;   // 中 止

    void editSelectedPerson();
    void enterNewPerson();
    void moveSelectedUp();
    void moveSelectedDown();
    void sortByClass();
    void backToMainWindow();

    PersonList& persons_;
    const CurrentPerson& person_;
};

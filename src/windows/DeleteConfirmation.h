// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "framework/Window.h"

class QPushButton;
class CaptionLabel;

// The delete confirmation. It names no person: the deletion takes whatever row the list has
// selected at the moment "削 除" is pressed.
class DeleteConfirmation : public Dialog {
    Q_OBJECT
public:
    // `listWindow` is where the confirmation opens beside and returns to.
    DeleteConfirmation(UserDialogs& dialogs, ProgramWindow& listWindow);

    // Shows the confirmation at its place beside the list.
    void openBesideList();

signals:
    void deleteConfirmed();

protected:
    void activated() override;

private:
    // The controls, found by their objectNames (the same as the members' names).
    CaptionLabel* questionLabel_;
    QPushButton* deleteButton_; // 削 除
    QPushButton* cancelButton_; // 中 止

    void placeBesideList();
    void confirmDelete();
    void backToList();
};

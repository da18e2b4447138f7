// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "framework/Form.h"

class QPushButton;
class TLabel;

// The delete confirmation. It names no person: the deletion takes whatever row the list has
// selected at the moment "削 除" is pressed.
class DeleteConfirmation : public TForm {
    Q_OBJECT
public:
    // `listWindow` is where the confirmation opens beside and returns to.
    DeleteConfirmation(UserDialogs& dialogs, TForm& listWindow);

    TLabel* questionLabel;
    QPushButton* deleteButton; // 削 除
    QPushButton* cancelButton; // 中 止

signals:
    void deleteConfirmed();

private:
    void handleKeyDown(uint16_t& key);
    void confirmDelete();
    void backToList();

    TForm& listWindow_;
};

// SPDX-License-Identifier: MIT
#include "windows/DeleteConfirmation.h"

#include <QPushButton>

#include "framework/Controls.h"
#include "framework/ScreenPlacement.h"

DeleteConfirmation::DeleteConfirmation(UserDialogs& dialogs, TForm& listWindow)
    : TForm(dialogs, Kind::Dialog, 170, 65), listWindow_(listWindow)
{
    setWindowTitle(QString::fromUtf8("Wendrel : 確認"));

    questionLabel = new TLabel(this, 8, 8, "削除します。よろしいですか？");
    // Created in tab order; no hints on this window.
    deleteButton = MakeButton(this, 16, 32, 65, 25, "削 除", "");
    cancelButton = MakeButton(this, 88, 32, 65, 25, "中 止", "");
    // The first opening starts on "削 除"; later ones return to whichever button had the focus.
    deleteButton->setFocus();

    bindClicks(dialogs, this,
               {{deleteButton, &DeleteConfirmation::confirmDelete},
                {cancelButton, &DeleteConfirmation::backToList}});

    OnActivate = [this] { MoveOnScreen(this, listWindow_.Left() + 70, listWindow_.Top() + 80); };
    OnKeyDown = [this](uint16_t& key) { handleKeyDown(key); };
}

void DeleteConfirmation::handleKeyDown(uint16_t& key)
{
    if (key == vk::Return)
        confirmDelete();
    if (key == vk::Escape)
        backToList();
}

void DeleteConfirmation::confirmDelete()
{
    emit deleteConfirmed();
    backToList();
}

void DeleteConfirmation::backToList()
{
    Hide();
    listWindow_.Show();
}

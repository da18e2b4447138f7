// SPDX-License-Identifier: MIT
#include "windows/DeleteConfirmation.h"

#include <QPushButton>

#include "framework/CaptionLabel.h"
#include "framework/ScreenPlacement.h"

DeleteConfirmation::DeleteConfirmation(UserDialogs& dialogs, Window& listWindow)
    : Window(dialogs, Kind::Dialog, 170, 65), listWindow_(listWindow)
{
    setWindowTitle(tr("Wendrel : 確認"));

    questionLabel = new CaptionLabel(this, 8, 8, tr("削除します。よろしいですか？"));
    // Created in tab order; no hints on this window.
    deleteButton = MakeButton(this, 16, 32, 65, 25, tr("削 除"), QString());
    cancelButton = MakeButton(this, 88, 32, 65, 25, tr("中 止"), QString());
    // The first opening starts on "削 除"; later ones return to whichever button had the focus.
    deleteButton->setFocus();

    nameControls({{questionLabel, "questionLabel"},
                  {deleteButton, "deleteButton"},
                  {cancelButton, "cancelButton"}});
    bindClicks(dialogs, this,
               {{deleteButton, &DeleteConfirmation::confirmDelete},
                {cancelButton, &DeleteConfirmation::backToList}});
    setDialogKeys([this] { confirmDelete(); }, [this] { backToList(); });
}

void DeleteConfirmation::activated()
{
    MoveOnScreen(this, listWindow_.left() + 70, listWindow_.top() + 80);
}

void DeleteConfirmation::confirmDelete()
{
    emit deleteConfirmed();
    backToList();
}

void DeleteConfirmation::backToList()
{
    hide();
    listWindow_.showInFront();
}

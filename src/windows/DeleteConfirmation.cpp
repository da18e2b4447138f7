// SPDX-License-Identifier: MIT
#include "windows/DeleteConfirmation.h"

#include <QPushButton>

#include "framework/CaptionLabel.h"
#include "framework/ScreenPlacement.h"

DeleteConfirmation::DeleteConfirmation(UserDialogs& dialogs, ProgramWindow& listWindow)
    : Dialog(dialogs, listWindow, 170, 65)
{
    setWindowTitle(tr("Wendrel : 確認"));

    questionLabel_ = new CaptionLabel(this, 8, 8, tr("削除します。よろしいですか？"));
    // Created in tab order; no hints on this window.
    deleteButton_ = makeButton(this, 16, 32, 65, 25, tr("削 除"), QString());
    cancelButton_ = makeButton(this, 88, 32, 65, 25, tr("中 止"), QString());
    // The first opening starts on "削 除"; later ones return to whichever button had the focus.
    deleteButton_->setFocus();

    nameControls({{questionLabel_, "questionLabel"},
                  {deleteButton_, "deleteButton"},
                  {cancelButton_, "cancelButton"}});
    bindClicks(dialogs, this,
               {{deleteButton_, &DeleteConfirmation::confirmDelete},
                {cancelButton_, &DeleteConfirmation::backToList}});
    setDialogKeys([this] { confirmDelete(); }, [this] { backToList(); });
}

void DeleteConfirmation::openBesideList()
{
    // Placed before it is shown, so that it appears there at once (a dialog shown at no place of
    // its own would first be put over the middle of the list).
    placeBesideList();
    showInFront();
}

void DeleteConfirmation::activated()
{
    // A confirmation dragged away comes back beside the list at every activation.
    placeBesideList();
}

void DeleteConfirmation::placeBesideList()
{
    moveOnScreen(this, opener().left() + 70, opener().top() + 80);
}

void DeleteConfirmation::confirmDelete()
{
    emit deleteConfirmed();
    backToList();
}

void DeleteConfirmation::backToList()
{
    hide();
    opener().showInFront();
}

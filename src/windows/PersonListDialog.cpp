// SPDX-License-Identifier: MIT
#include "windows/PersonListDialog.h"

#include <utility>

#include <QKeyEvent>
#include <QEvent>
#include <QPushButton>

#include "base/Convert.h"
#include "framework/CaptionLabel.h"
#include "framework/ApplicationSetup.h"
#include "framework/ScreenPlacement.h"
#include "model/CurrentPerson.h"
#include "model/PersonLine.h"
#include "model/PersonList.h"
#include "windows/PersonGrid.h"

// Lets the user pick, reorder, sort and delete persons, working on the shared list through the
// grid's current row. That row may lie past the last person, so the commands depend on comparing
// it with the count, either themselves or through the buttons disabled by updateButtons. Moves and
// sorts act on the list directly, while editing, entering and deleting go out as signals. A
// deletion takes two steps: the request is emitted first, and deleteSelectedPerson, called from
// outside, reads the row afresh and removes the person.
PersonListDialog::PersonListDialog(UserDialogs& dialogs, PersonList& persons,
                                   const CurrentPerson& person, ProgramWindow& mainWindow)
    : Dialog(dialogs, mainWindow, 316, 213), persons_(persons), person_(person)
{
    setWindowTitle(tr("Wendrel : データ選択"));
    move(488, 145);

    headingLabel_ = new CaptionLabel(this, 16, 4, tr("氏　名　　　　　 誕生日　　　　　Class"));
    headingLabel_->setFont(designFont(13));
    headingLabel_->adjustSize();
    personGrid_ = new PersonGrid(persons_, this);
    personGrid_->setGeometry(0, 20, 240, 192);
    personGrid_->setToolTip(tr("ダブルクリックで決定できます"));
    personGrid_->setAccessibleName(tr("人の一覧"));
    personGrid_->setAccessibleDescription(personGrid_->toolTip());

    // Created in tab order.
    chooseButton_ = makeButton(this, 248, 20, 65, 25, tr("決 定"), tr("選択データを取得します"));
    newButton_ = makeButton(this, 248, 52, 65, 25, tr("新 規"), tr("新規データを入力します"));
    moveUpButton_ = makeButton(this, 252, 84, 30, 25, QString::fromUtf8("↑"), tr("上に移動します"));
    moveDownButton_ =
        makeButton(this, 280, 84, 30, 25, QString::fromUtf8("↓"), tr("下に移動します"));
    sortButton_ = makeButton(this, 248, 116, 65, 25, tr("ソート"), tr("Classごとに並べ替えます"));
    deleteButton_ = makeButton(this, 248, 148, 65, 25, tr("削 除"), tr("選択データを削除します"));
    cancelButton_ = makeButton(this, 248, 180, 65, 25, tr("中 止"), tr("キャンセルします"));

    nameControls({{headingLabel_, "headingLabel"},
                  {personGrid_, "personGrid"},
                  {chooseButton_, "chooseButton"},
                  {newButton_, "newButton"},
                  {moveUpButton_, "moveUpButton"},
                  {moveDownButton_, "moveDownButton"},
                  {sortButton_, "sortButton"},
                  {deleteButton_, "deleteButton"},
                  {cancelButton_, "cancelButton"}});
    bindClicks(dialogs, this,
               {{chooseButton_, &PersonListDialog::editSelectedPerson},
                {newButton_, &PersonListDialog::enterNewPerson},
                {moveUpButton_, &PersonListDialog::moveSelectedUp},
                {moveDownButton_, &PersonListDialog::moveSelectedDown},
                {deleteButton_, &PersonListDialog::deleteRequested},
                {cancelButton_, &PersonListDialog::backToMainWindow},
                {sortButton_, &PersonListDialog::sortByClass}});
    setDialogKeys([this] { editSelectedPerson(); }, [this] { backToMainWindow(); });
    // The grid emits clicked for keys and setRow as well, so the buttons follow each change of
    // row, not just the mouse.
    bind(dialogs, personGrid_, &PersonGrid::clicked, this, &PersonListDialog::updateButtons);
    bind(dialogs, personGrid_, &PersonGrid::DoubleClicked, this,
         &PersonListDialog::editSelectedPerson);
}

void PersonListDialog::openBesideMainWindow()
{
    // The offset is a quarter of the list's own outer size: 324 by 240 would give 81 to the right
    // and 60 down. It is applied at each opening, so a place the user dragged the list to is not
    // kept.
    moveOnScreen(this, opener().left() + outerWidth() / 4, opener().top() + outerHeight() / 4);
    showInFront();
}

// Only a hide made by the program counts, such as the one in backToMainWindow; one that comes from
// the window system is spontaneous and emits nothing.
bool PersonListDialog::event(QEvent* event)
{
    // The confirmation deletes the row selected here: it must not stay open on a list the user
    // can no longer see, whichever way the list was left.
    if (event->type() == QEvent::Hide && !event->spontaneous())
        emit hidden();
    return Dialog::event(event);
}

void PersonListDialog::updateButtons()
{
    // With 3 persons, row 2 can move up but not down, and row 3, the first empty one, disables
    // choosing, moving and deleting. An empty list gives row 0 and count 0, which disables the
    // same four.
    const int row = personGrid_->row();
    const int count = persons_.count();
    chooseButton_->setEnabled(count > 0 && row < count);
    // sortByClass disables this button and cancelButton_ too, so both are turned on again here
    // whatever the row.
    newButton_->setEnabled(true);
    moveUpButton_->setEnabled(row != 0 && row < count);
    moveDownButton_->setEnabled(row < count - 1);
    deleteButton_->setEnabled(count > 0 && row < count);
    cancelButton_->setEnabled(true);
    sortButton_->setEnabled(persons_.sortPending());
}

void PersonListDialog::activated()
{
    // The list may have changed while another window was active, so the states are worked out
    // again.
    updateButtons();
}

void PersonListDialog::keyPressed(QKeyEvent* event)
{
    const int key = event->key();
    const int row = personGrid_->row();
    const int count = persons_.count();
    switch (key) {
    case Qt::Key_Up:
        // The selection goes back to where the key was pressed; the grid's own handling of
        // the key then moves it up onto the moved record.
        if (shiftHeld() && 0 < row && row < count) {
            // From row 5 the person and the selection go to 4, setRow returns the selection to 5,
            // and the grid's own Up ends on 4; without the step back it would end on 3. This
            // counts on the selection having followed the move by the time moveSelectedUp returns.
            moveSelectedUp();
            personGrid_->setRow(personGrid_->row() + 1);
        }
        break;
    case Qt::Key_Down:
        if (shiftHeld() && 0 <= row && row < count - 1) {
            // The mirror of Key_Up: from row 1 the selection goes to 2, back to 1, and the grid's
            // own Down brings it to 2.
            moveSelectedDown();
            personGrid_->setRow(personGrid_->row() - 1);
        }
        break;
    case Qt::Key_Insert:
        enterNewPerson();
        break;
    case Qt::Key_Delete:
        // Sent even from an empty row, since the key does not depend on the button being enabled;
        // deleteSelectedPerson checks the row.
        emit deleteRequested();
        break;
    default:
        break;
    }
}

void PersonListDialog::editSelectedPerson()
{
    const int row = personGrid_->row();
    // A double click can land on an empty row. It opens the entry for a new person, and persons_
    // is indexed below only with a row under the count.
    if (row >= persons_.count()) {
        enterNewPerson();
        return;
    }
    const Person& person = persons_[row];
    PersonEntryRequest request;
    // Refused with the birthday as the file holds it, a year past 16 bits included.
    request.birthDate = birthDateOf(person);
    request.name = person.name;
    request.classText = integerText(person.classNo);
    request.serial = person.serial;
    emit entryRequested(request);
}

void PersonListDialog::enterNewPerson()
{
    // The fields start from the current person, not from the selected row, and serial stays 0
    // because there is no record to find again.
    PersonEntryRequest request;
    request.newPerson = true;
    request.name = person_.name;
    request.birthDate = person_.birthDate;
    request.classText = person_.classText;
    emit entryRequested(request);
}

void PersonListDialog::moveSelectedUp()
{
    // The row is passed on unchecked: updateButtons disables the button for row 0 and empty rows,
    // and keyPressed tests the same limits before calling.
    persons_.moveUp(personGrid_->row());
}

void PersonListDialog::moveSelectedDown()
{
    persons_.moveDown(personGrid_->row());
}

void PersonListDialog::backToMainWindow()
{
    // Hiding comes first and emits hidden through event, so listeners have acted before the main
    // window comes to the front.
    hide();
    opener().showInFront();
}

void PersonListDialog::sortByClass()
{
    // Disabled in tab order, so that a focused button hands the focus on down the row of
    // buttons and it ends on the grid.
    for (QPushButton* button : {chooseButton_, newButton_, moveUpButton_, moveDownButton_,
                                sortButton_, deleteButton_, cancelButton_})
        button->setEnabled(false);
    persons_.sortByClass();
    // Brings back the buttons disabled above; the sort button returns only if the list still
    // reports a sort as pending.
    updateButtons();
}

void PersonListDialog::deleteSelectedPerson()
{
    // The selection may have moved, even onto an empty row, since the deletion was asked for.
    const int row = personGrid_->row();
    const int count = persons_.count();
    if (row < 0 || row >= count)
        return;
    // With 3 persons and row 2 selected, the removal leaves 2, so row 2 no longer holds anyone to
    // choose, move down or delete.
    if (row == count - 1) {
        chooseButton_->setEnabled(false);
        moveDownButton_->setEnabled(false);
        deleteButton_->setEnabled(false);
    }
    persons_.remove(row);
}

void PersonListDialog::selectStoredPerson(int row)
{
    personGrid_->setRow(row);
    // Called explicitly because setRow does nothing when the row is already current, although a
    // person may just have been stored in that formerly empty row.
    updateButtons();
}

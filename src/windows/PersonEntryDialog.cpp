// SPDX-License-Identifier: MIT
#include "windows/PersonEntryDialog.h"

#include <QPushButton>

#include "base/Convert.h"
#include "framework/CaptionLabel.h"
#include "framework/ApplicationSetup.h"
#include "framework/ScreenPlacement.h"
#include "model/CurrentPerson.h"
#include "model/EntryValidation.h"
#include "model/PersonList.h"
#include "model/Settings.h"
#include "windows/DatePicker.h"
#include "windows/PersonTextEdit.h"

namespace {
// Room for the controls placed in the constructor: the buttons end at 200 + 65 = 265 across, the
// class field at 60 + 21 = 81 down. Moving or widening a control means checking these two.
constexpr int ClientWidth = 272;
constexpr int ClientHeight = 93;

// The edit belongs to `parent`, which deletes it. The hint is stored as the tool tip, and the
// constructor later copies it from there into the accessible description.
PersonTextEdit* makeEdit(QWidget* parent, int left, int top, int width, const QString& hint)
{
    auto* edit = new PersonTextEdit(parent);
    edit->setGeometry(left, top, width, 21);
    edit->setFont(designFont(13));
    edit->setToolTip(hint);
    return edit;
}
} // namespace

PersonEntryDialog::PersonEntryDialog(UserDialogs& dialogs, PersonList& persons,
                                     CurrentPerson& person, const Settings& settings,
                                     ProgramWindow& listWindow)
    : Dialog(dialogs, listWindow, ClientWidth, ClientHeight), persons_(persons), person_(person),
      settings_(settings)
{
    setWindowTitle(tr("Wendrel : よろしいですか？"));

    nameLabel_ = new CaptionLabel(this, 8, 8, tr("氏名："));
    birthdayLabel_ = new CaptionLabel(this, 8, 36, tr("誕生日："));
    classLabel_ = new CaptionLabel(this, 8, 64, tr("Class："));
    // The font is set before adjustSize(), which measures the caption in the font the label has at
    // that moment.
    for (CaptionLabel* label : {nameLabel_, birthdayLabel_, classLabel_}) {
        label->setFont(designFont(13));
        label->adjustSize();
    }

    // Created in tab order.
    nameEdit_ = makeEdit(this, 56, 4, 129, tr("氏名を入力してください"));
    birthdayPicker_ = new DatePicker(this);
    birthdayPicker_->setGeometry(56, 32, 129, 21);
    birthdayPicker_->setFont(designFont(13));
    birthdayPicker_->setToolTip(tr("カーソルキーも使えます"));
    classEdit_ = makeEdit(this, 56, 60, 49, tr("優先度の高い人には小さな自然数を与えてください"));
    nameEdit_->setAccessibleName(tr("氏名"));
    birthdayPicker_->setAccessibleName(tr("誕生日"));
    classEdit_->setAccessibleName(QStringLiteral("Class"));
    // The casts give the braced list one element type; with two different pointer types the loop
    // would not compile. It has to run after the tool tips are set, as it reads them.
    for (QWidget* field : {static_cast<QWidget*>(nameEdit_), static_cast<QWidget*>(birthdayPicker_),
                           static_cast<QWidget*>(classEdit_)})
        field->setAccessibleDescription(field->toolTip());
    confirmButton_ = makeButton(this, 200, 4, 65, 25, tr("決 定"), tr("表示データで計算します"));
    cancelButton_ = makeButton(this, 200, 36, 65, 25, tr("中 止"), tr("キャンセルします"));

    nameControls({{nameLabel_, "nameLabel"},
                  {birthdayLabel_, "birthdayLabel"},
                  {classLabel_, "classLabel"},
                  {nameEdit_, "nameEdit"},
                  {birthdayPicker_, "birthdayPicker"},
                  {classEdit_, "classEdit"},
                  {confirmButton_, "confirmButton"},
                  {cancelButton_, "cancelButton"}});
    bindClicks(dialogs, this,
               {{confirmButton_, &PersonEntryDialog::confirm},
                {cancelButton_, &PersonEntryDialog::backToList}});
    // The keys lead to the same two methods as the buttons, so a change to either method covers
    // both ways.
    setDialogKeys([this] { confirm(); }, [this] { backToList(); });
}

// The order matters: the fields are filled, then read back as the snapshot, and only then is the
// dialog shown for typing.
void PersonEntryDialog::open(const PersonEntryRequest& request)
{
    request_ = request;
    nameEdit_->setBytes(request.name);
    birthdayPicker_->setDate(request.birthDate);
    classEdit_->setBytes(request.classText);
    // Offset from the opener by fractions of this dialog's own outer size: at 280 by 120 it opens
    // 35 to the right and 30 down.
    moveOnScreen(this, opener().left() + outerWidth() / 8, opener().top() + outerHeight() / 4);
    // The snapshot belongs to this opening: later visits to other windows do not retake it.
    snapshotName_ = nameEdit_->textForComparison();
    // Read back from the field instead of taken from the request, so a value the field holds in
    // another form does not count as an edit by the user.
    snapshotDate_ = birthdayPicker_->date();
    snapshotClass_ = classEdit_->textForComparison();
    showInFront();
}

// Only focus and selection change here. Refilling the fields would lose what was typed before a
// visit to another window.
void PersonEntryDialog::activated()
{
    nameEdit_->setFocus(Qt::OtherFocusReason);
    nameEdit_->selectAll();
}

// Goes from checks to the list and then to the current person. The list's answer decides whether
// the current person is set at all.
void PersonEntryDialog::confirm()
{
    // Every check comes before the first change, so a refused entry leaves the list, the flags
    // and the current person exactly as they were, and the dialog open as typed.
    const std::string name = nameEdit_->checkedText(EntryField::Name);
    const std::string classText = classEdit_->checkedText(EntryField::Class);
    // The number is for the current person only; the list receives the class as text.
    const int32_t classNo = parseInteger(classText);
    const QDate date = birthdayPicker_->date();
    const std::string birthText = entryBirthText(date);
    checkedEntryLine(birthText, classText, name);

    EntryToStore entry;
    entry.newPerson = request_.newPerson;
    entry.serial = request_.serial;
    // Values are compared, not keystrokes: a class changed from 3 to 4 and back to 3 counts as
    // unchanged. This relies on checkedText() and textForComparison() giving the same text for an
    // untouched field.
    entry.fieldsChanged =
        name != snapshotName_ || date != snapshotDate_ || classText != snapshotClass_;
    entry.newPersonsFirst = settings_.newPersonsFirst;
    entry.name = name;
    entry.birthText = birthText;
    entry.classText = classText;

    using Outcome = PersonList::StoreOutcome::Kind;
    const PersonList::StoreOutcome outcome = persons_.storeEntry(entry);
    switch (outcome.kind) {
    // The one outcome that stops here: the current person stays as it was, `confirmed` is not
    // emitted, and the user returns to the list.
    case Outcome::PersonGone:
        dialogs().showMessage(untouchedPersonDeletedMessage());
        backToList();
        return;
    // After the message the entry still becomes the current person, as it does for the outcomes
    // below.
    case Outcome::ListFull:
        dialogs().showMessage(tableFullMessage());
        break;
    case Outcome::AddedAgain:
        dialogs().showMessage(editedPersonDeletedMessage());
        break;
    case Outcome::Stored:
    case Outcome::Unchanged:
    case Outcome::Added:
        break;
    }
    // The list's selection goes to the person, which may have climbed to the top.
    if (outcome.row >= 0)
        emit personStored(outcome.row);

    // Set before the signal, so that a directly connected receiver already finds the new person.
    person_.set(name, date, classNo);
    emit confirmed();
}

// Changes neither the list nor the current person. The request and the snapshot stay behind until
// the next open() overwrites them.
void PersonEntryDialog::backToList()
{
    hide();
    opener().showInFront();
}

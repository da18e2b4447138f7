// SPDX-License-Identifier: MIT
#include "windows/PersonEntryDialog.h"

#include <QPushButton>

#include "base/Convert.h"
#include "framework/Controls.h"
#include "framework/Fonts.h"
#include "framework/ScreenPlacement.h"
#include "model/CurrentPerson.h"
#include "model/EntryValidation.h"
#include "model/PersonList.h"
#include "model/Settings.h"
#include "windows/EntryFields.h"

namespace {
constexpr int ClientWidth = 272;
constexpr int ClientHeight = 93;

PersonTextEdit* MakeEdit(QWidget* parent, int left, int top, int width, const char* hint)
{
    auto* edit = new PersonTextEdit(parent);
    edit->setGeometry(left, top, width, 21);
    edit->setFont(DesignFont(13));
    edit->setToolTip(QString::fromUtf8(hint));
    return edit;
}
} // namespace

PersonEntryDialog::PersonEntryDialog(UserDialogs& dialogs, PersonList& persons,
                                     CurrentPerson& person, const Settings& settings,
                                     TForm& listWindow)
    : TForm(dialogs, Kind::Dialog, ClientWidth, ClientHeight), persons_(persons), person_(person),
      settings_(settings), listWindow_(listWindow)
{
    setWindowTitle(QString::fromUtf8("Wendrel : よろしいですか？"));

    nameLabel = new TLabel(this, 8, 8, "氏名：");
    birthdayLabel = new TLabel(this, 8, 36, "誕生日：");
    classLabel = new TLabel(this, 8, 64, "Class：");
    for (TLabel* label : {nameLabel, birthdayLabel, classLabel}) {
        label->setFont(DesignFont(13));
        label->adjustSize();
    }

    // Created in tab order.
    nameEdit = MakeEdit(this, 56, 4, 129, "氏名を入力してください");
    birthdayPicker = new DatePicker(this);
    birthdayPicker->setGeometry(56, 32, 129, 21);
    birthdayPicker->setFont(DesignFont(13));
    birthdayPicker->setToolTip(QString::fromUtf8("カーソルキーも使えます"));
    classEdit = MakeEdit(this, 56, 60, 49, "優先度の高い人には小さな自然数を与えてください");
    nameEdit->setAccessibleName(QString::fromUtf8("氏名"));
    birthdayPicker->setAccessibleName(QString::fromUtf8("誕生日"));
    classEdit->setAccessibleName(QStringLiteral("Class"));
    for (QWidget* field : {static_cast<QWidget*>(nameEdit), static_cast<QWidget*>(birthdayPicker),
                           static_cast<QWidget*>(classEdit)})
        field->setAccessibleDescription(field->toolTip());
    confirmButton = MakeButton(this, 200, 4, 65, 25, "決 定", "表示データで計算します");
    cancelButton = MakeButton(this, 200, 36, 65, 25, "中 止", "キャンセルします");

    bindClicks(dialogs, this,
               {{confirmButton, &PersonEntryDialog::confirm},
                {cancelButton, &PersonEntryDialog::backToList}});

    OnActivate = [this] {
        nameEdit->setFocus(Qt::OtherFocusReason);
        nameEdit->selectAll();
    };
    OnKeyDown = [this](uint16_t& key) { handleKeyDown(key); };
}

void PersonEntryDialog::open(const PersonEntryRequest& request)
{
    request_ = request;
    nameEdit->SetText(request.name);
    birthdayPicker->SetDate(request.birthDate);
    classEdit->SetText(request.classText);
    MoveOnScreen(this, listWindow_.Left() + Width() / 8, listWindow_.Top() + Height() / 4);
    // The snapshot belongs to this opening: later visits to other windows do not retake it.
    snapshotName_ = nameEdit->TextForComparison();
    snapshotDate_ = birthdayPicker->Date();
    snapshotClass_ = classEdit->TextForComparison();
    Show();
}

void PersonEntryDialog::handleKeyDown(uint16_t& key)
{
    if (key == vk::Return)
        confirm();
    if (key == vk::Escape)
        backToList();
}

void PersonEntryDialog::confirm()
{
    // Every check comes before the first change, so a refused entry leaves the list, the flags
    // and the current person exactly as they were, and the dialog open as typed.
    const std::string name = nameEdit->CheckedText(EntryField::Name);
    const std::string classText = classEdit->CheckedText(EntryField::Class);
    const int32_t classNo = parseInteger(classText);
    const DayNumber date = birthdayPicker->Date();
    const std::string birthText = EntryBirthText(date);
    CheckedEntryLine(birthText, classText, name);

    const bool touched =
        name != snapshotName_ || date != snapshotDate_ || classText != snapshotClass_;

    // The edited record wherever it stands now; gone when the list deleted it meanwhile.
    int row = request_.newPerson ? -1 : persons_.rowOf(request_.serial);
    const bool editedWasDeleted = !request_.newPerson && row < 0;
    // The deletion was the last word on a person the entry holds nothing new for: bringing the
    // person back would undo it.
    if (editedWasDeleted && !touched) {
        dialogs().showMessage(UntouchedPersonDeletedMessage());
        backToList();
        return;
    }
    if (touched)
        persons_.markEdited();
    if (persons_.changed()) {
        bool added = false;
        // A new person, and also an edit of a person deleted meanwhile, so that nothing typed
        // is lost, goes to the end of the list.
        if (row < 0 && !persons_.isFull()) {
            row = persons_.count();
            added = true;
        }
        if (row >= 0) {
            persons_.storeEntry(row, name, birthText, classText);
            if (added && settings_.newPersonsFirst) {
                // The list's selection climbs with the new person.
                emit personStored(row);
                persons_.moveToTop(row);
                row = 0;
            }
        }
        if (row < 0)
            dialogs().showMessage(TableFullMessage());
        else if (editedWasDeleted)
            dialogs().showMessage(EditedPersonDeletedMessage());
    }
    if (row >= 0)
        emit personStored(row);

    person_.set(name, date, classNo);
    emit confirmed();
}

void PersonEntryDialog::backToList()
{
    Hide();
    listWindow_.Show();
}

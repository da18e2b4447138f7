// SPDX-License-Identifier: MIT
// The list's commands that open the entry dialog.
#include "dialogs/TForm2.h"

#include "app/TForm1.h"
#include "data/PersonLine.h"
#include "dialogs/PersonGrid.h"
#include "dialogs/TForm3.h"
#include "framework/Convert.h"
#include "framework/ScreenPlacement.h"

namespace {

// Places the filled entry dialog beside the list and shows it; the list stays open.
void OpenEntryDialog()
{
    MoveOnScreen(Form3, Form2->Left() + Form3->Width() / 8, Form2->Top() + Form3->Height() / 4);
    // The snapshot belongs to this opening: later visits to other windows do not retake it.
    Form3->TakeSnapshot();
    Form3->Show();
}

} // namespace

void TForm2::Button1Click()
{
    const int row = StringGrid1->Row();
    if (row >= Form1->PersonCount) {
        Button2Click();
        return;
    }
    EntryMode = 0;
    const TPersonRecord& person = Form1->Persons[row];
    TDateParts& parts = Form1->PickedParts;
    // Refused with the birthday as the file holds it, a year past 16 bits included.
    const TDateTime birth = BirthDateOf(person, parts);
    Form3->Edit1->SetText(person.Name);
    Form3->DateTimePicker1->SetDate(birth);
    Form3->Edit2->SetText(IntToStr(person.ClassNo));
    Form3->EditedSerial = person.Serial;
    OpenEntryDialog();
}

void TForm2::Button2Click()
{
    EntryMode = 1;
    Form3->Edit1->SetText(Form1->CurName);
    Form3->DateTimePicker1->SetDate(Form1->BirthDate);
    Form3->Edit2->SetText(Form1->CurClass);
    OpenEntryDialog();
}

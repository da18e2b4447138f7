// SPDX-License-Identifier: MIT
#include "dialogs/TForm2.h"

#include <utility>

#include <QEvent>
#include <QPushButton>

#include "app/TForm1.h"
#include "dialogs/ListSort.h"
#include "dialogs/PersonGrid.h"
#include "dialogs/TForm5.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Fonts.h"

// Form1 redraws swapped rows through this pointer, so it has to be set before the first swap.
TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm(Kind::Dialog, 316, 213)
{
    setWindowTitle(QString::fromUtf8("Wendrel : データ選択"));
    move(488, 145);

    Label1 = new TLabel(this, 16, 4, "氏　名　　　　　 誕生日　　　　　Class");
    Label1->setFont(DesignFont(13));
    Label1->adjustSize();
    StringGrid1 = new TStringGrid(this);
    StringGrid1->setGeometry(0, 20, 240, 192);
    StringGrid1->setToolTip(QString::fromUtf8("ダブルクリックで決定できます"));
    StringGrid1->setAccessibleName(QString::fromUtf8("人の一覧"));
    StringGrid1->setAccessibleDescription(StringGrid1->toolTip());

    // Created in tab order.
    Button1 = MakeButton(this, 248, 20, 65, 25, "決 定", "選択データを取得します");
    Button2 = MakeButton(this, 248, 52, 65, 25, "新 規", "新規データを入力します");
    Button3 = MakeButton(this, 252, 84, 30, 25, "↑", "上に移動します");
    Button4 = MakeButton(this, 280, 84, 30, 25, "↓", "下に移動します");
    Button7 = MakeButton(this, 248, 116, 65, 25, "ソート", "Classごとに並べ替えます");
    Button5 = MakeButton(this, 248, 148, 65, 25, "削 除", "選択データを削除します");
    Button6 = MakeButton(this, 248, 180, 65, 25, "中 止", "キャンセルします");

    BindClicks(this, {{Button1, &TForm2::Button1Click},
                      {Button2, &TForm2::Button2Click},
                      {Button3, &TForm2::Button3Click},
                      {Button4, &TForm2::Button4Click},
                      {Button5, &TForm2::Button5Click},
                      {Button6, &TForm2::Button6Click},
                      {Button7, &TForm2::Button7Click}});
    Bind(StringGrid1, &TStringGrid::Clicked, this, &TForm2::StringGrid1Click);
    // A double click takes the same path as Button1, so on a row past the last record it opens a
    // new entry.
    Bind(StringGrid1, &TStringGrid::DoubleClicked, this, &TForm2::Button1Click);

    OnCreate = [this] { FormCreate(); };
    // Other dialogs may have changed the table or the selection meanwhile, so the button states
    // are worked out again on activation.
    OnActivate = [this] { StringGrid1Click(); };
    OnKeyDown = [this](uint16_t& key) { FormKeyDown(key); };
    OnKeyUp = [this](uint16_t& key) { FormKeyUp(key); };
}

void TForm2::FormCreate()
{
    // Shows what Form1's table already holds, so the persons must be loaded by then.
    for (int i = 0; i < Form1->PersonCount; ++i)
        StringGrid1->Cells()->ShowRecord(i, Form1->Persons[i]);
}

// SwapPersons passes the two swapped rows in ascending order; both ends are redrawn, and so are
// the rows between them.
void TForm2::PersonRowsChanged(int lo, int hi)
{
    for (int r = lo; r <= hi; ++r)
        StringGrid1->Cells()->ShowRecord(r, Form1->Persons[r]);
}

bool TForm2::event(QEvent* event)
{
    // A Shift released while another window is active never reaches this dialog; only a Shift
    // pressed while it is active may turn the arrow keys into moves.
    if (event->type() == QEvent::WindowDeactivate)
        ShiftDown = 0;
    // The confirmation deletes the row selected here: it must not stay open on a list the user
    // can no longer see, whichever way the list was left.
    if (event->type() == QEvent::Hide && !event->spontaneous() && Form5 && Form5->isVisible())
        Form5->Hide();
    // Neither case consumes the event; the base class still gets it.
    return TForm::event(event);
}

// The selection can stand on a row without a record, hence the checks against count. With 3
// persons, row 2 disables only Button4 of the four record commands, while row 3 disables Button1,
// Button3, Button4 and Button5. In an empty list count - 1 is -1, so row 0 cannot move down
// either.
void TForm2::StringGrid1Click()
{
    const int row = StringGrid1->Row();
    const int count = Form1->PersonCount;
    Button1->setEnabled(count > 0 && row < count);
    Button2->setEnabled(true);
    Button3->setEnabled(row != 0 && row < count);
    Button4->setEnabled(row < count - 1);
    Button5->setEnabled(count > 0 && row < count);
    Button6->setEnabled(true);
    Button7->setEnabled(Form1->SortPending == 1);
}

void TForm2::FormKeyDown(uint16_t& key)
{
    const int row = StringGrid1->Row();
    const int count = Form1->PersonCount;
    switch (key) {
    case vk::Return:
        Button1Click();
        break;
    case vk::Shift:
        ShiftDown = 1;
        break;
    case vk::Escape:
        Button6Click();
        break;
    case vk::Up:
        // The selection goes back to where the key was pressed; the grid's own handling of
        // the key then moves it up onto the moved record.
        if (ShiftDown == 1 && 0 < row && row < count) {
            Button3Click();
            // From row 3, the move swaps rows 2 and 3 and selects 2; this selects 3 again, and the
            // grid's own step up ends on 2.
            StringGrid1->SetRow(StringGrid1->Row() + 1);
        }
        break;
    case vk::Down:
        // The same limits as in MoveDown: without them a refused move would still be followed by
        // the step back of the selection.
        if (ShiftDown == 1 && 0 <= row && row < count - 1) {
            Button4Click();
            StringGrid1->SetRow(StringGrid1->Row() - 1);
        }
        break;
    case vk::Insert:
        Button2Click();
        break;
    case vk::Delete:
        Button5Click();
        break;
    default:
        break;
    }
}

void TForm2::FormKeyUp(uint16_t& key)
{
    if (key == vk::Shift)
        ShiftDown = 0;
}

void TForm2::Button3Click()
{
    MoveUp(StringGrid1->Row());
}

void TForm2::Button4Click()
{
    MoveDown(StringGrid1->Row());
}

void TForm2::Button5Click()
{
    // The table stays as it is until DeletePerson runs.
    Form5->Show();
}

void TForm2::Button6Click()
{
    // If the confirmation is open, the Hide case in event() closes it along with the list.
    Hide();
    Form1->Show();
}

void TForm2::Button7Click()
{
    // Disabled in tab order, so that a focused button hands the focus on down the row of
    // buttons and it ends on the grid.
    for (QPushButton* button : {Button1, Button2, Button3, Button4, Button7, Button5, Button6})
        button->setEnabled(false);
    // Each swap goes through SwapPersons, which redraws both rows and marks the data as changed.
    // Unlike MoveUp and MoveDown, it leaves the selection on its row number, so another record may
    // end up selected.
    SortByClass(
        Form1->PersonCount, [](int i) -> const TPersonRecord& { return Form1->Persons[i]; },
        [](int k) { Form1->SwapPersons(k, k + 1); });
    // Cleared only after the sort, because every swap sets it to 1 again.
    Form1->SortPending = 0;
    StringGrid1Click();
}

void TForm2::MoveUp(int row)
{
    if (row < 1 || row >= Form1->PersonCount)
        return;
    // The swap comes first, so the selection then lands on the moved record. The entry dialog
    // repeats this step from a new record's row down to row 1 to bring it to the top.
    Form1->SwapPersons(row - 1, row);
    StringGrid1->SetRow(row - 1);
}

void TForm2::MoveDown(int row)
{
    if (row < 0 || row >= Form1->PersonCount - 1)
        return;
    Form1->SwapPersons(row, row + 1);
    StringGrid1->SetRow(row + 1);
}

// Closes the gap by moving each later record up one row. With 4 persons, deleting row 1 moves rows
// 2 and 3 to 1 and 2, empties row 3 and leaves a count of 3.
void TForm2::DeletePerson(int row)
{
    const int count = Form1->PersonCount;
    if (row < 0 || row >= count)
        return;
    if (row == count - 1) {
        Button1->setEnabled(false);
        Button4->setEnabled(false);
        Button5->setEnabled(false);
    }
    PersonGridModel* cells = StringGrid1->Cells();
    for (int k = row; k < count - 1; ++k) {
        Form1->Persons[k] = std::move(Form1->Persons[k + 1]);
        cells->ShowRecord(k, Form1->Persons[k]);
    }
    // The loop leaves this slot moved from, or does not run at all when the last record is the one
    // deleted; the reset covers both.
    Form1->Persons[count - 1] = TPersonRecord();
    cells->ClearRow(count - 1);
    Form1->PersonCount = count - 1;
    // Makes SavePersons act at close, which removes the file if the count has reached 0.
    // SortPending is left alone, since a deletion keeps the order of the remaining records.
    Form1->DataChanged = 1;
}

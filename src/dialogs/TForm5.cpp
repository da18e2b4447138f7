// SPDX-License-Identifier: MIT
#include "dialogs/TForm5.h"

#include <QPushButton>

#include "app/TForm1.h"
#include "dialogs/PersonGrid.h"
#include "dialogs/TForm2.h"
#include "framework/Application.h"
#include "framework/ScreenPlacement.h"
#include "framework/Controls.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() : TForm(Kind::Dialog, 170, 65)
{
    setWindowTitle(QString::fromUtf8("Wendrel : 確認"));

    Label1 = new TLabel(this, 8, 8, "削除します。よろしいですか？");
    // Created in tab order; no hints on this window.
    Button1 = MakeButton(this, 16, 32, 65, 25, "削 除", "");
    Button2 = MakeButton(this, 88, 32, 65, 25, "中 止", "");
    // The first opening starts on "削 除"; later ones return to whichever button had the focus.
    Button1->setFocus();

    BindClicks(this, {{Button1, &TForm5::Button1Click}, {Button2, &TForm5::Button2Click}});

    OnActivate = [this] { FormActivate(); };
    OnKeyDown = [this](uint16_t& key) { FormKeyDown(key); };
}

void TForm5::FormActivate()
{
    MoveOnScreen(this, Form2->Left() + 70, Form2->Top() + 80);
}

void TForm5::FormKeyDown(uint16_t& key)
{
    if (key == vk::Return)
        Button1Click();
    if (key == vk::Escape)
        Button2Click();
}

void TForm5::Button1Click()
{
    // The list may have moved its selection, even onto an empty row, since this window opened.
    const int row = Form2->StringGrid1->Row();
    if (row < Form1->PersonCount)
        Form2->DeletePerson(row);
    Hide();
    Form2->Show();
}

void TForm5::Button2Click()
{
    Hide();
    Form2->Show();
}

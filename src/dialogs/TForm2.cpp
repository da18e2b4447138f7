#include "dialogs/TForm2.h"

#include <QPushButton>

#include "app/TForm1.h"
#include "dialogs/PersonGrid.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Fonts.h"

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

    // Created in tab order.
    Button1 = MakeButton(this, 248, 20, 65, 25, "決 定", "選択データを取得します");
    Button2 = MakeButton(this, 248, 52, 65, 25, "新 規", "新規データを入力します");
    Button3 = MakeButton(this, 252, 84, 30, 25, "↑", "上に移動します");
    Button4 = MakeButton(this, 280, 84, 30, 25, "↓", "下に移動します");
    Button7 = MakeButton(this, 248, 116, 65, 25, "ソート", "Classごとに並べ替えます");
    Button5 = MakeButton(this, 248, 148, 65, 25, "削 除", "選択データを削除します");
    Button6 = MakeButton(this, 248, 180, 65, 25, "中 止", "キャンセルします");

    const std::pair<QPushButton*, void (TForm2::*)()> clicks[] = {
        {Button1, &TForm2::Button1Click}, {Button2, &TForm2::Button2Click},
        {Button3, &TForm2::Button3Click}, {Button4, &TForm2::Button4Click},
        {Button5, &TForm2::Button5Click}, {Button6, &TForm2::Button6Click},
        {Button7, &TForm2::Button7Click}};
    for (const auto& [button, handler] : clicks)
        connect(button, &QPushButton::clicked, this,
                [this, h = handler] { SafeCall([&] { (this->*h)(); }); });
    connect(StringGrid1, &TStringGrid::Clicked, this,
            [this] { SafeCall([this] { StringGrid1Click(); }); });
    connect(StringGrid1, &TStringGrid::DoubleClicked, this,
            [this] { SafeCall([this] { Button1Click(); }); });

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { StringGrid1Click(); };
    OnKeyDown = [this](uint16_t& key) { FormKeyDown(key); };
    OnKeyUp = [this](uint16_t& key) { FormKeyUp(key); };
}

void TForm2::FormCreate()
{
    for (int i = 0; i < Form1->PersonCount; ++i)
        StringGrid1->Cells()->ShowRecord(i, Form1->Persons[i]);
}

void TForm2::PersonRowsChanged(int lo, int hi)
{
    for (int r = lo; r <= hi; ++r)
        StringGrid1->Cells()->ShowRecord(r, Form1->Persons[r]);
}

// Behaviour still to come.
void TForm2::FormKeyDown(uint16_t&) {}
void TForm2::FormKeyUp(uint16_t&) {}
void TForm2::StringGrid1Click() {}
void TForm2::Button3Click() {}
void TForm2::Button4Click() {}
void TForm2::Button5Click() {}
void TForm2::Button6Click() {}
void TForm2::Button7Click() {}
void TForm2::MoveUp(int) {}
void TForm2::MoveDown(int) {}
void TForm2::DeletePerson(int) {}

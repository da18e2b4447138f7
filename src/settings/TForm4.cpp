// SPDX-License-Identifier: MIT
#include "settings/TForm4.h"

#include <utility>

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include "app/TForm1.h"
#include "framework/Application.h"
#include "framework/ScreenPlacement.h"
#include "settings/SettingsPath.h"

TForm4* Form4 = nullptr;

namespace {

constexpr int ClientWidth = 232;
constexpr int ClientHeight = 133;

// The check boxes are no tab stops: a click ticks and focuses one, but Tab moves only among the
// three buttons.
QCheckBox* MakeCheckBox(QWidget* parent, int left, int top, int width, int height,
                        const char* caption, const char* hint)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setGeometry(left, top, width, height);
    box->setToolTip(QString::fromUtf8(hint));
    box->setAccessibleDescription(QString::fromUtf8(hint));
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace

TForm4::TForm4() : TForm(Kind::Dialog, ClientWidth, ClientHeight)
{
    setWindowTitle(QString::fromUtf8("Wendrel : 設定画面"));

    // Created in tab order: the panel, then the three buttons.
    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 217, 81);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    CheckBox1 = MakeCheckBox(Panel1, 16, 20, 105, 17, "設定を保存する",
                             "終了時の位置、設定条件を記憶します");
    CheckBox2 = MakeCheckBox(Panel1, 16, 44, 137, 21, "新規データを優先する",
                             "新規データを一番上に登録します");
    Button1 = MakeButton(this, 8, 100, 65, 25, "決 定", "指定の設定に変更します");
    Button2 = MakeButton(this, 80, 100, 65, 25, "中 止", "キャンセルします");
    Button3 = MakeButton(this, 160, 100, 65, 25, "初期化", "初期状態に戻します");
    // The first opening starts on "決 定"; later openings find the focus where it was left.
    Button1->setFocus();

    BindClicks(this, {{Button1, &TForm4::Button1Click},
                      {Button2, &TForm4::Button2Click},
                      {Button3, &TForm4::Button3Click}});

    OnActivate = [this] { FormActivate(); };
    OnKeyDown = [this](uint16_t& key) { FormKeyDown(key); };
}

void TForm4::FormActivate()
{
    // Ticks not yet confirmed give way to the stored options whenever the dialog comes back.
    OldSaveOption = Form1->SaveOption;
    OldNewFirst = Form1->NewFirst;
    CheckBox1->setChecked(Form1->SaveOption == 1);
    CheckBox2->setChecked(Form1->NewFirst == 1);
}

void TForm4::FormKeyDown(uint16_t& key)
{
    if (key == vk::Return)
        Button1Click();
    if (key == vk::Escape)
        Button2Click();
}

void TForm4::Button1Click()
{
    Form1->SaveOption = CheckBox1->isChecked() ? 1 : 0;
    Form1->NewFirst = CheckBox2->isChecked() ? 1 : 0;
    BackToMainWindow();
}

void TForm4::Button2Click()
{
    Form1->SaveOption = OldSaveOption;
    Form1->NewFirst = OldNewFirst;
    BackToMainWindow();
}

void TForm4::Button3Click()
{
    MoveOnScreen(Form1, DefaultLeft, DefaultTop);
    Form1->NewFirst = 0;
    BackToMainWindow();
}

void TForm4::BackToMainWindow()
{
    Hide();
    Form1->Show();
}

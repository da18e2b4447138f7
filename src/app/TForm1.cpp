// SPDX-License-Identifier: MIT
#include "app/TForm1.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include "app/PdfPrintout.h"
#include "data/PersonLine.h"
#include "dialogs/TForm2.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Convert.h"
#include "framework/Cp932.h"
#include "framework/Exceptions.h"
#include "framework/Fonts.h"
#include "framework/Printing.h"
#include "framework/ScreenPlacement.h"
#include "settings/TForm4.h"

TForm1* Form1 = nullptr;

namespace {
constexpr int ClientWidth = 472;
constexpr int ClientHeight = 293;
} // namespace

TForm1::TForm1() : TForm(Kind::Main, ClientWidth, ClientHeight)
{
    setWindowTitle(
        QString::fromUtf8("Wendrel for Windows  Ver 1.00        (c) Wendrel developers"));
    move(280, 124);
    ArrowsMoveFocusFromButtons = false;

    Label1 = new TLabel(this, 0, 0, "Label1");
    Label2 = new TLabel(this, 112, 0, "Label2");
    Label3 = new TLabel(this, 344, 0, "Label3");
    Label4 = new TLabel(this, 0, 14, "Label4");
    Label5 = new TLabel(this, 344, 14, "Label5");
    for (TLabel* label : {Label1, Label2, Label3, Label4, Label5}) {
        label->setFont(DesignFont(13));
        label->adjustSize();
    }

    // Created in tab order.
    Button1 = MakeButton(this, 392, 44, 65, 25, "データ", "データを編集します");
    Button2 = MakeButton(this, 392, 76, 65, 25, "設 定", "各種設定をします");
    Button4 = MakeButton(this, 416, 108, 17, 21, "↑", "前の月");
    Button6 = MakeButton(this, 384, 132, 22, 21, "←", "前の日");
    Button8 = MakeButton(this, 411, 132, 27, 21, "今日", "今日の表示に戻ります");
    Button7 = MakeButton(this, 443, 132, 22, 21, "→", "次の日");
    Button5 = MakeButton(this, 416, 156, 17, 21, "↓", "次の月");
    Button3 = MakeButton(this, 400, 252, 49, 25, "印 刷", "かいはつちう");

    BindClicks(this, {{Button1, &TForm1::Button1Click},
                      {Button2, &TForm1::Button2Click},
                      {Button3, &TForm1::Button3Click},
                      {Button4, &TForm1::Button4Click},
                      {Button5, &TForm1::Button5Click},
                      {Button6, &TForm1::Button6Click},
                      {Button7, &TForm1::Button7Click},
                      {Button8, &TForm1::Button8Click}});

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormPaint(); };
    OnPaint = [this] { FormPaint(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnKeyDown = [this](uint16_t& key) { FormKeyDown(key); };
    OnKeyUp = [this](uint16_t& key) { FormKeyUp(key); };
}

QString TForm1::DataFilePath()
{
    // By its name alone: a working folder whose name is not valid UTF-8 cannot be spelled back
    // from Qt's text of it, but the relative name always reaches it.
    return QStringLiteral("Wendrel.dat");
}

void TForm1::SetDefaultPerson()
{
    CurName = "Wendrel";
    BirthParts.Year = 1990;
    BirthParts.Month = 10;
    BirthParts.Day = 2;
    BirthDate = EncodeDate(BirthParts.Year, BirthParts.Month, BirthParts.Day);
    CurClass = IntToStr(1);
}

void TForm1::FormCreate()
{
    // Settings only ever fall back to defaults; whatever happens there, the person list is read.
    SafeCall([this] { LoadSettings(); });
    try {
        LoadPersons();
    } catch (const std::exception& error) {
        Application->ShowException(error);
        RecoverFromFailedLoad();
    }
    // What the file held beyond its persons, and what that means for this run.
    ReportLoadNotes();
    SelectToday();
}

void TForm1::RecoverFromFailedLoad()
{
    // The error has been shown, and the load has said whether the file is left alone for this
    // run. The window opens for a person whose chart can be drawn: the first person when that
    // record is sound, the default person otherwise.
    TDateParts parts;
    bool firstUsable = false;
    if (PersonCount > 0) {
        try {
            BirthDateOf(Persons[0], parts);
            firstUsable = true;
        } catch (const Exception&) {
        }
    }
    if (firstUsable) {
        BirthParts = parts;
        CurName = Persons[0].Name;
        CurClass = IntToStr(Persons[0].ClassNo);
    } else {
        SetDefaultPerson();
    }
    BirthDate = EncodeDate(BirthParts.Year, BirthParts.Month, BirthParts.Day);
}

void TForm1::SelectToday()
{
    ShownDate = Now();
    DecodeDate(ShownDate, ShownParts.Year, ShownParts.Month, ShownParts.Day);
    MonthStartParts = ShownParts;
    MonthStartParts.Day = 1;
    MonthStart = EncodeDate(MonthStartParts.Year, MonthStartParts.Month, 1);
}

void TForm1::FormPaint()
{
    RefreshView();
}

namespace {

// The question after a failed save at close: what went wrong, what each answer does.
bool AskToCloseWithoutSaving(const std::exception& error, const char* consequenceUtf8,
                             const char* leaveUtf8)
{
    return Application->Choose(TApplication::MessageOf(error) + QStringLiteral("\n\n") +
                                   QString::fromUtf8(consequenceUtf8),
                               QString::fromUtf8("戻る"), QString::fromUtf8(leaveUtf8));
}

} // namespace

void TForm1::FormCloseQuery(bool& canClose)
{
    canClose = false;
    // A close command that arrives while the close waits for an answer would only stack a
    // second question on the first.
    if (Closing == 1)
        return;
    Closing = 1;
    struct ClosingDone {
        int32_t& flag;
        ~ClosingDone() { flag = 0; }
    } closingDone{Closing};

    try {
        SaveSettings();
    } catch (const std::exception& error) {
        if (!AskToCloseWithoutSaving(
                error,
                "設定 (ウィンドウの位置と設定画面の内容) を保存せずに終了しますか? "
                "人の一覧はこのあと保存します。\n"
                "「戻る」を選ぶと、原因を取り除いてからもう一度終了できます。",
                "設定を保存せずに終了"))
            return;
    }
    try {
        SavePersons();
    } catch (const std::exception& error) {
        if (!AskToCloseWithoutSaving(
                error,
                "人の一覧の変更を保存せずに終了しますか? ファイルは元のまま残ります。\n"
                "「戻る」を選ぶと、原因を取り除いてからもう一度終了できます。",
                "保存せずに終了"))
            return;
    }
    Closed = 1;
    canClose = true;
}

void TForm1::Button1Click()
{
    MoveOnScreen(Form2, Left() + Form2->Width() / 4, Top() + Form2->Height() / 4);
    Form2->Show();
}

void TForm1::Button2Click()
{
    MoveOnScreen(Form4, Left() + 120, Top() + 60);
    Form4->Show();
}

void TForm1::Button3Click()
{
    // Where no printer is set up, the printout can still go into a PDF file.
    QString pdfPath;
    if (!PrinterAvailable()) {
        pdfPath = AskForPrintoutFile(DefaultPrintoutPath(CurName, MonthStartParts));
        if (pdfPath.isEmpty())
            return;
    }
    {
        QPushButton* const buttons[] = {Button1, Button2, Button3, Button4,
                                        Button5, Button6, Button7, Button8};
        for (QPushButton* b : buttons)
            b->hide();
        // Shown again also when printing fails.
        struct ShowAgain {
            QPushButton* const (&list)[8];
            ~ShowAgain()
            {
                for (QPushButton* b : list)
                    b->show();
            }
        } showAgain{buttons};
        if (pdfPath.isEmpty())
            Print();
        else
            SaveWidgetAsPdf(this, pdfPath);
    }
    if (!pdfPath.isEmpty())
        ReportPrintoutSaved(pdfPath);
}

void TForm1::EndSession()
{
    // Any box still open is closed; a close that was waiting on one goes on from there, the
    // unattended way, and ends the program itself.
    Application->SetUnattended();
    Application->CloseOpenBoxes();
    if (Closing == 1 || Closed == 1)
        return;
    Closed = 1;
    if (!SafeCall([this] { SavePersons(); }) && DataChanged == 1)
        Application->ShowMessage(QString::fromUtf8(
            "セッションの終了のため、人の一覧の変更を保存できないまま終了しました。"));
    SafeCall([this] { SaveSettings(); });
    Application->Terminate();
}

void TForm1::CloseFromTerminal()
{
    if (Closing == 1 || Closed == 1 || QApplication::activeModalWidget())
        return;
    close();
}

void TForm1::SaveBeforeUnexpectedExit()
{
    if (Closed == 1)
        return;
    Closed = 1;
    Application->SetUnattended();
    if (DataChanged == 1 && !SafeCall([this] { SavePersons(); }))
        Application->ShowMessage(
            QString::fromUtf8("人の一覧の変更を保存できないまま終了しました。"));
}

// SPDX-License-Identifier: MIT
// The main window as the user meets it: its frame, controls, start-up, the data and settings
// commands, and that its labels never keep it repainting.
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>

#include "app/TForm1.h"
#include "dialogs/PersonGrid.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm5.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "settings/TForm4.h"
#include "support/AppFixture.h"
#include "support/Fixtures.h"

using testsupport::AppFixture;
using testsupport::Sj;

namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget* widget_;
};

class MainWindow : public AppFixture {};

TEST_F(MainWindow, OpensForTheDefaultPersonAndToday)
{
    SetToday(1999, 10, 2);
    StartProgram();
    EXPECT_EQ(Form1->Label1->text(), U("Wendrel 様"));
    EXPECT_EQ(Form1->Label2->text(), U("誕生日：1990/10/02 [火]"));
    EXPECT_EQ(Form1->Label3->text(), U("1999/10/02 [土] 作成"));
    EXPECT_EQ(Form1->Label4->text(), U("お誕生日 (満9歳) おめでとうございます。"));
    EXPECT_EQ(Form1->Label5->text(), U("祝： 生誕 3287 日"));
    EXPECT_TRUE(reports.empty());

    // The window can be pictured; the picture goes into the test's own folder, never a shared one.
    Pump();
    const QImage picture = Form1->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QFileInfo(DataPath()).dir().filePath(QStringLiteral("main.png"))));
}

TEST_F(MainWindow, CaptionNamesTheProgramAndVersionThenEightBlanks)
{
    StartProgram();
    const QString head = U("Wendrel for Windows  Ver 1.00") + QString(8, QLatin1Char(' '));
    const QString title = Form1->windowTitle();
    ASSERT_TRUE(title.startsWith(head)) << title.toStdString();
    // Exactly eight: the maker's credit line follows.
    ASSERT_GT(title.size(), head.size());
    EXPECT_NE(title.at(head.size()), QLatin1Char(' '));
}

TEST_F(MainWindow, HasAFixedClientAreaAndNoMaximiseBox)
{
    StartProgram();
    EXPECT_EQ(Form1->size(), QSize(472, 293));
    EXPECT_EQ(Form1->minimumSize(), QSize(472, 293));
    EXPECT_EQ(Form1->maximumSize(), QSize(472, 293));
    EXPECT_EQ(Form1->Width(), 480);
    EXPECT_EQ(Form1->Height(), 320);
    EXPECT_FALSE(Form1->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
}

struct ButtonCase {
    QPushButton* TForm1::*button;
    const char* name;
    int left, top, width, height;
    const char* caption;
    const char* hint;
};

// In tab order.
const ButtonCase Buttons[] = {
    {&TForm1::Button1, "Button1", 392, 44, 65, 25, "データ", "データを編集します"},
    {&TForm1::Button2, "Button2", 392, 76, 65, 25, "設 定", "各種設定をします"},
    {&TForm1::Button4, "Button4", 416, 108, 17, 21, "↑", "前の月"},
    {&TForm1::Button6, "Button6", 384, 132, 22, 21, "←", "前の日"},
    {&TForm1::Button8, "Button8", 411, 132, 27, 21, "今日", "今日の表示に戻ります"},
    {&TForm1::Button7, "Button7", 443, 132, 22, 21, "→", "次の日"},
    {&TForm1::Button5, "Button5", 416, 156, 17, 21, "↓", "次の月"},
    {&TForm1::Button3, "Button3", 400, 252, 49, 25, "印 刷", "かいはつちう"},
};

TEST_F(MainWindow, ButtonsHaveTheirPlacesCaptionsAndHints)
{
    StartProgram();
    for (const ButtonCase& b : Buttons) {
        QPushButton* button = Form1->*(b.button);
        SCOPED_TRACE(b.name);
        EXPECT_EQ(button->geometry(), QRect(b.left, b.top, b.width, b.height));
        EXPECT_EQ(button->text(), U(b.caption));
        EXPECT_EQ(button->toolTip(), U(b.hint));
        EXPECT_TRUE(button->isVisible());
        // No button is a default button: Enter acts through the window's key handler.
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
}

TEST_F(MainWindow, TabKeyVisitsTheButtonsInTheirTabOrder)
{
    StartProgram();
    Form1->Button1->setFocus();
    Pump();
    ASSERT_EQ(QApplication::focusWidget(), Form1->Button1);
    std::vector<std::string> visited;
    for (size_t i = 0; i < std::size(Buttons); ++i) {
        Key(Form1, Qt::Key_Tab);
        std::string name = "(other)";
        for (const ButtonCase& b : Buttons)
            if (QApplication::focusWidget() == Form1->*(b.button))
                name = b.name;
        visited.push_back(name);
    }
    const std::vector<std::string> expected = {"Button2", "Button4", "Button6", "Button8",
                                               "Button7", "Button5", "Button3", "Button1"};
    EXPECT_EQ(visited, expected);
    // Tab moved the focus only: the shown day did not change.
    EXPECT_EQ(Form1->Label3->text(), U("1999/10/02 [土] 作成"));
}

TEST_F(MainWindow, LabelsSitAtTheirPlacesInTheirOwnFontAndFitTheirTexts)
{
    StartProgram();
    struct {
        TLabel* label;
        QPoint place;
    } const labels[] = {{Form1->Label1, {0, 0}},
                        {Form1->Label2, {112, 0}},
                        // Its text is too wide to start at 344: it ends at the button
                        // column's right edge, 465.
                        {Form1->Label3, {465 - Form1->Label3->width(), 0}},
                        {Form1->Label4, {0, 14}},
                        {Form1->Label5, {344, 14}}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label->text().toStdString());
        EXPECT_EQ(l.label->pos(), l.place);
        EXPECT_EQ(l.label->font().pixelSize(), 13);
        EXPECT_EQ(l.label->size(), l.label->sizeHint());
        EXPECT_TRUE(l.label->isVisible());
    }
    // Nothing of the texts is cut off at the window's right edge.
    for (TLabel* label :
         {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label5})
        EXPECT_LE(label->geometry().right(), Form1->width() - 1) << label->text().toStdString();
    // The greeting, the longest text, stays clear of the buttons.
    EXPECT_LE(Form1->Label4->geometry().right(), Form1->Button1->geometry().left());
}

TEST_F(MainWindow, OnlyTheMainWindowIsShownAfterStart)
{
    StartProgram();
    EXPECT_EQ(Application->MainForm(), Form1);
    ASSERT_NE(Form2, nullptr);
    ASSERT_NE(Form3, nullptr);
    ASSERT_NE(Form4, nullptr);
    ASSERT_NE(Form5, nullptr);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindow, ListIsCreatedAfterTheMainWindowHasLoadedTheTable)
{
    testsupport::WriteBytes(DataPath(), Sj("1985/03/15,2,花子\r\n1990/10/02,1,太郎\r\n"));
    StartProgram();
    EXPECT_EQ(Form1->PersonCount, 2);
    EXPECT_EQ(Form1->Label1->text(), U("花子 様"));
    // The list filled its grid from the table when it was created.
    EXPECT_EQ(Form2->StringGrid1->Cell(0, 0), Sj("花子"));
    EXPECT_EQ(Form2->StringGrid1->Cell(0, 1), Sj("太郎"));
}

TEST_F(MainWindow, DataButtonShowsTheListBesideTheMainWindowAndMovesItBack)
{
    StartProgram();
    Form1->move(300, 200);
    Pump();
    Click(Form1->Button1);
    ASSERT_TRUE(Form2->isVisible());
    const QPoint place(Form1->Left() + Form2->Width() / 4, Form1->Top() + Form2->Height() / 4);
    EXPECT_EQ(QPoint(Form2->Left(), Form2->Top()), place);
    EXPECT_TRUE(Form1->isVisible());

    // Moved away while open, the list comes back with the next click.
    Form2->move(10, 10);
    Activate(Form1);
    Click(Form1->Button1);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(QPoint(Form2->Left(), Form2->Top()), place);
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindow, SettingsButtonShowsTheSettingsAtAFixedOffsetAndMovesThemBack)
{
    StartProgram();
    Form1->move(300, 200);
    Pump();
    Click(Form1->Button2);
    ASSERT_TRUE(Form4->isVisible());
    EXPECT_EQ(QPoint(Form4->Left(), Form4->Top()), QPoint(420, 260));

    Form4->move(0, 0);
    Activate(Form1);
    Click(Form1->Button2);
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(QPoint(Form4->Left(), Form4->Top()), QPoint(420, 260));
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindow, RepaintSettlesAfterOnePaintAlthoughItSetsTheLabels)
{
    StartProgram();
    Pump(10);
    PaintCounter paints(Form1);
    Form1->update();
    Pump(10);
    EXPECT_GE(paints.count, 1);
    // Each paint sets all five labels; a label that changed would ask for another paint.
    const int settled = paints.count;
    Pump(10);
    EXPECT_EQ(paints.count, settled);
    EXPECT_LE(settled, 2);
}

TEST_F(MainWindow, SettingALabelToItsOwnTextLeavesItUntouched)
{
    StartProgram();
    Pump(10);
    for (TLabel* label :
         {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label5}) {
        SCOPED_TRACE(label->text().toStdString());
        PaintCounter paints(label);
        const std::string caption = label->Caption();
        label->SetCaption(caption);
        Pump(5);
        EXPECT_EQ(paints.count, 0);
        // A different text is shown, and is painted.
        label->SetCaption(caption + "x");
        Pump(5);
        EXPECT_GE(paints.count, 1);
        label->SetCaption(caption);
        Pump(5);
    }
}

} // namespace

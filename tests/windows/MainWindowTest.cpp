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

#include "windows/MainWindow.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "windows/DeleteConfirmation.h"
#include "framework/CaptionLabel.h"
#include "windows/SettingsDialog.h"
#include "support/AppFixture.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::AppFixture;
using testsupport::Sj;

namespace {

QString u(const char* utf8)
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

class MainWindowTest : public AppFixture {};

TEST_F(MainWindowTest, OpensForTheDefaultPersonAndToday)
{
    SetToday(1999, 10, 2);
    StartProgram();
    EXPECT_EQ(Child<CaptionLabel>(TheMainWindow(), "personNameLabel")->text(), u("Wendrel 様"));
    EXPECT_EQ(Child<CaptionLabel>(TheMainWindow(), "birthdayLabel")->text(),
              u("誕生日：1990/10/02 [火]"));
    EXPECT_EQ(Child<CaptionLabel>(TheMainWindow(), "selectedDateLabel")->text(),
              u("1999/10/02 [土] 作成"));
    EXPECT_EQ(Child<CaptionLabel>(TheMainWindow(), "greetingLabel")->text(),
              u("お誕生日 (満9歳) おめでとうございます。"));
    EXPECT_EQ(Child<CaptionLabel>(TheMainWindow(), "daysLivedLabel")->text(),
              u("祝： 生誕 3287 日"));
    EXPECT_TRUE(reports.empty());

    // The window can be pictured; the picture goes into the test's own folder, never a shared one.
    Pump();
    const QImage picture = TheMainWindow()->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QFileInfo(DataPath()).dir().filePath(QStringLiteral("main.png"))));
}

TEST_F(MainWindowTest, CaptionNamesTheProgramAndVersionThenEightBlanks)
{
    StartProgram();
    const QString head = u("Wendrel for Windows  Ver 1.00") + QString(8, QLatin1Char(' '));
    const QString title = TheMainWindow()->windowTitle();
    ASSERT_TRUE(title.startsWith(head)) << title.toStdString();
    // Exactly eight: the maker's credit line follows.
    ASSERT_GT(title.size(), head.size());
    EXPECT_NE(title.at(head.size()), QLatin1Char(' '));
}

TEST_F(MainWindowTest, HasAFixedClientAreaAndNoMaximiseBox)
{
    StartProgram();
    EXPECT_EQ(TheMainWindow()->size(), QSize(472, 293));
    EXPECT_EQ(TheMainWindow()->minimumSize(), QSize(472, 293));
    EXPECT_EQ(TheMainWindow()->maximumSize(), QSize(472, 293));
    EXPECT_EQ(TheMainWindow()->outerWidth(), 480);
    EXPECT_EQ(TheMainWindow()->outerHeight(), 320);
    EXPECT_FALSE(TheMainWindow()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(TheMainWindow()->windowFlags() & Qt::WindowMinimizeButtonHint);
}

struct ButtonCase {
    const char* button; // objectName of the button
    const char* name;
    int left, top, width, height;
    const char* caption;
    const char* hint;
};

// In tab order.
const ButtonCase Buttons[] = {
    {"personListButton", "Button1", 392, 44, 65, 25, "データ", "データを編集します"},
    {"settingsButton", "Button2", 392, 76, 65, 25, "設 定", "各種設定をします"},
    {"previousMonthButton", "Button4", 416, 108, 17, 21, "↑", "前の月"},
    {"previousDayButton", "Button6", 384, 132, 22, 21, "←", "前の日"},
    {"todayButton", "Button8", 411, 132, 27, 21, "今日", "今日の表示に戻ります"},
    {"nextDayButton", "Button7", 443, 132, 22, 21, "→", "次の日"},
    {"nextMonthButton", "Button5", 416, 156, 17, 21, "↓", "次の月"},
    {"printButton", "Button3", 400, 252, 49, 25, "印 刷", "かいはつちう"},
};

TEST_F(MainWindowTest, ButtonsHaveTheirPlacesCaptionsAndHints)
{
    StartProgram();
    for (const ButtonCase& b : Buttons) {
        QPushButton* button = Child<QPushButton>(TheMainWindow(), b.button);
        SCOPED_TRACE(b.name);
        EXPECT_EQ(button->geometry(), QRect(b.left, b.top, b.width, b.height));
        EXPECT_EQ(button->text(), u(b.caption));
        EXPECT_EQ(button->toolTip(), u(b.hint));
        EXPECT_TRUE(button->isVisible());
        // No button is a default button: Enter acts through the window's key handler.
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
}

TEST_F(MainWindowTest, TabKeyVisitsTheButtonsInTheirTabOrder)
{
    StartProgram();
    Child<QPushButton>(TheMainWindow(), "personListButton")->setFocus();
    Pump();
    ASSERT_EQ(QApplication::focusWidget(), Child<QPushButton>(TheMainWindow(), "personListButton"));
    std::vector<std::string> visited;
    for (size_t i = 0; i < std::size(Buttons); ++i) {
        Key(TheMainWindow(), Qt::Key_Tab);
        std::string name = "(other)";
        for (const ButtonCase& b : Buttons)
            if (QApplication::focusWidget() == Child<QPushButton>(TheMainWindow(), b.button))
                name = b.name;
        visited.push_back(name);
    }
    const std::vector<std::string> expected = {"Button2", "Button4", "Button6", "Button8",
                                               "Button7", "Button5", "Button3", "Button1"};
    EXPECT_EQ(visited, expected);
    // Tab moved the focus only: the shown day did not change.
    EXPECT_EQ(Child<CaptionLabel>(TheMainWindow(), "selectedDateLabel")->text(),
              u("1999/10/02 [土] 作成"));
}

TEST_F(MainWindowTest, LabelsSitAtTheirPlacesInTheirOwnFontAndFitTheirTexts)
{
    StartProgram();
    struct {
        CaptionLabel* label;
        QPoint place;
    } const labels[] = {
        {Child<CaptionLabel>(TheMainWindow(), "personNameLabel"), {0, 0}},
        {Child<CaptionLabel>(TheMainWindow(), "birthdayLabel"), {112, 0}},
        // Its text is too wide to start at 344: it ends at the button
        // column's right edge, 465.
        {Child<CaptionLabel>(TheMainWindow(), "selectedDateLabel"),
         {465 - Child<CaptionLabel>(TheMainWindow(), "selectedDateLabel")->width(), 0}},
        {Child<CaptionLabel>(TheMainWindow(), "greetingLabel"), {0, 14}},
        {Child<CaptionLabel>(TheMainWindow(), "daysLivedLabel"), {344, 14}}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label->text().toStdString());
        EXPECT_EQ(l.label->pos(), l.place);
        EXPECT_EQ(l.label->font().pixelSize(), 13);
        EXPECT_EQ(l.label->size(), l.label->sizeHint());
        EXPECT_TRUE(l.label->isVisible());
    }
    // Nothing of the texts is cut off at the window's right edge.
    for (CaptionLabel* label : {Child<CaptionLabel>(TheMainWindow(), "personNameLabel"),
                                Child<CaptionLabel>(TheMainWindow(), "birthdayLabel"),
                                Child<CaptionLabel>(TheMainWindow(), "selectedDateLabel"),
                                Child<CaptionLabel>(TheMainWindow(), "greetingLabel"),
                                Child<CaptionLabel>(TheMainWindow(), "daysLivedLabel")})
        EXPECT_LE(label->geometry().right(), TheMainWindow()->width() - 1)
            << label->text().toStdString();
    // The greeting, the longest text, stays clear of the buttons.
    EXPECT_LE(Child<CaptionLabel>(TheMainWindow(), "greetingLabel")->geometry().right(),
              Child<QPushButton>(TheMainWindow(), "personListButton")->geometry().left());
}

TEST_F(MainWindowTest, OnlyTheMainWindowIsShownAfterStart)
{
    StartProgram();
    // The one window of the main kind: a minimizable window, not a dialog.
    EXPECT_FALSE(TheMainWindow()->windowFlags().testFlag(Qt::Dialog));
    EXPECT_TRUE(TheMainWindow()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    ASSERT_NE(TheListDialog(), nullptr);
    ASSERT_NE(TheEntryDialog(), nullptr);
    ASSERT_NE(TheSettingsDialog(), nullptr);
    ASSERT_NE(TheDeleteConfirmation(), nullptr);
    EXPECT_TRUE(TheMainWindow()->isVisible());
    EXPECT_FALSE(TheListDialog()->isVisible());
    EXPECT_FALSE(TheEntryDialog()->isVisible());
    EXPECT_FALSE(TheSettingsDialog()->isVisible());
    EXPECT_FALSE(TheDeleteConfirmation()->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, ListIsCreatedAfterTheMainWindowHasLoadedTheTable)
{
    testsupport::WriteBytes(DataPath(), Sj("1985/03/15,2,花子\r\n1990/10/02,1,太郎\r\n"));
    StartProgram();
    EXPECT_EQ(TheProgram().persons().count(), 2);
    EXPECT_EQ(Child<CaptionLabel>(TheMainWindow(), "personNameLabel")->text(), u("花子 様"));
    // The list filled its grid from the table when it was created.
    EXPECT_EQ(Child<PersonGrid>(TheListDialog(), "personGrid")->cell(0, 0), Sj("花子"));
    EXPECT_EQ(Child<PersonGrid>(TheListDialog(), "personGrid")->cell(0, 1), Sj("太郎"));
}

// The name label decodes the record's bytes for the eye only: bytes that are no CP932 show as
// U+FFFD, while the record and its line keep them as the file held them.
TEST_F(MainWindowTest, NameLabelShowsBytesThatAreNoCp932AsReplacementButTheRecordKeepsThem)
{
    const std::string name = "\x8e\x52\xff\x81";
    const std::string line = "1990/10/02,1," + name;
    testsupport::WriteBytes(DataPath(), line + "\r\n");
    StartProgram();
    EXPECT_EQ(Child<CaptionLabel>(TheMainWindow(), "personNameLabel")->text(),
              u("山\xEF\xBF\xBD\xEF\xBF\xBD 様"));
    EXPECT_EQ(TheProgram().currentPerson().name, name);
    ASSERT_EQ(TheProgram().persons().count(), 1);
    EXPECT_EQ(TheProgram().persons()[0].name, name);
    EXPECT_EQ(TheProgram().persons()[0].line, line);
    EXPECT_EQ(Child<PersonGrid>(TheListDialog(), "personGrid")->cell(0, 0), name);
    EXPECT_EQ(testsupport::ReadBytes(DataPath()), line + "\r\n");
}

TEST_F(MainWindowTest, DataButtonShowsTheListBesideTheMainWindowAndMovesItBack)
{
    StartProgram();
    TheMainWindow()->move(300, 200);
    Pump();
    Click(Child<QPushButton>(TheMainWindow(), "personListButton"));
    ASSERT_TRUE(TheListDialog()->isVisible());
    const QPoint place(TheMainWindow()->left() + TheListDialog()->outerWidth() / 4,
                       TheMainWindow()->top() + TheListDialog()->outerHeight() / 4);
    EXPECT_EQ(QPoint(TheListDialog()->left(), TheListDialog()->top()), place);
    EXPECT_TRUE(TheMainWindow()->isVisible());

    // Moved away while open, the list comes back with the next click.
    TheListDialog()->move(10, 10);
    Activate(TheMainWindow());
    Click(Child<QPushButton>(TheMainWindow(), "personListButton"));
    EXPECT_TRUE(TheListDialog()->isVisible());
    EXPECT_EQ(QPoint(TheListDialog()->left(), TheListDialog()->top()), place);
    EXPECT_FALSE(TheSettingsDialog()->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, SettingsButtonShowsTheSettingsAtAFixedOffsetAndMovesThemBack)
{
    StartProgram();
    TheMainWindow()->move(300, 200);
    Pump();
    Click(Child<QPushButton>(TheMainWindow(), "settingsButton"));
    ASSERT_TRUE(TheSettingsDialog()->isVisible());
    EXPECT_EQ(QPoint(TheSettingsDialog()->left(), TheSettingsDialog()->top()), QPoint(420, 260));

    TheSettingsDialog()->move(0, 0);
    Activate(TheMainWindow());
    Click(Child<QPushButton>(TheMainWindow(), "settingsButton"));
    EXPECT_TRUE(TheSettingsDialog()->isVisible());
    EXPECT_EQ(QPoint(TheSettingsDialog()->left(), TheSettingsDialog()->top()), QPoint(420, 260));
    EXPECT_FALSE(TheListDialog()->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, RepaintSettlesAfterOnePaintAlthoughItSetsTheLabels)
{
    StartProgram();
    Pump(10);
    PaintCounter paints(TheMainWindow());
    TheMainWindow()->update();
    Pump(10);
    EXPECT_GE(paints.count, 1);
    // Each paint sets all five labels; a label that changed would ask for another paint.
    const int settled = paints.count;
    Pump(10);
    EXPECT_EQ(paints.count, settled);
    EXPECT_LE(settled, 2);
}

TEST_F(MainWindowTest, SettingALabelToItsOwnTextLeavesItUntouched)
{
    StartProgram();
    Pump(10);
    for (CaptionLabel* label : {Child<CaptionLabel>(TheMainWindow(), "personNameLabel"),
                                Child<CaptionLabel>(TheMainWindow(), "birthdayLabel"),
                                Child<CaptionLabel>(TheMainWindow(), "selectedDateLabel"),
                                Child<CaptionLabel>(TheMainWindow(), "greetingLabel"),
                                Child<CaptionLabel>(TheMainWindow(), "daysLivedLabel")}) {
        SCOPED_TRACE(label->text().toStdString());
        PaintCounter paints(label);
        const QString caption = label->caption();
        label->setCaption(caption);
        Pump(5);
        EXPECT_EQ(paints.count, 0);
        // A different text is shown, and is painted.
        label->setCaption(caption + QLatin1Char('x'));
        Pump(5);
        EXPECT_GE(paints.count, 1);
        label->setCaption(caption);
        Pump(5);
    }
}

} // namespace

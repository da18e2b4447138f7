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
using testsupport::sj;

namespace {

// Starts the program in each test, works the main window with clicks and keys, and reads its
// labels, buttons and geometry back. Tests that need certain records write the data file before
// startProgram(), because the table is loaded at start. Widgets are found by their object names,
// and pump() lets pending events be handled before focus, places or paints are checked. The last
// two tests count paint events through an event filter to see that labels set to an unchanged text
// cause no further painting.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Counting starts at once and ends with the counter's life. The widget has to outlive the
    // counter, since the destructor still calls it.
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    int count = 0;

protected:
    // Returns false so that the event goes on to the widget. Returning true would swallow the
    // paint and change the very behaviour being measured.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    // Watched, not owned.
    QWidget* widget_;
};

class MainWindowTest : public AppFixture {};

// From 1990/10/02 to 1999/10/02 are 9 years of 365 days, 3285, and the leap days of 1992 and 1996,
// which makes 3287 days lived. Month and day agree with the birthday, hence the greeting with the
// age of 9.
TEST_F(MainWindowTest, OpensForTheDefaultPersonAndToday)
{
    // Has to come before the start, since the window opens on the day it finds then.
    setToday(1999, 10, 2);
    startProgram();
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(), u("Wendrel 様"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "birthdayLabel")->text(),
              u("誕生日：1990/10/02 [火]"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text(),
              u("1999/10/02 [土] 作成"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "greetingLabel")->text(),
              u("お誕生日 (満9歳) おめでとうございます。"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text(),
              u("祝： 生誕 3287 日"));
    EXPECT_TRUE(reports.empty());

    // The window can be pictured; the picture goes into the test's own folder, never a shared one.
    pump();
    // Renders the window into a picture by itself, so nothing lying over it on the screen can get
    // in.
    const QImage picture = theMainWindow()->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QFileInfo(dataPath()).dir().filePath(QStringLiteral("main.png"))));
}

TEST_F(MainWindowTest, CaptionNamesTheProgramAndVersionThenEightBlanks)
{
    startProgram();
    const QString head = u("Wendrel for Windows  Ver 1.00") + QString(8, QLatin1Char(' '));
    const QString title = theMainWindow()->windowTitle();
    // Stops here on a mismatch, as the character looked at below has a meaning only behind the
    // expected beginning.
    ASSERT_TRUE(title.startsWith(head)) << title.toStdString();
    // Exactly eight: the maker's credit line follows.
    ASSERT_GT(title.size(), head.size());
    // The check on the size above ensures that there is a character at this index.
    EXPECT_NE(title.at(head.size()), QLatin1Char(' '));
}

TEST_F(MainWindowTest, HasAFixedClientAreaAndNoMaximiseBox)
{
    startProgram();
    EXPECT_EQ(theMainWindow()->size(), QSize(472, 293));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(theMainWindow()->minimumSize(), QSize(472, 293));
    EXPECT_EQ(theMainWindow()->maximumSize(), QSize(472, 293));
    // The outer size includes the frame, which adds 8 to the width of 472 and 27 to the height of
    // 293.
    EXPECT_EQ(theMainWindow()->outerWidth(), 480);
    EXPECT_EQ(theMainWindow()->outerHeight(), 320);
    EXPECT_FALSE(theMainWindow()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(theMainWindow()->windowFlags() & Qt::WindowMinimizeButtonHint);
}

// The place, texts and names of one button. The table serves two tests, so its order matters as
// well as its contents.
struct ButtonCase {
    const char* button; // objectName of the button
    // A short name for messages and for the list of visited buttons; the widget itself is looked
    // up by the field above.
    const char* name;
    // Relative to the window's client area, as geometry() gives it for a child widget.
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
    startProgram();
    for (const ButtonCase& b : Buttons) {
        QPushButton* button = child<QPushButton>(theMainWindow(), b.button);
        SCOPED_TRACE(b.name);
        EXPECT_EQ(button->geometry(), QRect(b.left, b.top, b.width, b.height));
        EXPECT_EQ(button->text(), u(b.caption));
        EXPECT_EQ(button->toolTip(), u(b.hint));
        EXPECT_TRUE(button->isVisible());
        // No button is a default button: Enter acts through the window's key handler.
        EXPECT_FALSE(button->isDefault());
        // Checked along with isDefault(), because in a dialog Qt makes an auto-default button the
        // default one as soon as it gets the focus.
        EXPECT_FALSE(button->autoDefault());
    }
}

TEST_F(MainWindowTest, TabKeyVisitsTheButtonsInTheirTabOrder)
{
    startProgram();
    // Starts from the first button of the table, so the first Tab must lead to the second entry.
    child<QPushButton>(theMainWindow(), "personListButton")->setFocus();
    pump();
    ASSERT_EQ(QApplication::focusWidget(), child<QPushButton>(theMainWindow(), "personListButton"));
    std::vector<std::string> visited;
    // One Tab for each button: the eighth has to come round to the first button again, which is
    // why the expected list ends with Button1.
    for (size_t i = 0; i < std::size(Buttons); ++i) {
        key(theMainWindow(), Qt::Key_Tab);
        // Stays in place if the focus is on something that is not in the table, so a stray stop
        // shows up in the compared list.
        std::string name = "(other)";
        for (const ButtonCase& b : Buttons)
            if (QApplication::focusWidget() == child<QPushButton>(theMainWindow(), b.button))
                name = b.name;
        visited.push_back(name);
    }
    const std::vector<std::string> expected = {"Button2", "Button4", "Button6", "Button8",
                                               "Button7", "Button5", "Button3", "Button1"};
    EXPECT_EQ(visited, expected);
    // Tab moved the focus only: the shown day did not change.
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text(),
              u("1999/10/02 [土] 作成"));
}

TEST_F(MainWindowTest, LabelsSitAtTheirPlacesInTheirOwnFontAndFitTheirTexts)
{
    startProgram();
    // Places are the top left corners. The 465 used for the date label is the right edge of
    // nextDayButton, 443 + 22; the label's left edge is that less its width, so it moves with the
    // length of the text.
    struct {
        CaptionLabel* label;
        QPoint place;
    } const labels[] = {
        {child<CaptionLabel>(theMainWindow(), "personNameLabel"), {0, 0}},
        {child<CaptionLabel>(theMainWindow(), "birthdayLabel"), {112, 0}},
        // Its text is too wide to start at 344: it ends at the button
        // column's right edge, 465.
        {child<CaptionLabel>(theMainWindow(), "selectedDateLabel"),
         {465 - child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->width(), 0}},
        {child<CaptionLabel>(theMainWindow(), "greetingLabel"), {0, 14}},
        {child<CaptionLabel>(theMainWindow(), "daysLivedLabel"), {344, 14}}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label->text().toStdString());
        EXPECT_EQ(l.label->pos(), l.place);
        EXPECT_EQ(l.label->font().pixelSize(), 13);
        // A label of exactly its preferred size neither cuts its text off nor covers more of the
        // window than it needs.
        EXPECT_EQ(l.label->size(), l.label->sizeHint());
        EXPECT_TRUE(l.label->isVisible());
    }
    // Nothing of the texts is cut off at the window's right edge.
    for (CaptionLabel* label : {child<CaptionLabel>(theMainWindow(), "personNameLabel"),
                                child<CaptionLabel>(theMainWindow(), "birthdayLabel"),
                                child<CaptionLabel>(theMainWindow(), "selectedDateLabel"),
                                child<CaptionLabel>(theMainWindow(), "greetingLabel"),
                                child<CaptionLabel>(theMainWindow(), "daysLivedLabel")})
        EXPECT_LE(label->geometry().right(), theMainWindow()->width() - 1)
            << label->text().toStdString();
    // The greeting, the longest text, stays clear of the buttons.
    EXPECT_LE(child<CaptionLabel>(theMainWindow(), "greetingLabel")->geometry().right(),
              child<QPushButton>(theMainWindow(), "personListButton")->geometry().left());
}

// The four dialogs already exist after the start but stay hidden until they are called for.
TEST_F(MainWindowTest, OnlyTheMainWindowIsShownAfterStart)
{
    startProgram();
    // The one window of the main kind: a minimizable window, not a dialog.
    EXPECT_FALSE(theMainWindow()->windowFlags().testFlag(Qt::Dialog));
    EXPECT_TRUE(theMainWindow()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // These stop the test on a missing window, because the checks below call into each of them.
    ASSERT_NE(theListDialog(), nullptr);
    ASSERT_NE(theEntryDialog(), nullptr);
    ASSERT_NE(theSettingsDialog(), nullptr);
    ASSERT_NE(theDeleteConfirmation(), nullptr);
    EXPECT_TRUE(theMainWindow()->isVisible());
    EXPECT_FALSE(theListDialog()->isVisible());
    EXPECT_FALSE(theEntryDialog()->isVisible());
    EXPECT_FALSE(theSettingsDialog()->isVisible());
    EXPECT_FALSE(theDeleteConfirmation()->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, ListIsCreatedAfterTheMainWindowHasLoadedTheTable)
{
    // Written before the start, because the table is read then. 花子 stands first on purpose,
    // although her class is the higher one.
    testsupport::writeBytes(dataPath(), sj("1985/03/15,2,花子\r\n1990/10/02,1,太郎\r\n"));
    startProgram();
    EXPECT_EQ(theProgram().persons().count(), 2);
    // The person shown is the first record in file order; loading does not sort.
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(), u("花子 様"));
    // The list filled its grid from the table when it was created.
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->cell(0, 0), sj("花子"));
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->cell(0, 1), sj("太郎"));
}

// The name label decodes the record's bytes for the eye only: bytes that are no CP932 show as
// U+FFFD, while the record and its line keep them as the file held them.
TEST_F(MainWindowTest, NameLabelShowsBytesThatAreNoCp932AsReplacementButTheRecordKeepsThem)
{
    // The first two bytes form one character. The third has no meaning in CP932 and the fourth is
    // a lead byte without its second half, so the label shows two replacement characters.
    const std::string name = "\x8e\x52\xff\x81";
    // Kept without the line end, because the record's own line is compared without it below.
    const std::string line = "1990/10/02,1," + name;
    testsupport::writeBytes(dataPath(), line + "\r\n");
    startProgram();
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(),
              u("山\xEF\xBF\xBD\xEF\xBF\xBD 様"));
    EXPECT_EQ(theProgram().currentPerson().name, name);
    // Guards the access to record 0 in the lines that follow.
    ASSERT_EQ(theProgram().persons().count(), 1);
    EXPECT_EQ(theProgram().persons()[0].name, name);
    EXPECT_EQ(theProgram().persons()[0].line, line);
    // The grid's cell gives back the raw bytes too; only the label has the replacements.
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->cell(0, 0), name);
    // Starting the program must not rewrite the file, least of all with replacement characters in
    // it.
    EXPECT_EQ(testsupport::readBytes(dataPath()), line + "\r\n");
}

TEST_F(MainWindowTest, DataButtonShowsTheListBesideTheMainWindowAndMovesItBack)
{
    startProgram();
    // A place chosen by the test, so that the list has to follow the main window and cannot pass
    // by standing at some fixed spot.
    theMainWindow()->move(300, 200);
    pump();
    click(child<QPushButton>(theMainWindow(), "personListButton"));
    ASSERT_TRUE(theListDialog()->isVisible());
    // Down and to the right of the main window by a quarter of the list's outer width and height,
    // in whole pixels. Both windows stay where they are, so the same point is expected again after
    // the second click.
    const QPoint place(theMainWindow()->left() + theListDialog()->outerWidth() / 4,
                       theMainWindow()->top() + theListDialog()->outerHeight() / 4);
    EXPECT_EQ(QPoint(theListDialog()->left(), theListDialog()->top()), place);
    EXPECT_TRUE(theMainWindow()->isVisible());

    // Moved away while open, the list comes back with the next click.
    theListDialog()->move(10, 10);
    // The list is still open and active, so the main window is brought forward before its button
    // is clicked.
    activate(theMainWindow());
    click(child<QPushButton>(theMainWindow(), "personListButton"));
    EXPECT_TRUE(theListDialog()->isVisible());
    EXPECT_EQ(QPoint(theListDialog()->left(), theListDialog()->top()), place);
    EXPECT_FALSE(theSettingsDialog()->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, SettingsButtonShowsTheSettingsAtAFixedOffsetAndMovesThemBack)
{
    startProgram();
    theMainWindow()->move(300, 200);
    pump();
    click(child<QPushButton>(theMainWindow(), "settingsButton"));
    ASSERT_TRUE(theSettingsDialog()->isVisible());
    // The main window stands at (300, 200), so the offset is 120 to the right and 60 down. Unlike
    // the list's, it is independent of the dialog's size.
    EXPECT_EQ(QPoint(theSettingsDialog()->left(), theSettingsDialog()->top()), QPoint(420, 260));

    theSettingsDialog()->move(0, 0);
    activate(theMainWindow());
    click(child<QPushButton>(theMainWindow(), "settingsButton"));
    EXPECT_TRUE(theSettingsDialog()->isVisible());
    EXPECT_EQ(QPoint(theSettingsDialog()->left(), theSettingsDialog()->top()), QPoint(420, 260));
    EXPECT_FALSE(theListDialog()->isVisible());
    EXPECT_TRUE(reports.empty());
}

// The window sets its labels while painting. If that asked for a new paint each time, the window
// would go on repainting for ever, and the count would keep rising.
TEST_F(MainWindowTest, RepaintSettlesAfterOnePaintAlthoughItSetsTheLabels)
{
    startProgram();
    // Lets the paints of the start-up pass first, so the counter below begins with a window at
    // rest.
    pump(10);
    PaintCounter paints(theMainWindow());
    theMainWindow()->update();
    pump(10);
    EXPECT_GE(paints.count, 1);
    // Each paint sets all five labels; a label that changed would ask for another paint.
    const int settled = paints.count;
    // Nothing asks for a paint during this second wait, so any further one would come from the
    // window's own painting.
    pump(10);
    EXPECT_EQ(paints.count, settled);
    // One follow-up paint is tolerated; more would mean that the labels still change after the
    // first.
    EXPECT_LE(settled, 2);
}

TEST_F(MainWindowTest, SettingALabelToItsOwnTextLeavesItUntouched)
{
    startProgram();
    pump(10);
    for (CaptionLabel* label : {child<CaptionLabel>(theMainWindow(), "personNameLabel"),
                                child<CaptionLabel>(theMainWindow(), "birthdayLabel"),
                                child<CaptionLabel>(theMainWindow(), "selectedDateLabel"),
                                child<CaptionLabel>(theMainWindow(), "greetingLabel"),
                                child<CaptionLabel>(theMainWindow(), "daysLivedLabel")}) {
        SCOPED_TRACE(label->text().toStdString());
        // A new counter for each label and each round, so the counts of different labels do not
        // mix.
        PaintCounter paints(label);
        const QString caption = label->caption();
        label->setCaption(caption);
        pump(5);
        // Setting the same text again must not even schedule a paint.
        EXPECT_EQ(paints.count, 0);
        // A different text is shown, and is painted.
        label->setCaption(caption + QLatin1Char('x'));
        pump(5);
        // Shows that the counter does notice a paint of this label, without which the zero above
        // would prove nothing.
        EXPECT_GE(paints.count, 1);
        // Puts the old text back and lets its paint pass while this counter is still there, so the
        // next label starts with the window at rest.
        label->setCaption(caption);
        pump(5);
    }
}

} // namespace

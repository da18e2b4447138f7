// SPDX-License-Identifier: MIT
// The settings dialog, driven through the real windows: opened by the main window's "設 定"
// button, changed by clicks and keys, left by its buttons or its close box.
#include <cstdint>
#include <ostream>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTest>

#include "windows/MainWindow.h"
#include "windows/SettingsDialog.h"
#include "model/Settings.h"
#include "support/Fixtures.h"
#include "support/SettingsHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::SettingsFixture;

namespace {

// What the dialog left behind in the main window.
struct Outcome {
    int32_t saveOption;
    int32_t newFirst;
    int left;
    int top;
};

void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "SaveOption " << o.saveOption << ", NewFirst " << o.newFirst << ", at " << o.left << ","
        << o.top;
}

bool operator==(const Outcome& a, const Outcome& b)
{
    return a.saveOption == b.saveOption && a.newFirst == b.newFirst && a.left == b.left &&
           a.top == b.top;
}

// The main window starts at 300,250 with SaveOption 0 and NewFirst 1, and the dialog's boxes are
// flipped: taking the boxes, putting the options back and resetting each leave their own trace.
constexpr Outcome Taken{1, 0, 300, 250};
constexpr Outcome Kept{0, 1, 300, 250};
constexpr Outcome Reset{0, 0, 280, 120};

} // namespace

class SettingsDialogTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        PutSettings("[Wendrel]\r\nLeft=300\r\nTop=250\r\nSaveOption=0\r\nPosition=1\r\n");
        StartProgram();
        ASSERT_EQ(state(), (Outcome{0, 1, 300, 250}));
    }

    static Outcome state()
    {
        return {TheProgram().settings().saveOnClose, TheProgram().settings().newPersonsFirst,
                TheMainWindow()->left(), TheMainWindow()->top()};
    }

    // Both boxes flipped by clicks: "設定を保存する" ticked, "新規データを優先する" cleared.
    void openAndFlipBoxes()
    {
        OpenSettingsDialog();
        ASSERT_TRUE(TheSettingsDialog()->isVisible());
        ASSERT_FALSE(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox")->isChecked());
        ASSERT_TRUE(Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox")->isChecked());
        Click(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox"));
        Click(Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox"));
        ASSERT_TRUE(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox")->isChecked());
        ASSERT_FALSE(Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox")->isChecked());
    }

    // The dialog has handed control back to the main window.
    static void expectBackAtMainWindow()
    {
        EXPECT_FALSE(TheSettingsDialog()->isVisible());
        EXPECT_TRUE(TheMainWindow()->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), TheMainWindow());
    }
};

TEST_F(SettingsDialogTest, HasTheDesignedCaptionsHintsAndGeometry)
{
    EXPECT_EQ(TheSettingsDialog()->windowTitle(), QString::fromUtf8("Wendrel : 設定画面"));
    EXPECT_EQ(TheSettingsDialog()->size(), QSize(232, 133));
    EXPECT_FALSE(TheSettingsDialog()->isVisible());

    EXPECT_EQ(Child<QFrame>(TheSettingsDialog(), "optionsPanel")->parentWidget(),
              TheSettingsDialog());
    EXPECT_EQ(Child<QFrame>(TheSettingsDialog(), "optionsPanel")->geometry(), QRect(8, 8, 217, 81));
    EXPECT_EQ(Child<QFrame>(TheSettingsDialog(), "optionsPanel")->frameShape(), QFrame::Panel);
    EXPECT_EQ(Child<QFrame>(TheSettingsDialog(), "optionsPanel")->frameShadow(), QFrame::Sunken);

    struct Control {
        QWidget* widget;
        QWidget* parent;
        QRect geometry;
        const char* caption;
        const char* hint;
    };
    const Control controls[] = {
        {Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox"),
         Child<QFrame>(TheSettingsDialog(), "optionsPanel"),
         {16, 20, 105, 17},
         "設定を保存する",
         "終了時の位置、設定条件を記憶します"},
        {Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox"),
         Child<QFrame>(TheSettingsDialog(), "optionsPanel"),
         {16, 44, 137, 21},
         "新規データを優先する",
         "新規データを一番上に登録します"},
        {Child<QPushButton>(TheSettingsDialog(), "confirmButton"),
         TheSettingsDialog(),
         {8, 100, 65, 25},
         "決 定",
         "指定の設定に変更します"},
        {Child<QPushButton>(TheSettingsDialog(), "cancelButton"),
         TheSettingsDialog(),
         {80, 100, 65, 25},
         "中 止",
         "キャンセルします"},
        {Child<QPushButton>(TheSettingsDialog(), "resetButton"),
         TheSettingsDialog(),
         {160, 100, 65, 25},
         "初期化",
         "初期状態に戻します"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.caption);
        const auto* button = qobject_cast<QAbstractButton*>(c.widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(c.widget->parentWidget(), c.parent);
        EXPECT_EQ(c.widget->geometry(), c.geometry);
    }
    // No button is pressed by Enter merely for being the default.
    for (QPushButton* b : {Child<QPushButton>(TheSettingsDialog(), "confirmButton"),
                           Child<QPushButton>(TheSettingsDialog(), "cancelButton"),
                           Child<QPushButton>(TheSettingsDialog(), "resetButton")}) {
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
}

TEST_F(SettingsDialogTest, OpensModelesslyAtTheMainWindowOffsetAndReturnsThereWhenOpenedAgain)
{
    OpenSettingsDialog();
    EXPECT_TRUE(TheSettingsDialog()->isVisible());
    EXPECT_FALSE(TheSettingsDialog()->isModal());
    EXPECT_EQ(QApplication::activeWindow(), TheSettingsDialog());
    EXPECT_EQ(TheSettingsDialog()->left(), 420);
    EXPECT_EQ(TheSettingsDialog()->top(), 310);

    TheSettingsDialog()->move(10, 10);
    Activate(TheMainWindow());
    OpenSettingsDialog();
    EXPECT_EQ(TheSettingsDialog()->left(), 420);
    EXPECT_EQ(TheSettingsDialog()->top(), 310);
    EXPECT_EQ(QApplication::activeWindow(), TheSettingsDialog());
    EXPECT_TRUE(reports.empty());
}

TEST_F(SettingsDialogTest, FirstOpensWithTheFocusOnTheConfirmButtonAndTabsAmongTheButtonsOnly)
{
    OpenSettingsDialog();
    EXPECT_EQ(TheSettingsDialog()->focusWidget(),
              Child<QPushButton>(TheSettingsDialog(), "confirmButton"));
    EXPECT_EQ(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox")->focusPolicy(),
              Qt::ClickFocus);
    EXPECT_EQ(Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox")->focusPolicy(),
              Qt::ClickFocus);

    QWidget* const forward[] = {Child<QPushButton>(TheSettingsDialog(), "cancelButton"),
                                Child<QPushButton>(TheSettingsDialog(), "resetButton"),
                                Child<QPushButton>(TheSettingsDialog(), "confirmButton"),
                                Child<QPushButton>(TheSettingsDialog(), "cancelButton")};
    for (QWidget* expected : forward) {
        Key(TheSettingsDialog(), Qt::Key_Tab);
        EXPECT_EQ(TheSettingsDialog()->focusWidget(), expected);
    }
    QWidget* const backward[] = {Child<QPushButton>(TheSettingsDialog(), "confirmButton"),
                                 Child<QPushButton>(TheSettingsDialog(), "resetButton"),
                                 Child<QPushButton>(TheSettingsDialog(), "cancelButton")};
    for (QWidget* expected : backward) {
        Key(TheSettingsDialog(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(TheSettingsDialog()->focusWidget(), expected);
    }
    // Tab leaves a clicked check box for the buttons too.
    Click(Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox"));
    EXPECT_EQ(TheSettingsDialog()->focusWidget(),
              Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox"));
    Key(TheSettingsDialog(), Qt::Key_Tab);
    EXPECT_EQ(TheSettingsDialog()->focusWidget(),
              Child<QPushButton>(TheSettingsDialog(), "confirmButton"));
    EXPECT_TRUE(TheSettingsDialog()->isVisible());
}

TEST_F(SettingsDialogTest, OpensAgainWithTheFocusWhereItWasLeft)
{
    OpenSettingsDialog();
    Click(Child<QPushButton>(TheSettingsDialog(), "cancelButton"));
    ASSERT_FALSE(TheSettingsDialog()->isVisible());
    OpenSettingsDialog();
    EXPECT_EQ(TheSettingsDialog()->focusWidget(),
              Child<QPushButton>(TheSettingsDialog(), "cancelButton"));

    Click(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox"));
    TheSettingsDialog()->close();
    OpenSettingsDialog();
    EXPECT_EQ(TheSettingsDialog()->focusWidget(),
              Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox"));
}

TEST_F(SettingsDialogTest, ShowsTheStoredOptionsAndNotesThemOnActivation)
{
    TheProgram().settings().saveOnClose = true;
    TheProgram().settings().newPersonsFirst = false;
    OpenSettingsDialog();
    EXPECT_TRUE(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox")->isChecked());
    EXPECT_EQ(TheSettingsDialog()->savedSaveOnClose(), 1);
    EXPECT_EQ(TheSettingsDialog()->savedNewPersonsFirst(), 0);
}

TEST_F(SettingsDialogTest, ConfirmTakesTheCheckBoxesAndReturnsToTheMainWindow)
{
    openAndFlipBoxes();
    Click(Child<QPushButton>(TheSettingsDialog(), "confirmButton"));
    EXPECT_EQ(state(), Taken);
    expectBackAtMainWindow();
}

TEST_F(SettingsDialogTest, CancelKeepsTheOptionsWhateverTheCheckBoxesShow)
{
    openAndFlipBoxes();
    Click(Child<QPushButton>(TheSettingsDialog(), "cancelButton"));
    EXPECT_EQ(state(), Kept);
    expectBackAtMainWindow();

    OpenSettingsDialog();
    EXPECT_FALSE(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox")->isChecked());
}

TEST_F(SettingsDialogTest, ResetMovesTheMainWindowAtOnceAndClearsNewFirstOnly)
{
    TheProgram().settings().saveOnClose = true;
    OpenSettingsDialog();
    // The boxes are not read: clearing "設定を保存する" here changes nothing.
    Click(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox"));
    ASSERT_FALSE(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox")->isChecked());
    Click(Child<QPushButton>(TheSettingsDialog(), "resetButton"));
    EXPECT_EQ(state(), (Outcome{1, 0, 280, 120}));
    expectBackAtMainWindow();
}

TEST_F(SettingsDialogTest, ComingBackFromTheMainWindowShowsTheStoredOptionsAgain)
{
    openAndFlipBoxes();
    Activate(TheMainWindow());
    EXPECT_EQ(state(), Kept);
    Activate(TheSettingsDialog());
    EXPECT_FALSE(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox")->isChecked());

    // What the main window changed meanwhile is what the dialog notes and shows.
    Activate(TheMainWindow());
    TheProgram().settings().saveOnClose = true;
    Activate(TheSettingsDialog());
    EXPECT_TRUE(Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox")->isChecked());
    EXPECT_EQ(TheSettingsDialog()->savedSaveOnClose(), 1);
    Click(Child<QPushButton>(TheSettingsDialog(), "cancelButton"));
    EXPECT_EQ(state(), (Outcome{1, 1, 300, 250}));
}

TEST_F(SettingsDialogTest, CloseBoxOnlyHides)
{
    openAndFlipBoxes();
    EXPECT_TRUE(TheSettingsDialog()->close());
    Pump();
    EXPECT_FALSE(TheSettingsDialog()->isVisible());
    EXPECT_EQ(state(), Kept);
    EXPECT_TRUE(TheMainWindow()->isVisible());
    EXPECT_TRUE(reports.empty());
}

enum class Focus { Confirm, Cancel, Reset, SaveBox, NewFirstBox };

QWidget* focusTarget(Focus focus)
{
    switch (focus) {
    case Focus::Confirm:
        return Child<QPushButton>(TheSettingsDialog(), "confirmButton");
    case Focus::Cancel:
        return Child<QPushButton>(TheSettingsDialog(), "cancelButton");
    case Focus::Reset:
        return Child<QPushButton>(TheSettingsDialog(), "resetButton");
    case Focus::SaveBox:
        return Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox");
    case Focus::NewFirstBox:
        return Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox");
    }
    return nullptr;
}

struct KeyCase {
    const char* name;
    int qtKey;
    Focus focus;
    Outcome expected;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsDialogKeys : public SettingsDialogTest,
                           public ::testing::WithParamInterface<KeyCase> {};

// Enter on a focused button presses that button; otherwise Enter confirms and Escape cancels,
// whichever control has the focus.
TEST_P(SettingsDialogKeys, ActLikeTheButtonTheyStandFor)
{
    const KeyCase& c = GetParam();
    openAndFlipBoxes();
    QWidget* focus = focusTarget(c.focus);
    focus->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(TheSettingsDialog()->focusWidget(), focus);
    Key(TheSettingsDialog(), c.qtKey);
    EXPECT_EQ(state(), c.expected);
    expectBackAtMainWindow();
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    WhicheverControlHasTheFocus, SettingsDialogKeys,
    ::testing::Values(KeyCase{"EnterOnConfirmConfirms", Qt::Key_Return, Focus::Confirm, Taken},
                      KeyCase{"EnterOnCancelCancels", Qt::Key_Return, Focus::Cancel, Kept},
                      KeyCase{"EnterOnResetResets", Qt::Key_Return, Focus::Reset, Reset},
                      KeyCase{"KeypadEnterOnResetResets", Qt::Key_Enter, Focus::Reset, Reset},
                      KeyCase{"EnterOnACheckBoxConfirms", Qt::Key_Return, Focus::SaveBox, Taken},
                      KeyCase{"EscapeOnConfirmCancels", Qt::Key_Escape, Focus::Confirm, Kept},
                      KeyCase{"EscapeOnCancelCancels", Qt::Key_Escape, Focus::Cancel, Kept},
                      KeyCase{"EscapeOnResetCancels", Qt::Key_Escape, Focus::Reset, Kept},
                      KeyCase{"EscapeOnACheckBoxCancels", Qt::Key_Escape, Focus::NewFirstBox,
                              Kept}),
    [](const auto& info) { return std::string(info.param.name); });

// "初期化" only asks for the main window's initial place; moving it is the program's part. The
// dialog alone, beside a window of its own, moves nothing itself.
TEST(SettingsDialogAlone, ResetAsksForTheInitialPlaceAndMovesNoWindowItself)
{
    Settings settings;
    settings.newPersonsFirst = true;
    Window mainWindow(testsupport::TestDialogs(), 100, 80);
    mainWindow.move(300, 250);
    mainWindow.showInFront();
    SettingsDialog dialog(testsupport::TestDialogs(), settings, mainWindow);
    int asked = 0;
    QObject::connect(&dialog, &SettingsDialog::initialPositionRequested, &dialog, [&] { ++asked; });
    dialog.openBesideMainWindow();
    QApplication::setActiveWindow(&dialog);
    QTest::mouseClick(Child<QPushButton>(&dialog, "resetButton"), Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(mainWindow.pos(), QPoint(300, 250));
    EXPECT_FALSE(settings.newPersonsFirst);
    EXPECT_FALSE(dialog.isVisible());
}

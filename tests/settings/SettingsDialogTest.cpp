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

#include "app/TForm1.h"
#include "settings/TForm4.h"
#include "support/SettingsHelpers.h"

using testsupport::SettingsFixture;

namespace {

// What the dialog left behind in the main window.
struct Outcome {
    int32_t saveOption;
    int32_t newFirst;
    int left;
    int top;
};

// GoogleTest finds this overload through the namespace of Outcome and uses it in failure messages.
// Taken, for example, prints as "SaveOption 1, NewFirst 0, at 300,250".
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
// Equal to the state SetUp asserts, so it proves something only after the boxes were flipped.
constexpr Outcome Kept{0, 1, 300, 250};
// NewFirst is 0 as in Taken, but SaveOption stays 0 although its box is ticked, and the window
// moves, so the two outcomes can't be confused.
constexpr Outcome Reset{0, 0, 280, 120};

} // namespace

class SettingsDialog : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // The settings must be in place before StartProgram. Position=1 arrives as NewFirst 1, and
        // 300,250 differs from the reset position 280,120, so a reset shows up as a move.
        PutSettings("[Wendrel]\r\nLeft=300\r\nTop=250\r\nSaveOption=0\r\nPosition=1\r\n");
        StartProgram();
        // A fatal failure here makes GoogleTest skip the test body. The extra parentheses keep the
        // macro from splitting the braced list at its commas.
        ASSERT_EQ(State(), (Outcome{0, 1, 300, 250}));
    }

    // Reads the live fields of the main window, so it also works once the dialog is hidden. It
    // says nothing about what is in the settings file.
    static Outcome State()
    {
        return {Form1->SaveOption, Form1->NewFirst, Form1->Left(), Form1->Top()};
    }

    // Both boxes flipped by clicks: "設定を保存する" ticked, "新規データを優先する" cleared.
    void OpenAndFlipBoxes()
    {
        OpenSettingsDialog();
        // A failed ASSERT ends only this helper, not the test that called it. The checks before
        // the clicks make sure that each click flips a box from the known start values.
        ASSERT_TRUE(Form4->isVisible());
        ASSERT_FALSE(Form4->CheckBox1->isChecked());
        ASSERT_TRUE(Form4->CheckBox2->isChecked());
        Click(Form4->CheckBox1);
        Click(Form4->CheckBox2);
        ASSERT_TRUE(Form4->CheckBox1->isChecked());
        ASSERT_FALSE(Form4->CheckBox2->isChecked());
    }

    // The dialog has handed control back to the main window.
    static void ExpectBackAtMainWindow()
    {
        EXPECT_FALSE(Form4->isVisible());
        EXPECT_TRUE(Form1->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), Form1);
    }
};

TEST_F(SettingsDialog, HasTheDesignedCaptionsHintsAndGeometry)
{
    EXPECT_EQ(Form4->windowTitle(), QString::fromUtf8("Wendrel : 設定画面"));
    EXPECT_EQ(Form4->size(), QSize(232, 133));
    // The dialog was never opened in this test: it exists from the start of the program and stays
    // hidden until asked for.
    EXPECT_FALSE(Form4->isVisible());

    EXPECT_EQ(Form4->Panel1->parentWidget(), Form4);
    EXPECT_EQ(Form4->Panel1->geometry(), QRect(8, 8, 217, 81));
    EXPECT_EQ(Form4->Panel1->frameShape(), QFrame::Panel);
    EXPECT_EQ(Form4->Panel1->frameShadow(), QFrame::Sunken);

    struct Control {
        QWidget* widget;
        QWidget* parent;
        QRect geometry;
        const char* caption;
        const char* hint;
    };
    // Geometry is relative to the parent. The first box at 16,20 inside the panel at 8,8 therefore
    // stands at 24,28 in the dialog.
    const Control controls[] = {
        {Form4->CheckBox1,
         Form4->Panel1,
         {16, 20, 105, 17},
         "設定を保存する",
         "終了時の位置、設定条件を記憶します"},
        {Form4->CheckBox2,
         Form4->Panel1,
         {16, 44, 137, 21},
         "新規データを優先する",
         "新規データを一番上に登録します"},
        {Form4->Button1, Form4, {8, 100, 65, 25}, "決 定", "指定の設定に変更します"},
        {Form4->Button2, Form4, {80, 100, 65, 25}, "中 止", "キャンセルします"},
        {Form4->Button3, Form4, {160, 100, 65, 25}, "初期化", "初期状態に戻します"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.caption);
        // Check boxes and push buttons share QAbstractButton, which carries the text, so one table
        // serves both kinds.
        const auto* button = qobject_cast<QAbstractButton*>(c.widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(c.widget->parentWidget(), c.parent);
        EXPECT_EQ(c.widget->geometry(), c.geometry);
    }
    // No button is pressed by Enter merely for being the default.
    for (QPushButton* b : {Form4->Button1, Form4->Button2, Form4->Button3}) {
        // In a QDialog an auto-default button becomes the default as soon as it takes the focus,
        // so both flags have to be off.
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
}

TEST_F(SettingsDialog, OpensModelesslyAtTheMainWindowOffsetAndReturnsThereWhenOpenedAgain)
{
    OpenSettingsDialog();
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_FALSE(Form4->isModal());
    EXPECT_EQ(QApplication::activeWindow(), Form4);
    // The offset from the main window is 120 across and 60 down: 300 + 120 = 420 and 250 + 60 =
    // 310.
    EXPECT_EQ(Form4->Left(), 420);
    EXPECT_EQ(Form4->Top(), 310);

    // Moved away first, so that the second opening has to place the dialog anew to get back to
    // 420,310.
    Form4->move(10, 10);
    Activate(Form1);
    OpenSettingsDialog();
    EXPECT_EQ(Form4->Left(), 420);
    EXPECT_EQ(Form4->Top(), 310);
    EXPECT_EQ(QApplication::activeWindow(), Form4);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SettingsDialog, FirstOpensWithTheFocusOnTheConfirmButtonAndTabsAmongTheButtonsOnly)
{
    OpenSettingsDialog();
    EXPECT_EQ(Form4->focusWidget(), Form4->Button1);
    EXPECT_EQ(Form4->CheckBox1->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(Form4->CheckBox2->focusPolicy(), Qt::ClickFocus);

    // Starting from Button1, four steps go once round the three buttons and one further, which
    // shows the wrap from Button3 to Button1. The walk ends on Button2, where the backward one
    // sets out.
    QWidget* const forward[] = {Form4->Button2, Form4->Button3, Form4->Button1, Form4->Button2};
    for (QWidget* expected : forward) {
        Key(Form4, Qt::Key_Tab);
        EXPECT_EQ(Form4->focusWidget(), expected);
    }
    QWidget* const backward[] = {Form4->Button1, Form4->Button3, Form4->Button2};
    for (QWidget* expected : backward) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set.
        Key(Form4, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Form4->focusWidget(), expected);
    }
    // Tab leaves a clicked check box for the buttons too.
    Click(Form4->CheckBox2);
    EXPECT_EQ(Form4->focusWidget(), Form4->CheckBox2);
    Key(Form4, Qt::Key_Tab);
    EXPECT_EQ(Form4->focusWidget(), Form4->Button1);
    EXPECT_TRUE(Form4->isVisible());
}

TEST_F(SettingsDialog, OpensAgainWithTheFocusWhereItWasLeft)
{
    OpenSettingsDialog();
    // The click both moves the focus to Button2 and hides the dialog, so the focus it leaves
    // behind is not the initial one on Button1.
    Click(Form4->Button2);
    ASSERT_FALSE(Form4->isVisible());
    OpenSettingsDialog();
    EXPECT_EQ(Form4->focusWidget(), Form4->Button2);

    // The second round leaves through close() instead of a button, with the focus on a check box
    // that Tab could not have reached.
    Click(Form4->CheckBox1);
    Form4->close();
    OpenSettingsDialog();
    EXPECT_EQ(Form4->focusWidget(), Form4->CheckBox1);
}

TEST_F(SettingsDialog, ShowsTheStoredOptionsAndNotesThemOnActivation)
{
    // Both values are the opposite of those loaded in SetUp, so boxes or notes still holding the
    // start values would fail.
    Form1->SaveOption = 1;
    Form1->NewFirst = 0;
    OpenSettingsDialog();
    EXPECT_TRUE(Form4->CheckBox1->isChecked());
    EXPECT_FALSE(Form4->CheckBox2->isChecked());
    EXPECT_EQ(Form4->OldSaveOption, 1);
    EXPECT_EQ(Form4->OldNewFirst, 0);
}

TEST_F(SettingsDialog, ConfirmTakesTheCheckBoxesAndReturnsToTheMainWindow)
{
    OpenAndFlipBoxes();
    Click(Form4->Button1);
    EXPECT_EQ(State(), Taken);
    ExpectBackAtMainWindow();
}

TEST_F(SettingsDialog, CancelKeepsTheOptionsWhateverTheCheckBoxesShow)
{
    OpenAndFlipBoxes();
    Click(Form4->Button2);
    EXPECT_EQ(State(), Kept);
    ExpectBackAtMainWindow();

    // Opening again loads the boxes from the options, so the flipped state that was cancelled is
    // gone.
    OpenSettingsDialog();
    EXPECT_FALSE(Form4->CheckBox1->isChecked());
    EXPECT_TRUE(Form4->CheckBox2->isChecked());
}

TEST_F(SettingsDialog, ResetMovesTheMainWindowAtOnceAndClearsNewFirstOnly)
{
    // With 1 stored and the box cleared, a reset that read the boxes would give SaveOption 0. The
    // expected 1 tells the two apart.
    Form1->SaveOption = 1;
    OpenSettingsDialog();
    // The boxes are not read: clearing "設定を保存する" here changes nothing.
    Click(Form4->CheckBox1);
    ASSERT_FALSE(Form4->CheckBox1->isChecked());
    Click(Form4->Button3);
    EXPECT_EQ(State(), (Outcome{1, 0, 280, 120}));
    ExpectBackAtMainWindow();
}

TEST_F(SettingsDialog, ComingBackFromTheMainWindowShowsTheStoredOptionsAgain)
{
    OpenAndFlipBoxes();
    Activate(Form1);
    // Leaving the dialog by activating another window takes nothing over, and coming back then
    // discards the unconfirmed flips.
    EXPECT_EQ(State(), Kept);
    Activate(Form4);
    EXPECT_FALSE(Form4->CheckBox1->isChecked());
    EXPECT_TRUE(Form4->CheckBox2->isChecked());

    // What the main window changed meanwhile is what the dialog notes and shows.
    Activate(Form1);
    Form1->SaveOption = 1;
    Activate(Form4);
    EXPECT_TRUE(Form4->CheckBox1->isChecked());
    EXPECT_EQ(Form4->OldSaveOption, 1);
    Click(Form4->Button2);
    // Cancel ends with SaveOption 1, the value noted at the latest activation, and not the 0 noted
    // when the dialog was first opened.
    EXPECT_EQ(State(), (Outcome{1, 1, 300, 250}));
}

TEST_F(SettingsDialog, CloseBoxOnlyHides)
{
    OpenAndFlipBoxes();
    // close() returns true when the widget accepted the close. Form4 is used again afterwards, so
    // closing must hide the dialog without deleting it.
    EXPECT_TRUE(Form4->close());
    Pump();
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_EQ(State(), Kept);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(reports.empty());
}

// The test parameters are built before any SetUp has run, when the dialog's controls do not exist
// yet. They therefore name a control, and FocusTarget turns the name into the widget once the
// program is up.
enum class Focus { Confirm, Cancel, Reset, SaveBox, NewFirstBox };

QWidget* FocusTarget(Focus focus)
{
    switch (focus) {
    case Focus::Confirm:
        return Form4->Button1;
    case Focus::Cancel:
        return Form4->Button2;
    case Focus::Reset:
        return Form4->Button3;
    case Focus::SaveBox:
        return Form4->CheckBox1;
    case Focus::NewFirstBox:
        return Form4->CheckBox2;
    }
    // Reached only by a value outside the enumerators. Without a default label the compiler can
    // warn when a new enumerator lacks its case.
    return nullptr;
}

// The expected outcome assumes flipped boxes, as OpenAndFlipBoxes leaves them. The name becomes
// part of the test's name, so it has to be unique and free of blanks and punctuation.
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

class SettingsDialogKeys : public SettingsDialog, public ::testing::WithParamInterface<KeyCase> {};

// Enter on a focused button presses that button; otherwise Enter confirms and Escape cancels,
// whichever control has the focus.
TEST_P(SettingsDialogKeys, ActLikeTheButtonTheyStandFor)
{
    const KeyCase& c = GetParam();
    OpenAndFlipBoxes();
    QWidget* focus = FocusTarget(c.focus);
    // The focus is set directly because a click would press the button or flip the box again.
    focus->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(Form4->focusWidget(), focus);
    Key(Form4, c.qtKey);
    EXPECT_EQ(State(), c.expected);
    ExpectBackAtMainWindow();
    EXPECT_TRUE(reports.empty());
}

// Key_Return is the main Enter key and Key_Enter the one on the keypad, so both are covered. The
// last argument names each case, as in ActLikeTheButtonTheyStandFor/EnterOnResetResets.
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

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
    // Holds the program's saveOnClose setting as a number, while newFirst holds newPersonsFirst;
    // both are read from the settings and not from the dialog's boxes.
    int32_t saveOption;
    int32_t newFirst;
    int left;
    int top;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison reads, for Taken,
// "SaveOption 1, NewFirst 0, at 300,250" instead of a dump of bytes.
void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "SaveOption " << o.saveOption << ", NewFirst " << o.newFirst << ", at " << o.left << ","
        << o.top;
}

// EXPECT_EQ needs this. All four fields take part, so a test about the options also fails if the
// main window moves unexpectedly.
bool operator==(const Outcome& a, const Outcome& b)
{
    return a.saveOption == b.saveOption && a.newFirst == b.newFirst && a.left == b.left &&
           a.top == b.top;
}

// The main window starts at 300,250 with SaveOption 0 and NewFirst 1, and the dialog's boxes are
// flipped: taking the boxes, putting the options back and resetting each leave their own trace.
constexpr Outcome Taken{1, 0, 300, 250};
// Equal to the state that SetUp asserts, so it means that nothing at all has changed.
constexpr Outcome Kept{0, 1, 300, 250};
// SaveOption is 0 here although its box was ticked by the flip, which shows that resetting does
// not read that box.
constexpr Outcome Reset{0, 0, 280, 120};

} // namespace

// Starts every test from one known state, with the program running and the dialog not yet opened
// by the test, and offers the steps that the tests share.
class SettingsDialogTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        // The settings text has to be in place before startProgram(), so that the program comes up
        // with these values.
        putSettings("[Wendrel]\r\nLeft=300\r\nTop=250\r\nSaveOption=0\r\nPosition=1\r\n");
        startProgram();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs from a wrong
        // starting state. The extra parentheses keep the macro from splitting the braced list at
        // its commas.
        ASSERT_EQ(state(), (Outcome{0, 1, 300, 250}));
    }

    static Outcome state()
    {
        // Reads the live settings and the real window position, so a flipped box shows up here
        // only once something has carried it into the settings.
        return {theProgram().settings().saveOnClose, theProgram().settings().newPersonsFirst,
                theMainWindow()->left(), theMainWindow()->top()};
    }

    // Both boxes flipped by clicks: "設定を保存する" ticked, "新規データを優先する" cleared.
    void openAndFlipBoxes()
    {
        openSettingsDialog();
        ASSERT_TRUE(theSettingsDialog()->isVisible());
        // The boxes must first show the starting options, 0 and 1; otherwise the two clicks would
        // not lead to the opposite values that Taken stands for.
        ASSERT_FALSE(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->isChecked());
        ASSERT_TRUE(child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox")->isChecked());
        click(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox"));
        click(child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox"));
        // Confirms that the clicks reached the boxes. Without this, a missed click would make a
        // test that expects Kept pass for the wrong reason.
        ASSERT_TRUE(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->isChecked());
        ASSERT_FALSE(child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox")->isChecked());
    }

    // The dialog has handed control back to the main window.
    static void expectBackAtMainWindow()
    {
        EXPECT_FALSE(theSettingsDialog()->isVisible());
        EXPECT_TRUE(theMainWindow()->isVisible());
        // Being visible is not enough: the main window must also be the active one, so that the
        // next keys go to it.
        EXPECT_EQ(QApplication::activeWindow(), theMainWindow());
    }
};

TEST_F(SettingsDialogTest, HasTheDesignedCaptionsHintsAndGeometry)
{
    EXPECT_EQ(theSettingsDialog()->windowTitle(), QString::fromUtf8("Wendrel : 設定画面"));
    EXPECT_EQ(theSettingsDialog()->size(), QSize(232, 133));
    EXPECT_FALSE(theSettingsDialog()->isVisible());

    EXPECT_EQ(child<QFrame>(theSettingsDialog(), "optionsPanel")->parentWidget(),
              theSettingsDialog());
    // Geometry is relative to the parent. The save box at 16,20 inside this panel at 8,8 therefore
    // sits at 24,28 in the dialog, and the reset button's right edge, 160 + 65 = 225, lines up
    // with the panel's, 8 + 217.
    EXPECT_EQ(child<QFrame>(theSettingsDialog(), "optionsPanel")->geometry(), QRect(8, 8, 217, 81));
    EXPECT_EQ(child<QFrame>(theSettingsDialog(), "optionsPanel")->frameShape(), QFrame::Panel);
    EXPECT_EQ(child<QFrame>(theSettingsDialog(), "optionsPanel")->frameShadow(), QFrame::Sunken);

    // One row per control, so that check boxes and push buttons go through the same checks in the
    // loop below.
    struct Control {
        QWidget* widget;
        QWidget* parent;
        QRect geometry;
        const char* caption;
        const char* hint;
    };
    const Control controls[] = {
        {child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox"),
         child<QFrame>(theSettingsDialog(), "optionsPanel"),
         {16, 20, 105, 17},
         "設定を保存する",
         "終了時の位置、設定条件を記憶します"},
        {child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox"),
         child<QFrame>(theSettingsDialog(), "optionsPanel"),
         {16, 44, 137, 21},
         "新規データを優先する",
         "新規データを一番上に登録します"},
        {child<QPushButton>(theSettingsDialog(), "confirmButton"),
         theSettingsDialog(),
         {8, 100, 65, 25},
         "決 定",
         "指定の設定に変更します"},
        {child<QPushButton>(theSettingsDialog(), "cancelButton"),
         theSettingsDialog(),
         {80, 100, 65, 25},
         "中 止",
         "キャンセルします"},
        {child<QPushButton>(theSettingsDialog(), "resetButton"),
         theSettingsDialog(),
         {160, 100, 65, 25},
         "初期化",
         "初期状態に戻します"},
    };
    for (const Control& c : controls) {
        // Adds the caption to any failure message inside the loop, which tells the rows apart.
        SCOPED_TRACE(c.caption);
        // QAbstractButton is the common base of QCheckBox and QPushButton that provides text().
        // The assertion after the cast stops the test before a null pointer is used.
        const auto* button = qobject_cast<QAbstractButton*>(c.widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(c.widget->parentWidget(), c.parent);
        EXPECT_EQ(c.widget->geometry(), c.geometry);
    }
    // No button is pressed by Enter merely for being the default.
    for (QPushButton* b : {child<QPushButton>(theSettingsDialog(), "confirmButton"),
                           child<QPushButton>(theSettingsDialog(), "cancelButton"),
                           child<QPushButton>(theSettingsDialog(), "resetButton")}) {
        // With both flags off, QPushButton does not act on Enter by itself, so the Enter results
        // expected by SettingsDialogKeys cannot come from Qt's default-button handling.
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
}

// The dialog opens 120 to the right of and 60 below the main window's position: 300 + 120 = 420
// and 250 + 60 = 310.
TEST_F(SettingsDialogTest, OpensModelesslyAtTheMainWindowOffsetAndReturnsThereWhenOpenedAgain)
{
    openSettingsDialog();
    EXPECT_TRUE(theSettingsDialog()->isVisible());
    EXPECT_FALSE(theSettingsDialog()->isModal());
    EXPECT_EQ(QApplication::activeWindow(), theSettingsDialog());
    EXPECT_EQ(theSettingsDialog()->left(), 420);
    EXPECT_EQ(theSettingsDialog()->top(), 310);

    // Moved away without being closed, so the second opening must put the dialog back at the
    // offset and make it active again, not merely leave it where it is.
    theSettingsDialog()->move(10, 10);
    activate(theMainWindow());
    openSettingsDialog();
    EXPECT_EQ(theSettingsDialog()->left(), 420);
    EXPECT_EQ(theSettingsDialog()->top(), 310);
    EXPECT_EQ(QApplication::activeWindow(), theSettingsDialog());
    EXPECT_TRUE(reports.empty());
}

TEST_F(SettingsDialogTest, FirstOpensWithTheFocusOnTheConfirmButtonAndTabsAmongTheButtonsOnly)
{
    openSettingsDialog();
    EXPECT_EQ(theSettingsDialog()->focusWidget(),
              child<QPushButton>(theSettingsDialog(), "confirmButton"));
    // Qt::ClickFocus lets a click focus the box but keeps it out of the Tab order, which is why
    // the sequences below contain buttons only.
    EXPECT_EQ(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->focusPolicy(),
              Qt::ClickFocus);
    EXPECT_EQ(child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox")->focusPolicy(),
              Qt::ClickFocus);

    // Starting from the confirm button, four steps go once round the three buttons and one
    // further, so the wrap from reset to confirm is covered.
    QWidget* const forward[] = {child<QPushButton>(theSettingsDialog(), "cancelButton"),
                                child<QPushButton>(theSettingsDialog(), "resetButton"),
                                child<QPushButton>(theSettingsDialog(), "confirmButton"),
                                child<QPushButton>(theSettingsDialog(), "cancelButton")};
    for (QWidget* expected : forward) {
        key(theSettingsDialog(), Qt::Key_Tab);
        EXPECT_EQ(theSettingsDialog()->focusWidget(), expected);
    }
    // Begins at the cancel button, where the forward run ended; the step from confirm to reset
    // covers the wrap in the other direction.
    QWidget* const backward[] = {child<QPushButton>(theSettingsDialog(), "confirmButton"),
                                 child<QPushButton>(theSettingsDialog(), "resetButton"),
                                 child<QPushButton>(theSettingsDialog(), "cancelButton")};
    for (QWidget* expected : backward) {
        // Qt reports Shift+Tab as Key_Backtab with the shift modifier, not as Key_Tab.
        key(theSettingsDialog(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(theSettingsDialog()->focusWidget(), expected);
    }
    // Tab leaves a clicked check box for the buttons too.
    click(child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox"));
    EXPECT_EQ(theSettingsDialog()->focusWidget(),
              child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox"));
    key(theSettingsDialog(), Qt::Key_Tab);
    EXPECT_EQ(theSettingsDialog()->focusWidget(),
              child<QPushButton>(theSettingsDialog(), "confirmButton"));
    EXPECT_TRUE(theSettingsDialog()->isVisible());
}

// The confirm button has the focus on the first opening only; later openings keep the control that
// had it when the dialog was hidden.
TEST_F(SettingsDialogTest, OpensAgainWithTheFocusWhereItWasLeft)
{
    openSettingsDialog();
    click(child<QPushButton>(theSettingsDialog(), "cancelButton"));
    ASSERT_FALSE(theSettingsDialog()->isVisible());
    openSettingsDialog();
    EXPECT_EQ(theSettingsDialog()->focusWidget(),
              child<QPushButton>(theSettingsDialog(), "cancelButton"));

    // The same rule for a check box, this time with the dialog left through close() instead of a
    // button.
    click(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox"));
    theSettingsDialog()->close();
    openSettingsDialog();
    EXPECT_EQ(theSettingsDialog()->focusWidget(),
              child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox"));
}

TEST_F(SettingsDialogTest, ShowsTheStoredOptionsAndNotesThemOnActivation)
{
    // Both options are set to the opposite of what SetUp loaded, so boxes or notes still holding
    // the starting values would fail the checks.
    theProgram().settings().saveOnClose = true;
    theProgram().settings().newPersonsFirst = false;
    openSettingsDialog();
    EXPECT_TRUE(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox")->isChecked());
    // The dialog's own notes of the options, taken when it becomes active, must agree with the
    // settings as well as the boxes.
    EXPECT_EQ(theSettingsDialog()->savedSaveOnClose(), 1);
    EXPECT_EQ(theSettingsDialog()->savedNewPersonsFirst(), 0);
}

TEST_F(SettingsDialogTest, ConfirmTakesTheCheckBoxesAndReturnsToTheMainWindow)
{
    openAndFlipBoxes();
    click(child<QPushButton>(theSettingsDialog(), "confirmButton"));
    EXPECT_EQ(state(), Taken);
    expectBackAtMainWindow();
}

TEST_F(SettingsDialogTest, CancelKeepsTheOptionsWhateverTheCheckBoxesShow)
{
    openAndFlipBoxes();
    click(child<QPushButton>(theSettingsDialog(), "cancelButton"));
    EXPECT_EQ(state(), Kept);
    expectBackAtMainWindow();

    // The boxes were left flipped when the dialog was hidden; opening it again must fill them from
    // the settings, which are still 0 and 1.
    openSettingsDialog();
    EXPECT_FALSE(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox")->isChecked());
}

// The new-first box stays ticked throughout, so the 0 in the result comes from the reset and not
// from the box. SaveOption stays 1 although its box was cleared.
TEST_F(SettingsDialogTest, ResetMovesTheMainWindowAtOnceAndClearsNewFirstOnly)
{
    theProgram().settings().saveOnClose = true;
    openSettingsDialog();
    // The boxes are not read: clearing "設定を保存する" here changes nothing.
    click(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox"));
    ASSERT_FALSE(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->isChecked());
    click(child<QPushButton>(theSettingsDialog(), "resetButton"));
    EXPECT_EQ(state(), (Outcome{1, 0, 280, 120}));
    expectBackAtMainWindow();
}

TEST_F(SettingsDialogTest, ComingBackFromTheMainWindowShowsTheStoredOptionsAgain)
{
    openAndFlipBoxes();
    activate(theMainWindow());
    // Switching to the main window with flipped boxes is not a confirmation, so the options are
    // unchanged.
    EXPECT_EQ(state(), Kept);
    // Becoming active again refills the boxes from the settings, which discards the flips that
    // were never confirmed.
    activate(theSettingsDialog());
    EXPECT_FALSE(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox")->isChecked());

    // What the main window changed meanwhile is what the dialog notes and shows.
    activate(theMainWindow());
    theProgram().settings().saveOnClose = true;
    activate(theSettingsDialog());
    EXPECT_TRUE(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->isChecked());
    EXPECT_EQ(theSettingsDialog()->savedSaveOnClose(), 1);
    click(child<QPushButton>(theSettingsDialog(), "cancelButton"));
    // Cancelling keeps the SaveOption of 1 that was set while the main window was active. Putting
    // back the options from the first opening would give 0 instead.
    EXPECT_EQ(state(), (Outcome{1, 1, 300, 250}));
}

TEST_F(SettingsDialogTest, CloseBoxOnlyHides)
{
    openAndFlipBoxes();
    // QWidget::close() returns true when the close was accepted. The dialog object must survive
    // it, since it is queried again below.
    EXPECT_TRUE(theSettingsDialog()->close());
    pump();
    EXPECT_FALSE(theSettingsDialog()->isVisible());
    EXPECT_EQ(state(), Kept);
    EXPECT_TRUE(theMainWindow()->isVisible());
    EXPECT_TRUE(reports.empty());
}

// Names a control without pointing to it. The table of cases is built before SetUp has started the
// program, so it cannot hold widget pointers; focusTarget() looks the widget up while the test
// runs.
enum class Focus { Confirm, Cancel, Reset, SaveBox, NewFirstBox };

QWidget* focusTarget(Focus focus)
{
    // There is no default branch, so compilers that check enum switches can warn when an
    // enumerator is added without a case.
    switch (focus) {
    case Focus::Confirm:
        return child<QPushButton>(theSettingsDialog(), "confirmButton");
    case Focus::Cancel:
        return child<QPushButton>(theSettingsDialog(), "cancelButton");
    case Focus::Reset:
        return child<QPushButton>(theSettingsDialog(), "resetButton");
    case Focus::SaveBox:
        return child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox");
    case Focus::NewFirstBox:
        return child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox");
    }
    return nullptr;
}

struct KeyCase {
    // Also becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    int qtKey;
    Focus focus;
    Outcome expected;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class SettingsDialogKeys : public SettingsDialogTest,
                           public ::testing::WithParamInterface<KeyCase> {};

// Enter on a focused button presses that button; otherwise Enter confirms and Escape cancels,
// whichever control has the focus.
TEST_P(SettingsDialogKeys, ActLikeTheButtonTheyStandFor)
{
    const KeyCase& c = GetParam();
    openAndFlipBoxes();
    QWidget* focus = focusTarget(c.focus);
    // Set after the flipping, because the clicks move the focus themselves, and set directly
    // because Tab does not reach the check boxes.
    focus->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(theSettingsDialog()->focusWidget(), focus);
    key(theSettingsDialog(), c.qtKey);
    EXPECT_EQ(state(), c.expected);
    expectBackAtMainWindow();
    EXPECT_TRUE(reports.empty());
}

// Taken, Kept and Reset all differ, so each row shows which action ran: Enter on the reset button
// must give 0, 0 at 280,120, while Escape there leaves 0, 1 at 300,250. Qt has separate codes for
// the main Return key and the keypad's Enter, hence a row for each.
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
    // Declared before the dialog that is built on them, the settings and the window are destroyed
    // after it.
    Settings settings;
    // Set to true so that the reset's clearing of it can be seen at the end.
    settings.newPersonsFirst = true;
    Window mainWindow(testsupport::testDialogs(), 100, 80);
    mainWindow.move(300, 250);
    mainWindow.showInFront();
    SettingsDialog dialog(testsupport::testDialogs(), settings, mainWindow);
    int asked = 0;
    // Counts the requests instead of answering them. Nothing here moves the window on the signal,
    // so a changed position could only be the dialog's own doing.
    QObject::connect(&dialog, &SettingsDialog::initialPositionRequested, &dialog, [&] { ++asked; });
    dialog.openBesideMainWindow();
    QApplication::setActiveWindow(&dialog);
    QTest::mouseClick(child<QPushButton>(&dialog, "resetButton"), Qt::LeftButton);
    QApplication::processEvents();

    // One click must ask exactly once; the option is cleared and the dialog hidden without any
    // help from the program.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(mainWindow.pos(), QPoint(300, 250));
    EXPECT_FALSE(settings.newPersonsFirst);
    EXPECT_FALSE(dialog.isVisible());
}

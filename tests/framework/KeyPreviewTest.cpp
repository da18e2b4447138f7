// SPDX-License-Identifier: MIT
// Key preview: a window's key handlers see each key before the focused control, never take it
// away from the control, and the window's dialog keys (Enter, arrows on a button) come first.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "framework/Window.h"
#include "support/HookedWindow.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"

namespace {

// Sends simulated key presses to the focused control of a shown dialog and records what the
// window's handlers, the buttons and the line edit each got. The fixture builds an opener, a
// dialog on it, one line edit and two buttons, and its handlers log every key together with the
// edit's text at that moment. A test picks the control with focus(), sends a key with press() and
// compares the logs. Tests about other windows build those themselves and activate them in place
// of the dialog.
class KeyPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        testAnswers().report = [this](const QString& message) { reports_.push_back(message); };
        // The opener comes first because the dialog is constructed with a reference to it.
        opener_ = new testsupport::HookedWindow(testsupport::testDialogs(), 100, 50);
        form_ = new testsupport::HookedDialog(testsupport::testDialogs(), *opener_, 300, 120);
        edit_ = new QLineEdit(form_);
        edit_->setGeometry(10, 10, 100, 22);
        first_ = makeButton(form_, 10, 50, 60, 25, "決 定", "");
        second_ = makeButton(form_, 80, 50, 60, 25, "中 止", "");
        QObject::connect(first_, &QPushButton::clicked, first_, [this] { ++firstClicks_; });
        QObject::connect(second_, &QPushButton::clicked, second_, [this] { ++secondClicks_; });
        form_->onKeyPressed = [this](QKeyEvent* event) {
            downs_.push_back(event->key());
            // The text is noted while the handler runs; if it does not yet hold the typed letter,
            // the window saw the key before the control did.
            editTextAtKeyDown_.push_back(edit_->text());
        };
        form_->onKeyReleased = [this](QKeyEvent* event) { ups_.push_back(event->key()); };
        form_->showInFront();
        // Focus and key delivery depend on the active window, so the dialog is activated and the
        // events are processed before a test starts.
        QApplication::setActiveWindow(form_);
        pump();
    }

    void TearDown() override
    {
        // The dialog is a child of the opener, so it goes first; deleting the opener first would
        // destroy the dialog too and leave form_ dangling. The edit and the buttons are the
        // dialog's children and go with it.
        delete form_;
        delete opener_;
        testsupport::failUnexpectedReports();
    }

    static void pump()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // Confirms that the focus really moved, since press() sends to whatever has it. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void focus(QWidget* widget)
    {
        widget->setFocus();
        pump();
        ASSERT_EQ(form_->focusWidget(), widget);
    }

    // Sends a press and a release to the control that has the focus at the time of the call, so
    // after an arrow key has moved the focus, the next press() goes to the new control.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form_->focusWidget(), static_cast<Qt::Key>(key), modifiers);
        pump();
    }

    testsupport::HookedWindow* opener_ = nullptr;
    testsupport::HookedDialog* form_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* second_ = nullptr;
    int firstClicks_ = 0;
    int secondClicks_ = 0;
    std::vector<int> downs_;
    std::vector<int> ups_;
    // Gets one entry with each entry of downs_, so the first text belongs to the first key
    // pressed.
    std::vector<QString> editTextAtKeyDown_;
    std::vector<QString> reports_;
};

TEST_F(KeyPreview, WindowSeesAKeyBeforeTheFocusedControlWhichStillGetsIt)
{
    focus(edit_);
    press(Qt::Key_A);
    // Fails hard here because the next line reads the first entry of a list that is filled along
    // with this one.
    ASSERT_EQ(downs_, std::vector<int>{Qt::Key_A});
    EXPECT_EQ(editTextAtKeyDown_[0], QString());
    EXPECT_EQ(edit_->text(), QStringLiteral("a"));
    EXPECT_EQ(ups_, std::vector<int>{Qt::Key_A});
}

TEST_F(KeyPreview, WindowSeesAKeyOnceEvenWhenTheControlPassesItOn)
{
    // A line edit leaves Up to its parent; the window previews the key at its first delivery
    // only.
    focus(edit_);
    press(Qt::Key_Up);
    // A second entry would mean that the key was previewed again on its way from the edit to its
    // parent.
    EXPECT_EQ(downs_, std::vector<int>{Qt::Key_Up});
}

TEST_F(KeyPreview, EnterOnAFocusedButtonClicksItAndIsNotPreviewed)
{
    focus(second_);
    press(Qt::Key_Return);
    EXPECT_EQ(secondClicks_, 1);
    EXPECT_EQ(firstClicks_, 0);
    EXPECT_TRUE(downs_.empty());
}

TEST_F(KeyPreview, ShiftEnterOnAFocusedButtonReachesTheWindowInstead)
{
    focus(first_);
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(firstClicks_, 0);
    // The Shift key itself comes first.
    EXPECT_EQ(downs_, (std::vector<int>{Qt::Key_Shift, Qt::Key_Return}));
    // The releases come in reverse order: Return goes up while Shift is still held.
    EXPECT_EQ(ups_, (std::vector<int>{Qt::Key_Return, Qt::Key_Shift}));
}

TEST_F(KeyPreview, EnterInALineEditReachesTheWindow)
{
    focus(edit_);
    press(Qt::Key_Enter); // the keypad's Enter
    press(Qt::Key_Return);
    EXPECT_EQ(downs_, (std::vector<int>{Qt::Key_Enter, Qt::Key_Return}));
    EXPECT_EQ(firstClicks_ + secondClicks_, 0);
}

TEST_F(KeyPreview, ArrowsOnAButtonMoveTheFocusInADialog)
{
    focus(first_);
    press(Qt::Key_Right);
    EXPECT_EQ(form_->focusWidget(), second_);
    press(Qt::Key_Left);
    EXPECT_EQ(form_->focusWidget(), first_);
    // Arrows that move the focus are used up by the dialog, so the window's handler does not hear
    // of them.
    EXPECT_TRUE(downs_.empty());
}

TEST_F(KeyPreview, ArrowsOnAButtonReachTheWindowWhenItWantsThem)
{
    // With this off, the same keys are previewed and the focus stays on the button.
    form_->setArrowsMoveFocusFromButtons(false);
    focus(first_);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    EXPECT_EQ(downs_, (std::vector<int>{Qt::Key_Right, Qt::Key_Down}));
    EXPECT_EQ(form_->focusWidget(), first_);
}

// A dialog's Enter and Escape: which key, on which control, runs which of its two actions,
// and what the focused control and the window's own handler still get.
TEST_F(KeyPreview, DialogKeysRunTheirActionWhereNoFocusedButtonTakesTheKey)
{
    // The last three fields are the expected counts for one key press. clicks also tells whether
    // the button took the key, in which case the window's handler must not see it.
    struct Case {
        const char* what;
        bool onButton;
        int key;
        Qt::KeyboardModifiers modifiers;
        int enters;
        int escapes;
        int clicks;
    };
    const Case cases[] = {
        {"Enter in a text field", false, Qt::Key_Return, Qt::NoModifier, 1, 0, 0},
        {"keypad Enter in a text field", false, Qt::Key_Enter, Qt::NoModifier, 1, 0, 0},
        {"Escape in a text field", false, Qt::Key_Escape, Qt::NoModifier, 0, 1, 0},
        {"Enter on a button presses only it", true, Qt::Key_Return, Qt::NoModifier, 0, 0, 1},
        {"Shift+Enter on a button", true, Qt::Key_Return, Qt::ShiftModifier, 1, 0, 0},
        {"Escape on a button", true, Qt::Key_Escape, Qt::NoModifier, 0, 1, 0},
        {"Shift+Escape in a text field", false, Qt::Key_Escape, Qt::ShiftModifier, 0, 1, 0},
        {"Ctrl+Escape on a button", true, Qt::Key_Escape, Qt::ControlModifier, 0, 1, 0},
        {"another key", false, Qt::Key_A, Qt::NoModifier, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int enters = 0;
        int escapes = 0;
        // The actions refer to this round's local counters, so they are replaced in every round
        // and removed after the loop; left in place, they would refer to variables that no longer
        // exist.
        form_->setDialogKeys([&] { ++enters; }, [&] { ++escapes; });
        firstClicks_ = 0;
        // In the cases with a modifier the list also receives Shift or Control itself, so the
        // check below counts the case's key instead of comparing the whole list.
        downs_.clear();
        edit_->clear();
        // The cast gives both branches a common type, as a button and a line edit pointer do not
        // convert to each other.
        focus(c.onButton ? static_cast<QWidget*>(first_) : edit_);
        press(c.key, c.modifiers);
        EXPECT_EQ(enters, c.enters);
        EXPECT_EQ(escapes, c.escapes);
        EXPECT_EQ(firstClicks_, c.clicks);
        // The window's own handler still sees every key the button did not take.
        EXPECT_EQ(std::count(downs_.begin(), downs_.end(), c.key), c.clicks ? 0 : 1);
    }
    form_->setDialogKeys({}, {});
    // The edit is cleared in every round, so this is the letter typed by the last case: a key that
    // is neither Enter nor Escape goes through to the control.
    EXPECT_EQ(edit_->text(), QStringLiteral("a"));
}

TEST_F(KeyPreview, DialogKeysThatFailAreReportedAndTheWindowStillSeesTheKey)
{
    form_->setDialogKeys([] { throw std::runtime_error("enter failed"); }, {});
    focus(edit_);
    press(Qt::Key_Return);
    press(Qt::Key_Escape); // no Escape action: nothing runs, nothing is reported
    // Only the failing Enter action is reported, and only once. Both keys still reach the window's
    // handler, so the error does not cut the preview short.
    EXPECT_EQ(reports_, std::vector<QString>{QStringLiteral("enter failed")});
    EXPECT_EQ(downs_, (std::vector<int>{Qt::Key_Return, Qt::Key_Escape}));
    form_->setDialogKeys({}, {});
}

TEST_F(KeyPreview, ControlsAddedLaterAndInsideOthersArePreviewedToo)
{
    auto* panel = new QWidget(form_);
    panel->setGeometry(150, 10, 140, 40);
    auto* inner = new QLineEdit(panel);
    inner->setGeometry(0, 0, 120, 22);
    // A widget added to a parent that is already visible stays hidden until it is shown, and a
    // hidden edit could not take the focus.
    panel->show();
    focus(inner);
    press(Qt::Key_B);
    EXPECT_EQ(downs_, std::vector<int>{Qt::Key_B});
    EXPECT_EQ(inner->text(), QStringLiteral("b"));
}

TEST_F(KeyPreview, KeysOfAnotherWindowAreNotPreviewed)
{
    // The fixture's dialog stays open behind this window, so its handlers could still be called if
    // its preview were not limited to its own controls.
    Window other(testsupport::testDialogs(), 100, 50);
    auto* otherEdit = new QLineEdit(&other);
    other.showInFront();
    QApplication::setActiveWindow(&other);
    otherEdit->setFocus();
    pump();
    QTest::keyClick(otherEdit, Qt::Key_B);
    pump();
    EXPECT_TRUE(downs_.empty());
    EXPECT_EQ(otherEdit->text(), QStringLiteral("b"));
}

TEST_F(KeyPreview, ErrorInAKeyHandlerIsReportedAndTheKeyStillArrives)
{
    // Covers both kinds of error: X throws an exception with a text, while any other key throws an
    // int, which has none and is reported as "unknown error".
    form_->onKeyPressed = [](QKeyEvent* event) {
        if (event->key() == Qt::Key_X)
            throw std::runtime_error("key handler failed");
        throw 42;
    };
    form_->onKeyReleased = [](QKeyEvent*) { throw std::logic_error("key up failed"); };
    focus(edit_);
    press(Qt::Key_X);
    press(Qt::Key_Y);
    // Two reports for each key, first from the press and then from the release: the failing press
    // handler does not stop the release from being handled.
    EXPECT_EQ(reports_, (std::vector<QString>{
                            QStringLiteral("key handler failed"), QStringLiteral("key up failed"),
                            QStringLiteral("unknown error"), QStringLiteral("key up failed")}));
    EXPECT_EQ(edit_->text(), QStringLiteral("xy"));
}

// The dialog is a QDialog of its opener's, shown modelessly: the opener stays usable.
TEST_F(KeyPreview, TheDialogIsAModelessQDialogParentedToItsOpener)
{
    EXPECT_NE(qobject_cast<QDialog*>(form_), nullptr);
    EXPECT_EQ(form_->parentWidget(), opener_);
    EXPECT_TRUE(form_->isWindow());
    EXPECT_FALSE(form_->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(&form_->opener(), opener_);
}

// QDialog's Escape would hide a dialog by itself; here it does only what the dialog's Escape
// action does, so a window without one stays as it is.
TEST_F(KeyPreview, EscapeWithoutAnActionLeavesTheDialogOpen)
{
    // Both kinds of control are tried, since the edit and the button might treat Escape
    // differently.
    for (QWidget* focused : {static_cast<QWidget*>(edit_), static_cast<QWidget*>(first_)}) {
        focus(focused);
        press(Qt::Key_Escape);
        EXPECT_TRUE(form_->isVisible());
    }
    EXPECT_EQ(firstClicks_ + secondClicks_, 0);
}

// Neither pressing nor focusing a button makes it QDialog's default button, which would take
// Enter from the focused button and draw itself otherwise: a focused button looks the same in a
// dialog as in the main window's kind of window.
TEST_F(KeyPreview, NoButtonOfADialogBecomesItsDefaultOrLooksOtherwise)
{
    for (QPushButton* button : {first_, second_}) {
        focus(button);
        press(Qt::Key_Return);
    }
    // QDialog can pick a default button at the moment it is shown, so the dialog is hidden and
    // shown again before the buttons are checked.
    form_->hide();
    form_->showInFront();
    QApplication::setActiveWindow(form_);
    pump();
    for (QPushButton* button : {first_, second_}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
    EXPECT_EQ(firstClicks_, 1);
    EXPECT_EQ(secondClicks_, 1);

    testsupport::HookedWindow plain(testsupport::testDialogs(), 300, 120);
    // Same place, size and caption as the dialog's first button, so the two pictures can differ
    // only by the kind of window.
    QPushButton* twin = makeButton(&plain, 10, 50, 60, 25, "決 定", "");
    plain.showInFront();
    QApplication::setActiveWindow(&plain);
    twin->setFocus();
    pump();
    // A button without the focus may be drawn differently, and the comparison would then say
    // nothing about the window.
    ASSERT_TRUE(twin->hasFocus());
    const QImage inWindow = twin->grab().toImage();
    plain.hide();
    QApplication::setActiveWindow(form_);
    focus(first_);
    EXPECT_EQ(first_->grab().toImage(), inWindow);
}

// The main window's kind previews keys as a dialog does; it has no Escape of its own.
TEST_F(KeyPreview, TheMainWindowsKindPreviewsKeysAlike)
{
    testsupport::HookedWindow window(testsupport::testDialogs(), 300, 120);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 10, 100, 22);
    QPushButton* button = makeButton(&window, 10, 50, 60, 25, "決 定", "");
    QPushButton* other = makeButton(&window, 80, 50, 60, 25, "中 止", "");
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, button, [&] { ++clicks; });
    std::vector<int> downs;
    std::vector<QString> textAtKeyDown;
    window.onKeyPressed = [&](QKeyEvent* event) {
        downs.push_back(event->key());
        textAtKeyDown.push_back(edit->text());
    };
    int enters = 0;
    window.setEnterAction([&] { ++enters; });
    window.showInFront();
    QApplication::setActiveWindow(&window);
    // The fixture's focus() and press() work on form_, so this window needs its own way to set the
    // focus and send a key.
    const auto keyTo = [&](QWidget* widget, int key) {
        widget->setFocus();
        pump();
        QTest::keyClick(widget, static_cast<Qt::Key>(key));
        pump();
    };
    keyTo(edit, Qt::Key_A);
    keyTo(edit, Qt::Key_Return);
    keyTo(edit, Qt::Key_Escape);
    keyTo(button, Qt::Key_Return);
    keyTo(button, Qt::Key_Right);
    // Return appears once although it was sent twice: the one on the button was taken as a click.
    // Right is missing because it moved the focus.
    EXPECT_EQ(downs, (std::vector<int>{Qt::Key_A, Qt::Key_Return, Qt::Key_Escape}));
    EXPECT_EQ(textAtKeyDown.front(), QString());
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    // Only the Return in the edit ran the Enter action; the one on the button counts as the single
    // click below.
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(window.focusWidget(), other);
    EXPECT_TRUE(window.isVisible());
}

} // namespace

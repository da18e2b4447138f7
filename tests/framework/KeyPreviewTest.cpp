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

class KeyPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestAnswers().report = [this](const QString& message) { reports.push_back(message); };
        form = new testsupport::HookedWindow(testsupport::TestDialogs(), Window::Kind::Dialog, 300,
                                             120);
        edit = new QLineEdit(form);
        edit->setGeometry(10, 10, 100, 22);
        first = MakeButton(form, 10, 50, 60, 25, "決 定", "");
        second = MakeButton(form, 80, 50, 60, 25, "中 止", "");
        QObject::connect(first, &QPushButton::clicked, first, [this] { ++firstClicks; });
        QObject::connect(second, &QPushButton::clicked, second, [this] { ++secondClicks; });
        form->onKeyPressed = [this](QKeyEvent* event) {
            downs.push_back(event->key());
            editTextAtKeyDown.push_back(edit->text());
        };
        form->onKeyReleased = [this](QKeyEvent* event) { ups.push_back(event->key()); };
        form->showInFront();
        QApplication::setActiveWindow(form);
        Pump();
    }

    void TearDown() override
    {
        delete form;
        testsupport::FailUnexpectedReports();
    }

    static void Pump()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    void Focus(QWidget* widget)
    {
        widget->setFocus();
        Pump();
        ASSERT_EQ(form->focusWidget(), widget);
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->focusWidget(), static_cast<Qt::Key>(key), modifiers);
        Pump();
    }

    testsupport::HookedWindow* form = nullptr;
    QLineEdit* edit = nullptr;
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    int firstClicks = 0;
    int secondClicks = 0;
    std::vector<int> downs;
    std::vector<int> ups;
    std::vector<QString> editTextAtKeyDown;
    std::vector<QString> reports;
};

TEST_F(KeyPreview, WindowSeesAKeyBeforeTheFocusedControlWhichStillGetsIt)
{
    Focus(edit);
    Press(Qt::Key_A);
    ASSERT_EQ(downs, std::vector<int>{Qt::Key_A});
    EXPECT_EQ(editTextAtKeyDown[0], QString());
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    EXPECT_EQ(ups, std::vector<int>{Qt::Key_A});
}

TEST_F(KeyPreview, WindowSeesAKeyOnceEvenWhenTheControlPassesItOn)
{
    // A line edit leaves Up to its parent; the window previews the key at its first delivery
    // only.
    Focus(edit);
    Press(Qt::Key_Up);
    EXPECT_EQ(downs, std::vector<int>{Qt::Key_Up});
}

TEST_F(KeyPreview, EnterOnAFocusedButtonClicksItAndIsNotPreviewed)
{
    Focus(second);
    Press(Qt::Key_Return);
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(firstClicks, 0);
    EXPECT_TRUE(downs.empty());
}

TEST_F(KeyPreview, ShiftEnterOnAFocusedButtonReachesTheWindowInstead)
{
    Focus(first);
    Press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(firstClicks, 0);
    // The Shift key itself comes first.
    EXPECT_EQ(downs, (std::vector<int>{Qt::Key_Shift, Qt::Key_Return}));
    EXPECT_EQ(ups, (std::vector<int>{Qt::Key_Return, Qt::Key_Shift}));
}

TEST_F(KeyPreview, EnterInALineEditReachesTheWindow)
{
    Focus(edit);
    Press(Qt::Key_Enter); // the keypad's Enter
    Press(Qt::Key_Return);
    EXPECT_EQ(downs, (std::vector<int>{Qt::Key_Enter, Qt::Key_Return}));
    EXPECT_EQ(firstClicks + secondClicks, 0);
}

TEST_F(KeyPreview, ArrowsOnAButtonMoveTheFocusInADialog)
{
    Focus(first);
    Press(Qt::Key_Right);
    EXPECT_EQ(form->focusWidget(), second);
    Press(Qt::Key_Left);
    EXPECT_EQ(form->focusWidget(), first);
    EXPECT_TRUE(downs.empty());
}

TEST_F(KeyPreview, ArrowsOnAButtonReachTheWindowWhenItWantsThem)
{
    form->setArrowsMoveFocusFromButtons(false);
    Focus(first);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    EXPECT_EQ(downs, (std::vector<int>{Qt::Key_Right, Qt::Key_Down}));
    EXPECT_EQ(form->focusWidget(), first);
}

// A dialog's Enter and Escape: which key, on which control, runs which of its two actions,
// and what the focused control and the window's own handler still get.
TEST_F(KeyPreview, DialogKeysRunTheirActionWhereNoFocusedButtonTakesTheKey)
{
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
        {"another key", false, Qt::Key_A, Qt::NoModifier, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int enters = 0;
        int escapes = 0;
        form->setDialogKeys([&] { ++enters; }, [&] { ++escapes; });
        firstClicks = 0;
        downs.clear();
        edit->clear();
        Focus(c.onButton ? static_cast<QWidget*>(first) : edit);
        Press(c.key, c.modifiers);
        EXPECT_EQ(enters, c.enters);
        EXPECT_EQ(escapes, c.escapes);
        EXPECT_EQ(firstClicks, c.clicks);
        // The window's own handler still sees every key the button did not take.
        EXPECT_EQ(std::count(downs.begin(), downs.end(), c.key), c.clicks ? 0 : 1);
    }
    form->setDialogKeys({}, {});
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
}

TEST_F(KeyPreview, DialogKeysThatFailAreReportedAndTheWindowStillSeesTheKey)
{
    form->setDialogKeys([] { throw std::runtime_error("enter failed"); }, {});
    Focus(edit);
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape); // no Escape action: nothing runs, nothing is reported
    EXPECT_EQ(reports, std::vector<QString>{QStringLiteral("enter failed")});
    EXPECT_EQ(downs, (std::vector<int>{Qt::Key_Return, Qt::Key_Escape}));
    form->setDialogKeys({}, {});
}

TEST_F(KeyPreview, ControlsAddedLaterAndInsideOthersArePreviewedToo)
{
    auto* panel = new QWidget(form);
    panel->setGeometry(150, 10, 140, 40);
    auto* inner = new QLineEdit(panel);
    inner->setGeometry(0, 0, 120, 22);
    panel->show();
    Focus(inner);
    Press(Qt::Key_B);
    EXPECT_EQ(downs, std::vector<int>{Qt::Key_B});
    EXPECT_EQ(inner->text(), QStringLiteral("b"));
}

TEST_F(KeyPreview, KeysOfAnotherWindowAreNotPreviewed)
{
    Window other(testsupport::TestDialogs(), Window::Kind::Dialog, 100, 50);
    auto* otherEdit = new QLineEdit(&other);
    other.showInFront();
    QApplication::setActiveWindow(&other);
    otherEdit->setFocus();
    Pump();
    QTest::keyClick(otherEdit, Qt::Key_B);
    Pump();
    EXPECT_TRUE(downs.empty());
    EXPECT_EQ(otherEdit->text(), QStringLiteral("b"));
}

TEST_F(KeyPreview, ErrorInAKeyHandlerIsReportedAndTheKeyStillArrives)
{
    form->onKeyPressed = [](QKeyEvent* event) {
        if (event->key() == Qt::Key_X)
            throw std::runtime_error("key handler failed");
        throw 42;
    };
    form->onKeyReleased = [](QKeyEvent*) { throw std::logic_error("key up failed"); };
    Focus(edit);
    Press(Qt::Key_X);
    Press(Qt::Key_Y);
    EXPECT_EQ(reports, (std::vector<QString>{
                           QStringLiteral("key handler failed"), QStringLiteral("key up failed"),
                           QStringLiteral("unknown error"), QStringLiteral("key up failed")}));
    EXPECT_EQ(edit->text(), QStringLiteral("xy"));
}

} // namespace

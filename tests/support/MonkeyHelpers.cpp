// SPDX-License-Identifier: MIT
#include "support/MonkeyHelpers.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>

#include <valgrind/valgrind.h>

#include "windows/MainWindow.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "windows/DeleteConfirmation.h"
#include "windows/SettingsDialog.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

namespace testsupport {

// --- The monkey -----------------------------------------------------------------------------

namespace {

void pump()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

const char* formName(const QWidget* form)
{
    if (form == TheMainWindow())
        return "TheMainWindow()";
    if (form == TheListDialog())
        return "TheListDialog()";
    if (form == TheEntryDialog())
        return "TheEntryDialog()";
    if (form == TheSettingsDialog())
        return "TheSettingsDialog()";
    return "TheDeleteConfirmation()";
}

std::vector<QWidget*> visibleForms()
{
    std::vector<QWidget*> forms;
    for (QWidget* form :
         {static_cast<QWidget*>(TheMainWindow()), static_cast<QWidget*>(TheListDialog()),
          static_cast<QWidget*>(TheEntryDialog()), static_cast<QWidget*>(TheSettingsDialog()),
          static_cast<QWidget*>(TheDeleteConfirmation())}) {
        if (form && form->isVisible())
            forms.push_back(form);
    }
    return forms;
}

bool isVisible(const QWidget* form)
{
    return form && form->isVisible();
}

QWidget* keyTarget(QWidget* form)
{
    return form->focusWidget() ? form->focusWidget() : form;
}

struct KeyChoice {
    Qt::Key key;
    const char* name;
};

// Keys the windows act on, and keys they only pass on to the focused control.
const KeyChoice Keys[] = {
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Return, "Enter"},
    {Qt::Key_Enter, "KeypadEnter"},
    {Qt::Key_Escape, "Esc"},
    {Qt::Key_Insert, "Insert"},
    {Qt::Key_Delete, "Delete"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Backtab, "Backtab"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_7, "7"},
    {Qt::Key_A, "A"},
};

// Pieces the typed texts are made of: plain ASCII, the separator of the data file, characters
// that CP932 holds in one and two bytes, characters it cannot hold at all, and numbers at and
// beyond the range of a Class.
const char* const TextPieces[] = {
    "a",  "Z",  "7",  "0",  "-",          "+",          " ",           ",",    ",,", "山",
    "田", "表", "ソ", "ポ", "能",         "ｱ",          "ﾞ",           "〜",   "－", "한",
    "ä",  "😀",  "€",  "x7", "2147483647", "2147483648", "-2147483648", "0x1F", "07", "ｶﾀｶﾅ",
};

} // namespace

Monkey::Monkey(uint32_t seed, bool allowPrint) : random_(seed), allowPrint_(allowPrint) {}

int Monkey::Pick(int bound)
{
    return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

bool Monkey::Chance(int percent)
{
    return Pick(100) < percent;
}

QWidget* Monkey::PickWindow()
{
    // The dialogs hand control back to the main window at every turn; weighting them keeps the
    // input on the windows where the table is changed.
    const std::vector<QWidget*> forms = visibleForms();
    if (forms.empty())
        return TheMainWindow();
    auto* active = QApplication::activeWindow();
    std::vector<int> weights;
    for (QWidget* form : forms)
        weights.push_back((form == TheMainWindow() ? 1 : 3) + (form == active ? 2 : 0));
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    return forms[pick(random_)];
}

std::string Monkey::Step()
{
    QWidget* form = PickWindow();
    const int roll = Pick(100);
    std::string what;
    if (roll < 5) {
        // A click into the window's empty space, as a user moves between the windows.
        QApplication::setActiveWindow(form);
        QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, QPoint(2, form->height() - 2));
        pump();
        what = std::string(formName(form)) + " activate";
    } else if (roll < 7 && form != TheMainWindow()) {
        // The close box of a dialog only hides it.
        form->close();
        pump();
        what = std::string(formName(form)) + " close box";
    } else if (form == TheListDialog() && roll < 35) {
        what = ClickGrid(roll < 13);
    } else if (form == TheEntryDialog() && roll < 50) {
        what = roll < 40 ? TypeText(form) : StepDate();
    } else if (form == TheSettingsDialog() && roll < 35) {
        what = ToggleCheckBox();
    } else if (roll < 65) {
        what = ClickButton(form);
    } else {
        what = PressKey(form);
    }
    log_.push_back(what);
    return what;
}

std::string Monkey::ClickButton(QWidget* form)
{
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        // Printing is slow; only now and then, and only into a file.
        if (form == TheMainWindow() &&
            button == Child<QPushButton>(TheMainWindow(), "printButton") &&
            (!allowPrint_ || !Chance(5)))
            continue;
        buttons.push_back(button);
    }
    if (buttons.empty())
        return std::string(formName(form)) + " no button";
    QPushButton* button = buttons[static_cast<size_t>(Pick(static_cast<int>(buttons.size())))];
    const std::string what = std::string(formName(form)) + " click " + utf8(button->text());
    QTest::mouseClick(button, Qt::LeftButton);
    pump();
    return what;
}

std::string Monkey::ClickGrid(bool twice)
{
    // Rows in use, the first empty rows after them, and now and then any row at all.
    PersonGrid* grid = Child<PersonGrid>(TheListDialog(), "personGrid");
    const int used = TheProgram().persons().count();
    const int row = Chance(85) ? Pick(used + 3) : Pick(MaxPersons);
    const QModelIndex index = grid->cells()->index(row, 0);
    grid->scrollTo(index);
    pump();
    const QPoint at = grid->visualRect(index).center();
    QWidget* viewport = grid->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    if (twice) {
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }
    pump();
    return std::string("TheListDialog() ") + (twice ? "double-click" : "click") + " row " +
           std::to_string(row);
}

std::string Monkey::PressKey(QWidget* form)
{
    // Shift goes down and comes up as keys of their own; while it is held, other keys carry it.
    if (Chance(8)) {
        if (shiftHeld_ && isVisible(shiftForm_)) {
            QTest::keyRelease(keyTarget(shiftForm_), Qt::Key_Shift);
            shiftHeld_ = false;
            pump();
            return std::string(formName(shiftForm_)) + " Shift up";
        }
        QTest::keyPress(keyTarget(form), Qt::Key_Shift, Qt::ShiftModifier);
        shiftHeld_ = true;
        shiftForm_ = form;
        pump();
        return std::string(formName(form)) + " Shift down";
    }
    const KeyChoice& choice = Keys[Pick(static_cast<int>(std::size(Keys)))];
    const Qt::KeyboardModifiers modifiers = shiftHeld_ ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(keyTarget(form), choice.key, modifiers);
    pump();
    return std::string(formName(form)) + " key " + (shiftHeld_ ? "Shift+" : "") + choice.name;
}

QString Monkey::RandomText()
{
    QString text;
    const int pieces = Pick(5);
    for (int i = 0; i < pieces; ++i)
        text += QString::fromUtf8(TextPieces[Pick(static_cast<int>(std::size(TextPieces)))]);
    // Now and then a name too long for one line of the data file.
    if (Chance(3))
        text += QString(Pick(150) + 1, QChar(0x5C71)); // 山
    return text;
}

std::string Monkey::TypeText(QWidget* form)
{
    QLineEdit* edit =
        Chance(50) ? static_cast<QLineEdit*>(Child<PersonTextEdit>(TheEntryDialog(), "nameEdit"))
                   : Child<PersonTextEdit>(TheEntryDialog(), "classEdit");
    const char* field =
        edit == Child<PersonTextEdit>(TheEntryDialog(), "nameEdit") ? "Edit1" : "Edit2";
    QApplication::setActiveWindow(form);
    QTest::mouseClick(edit, Qt::LeftButton);
    if (Chance(60))
        edit->selectAll();
    QString text = RandomText();
    std::string how = "type";
    if (Chance(10)) {
        // Pasting brings what typing cannot: a tab or a line break inside the text.
        text += Chance(50) ? QStringLiteral("\t") : QStringLiteral("\n");
        text += RandomText();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        how = "paste";
    } else if (!text.isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    } else {
        QTest::keyClick(edit, Qt::Key_Backspace);
        how = "backspace";
    }
    pump();
    return std::string("TheEntryDialog() ") + how + " " + field + " '" + utf8(text) + "'";
}

std::string Monkey::ToggleCheckBox()
{
    QCheckBox* box = Chance(50) ? Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox")
                                : Child<QCheckBox>(TheSettingsDialog(), "newPersonsFirstBox");
    QApplication::setActiveWindow(TheSettingsDialog());
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    pump();
    return std::string("TheSettingsDialog() toggle ") +
           (box == Child<QCheckBox>(TheSettingsDialog(), "saveOnCloseBox") ? "CheckBox1"
                                                                           : "CheckBox2");
}

std::string Monkey::StepDate()
{
    // The picker is edited field by field: a click puts the cursor in a field, the arrow keys
    // step it and digits overwrite it.
    DatePicker* picker = Child<DatePicker>(TheEntryDialog(), "birthdayPicker");
    QApplication::setActiveWindow(TheEntryDialog());
    if (Chance(10)) {
        // The drop-down calendar: opened by its button, answered by a key.
        QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier,
                          QPoint(picker->width() - 8, picker->height() / 2));
        pump();
        static const KeyChoice answers[] = {{Qt::Key_Escape, "Esc"},    {Qt::Key_Return, "Enter"},
                                            {Qt::Key_Left, "Left"},     {Qt::Key_Down, "Down"},
                                            {Qt::Key_PageUp, "PageUp"}, {Qt::Key_Space, "Space"}};
        const KeyChoice& answer = answers[Pick(static_cast<int>(std::size(answers)))];
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* target = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : picker;
        QTest::keyClick(target, answer.key);
        pump();
        return std::string("TheEntryDialog() calendar ") + (popup ? "open, " : "not open, ") +
               answer.name;
    }
    const int x = 4 + Pick(picker->width() - 24);
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(x, picker->height() / 2));
    static const KeyChoice steps[] = {{Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
                                      {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
                                      {Qt::Key_1, "1"},           {Qt::Key_9, "9"},
                                      {Qt::Key_0, "0"},           {Qt::Key_Right, "Right"}};
    const KeyChoice& step = steps[Pick(static_cast<int>(std::size(steps)))];
    const int times = 1 + Pick(3);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(picker, step.key);
    pump();
    return "TheEntryDialog() date x=" + std::to_string(x) + " " + step.name + " x" +
           std::to_string(times);
}

std::string Monkey::Recent(size_t count) const
{
    std::string text;
    const size_t from = log_.size() > count ? log_.size() - count : 0;
    for (size_t i = from; i < log_.size(); ++i)
        text += "  " + std::to_string(i) + ": " + log_[i] + "\n";
    return text;
}

void Monkey::ReleaseKeys()
{
    if (shiftHeld_ && shiftForm_)
        QTest::keyRelease(keyTarget(shiftForm_), Qt::Key_Shift);
    shiftHeld_ = false;
    pump();
}

bool SlowInstrumentation()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return UnderValgrind();
}

bool UnderValgrind()
{
    return RUNNING_ON_VALGRIND != 0;
}

} // namespace testsupport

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

// Drives the program's windows with random clicks, keys and text, and keeps a log of what it did.
// Each step() picks a visible window, rolls a number from 0 to 99 to choose the kind of input,
// sends it, lets the event loop run and stores a description that recent() can print. The choices
// come from the one seeded generator, so an added, removed or reordered draw changes the whole run
// that follows for a given seed. A held Shift key is remembered from step to step, until
// pressKey() or releaseKeys() lets it go.
void pump()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Takes the delete confirmation as the remaining case: a form that matches none of the four
// comparisons gets its name.
const char* formName(const QWidget* form)
{
    if (form == theMainWindow())
        return "theMainWindow()";
    if (form == theListDialog())
        return "theListDialog()";
    if (form == theEntryDialog())
        return "theEntryDialog()";
    if (form == theSettingsDialog())
        return "theSettingsDialog()";
    return "theDeleteConfirmation()";
}

std::vector<QWidget*> visibleForms()
{
    std::vector<QWidget*> forms;
    // The casts give the five pointers one common type, which the braced list needs. A null
    // pointer is skipped below, before isVisible() is called on it.
    for (QWidget* form :
         {static_cast<QWidget*>(theMainWindow()), static_cast<QWidget*>(theListDialog()),
          static_cast<QWidget*>(theEntryDialog()), static_cast<QWidget*>(theSettingsDialog()),
          static_cast<QWidget*>(theDeleteConfirmation())}) {
        if (form && form->isVisible())
            forms.push_back(form);
    }
    return forms;
}

bool isVisible(const QWidget* form)
{
    return form && form->isVisible();
}

// Gives the widget that has the focus inside the form, or the form itself when none has, so that
// keys go where a user's would.
QWidget* keyTarget(QWidget* form)
{
    return form->focusWidget() ? form->focusWidget() : form;
}

// A key with the name it gets in the log; used for the general keys and for the two shorter lists
// of the date picker.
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

// Gives a number from 0 to bound - 1. A bound of 1 or less gives 0 without drawing from the
// generator, which also keeps the distribution from getting an upper limit below its lower one.
int Monkey::pick(int bound)
{
    return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

bool Monkey::chance(int percent)
{
    // pick(100) gives 0 to 99, so 5 percent means the five values 0 to 4; 0 is never true and 100
    // always is.
    return pick(100) < percent;
}

QWidget* Monkey::pickWindow()
{
    // The dialogs hand control back to the main window at every turn; weighting them keeps the
    // input on the windows where the table is changed.
    const std::vector<QWidget*> forms = visibleForms();
    if (forms.empty())
        return theMainWindow();
    auto* active = QApplication::activeWindow();
    std::vector<int> weights;
    // A dialog weighs 3 and the main window 1, and the active window gets 2 more. With the list
    // active above the main window the weights are 1 and 5, so the list gets five steps in six;
    // with the main window active they are 3 and 3.
    for (QWidget* form : forms)
        weights.push_back((form == theMainWindow() ? 1 : 3) + (form == active ? 2 : 0));
    // This local `pick` hides the member function of the same name up to the end of the function.
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    return forms[pick(random_)];
}

std::string Monkey::step()
{
    QWidget* form = pickWindow();
    // One roll decides the step, and the branches are tried in order, so their limits are
    // cumulative. In the list, 7 to 12 double-click a row, 13 to 34 click one, 35 to 64 click a
    // button and 65 to 99 press a key. In the entry dialog, 7 to 39 type and 40 to 49 step the
    // date. The main window has no special branch, so its rolls from 5 to 64 all go to the
    // buttons.
    const int roll = pick(100);
    std::string what;
    if (roll < 5) {
        // A click into the window's empty space, as a user moves between the windows.
        QApplication::setActiveWindow(form);
        QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, QPoint(2, form->height() - 2));
        pump();
        what = std::string(formName(form)) + " activate";
    } else if (roll < 7 && form != theMainWindow()) {
        // The close box of a dialog only hides it.
        form->close();
        pump();
        what = std::string(formName(form)) + " close box";
    } else if (form == theListDialog() && roll < 35) {
        what = clickGrid(roll < 13);
    } else if (form == theEntryDialog() && roll < 50) {
        what = roll < 40 ? typeText(form) : stepDate();
    } else if (form == theSettingsDialog() && roll < 35) {
        what = toggleCheckBox();
    } else if (roll < 65) {
        what = clickButton(form);
    } else {
        what = pressKey(form);
    }
    // The entry is added once the input has been handled; its index in the log is the number that
    // recent() prints.
    log_.push_back(what);
    return what;
}

std::string Monkey::clickButton(QWidget* form)
{
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        // Printing is slow; only now and then, and only into a file.
        if (form == theMainWindow() &&
            button == child<QPushButton>(theMainWindow(), "printButton") &&
            (!allowPrint_ || !chance(5)))
            continue;
        buttons.push_back(button);
    }
    if (buttons.empty())
        return std::string(formName(form)) + " no button";
    QPushButton* button = buttons[static_cast<size_t>(pick(static_cast<int>(buttons.size())))];
    // The caption is read before the click, since handling the click may change the button or its
    // window.
    const std::string what = std::string(formName(form)) + " click " + utf8(button->text());
    QTest::mouseClick(button, Qt::LeftButton);
    pump();
    return what;
}

std::string Monkey::clickGrid(bool twice)
{
    // Rows in use, the first empty rows after them, and now and then any row at all.
    PersonGrid* grid = child<PersonGrid>(theListDialog(), "personGrid");
    const int used = theProgram().persons().count();
    // With 10 persons, pick(13) gives rows 0 to 12: the ten in use and the three empty ones after
    // them.
    const int row = chance(85) ? pick(used + 3) : pick(MaxPersons);
    const QModelIndex index = grid->cells()->index(row, 0);
    grid->scrollTo(index);
    pump();
    // The point is worked out after the scrolling and kept for all the mouse events below, so that
    // they land on the same spot even if the first click moves the grid.
    const QPoint at = grid->visualRect(index).center();
    QWidget* viewport = grid->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    if (twice) {
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    }
    pump();
    return std::string("theListDialog() ") + (twice ? "double-click" : "click") + " row " +
           std::to_string(row);
}

std::string Monkey::pressKey(QWidget* form)
{
    // Shift goes down and comes up as keys of their own; while it is held, other keys carry it.
    if (chance(8)) {
        // Shift is released in the window where it was pressed, which need not be the one chosen
        // for this step. If that window is no longer visible, Shift is pressed again in the chosen
        // form, which then becomes the holder.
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
    const KeyChoice& choice = Keys[pick(static_cast<int>(std::size(Keys)))];
    const Qt::KeyboardModifiers modifiers = shiftHeld_ ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(keyTarget(form), choice.key, modifiers);
    pump();
    return std::string(formName(form)) + " key " + (shiftHeld_ ? "Shift+" : "") + choice.name;
}

QString Monkey::randomText()
{
    QString text;
    // From 0 to 4 pieces, so about one text in five starts out empty; typeText() turns an empty
    // text into a Backspace.
    const int pieces = pick(5);
    for (int i = 0; i < pieces; ++i)
        text += QString::fromUtf8(TextPieces[pick(static_cast<int>(std::size(TextPieces)))]);
    // Now and then a name too long for one line of the data file.
    if (chance(3))
        text += QString(pick(150) + 1, QChar(0x5C71)); // 山
    return text;
}

std::string Monkey::typeText(QWidget* form)
{
    // One arm is cast to QLineEdit* so that the result is a plain line edit, whichever field is
    // chosen.
    QLineEdit* edit =
        chance(50) ? static_cast<QLineEdit*>(child<PersonTextEdit>(theEntryDialog(), "nameEdit"))
                   : child<PersonTextEdit>(theEntryDialog(), "classEdit");
    const char* field =
        edit == child<PersonTextEdit>(theEntryDialog(), "nameEdit") ? "Edit1" : "Edit2";
    QApplication::setActiveWindow(form);
    QTest::mouseClick(edit, Qt::LeftButton);
    // With everything selected the input replaces the old text; otherwise it goes in where the
    // click has put the cursor.
    if (chance(60))
        edit->selectAll();
    QString text = randomText();
    std::string how = "type";
    if (chance(10)) {
        // Pasting brings what typing cannot: a tab or a line break inside the text.
        text += chance(50) ? QStringLiteral("\t") : QStringLiteral("\n");
        text += randomText();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        how = "paste";
    } else if (!text.isEmpty()) {
        // An input method commit delivers the whole text in one event, including characters that
        // no single key stands for.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    } else {
        // After selectAll() this clears the field; without a selection it removes the character
        // before the cursor.
        QTest::keyClick(edit, Qt::Key_Backspace);
        how = "backspace";
    }
    pump();
    return std::string("theEntryDialog() ") + how + " " + field + " '" + utf8(text) + "'";
}

std::string Monkey::toggleCheckBox()
{
    QCheckBox* box = chance(50) ? child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")
                                : child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox");
    QApplication::setActiveWindow(theSettingsDialog());
    // The click goes near the left edge, onto the box itself: a check box reacts on its indicator
    // and label, and the middle of a wide widget can lie beyond both.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    pump();
    return std::string("theSettingsDialog() toggle ") +
           (box == child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox") ? "CheckBox1"
                                                                           : "CheckBox2");
}

std::string Monkey::stepDate()
{
    // The picker is edited field by field: a click puts the cursor in a field, the arrow keys
    // step it and digits overwrite it.
    DatePicker* picker = child<DatePicker>(theEntryDialog(), "birthdayPicker");
    QApplication::setActiveWindow(theEntryDialog());
    if (chance(10)) {
        // The drop-down calendar: opened by its button, answered by a key.
        QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier,
                          QPoint(picker->width() - 8, picker->height() / 2));
        pump();
        static const KeyChoice answers[] = {{Qt::Key_Escape, "Esc"},    {Qt::Key_Return, "Enter"},
                                            {Qt::Key_Left, "Left"},     {Qt::Key_Down, "Down"},
                                            {Qt::Key_PageUp, "PageUp"}, {Qt::Key_Space, "Space"}};
        const KeyChoice& answer = answers[pick(static_cast<int>(std::size(answers)))];
        // The pointer is null when the click has opened no popup; the key then goes to the picker,
        // and the log says "not open". After the key it is only compared with null, as the key may
        // have closed the popup.
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* target = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : picker;
        QTest::keyClick(target, answer.key);
        pump();
        return std::string("theEntryDialog() calendar ") + (popup ? "open, " : "not open, ") +
               answer.name;
    }
    // Keeps the click on the date fields and off the drop-down button: in a picker 120 pixels
    // wide, x runs from 4 to 99, while the button is clicked at 112. A width of 25 or less always
    // gives x = 4.
    const int x = 4 + pick(picker->width() - 24);
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(x, picker->height() / 2));
    static const KeyChoice steps[] = {{Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
                                      {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
                                      {Qt::Key_1, "1"},           {Qt::Key_9, "9"},
                                      {Qt::Key_0, "0"},           {Qt::Key_Right, "Right"}};
    const KeyChoice& step = steps[pick(static_cast<int>(std::size(steps)))];
    // One to three presses of the same key, with the events pumped once after the last; repeated
    // digits can thus fill a field of more than one digit.
    const int times = 1 + pick(3);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(picker, step.key);
    pump();
    return "theEntryDialog() date x=" + std::to_string(x) + " " + step.name + " x" +
           std::to_string(times);
}

std::string Monkey::recent(size_t count) const
{
    std::string text;
    // The comparison comes before the subtraction because size_t would wrap below zero. With 25
    // entries and a count of 20 the text runs from entry 5 to entry 24.
    const size_t from = log_.size() > count ? log_.size() - count : 0;
    for (size_t i = from; i < log_.size(); ++i)
        text += "  " + std::to_string(i) + ": " + log_[i] + "\n";
    return text;
}

void Monkey::releaseKeys()
{
    // Does nothing to the windows when no Shift is held, so it can be called at the end of a run
    // in either case.
    if (shiftHeld_ && shiftForm_)
        QTest::keyRelease(keyTarget(shiftForm_), Qt::Key_Shift);
    shiftHeld_ = false;
    pump();
}

bool slowInstrumentation()
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer is built into the program, so the preprocessor can tell: GCC defines this
    // macro, and Clang answers through __has_feature. That second test stands in an #if of its
    // own, since a compiler without __has_feature could not parse it. Valgrind runs an ordinary
    // program and has to be asked at run time.
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return underValgrind();
}

bool underValgrind()
{
    // The macro gives 0 outside Valgrind and otherwise the number of Valgrinds nested around the
    // program, which may be more than 1.
    return RUNNING_ON_VALGRIND != 0;
}

} // namespace testsupport

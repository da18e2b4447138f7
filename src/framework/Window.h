// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include <QDialog>
#include <QPushButton>
#include <QWidget>

#include "framework/UserDialogs.h"

class QKeyEvent;

// The outer window size is the client size plus one fixed frame allowance, so that anything
// computed from the outer size is the same under every window manager (and with none).
constexpr int FrameWidthAllowance = 8;
constexpr int FrameHeightAllowance = 27;

// What every top-level window of the program does alike, whether it is the main window (a
// QWidget) or a dialog (a QDialog): a fixed client size in the window's background colour, the
// frame's place on the screen, activation, and key preview. The Qt class comes in through
// WindowOf below, which hands its events here; the hooks run so that no error escapes into Qt
// (the standard report shows it instead).
//
// Key preview: the window sees each key pressed in it before the focused control does, and
// never takes it away from the control. Before that, it does its dialog-key handling: Enter
// (without Shift) clicks a focused button, and the arrow keys on a focused button move the
// focus, unless the window wants the arrows for itself (setArrowsMoveFocusFromButtons(false)).
class ProgramWindow {
public:
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // The window as the Qt widget it is.
    QWidget* widget() const { return &widget_; }

    // Outer frame position and size, in screen pixels.
    int left() const { return widget_.pos().x(); }
    int top() const { return widget_.pos().y(); }
    int outerWidth() const { return widget_.width() + FrameWidthAllowance; }
    int outerHeight() const { return widget_.height() + FrameHeightAllowance; }
    void setLeft(int left) { moveFrameTo({left, top()}); }
    void setTop(int top) { moveFrameTo({left(), top}); }
    // Puts the frame's top-left corner at `topLeft`, whether the window is shown, hidden after
    // having been shown, or not yet shown.
    void moveFrameTo(const QPoint& topLeft);

    // Visible, in front and active; an already visible window is brought to the front.
    void showInFront();

    QRgb backgroundColor() const { return background_; }

    // Whether the arrow keys move the focus away from a focused button (as in a dialog) or reach
    // keyPressed (as the main window wants them).
    bool arrowsMoveFocusFromButtons() const { return arrowsMoveFocusFromButtons_; }
    void setArrowsMoveFocusFromButtons(bool move) { arrowsMoveFocusFromButtons_ = move; }

    UserDialogs& dialogs() const { return dialogs_; }

    // Whether Shift is held down as this window saw it: from a Shift key-down in the window to
    // its key-up, or until the window is no longer the active one; a Shift released in another
    // window (or another program) never comes back here, and would leave it held for good.
    bool shiftHeld() const { return shiftHeld_; }

protected:
    // `widget` is the window itself; `dialogs` reports the hooks' errors and outlives it.
    ProgramWindow(QWidget& widget, UserDialogs& dialogs, int clientWidth, int clientHeight,
                  Qt::WindowFlags kindFlags);
    virtual ~ProgramWindow();

    // The window became the program's active window in place of another of its windows.
    virtual void activated() {}
    // A key pressed or released in the window, before the focused control gets it. A release
    // of an auto-repeated key is not reported.
    virtual void keyPressed(QKeyEvent* event) { Q_UNUSED(event); }
    virtual void keyReleased(QKeyEvent* event) { Q_UNUSED(event); }

    // Enter that presses no focused button (Shift+Enter, or Enter in a text field, a check box,
    // a table) runs `action` before the focused control gets the key; empty for none.
    void setEnterAction(std::function<void()> action) { enterAction_ = std::move(action); }

    // Gives each control its objectName, the name tests, tools and style sheets find it by.
    static void nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls);

    // Runs a hook so that no error leaves it for Qt's event loop (the standard report shows
    // it); false when it failed.
    bool runHook(const std::function<void()>& hook);

    // The window's own events and those of its controls, as WindowOf hands them on: activation,
    // and the keys to preview. previewEvent is true when it took the event.
    void windowEvent(QEvent* event);
    bool previewEvent(QObject* watched, QEvent* event);

private:
    // What only the Qt class itself may do (the calls are protected there).
    virtual void moveFocus(bool next) = 0;
    virtual void forgetNativeWindow() = 0;

    void watchKeysOf(QObject* object);
    bool previewKey(QWidget* receiver, QKeyEvent* event);

    QWidget& widget_;
    UserDialogs& dialogs_;
    QRgb background_;
    std::function<void()> enterAction_;
    bool arrowsMoveFocusFromButtons_ = true;
    bool shiftHeld_ = false;
};

// A program window of the Qt class QtWindow (QWidget or QDialog): the class's events go through
// ProgramWindow first.
template <class QtWindow> class WindowOf : public QtWindow, public ProgramWindow {
protected:
    WindowOf(UserDialogs& dialogs, QWidget* parent, int clientWidth, int clientHeight,
             Qt::WindowFlags kindFlags)
        : QtWindow(parent), ProgramWindow(*this, dialogs, clientWidth, clientHeight, kindFlags)
    {
    }

    bool event(QEvent* event) override
    {
        windowEvent(event);
        return QtWindow::event(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return previewEvent(watched, event) || QtWindow::eventFilter(watched, event);
    }

private:
    void moveFocus(bool next) override { this->focusNextPrevChild(next); }
    void forgetNativeWindow() override { this->destroy(); }
};

// The main window's kind: a top-level widget with a minimise box, whose close the program
// decides (mayClose).
class Window : public WindowOf<QWidget> {
    Q_OBJECT
public:
    Window(UserDialogs& dialogs, int clientWidth, int clientHeight);

    // Prints the client area at the printer's resolution, without a dialog.
    void print();

protected:
    // Asked when the window is to close; false keeps it open.
    virtual bool mayClose() { return true; }
    void closeEvent(QCloseEvent* event) override;
};

// A dialog: a QDialog shown modelessly beside the window that opens it, which is its parent (so
// it stays above that window and goes with it when it is minimised). Its close box only hides
// it. No button is a default button: a focused button takes Enter (see ProgramWindow), and a
// default one would take it from the focused button and draw itself as the default.
class Dialog : public WindowOf<QDialog> {
    Q_OBJECT
public:
    Dialog(UserDialogs& dialogs, ProgramWindow& opener, int clientWidth, int clientHeight);

    // The window the dialog opens beside and goes back to.
    ProgramWindow& opener() const { return opener_; }

    // QDialog's Escape: runs the dialog's Escape action (setDialogKeys), and nothing when it has
    // none. It never closes the dialog by itself.
    void reject() override;

protected:
    // The dialog's Enter (see setEnterAction) and Escape actions; either may be empty. Escape
    // comes through QDialog's own handling, once the focused control has left the key alone.
    void setDialogKeys(std::function<void()> enter, std::function<void()> escape);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ProgramWindow& opener_;
    std::function<void()> escapeAction_;
};

// A push button at its designed place, with its hint as tooltip. Texts are UTF-8 literals.
QPushButton* makeButton(QWidget* parent, int left, int top, int width, int height,
                        const char* caption, const char* hint);
// The same with texts already in the language shown (a window's tr()).
QPushButton* makeButton(QWidget* parent, int left, int top, int width, int height,
                        const QString& caption, const QString& hint);

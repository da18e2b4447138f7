// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include <QPushButton>
#include <QWidget>

#include "framework/UserDialogs.h"

class QKeyEvent;

// The outer window size is the client size plus one fixed frame allowance, so that anything
// computed from the outer size is the same under every window manager (and with none).
constexpr int FrameWidthAllowance = 8;
constexpr int FrameHeightAllowance = 27;

// A top-level window of the program, of a fixed client size, in the window's background colour.
// Subclasses react through the protected hooks below; each runs so that no error escapes into
// Qt (the standard report shows it instead).
//
// Key preview: the window sees each key pressed in it before the focused control does, and
// never takes it away from the control. Before that, it does its dialog-key handling: Enter
// (without Shift) clicks a focused button, and the arrow keys on a focused button move the
// focus, unless the window wants the arrows for itself (setArrowsMoveFocusFromButtons(false)).
class Window : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Main, Dialog };
    // `dialogs` reports the hooks' errors; it outlives the window.
    Window(UserDialogs& dialogs, Kind kind, int clientWidth, int clientHeight);
    ~Window() override;

    // Outer frame position and size, in screen pixels.
    int left() const { return pos().x(); }
    int top() const { return pos().y(); }
    int outerWidth() const { return width() + FrameWidthAllowance; }
    int outerHeight() const { return height() + FrameHeightAllowance; }
    void setLeft(int left) { moveFrameTo({left, top()}); }
    void setTop(int top) { moveFrameTo({left(), top}); }
    // Puts the frame's top-left corner at `topLeft`, whether the window is shown, hidden after
    // having been shown, or not yet shown.
    void moveFrameTo(const QPoint& topLeft);

    // Visible, in front and active; an already visible window is brought to the front.
    void showInFront();

    QRgb backgroundColor() const { return background_; }

    // Prints the client area at the printer's resolution, without a dialog.
    void print();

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
    // The window became the program's active window in place of another of its windows.
    virtual void activated() {}
    // A key pressed or released in the window, before the focused control gets it. A release
    // of an auto-repeated key is not reported.
    virtual void keyPressed(QKeyEvent* event) { Q_UNUSED(event); }
    virtual void keyReleased(QKeyEvent* event) { Q_UNUSED(event); }
    // Asked when the main window is to close; false keeps it open. Dialogs just hide.
    virtual bool mayClose() { return true; }

    // A dialog's own Enter and Escape: Enter that presses no focused button (Shift+Enter, or
    // Enter in a text field, a check box, a table) runs `enter`, Escape runs `escape`; either
    // may be empty. Kept here rather than in a default and a cancel button: a default button
    // would take Enter from a focused button and draw itself as the default, and the key
    // still reaches the focused control afterwards, which a cancel button's shortcut would
    // swallow.
    void setDialogKeys(std::function<void()> enter, std::function<void()> escape);

    // Gives each control its objectName, the name tests, tools and style sheets find it by.
    static void nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Runs a hook so that no error leaves it for Qt's event loop (the standard report shows
    // it); false when it failed.
    bool runHook(const std::function<void()>& hook);

private:
    void watchKeysOf(QObject* object);
    bool previewKey(QWidget* receiver, QKeyEvent* event);

    UserDialogs& dialogs_;
    Kind kind_;
    QRgb background_;
    std::function<void()> enterAction_;
    std::function<void()> escapeAction_;
    bool arrowsMoveFocusFromButtons_ = true;
    bool shiftHeld_ = false;
    static Window* lastActivated;
};

// A push button at its designed place, with its hint as tooltip. Texts are UTF-8 literals.
QPushButton* makeButton(QWidget* parent, int left, int top, int width, int height,
                        const char* caption, const char* hint);
// The same with texts already in the language shown (a window's tr()).
QPushButton* makeButton(QWidget* parent, int left, int top, int width, int height,
                        const QString& caption, const QString& hint);

// SPDX-License-Identifier: MIT
#include "framework/Window.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "framework/ApplicationSetup.h"
#include "framework/Printing.h"

namespace {
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}
} // namespace

namespace {
// The program's window that was activated last, of whichever kind.
const ProgramWindow* lastActivated = nullptr;
} // namespace

ProgramWindow::ProgramWindow(QWidget& widget, UserDialogs& dialogs, int clientWidth,
                             int clientHeight, Qt::WindowFlags kindFlags)
    : widget_(widget), dialogs_(dialogs),
      background_(QApplication::palette().color(QPalette::Button).rgb())
{
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint | kindFlags);
    widget.setFixedSize(clientWidth, clientHeight);
    widget.setFont(designFont(12));
    QPalette pal = widget.palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(background_));
    widget.setPalette(pal);
    widget.setAutoFillBackground(true);
    // The window's own keys, when no control has the focus; its controls' keys are watched as
    // they are added (see previewEvent).
    widget.installEventFilter(&widget);
}

ProgramWindow::~ProgramWindow()
{
    if (lastActivated == this)
        lastActivated = nullptr;
}

bool ProgramWindow::runHook(const std::function<void()>& hook)
{
    return dialogs_.safeCall(hook);
}

void ProgramWindow::showInFront()
{
    widget_.show();
    widget_.raise();
    widget_.activateWindow();
}

void ProgramWindow::moveFrameTo(const QPoint& topLeft)
{
    // A window manager takes a window's frame away when the window is hidden, and Qt then
    // forgets the frame: a move counts as the client area's position, the window comes back a
    // frame's width and a title bar's height up and to the left, and what Qt reports of it
    // afterwards stays off by as much. A new native window is placed by the window manager,
    // frame included, as at the first opening.
    if (!widget_.isVisible() && widget_.testAttribute(Qt::WA_WState_Created))
        forgetNativeWindow();
    widget_.move(topLeft);
}

void ProgramWindow::nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls)
{
    for (const auto& [control, name] : controls)
        control->setObjectName(QString::fromUtf8(name));
}

void ProgramWindow::watchKeysOf(QObject* object)
{
    // Every control of the window, however deep, and the ones they make later (a table's
    // editor, say): a key goes first to the focused control, and the window sees it there. A
    // dialog parented to the window previews its own keys.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow() && widget != &widget_)
        return;
    object->installEventFilter(&widget_);
    for (QObject* child : object->children())
        watchKeysOf(child);
}

void ProgramWindow::windowEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // A window is activated when it becomes the program's active window in place of another
        // of the program's windows; coming back to the same window from another application (or
        // from a message box) is not an activation of it.
        const bool fromAnotherWindow = lastActivated != this;
        lastActivated = this;
        if (fromAnotherWindow)
            runHook([this] { activated(); });
    }
    if (event->type() == QEvent::WindowDeactivate)
        shiftHeld_ = false;
}

bool ProgramWindow::previewEvent(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded) {
        watchKeysOf(static_cast<QChildEvent*>(event)->child());
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    // A control's popup (a combo box's list) is a window of its own.
    if (!receiver || receiver->window() != &widget_)
        return false;
    // A key event first goes to the window's focus widget, then to its parents; the window
    // previews it once, at that first delivery.
    QWidget* first = widget_.focusWidget() ? widget_.focusWidget() : &widget_;
    if (receiver != first)
        return false;
    return previewKey(receiver, static_cast<QKeyEvent*>(event));
}

bool ProgramWindow::previewKey(QWidget* receiver, QKeyEvent* event)
{
    const int key = event->key();
    if (event->type() == QEvent::KeyRelease) {
        if (!event->isAutoRepeat()) {
            if (key == Qt::Key_Shift)
                shiftHeld_ = false;
            runHook([&] { keyReleased(event); });
        }
        return false;
    }
    if (key == Qt::Key_Shift)
        shiftHeld_ = true;
    auto* button = qobject_cast<QPushButton*>(receiver);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Kept here rather than left to QDialog: its Enter presses only a default button, and a
    // default button would take Enter from the focused one and draw itself as the default.
    if (button && isEnter(key) && !shift) {
        button->click();
        return true;
    }
    const bool arrow = isArrow(key);
    if (button && arrow && arrowsMoveFocusFromButtons_) {
        moveFocus(key == Qt::Key_Right || key == Qt::Key_Down);
        return true;
    }
    if (isEnter(key) && enterAction_)
        runHook(enterAction_);
    runHook([&] { keyPressed(event); });
    // An arrow on a button belongs to the window that wants it: a push button would otherwise
    // also pass the focus on, so one key press would both act and move the focus.
    return button && arrow;
}

Window::Window(UserDialogs& dialogs, int clientWidth, int clientHeight)
    : WindowOf(dialogs, nullptr, clientWidth, clientHeight, Qt::WindowMinimizeButtonHint)
{
}

void Window::print()
{
    printWidget(this);
}

void Window::closeEvent(QCloseEvent* event)
{
    // A hook that failed keeps the window open.
    bool canClose = false;
    runHook([&] { canClose = mayClose(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // The close handler has ended the program where it agreed to the close.
    event->accept();
}

Dialog::Dialog(UserDialogs& dialogs, ProgramWindow& opener, int clientWidth, int clientHeight)
    : WindowOf(dialogs, opener.widget(), clientWidth, clientHeight, Qt::Dialog), opener_(opener)
{
    setModal(false);
}

void Dialog::setDialogKeys(std::function<void()> enter, std::function<void()> escape)
{
    setEnterAction(std::move(enter));
    escapeAction_ = std::move(escape);
}

void Dialog::reject()
{
    if (escapeAction_)
        runHook(escapeAction_);
}

void Dialog::closeEvent(QCloseEvent* event)
{
    // Not QDialog's close, which would reject(): the close box only hides the dialog, and no
    // action of it runs.
    event->accept();
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog takes Escape as its cancel key only without modifiers; Escape is Escape here
    // whatever else is held.
    if (event->key() == Qt::Key_Escape && !event->matches(QKeySequence::Cancel)) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPushButton* makeButton(QWidget* parent, int left, int top, int width, int height,
                        const char* caption, const char* hint)
{
    return makeButton(parent, left, top, width, height, QString::fromUtf8(caption),
                      QString::fromUtf8(hint));
}

QPushButton* makeButton(QWidget* parent, int left, int top, int width, int height,
                        const QString& text, const QString& hintText)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(left, top, width, height);
    button->setToolTip(hintText);
    // A screen reader reads an arrow symbol poorly; such a button is named by what it does.
    const bool symbol = text == QString::fromUtf8("↑") || text == QString::fromUtf8("↓") ||
                        text == QString::fromUtf8("←") || text == QString::fromUtf8("→");
    button->setAccessibleName(symbol ? hintText : text);
    button->setAccessibleDescription(hintText);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

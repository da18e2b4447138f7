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

Window* Window::lastActivated = nullptr;

Window::Window(UserDialogs& dialogs, Kind kind, int clientWidth, int clientHeight)
    : dialogs_(dialogs), kind_(kind),
      background_(QApplication::palette().color(QPalette::Button).rgb())
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (kind == Kind::Main)
        flags |= Qt::WindowMinimizeButtonHint;
    else
        flags |= Qt::Dialog;
    setWindowFlags(flags);
    setFixedSize(clientWidth, clientHeight);
    setFont(designFont(12));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(background_));
    setPalette(pal);
    setAutoFillBackground(true);
    // The window's own keys, when no control has the focus; its controls' keys are watched as
    // they are added (see eventFilter).
    installEventFilter(this);
}

Window::~Window()
{
    if (lastActivated == this)
        lastActivated = nullptr;
}

bool Window::runHook(const std::function<void()>& hook)
{
    return dialogs_.safeCall(hook);
}

void Window::showInFront()
{
    show();
    raise();
    activateWindow();
}

void Window::moveFrameTo(const QPoint& topLeft)
{
    // A window manager takes a window's frame away when the window is hidden, and Qt then
    // forgets the frame: a move counts as the client area's position, the window comes back a
    // frame's width and a title bar's height up and to the left, and what Qt reports of it
    // afterwards stays off by as much. A new native window is placed by the window manager,
    // frame included, as at the first opening.
    if (!isVisible() && testAttribute(Qt::WA_WState_Created))
        destroy();
    move(topLeft);
}

void Window::setDialogKeys(std::function<void()> enter, std::function<void()> escape)
{
    enterAction_ = std::move(enter);
    escapeAction_ = std::move(escape);
}

void Window::nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls)
{
    for (const auto& [control, name] : controls)
        control->setObjectName(QString::fromUtf8(name));
}

void Window::print()
{
    printWidget(this);
}

void Window::watchKeysOf(QObject* object)
{
    // Every control of the window, however deep, and the ones they make later (a table's
    // editor, say): a key goes first to the focused control, and the window sees it there.
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watchKeysOf(child);
}

bool Window::event(QEvent* event)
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
    return QWidget::event(event);
}

void Window::closeEvent(QCloseEvent* event)
{
    if (kind_ != Kind::Main) {
        event->accept();
        return;
    }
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

bool Window::eventFilter(QObject* watched, QEvent* event)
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
    if (!receiver || receiver->window() != this)
        return false;
    // A key event first goes to the window's focus widget, then to its parents; the window
    // previews it once, at that first delivery.
    QWidget* first = focusWidget() ? focusWidget() : this;
    if (receiver != first)
        return false;
    return previewKey(receiver, static_cast<QKeyEvent*>(event));
}

bool Window::previewKey(QWidget* receiver, QKeyEvent* event)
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
    if (button && isEnter(key) && !shift) {
        button->click();
        return true;
    }
    const bool arrow = isArrow(key);
    if (button && arrow && arrowsMoveFocusFromButtons_) {
        focusNextPrevChild(key == Qt::Key_Right || key == Qt::Key_Down);
        return true;
    }
    if (isEnter(key) && enterAction_)
        runHook(enterAction_);
    else if (key == Qt::Key_Escape && escapeAction_)
        runHook(escapeAction_);
    runHook([&] { keyPressed(event); });
    // An arrow on a button belongs to the window that wants it: a push button would otherwise
    // also pass the focus on, so one key press would both act and move the focus.
    return button && arrow;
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

// SPDX-License-Identifier: MIT
#include "framework/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QtMath>

#include "framework/Fonts.h"
#include "framework/Printing.h"

uint16_t VirtualKeyFromQt(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Shift:
        return vk::Shift;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Insert:
        return vk::Insert;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Space:
        return 32;
    default:
        if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
            (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
            return static_cast<uint16_t>(qtKey);
        return 0;
    }
}

TForm::TForm(UserDialogs& dialogs, Kind kind, int clientWidth, int clientHeight)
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
    setFont(DesignFont(12));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(background_));
    setPalette(pal);
    setAutoFillBackground(false);
    // The paint event paints every pixel itself, so Qt need not paint a background first. The
    // window does not declare itself opaque (WA_OpaquePaintEvent) either: Qt then paints the
    // part the canvas changed together with the labels that changed beside it in one paint
    // event, where an opaque window gets one for each and runs the paint handler twice.
    setAttribute(Qt::WA_NoSystemBackground);
    qApp->installEventFilter(this);
}

TForm* TForm::lastActivated = nullptr;

TForm::~TForm()
{
    qApp->removeEventFilter(this);
    if (lastActivated == this)
        lastActivated = nullptr;
}

void TForm::RunCreateHandler()
{
    if (OnCreate)
        dialogs_.safeCall(OnCreate);
}

void TForm::Show()
{
    show();
    raise();
    activateWindow();
}

namespace {
// The window's image at its device pixel ratio: a high-DPI screen then shows it pixel for
// pixel, sharp, instead of enlarging it.
QImage ClientImage(const QWidget* window, QRgb background)
{
    const qreal ratio = window->devicePixelRatioF();
    QImage image(qCeil(window->width() * ratio), qCeil(window->height() * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    return image;
}
} // namespace

TCanvas* TForm::Canvas()
{
    if (!canvas_) {
        image_ = ClientImage(this, background_);
        canvas_ = std::make_unique<TCanvas>(&image_);
        canvas_->Font = font();
    }
    return canvas_.get();
}

void TForm::Print()
{
    PrintWidget(this);
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // A window is activated when it becomes the program's active window in place of another
        // of the program's windows; coming back to the same window from another application (or
        // from a message box) is not an activation of it.
        const bool fromAnotherWindow = lastActivated != this;
        lastActivated = this;
        if (fromAnotherWindow && OnActivate)
            dialogs_.safeCall(OnActivate);
    }
    return QWidget::event(event);
}

void TForm::CanvasChanged()
{
    if (painting_)
        return;
    if (!canvas_) {
        update();
        return;
    }
    // Only the part drawn on is repainted: a chart redraw leaves the buttons beside it alone.
    const QRect changed = canvas_->TakeChangedRect();
    if (changed.isEmpty())
        return;
    // The image already holds the drawing: the paint that follows only has to show it. Running
    // the paint handler there would draw it all a second time, and from whatever the fields
    // hold by then.
    if (isVisible())
        showOnlyAtNextPaint_ = true;
    update(changed);
}

void TForm::paintEvent(QPaintEvent* event)
{
    // On a screen of another pixel ratio the image is made anew for the paint handler to draw.
    const bool ratioChanged = canvas_ && image_.devicePixelRatio() != devicePixelRatioF();
    if (ratioChanged)
        image_ = ClientImage(this, background_);
    // A control repainting itself (a button pressed or hovered) repaints the window under it
    // too; that also only has to show the image.
    QRegion controls;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            controls += child->geometry();
    const bool underControls = canvas_ && event->region().subtracted(controls).isEmpty();
    const bool showOnly = (showOnlyAtNextPaint_ || underControls) && !ratioChanged;
    showOnlyAtNextPaint_ = false;
    if (OnPaint && !showOnly) {
        painting_ = true;
        dialogs_.safeCall(OnPaint);
        painting_ = false;
    }
    QPainter painter(this);
    if (!canvas_) {
        painter.fillRect(rect(), QColor::fromRgb(background_));
        return;
    }
    painter.drawImage(0, 0, image_);
    // A paint of the whole window shows everything drawn so far; after a partial one, what was
    // drawn stays to be shown by the next CanvasChanged.
    if (QRegion(rect()).subtracted(event->region()).isEmpty())
        canvas_->TakeChangedRect();
    else if (ratioChanged)
        update();
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (kind_ != Kind::Main) {
        event->accept();
        return;
    }
    bool canClose = true;
    if (OnCloseQuery && !dialogs_.safeCall([&] { OnCloseQuery(canClose); }))
        canClose = false;
    if (!canClose) {
        event->ignore();
        return;
    }
    // The close handler has ended the program where it agreed to the close.
    event->accept();
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    if (!receiver || receiver->window() != this)
        return false;
    // A key event first goes to the window's focus widget, then to its parents; the window
    // previews it once, at that first delivery.
    QWidget* first = focusWidget() ? focusWidget() : this;
    if (receiver != first)
        return false;
    return HandleKey(receiver, event);
}

bool TForm::HandleKey(QWidget* receiver, QEvent* event)
{
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    uint16_t key = VirtualKeyFromQt(keyEvent->key());
    if (event->type() == QEvent::KeyRelease) {
        if (!keyEvent->isAutoRepeat() && OnKeyUp)
            dialogs_.safeCall([&] { OnKeyUp(key); });
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(receiver);
    const bool shift = keyEvent->modifiers() & Qt::ShiftModifier;
    if (button && key == vk::Return && !shift) {
        button->click();
        return true;
    }
    const bool arrow = key == vk::Left || key == vk::Up || key == vk::Right || key == vk::Down;
    if (button && arrow && ArrowsMoveFocusFromButtons) {
        focusNextPrevChild(key == vk::Right || key == vk::Down);
        return true;
    }
    if (OnKeyDown)
        dialogs_.safeCall([&] { OnKeyDown(key); });
    // An arrow on a button belongs to the window that wants it: a push button would otherwise
    // also pass the focus on, so one key press would both act and move the focus.
    return button && arrow;
}

QPushButton* MakeButton(QWidget* parent, int left, int top, int width, int height,
                        const char* caption, const char* hint)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(left, top, width, height);
    button->setToolTip(QString::fromUtf8(hint));
    // A screen reader reads an arrow symbol poorly; such a button is named by what it does.
    const QString text = QString::fromUtf8(caption);
    const bool symbol = text == QString::fromUtf8("↑") || text == QString::fromUtf8("↓") ||
                        text == QString::fromUtf8("←") || text == QString::fromUtf8("→");
    button->setAccessibleName(symbol ? QString::fromUtf8(hint) : text);
    button->setAccessibleDescription(QString::fromUtf8(hint));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

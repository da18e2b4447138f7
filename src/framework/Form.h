// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <initializer_list>
#include <utility>

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include "framework/Canvas.h"
#include "framework/UserDialogs.h"

// Virtual-key codes the windows act on.
namespace vk {
constexpr uint16_t Return = 13;
constexpr uint16_t Shift = 16;
constexpr uint16_t Escape = 27;
constexpr uint16_t Left = 37;
constexpr uint16_t Up = 38;
constexpr uint16_t Right = 39;
constexpr uint16_t Down = 40;
constexpr uint16_t Insert = 45;
constexpr uint16_t Delete = 46;
} // namespace vk

// Virtual-key code of a Qt key; 0 for keys the program has no code for.
uint16_t VirtualKeyFromQt(int qtKey);

// The outer window size is the client size plus one fixed frame allowance, so that anything
// computed from the outer size is the same under every window manager (and with none).
constexpr int FrameWidthAllowance = 8;
constexpr int FrameHeightAllowance = 27;

// A top-level window of the program. Handlers are bound to the events below (each runs through
// the dialogs' safeCall, so no error escapes into Qt). Key preview: the window's key handlers see
// each key before the focused control and never consume it; before them, the window does its
// dialog-key handling (Enter presses a focused button; arrow keys on a focused button move the
// focus).
class TForm : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Main, Dialog };
    // `dialogs` reports the handlers' errors; it outlives the window.
    TForm(UserDialogs& dialogs, Kind kind, int clientWidth, int clientHeight);
    ~TForm() override;

    std::function<void()> OnCreate;
    std::function<void()> OnActivate;
    std::function<void()> OnPaint;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(uint16_t& key)> OnKeyDown;
    std::function<void(uint16_t& key)> OnKeyUp;

    // Outer frame position and size, in screen pixels.
    int Left() const { return pos().x(); }
    int Top() const { return pos().y(); }
    int Width() const { return width() + FrameWidthAllowance; }
    int Height() const { return height() + FrameHeightAllowance; }
    void SetLeft(int left) { move(left, Top()); }
    void SetTop(int top) { move(Left(), top); }

    // Visible, in front and active; an already visible window is brought to the front.
    void Show();
    void Hide() { hide(); }

    // The persistent image of the client area that the window's own drawing goes to.
    TCanvas* Canvas();
    QImage& CanvasImage() { return image_; }
    QRgb BackgroundColor() const { return background_; }

    // Shows what was drawn on the canvas by copying the image to the screen; the paint that does
    // so does not run the paint handler. Inside a paint the image is shown anyway.
    void CanvasChanged();

    // Prints the client area at the printer's resolution, without a dialog.
    void Print();

    // Whether the arrow keys move the focus away from a focused button (as in a dialog) or reach
    // the window's key handler (as the main window wants them).
    bool ArrowsMoveFocusFromButtons = true;

    // Runs OnCreate through the safe dispatcher; called once by the program.
    void RunCreateHandler();

    UserDialogs& dialogs() const { return dialogs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool HandleKey(QWidget* receiver, QEvent* event);

    UserDialogs& dialogs_;
    Kind kind_;
    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
    QRgb background_;
    bool painting_ = false;
    // The next paint was asked for by CanvasChanged: it shows the image without the handler.
    bool showOnlyAtNextPaint_ = false;
    static TForm* lastActivated;
};

// A push button at its designed place, with its hint as tooltip. Texts are UTF-8 literals.
QPushButton* MakeButton(QWidget* parent, int left, int top, int width, int height,
                        const char* caption, const char* hint);

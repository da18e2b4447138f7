// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QImage>
#include <QRect>
#include <QRgb>

#include "support/AppFixture.h"

class QWidget;
class Window;

namespace testsupport {

// A text the chart draws: a QString, or a UTF-8 literal.
struct ChartText {
    ChartText(const QString& shown) : text(shown) {}
    ChartText(const char* utf8) : text(QString::fromUtf8(utf8)) {}
    QString text;
};

// The rectangle an opaque textOut of `text` at (x, y) fills with the chart's font.
QRect textCell(Window* form, int x, int y, const ChartText& text);

// `image` with `text` drawn over it by textOut at (x, y) in the chart's font, in `fontColor` on
// an opaque cell of `brushColor`.
QImage withText(Window* form, const QImage& image, int x, int y, const ChartText& text,
                QRgb fontColor, QRgb brushColor);

// "" when the two images agree inside `region` (all of them when empty), else where and how
// the first differing pixel differs.
std::string firstDifference(const QImage& actual, const QImage& expected, QRect region = {});

// The number of pixels of `color` inside `region`.
int countColor(const QImage& image, QRect region, QRgb color);

// The main window's chart image placed where the chart view stands, on the window's
// background: the client area as the chart drew it, at the image's pixel ratio, labels and
// buttons left out.
QImage chartPicture();

// What the screen shows of `window`'s client area, read from the screen as it is (grabbing the
// widget instead would paint it anew).
QImage onScreen(const QWidget* window);

// "#rrggbb" of a pixel, for messages.
std::string colorName(QRgb color);

// The main window's chart, started with the clock at a chosen day: the canvas, the window's
// geometry fields and the texts drawn on it, read back for assertions.
class ChartFixture : public AppFixture {
protected:
    // Starts the program with today = year/month/day and lets the first paints run.
    void startOn(int year, int month, int day);
    // Gives the main window this outer size (client = outer - frame allowance), clears the
    // chart's image and draws the chart once for the selected day, as the today button would.
    void redrawAtOuterSize(int outerWidth, int outerHeight);
    // Selects year/month/day by the clock and the real today button.
    void showDay(int year, int month, int day);

    // Whether the canvas shows exactly `text` in black on the background at (x, y), with the
    // cell of `eraseText` (blanks the drawing paints over it) background beyond it.
    ::testing::AssertionResult canvasShowsText(int x, int y, const ChartText& text,
                                               const ChartText& eraseText = QString());

    static QImage canvas();
    // The window's background colour, without its alpha byte.
    static QRgb background();
};

} // namespace testsupport

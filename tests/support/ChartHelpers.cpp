// SPDX-License-Identifier: MIT
#include "support/ChartHelpers.h"

#include <cstdio>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QtMath>
#include <QScreen>
#include <QPushButton>

#include "windows/MainWindow.h"
#include "windows/ChartView.h"
#include "framework/PixelCanvas.h"
#include "base/Cp932.h"
#include "framework/Window.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

namespace testsupport {

namespace {
// Reads back what the chart has drawn and compares it with pictures drawn here for the purpose.
// chartPicture lays the chart view's image on a background of the window's size, withText draws an
// expected text on a copy in the chart's font, and firstDifference compares two pictures pixel by
// pixel. ChartFixture joins these steps and moves the chart to a chosen day or size through the
// clock and the today button. Font and picture come from the main window, so the program must have
// been started first.
const QFont& chartFont()
{
    return child<ChartView>(theMainWindow(), "chartView")->canvas().font();
}
} // namespace

QImage chartPicture()
{
    const ChartView* view = child<ChartView>(theMainWindow(), "chartView");
    const QImage& chart = view->image();
    const qreal ratio = chart.devicePixelRatio();
    // Rounded up so that a partly covered pixel still fits: a width of 201 at ratio 1.5 gives
    // 301.5, hence 302.
    QImage picture(qCeil(theMainWindow()->width() * ratio),
                   qCeil(theMainWindow()->height() * ratio), QImage::Format_RGB32);
    // Must precede the painter, which then takes view->pos() in the window's logical units instead
    // of device pixels.
    picture.setDevicePixelRatio(ratio);
    picture.fill(theMainWindow()->backgroundColor());
    QPainter painter(&picture);
    painter.drawImage(view->pos(), chart);
    return picture;
}

QRect textCell(Window*, int x, int y, const ChartText& text)
{
    const QFontMetrics metrics(chartFont());
    // With x 10 and an advance of 40 the cell covers columns 10 to 49, as right() is the last
    // column inside; the loops over regions therefore run with <=.
    return QRect(x, y, metrics.horizontalAdvance(text.text), metrics.ascent() + metrics.descent());
}

QImage withText(Window*, const QImage& image, int x, int y, const ChartText& text, QRgb fontColor,
                QRgb brushColor)
{
    // A deep copy, so drawing the text leaves the caller's picture as it was.
    QImage copy = image.copy();
    PixelCanvas canvas(&copy);
    canvas.setFont(chartFont());
    canvas.setFontColor(fontColor);
    canvas.setBrushColor(brushColor);
    canvas.textOut(x, y, text.text);
    return copy;
}

QImage onScreen(const QWidget* window)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

std::string colorName(QRgb color)
{
    // The text needs seven characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(color), qGreen(color), qBlue(color));
    return text;
}

std::string firstDifference(const QImage& actual, const QImage& expected, QRect region)
{
    // Needed before the loop, which reads both images at the same coordinates.
    if (actual.size() != expected.size())
        return "sizes differ";
    // Decided before the clipping: an empty region means the whole image, while one that lies
    // wholly outside it becomes empty below, compares nothing and yields an empty string.
    if (region.isEmpty())
        region = actual.rect();
    region &= actual.rect();
    int count = 0;
    std::string first;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            // The alpha byte is masked out, so colours that differ only there count as equal.
            if ((a & 0xFFFFFF) == (e & 0xFFFFFF))
                continue;
            if (count++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                        colorName(a) + ", expected " + colorName(e);
        }
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ, first " + first;
}

int countColor(const QImage& image, QRect region, QRgb color)
{
    // Clipped because pixels outside the image cannot be read. Unlike in firstDifference, an empty
    // region counts nothing.
    region &= image.rect();
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                ++count;
    return count;
}

void ChartFixture::startOn(int year, int month, int day)
{
    // The clock is set first, so that the program already finds the chosen day when it starts.
    setToday(year, month, day);
    startProgram();
    pump();
}

void ChartFixture::redrawAtOuterSize(int outerWidth, int outerHeight)
{
    theMainWindow()->setFixedSize(outerWidth - FrameWidthAllowance,
                                  outerHeight - FrameHeightAllowance);
    pump();
    // Cleared only after the resize has been handled, so that the picture holds just what the
    // click below draws.
    child<ChartView>(theMainWindow(), "chartView")
        ->image()
        .fill(theMainWindow()->backgroundColor());
    click(child<QPushButton>(theMainWindow(), "todayButton"));
}

void ChartFixture::showDay(int year, int month, int day)
{
    setToday(year, month, day);
    click(child<QPushButton>(theMainWindow(), "todayButton"));
}

QImage ChartFixture::canvas()
{
    return chartPicture();
}

QRgb ChartFixture::background()
{
    return theMainWindow()->backgroundColor() & 0xFFFFFF;
}

::testing::AssertionResult ChartFixture::canvasShowsText(int x, int y, const ChartText& text,
                                                         const ChartText& eraseText)
{
    // Starts from the actual picture and overwrites only the cells under test, so the result says
    // nothing about pixels outside them.
    QImage expected = canvas();
    QRect region = textCell(theMainWindow(), x, y, text);
    if (!eraseText.text.isEmpty()) {
        // Both cells start at (x, y). If text is 40 wide and eraseText 60, the last 20 columns
        // must show plain background.
        const QRect erased = textCell(theMainWindow(), x, y, eraseText);
        for (int py = erased.top(); py <= erased.bottom(); ++py)
            for (int px = erased.left(); px <= erased.right(); ++px)
                if (expected.rect().contains(px, py))
                    expected.setPixel(px, py, background());
        region |= erased;
    }
    // Drawn after the erasing, which would otherwise wipe out the text.
    expected = withText(theMainWindow(), expected, x, y, text, qRgb(0, 0, 0), background());
    const std::string diff = firstDifference(canvas(), expected, region);
    if (diff.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "text \"" << text.text.toStdString() << "\" at (" << x << ", " << y << "): " << diff;
}

} // namespace testsupport

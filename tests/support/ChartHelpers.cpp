// SPDX-License-Identifier: MIT
#include "support/ChartHelpers.h"

#include <cstdio>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>

#include "windows/MainWindow.h"
#include "framework/Canvas.h"
#include "base/Cp932.h"
#include "framework/Form.h"
#include "support/ProgramAccess.h"

namespace testsupport {

QRect TextCell(TForm* form, int x, int y, const std::string& text)
{
    const QFontMetrics metrics(form->Canvas()->Font);
    const QString q = Cp932ToQString(text);
    return QRect(x, y, metrics.horizontalAdvance(q), metrics.ascent() + metrics.descent());
}

QImage WithText(TForm* form, const QImage& image, int x, int y, const std::string& text,
                QRgb fontColor, QRgb brushColor)
{
    QImage copy = image.copy();
    TCanvas canvas(&copy);
    canvas.Font = form->Canvas()->Font;
    canvas.FontColor = fontColor;
    canvas.BrushColor = brushColor;
    canvas.TextOut(x, y, text);
    return copy;
}

QImage OnScreen(const QWidget* window)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

std::string ColorName(QRgb color)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(color), qGreen(color), qBlue(color));
    return text;
}

std::string FirstDifference(const QImage& actual, const QImage& expected, QRect region)
{
    if (actual.size() != expected.size())
        return "sizes differ";
    if (region.isEmpty())
        region = actual.rect();
    region &= actual.rect();
    int count = 0;
    std::string first;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            if ((a & 0xFFFFFF) == (e & 0xFFFFFF))
                continue;
            if (count++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                        ColorName(a) + ", expected " + ColorName(e);
        }
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ, first " + first;
}

int CountColor(const QImage& image, QRect region, QRgb color)
{
    region &= image.rect();
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                ++count;
    return count;
}

void ChartFixture::StartOn(int year, int month, int day)
{
    SetToday(year, month, day);
    StartProgram();
    Pump();
}

void ChartFixture::RedrawAtOuterSize(int outerWidth, int outerHeight)
{
    TheMainWindow()->setFixedSize(outerWidth - FrameWidthAllowance,
                                  outerHeight - FrameHeightAllowance);
    Pump();
    TheMainWindow()->CanvasImage().fill(TheMainWindow()->BackgroundColor());
    Click(TheMainWindow()->todayButton);
}

void ChartFixture::ShowDay(int year, int month, int day)
{
    SetToday(year, month, day);
    Click(TheMainWindow()->todayButton);
}

QImage ChartFixture::Canvas()
{
    return TheMainWindow()->CanvasImage().copy();
}

QRgb ChartFixture::Background()
{
    return TheMainWindow()->BackgroundColor() & 0xFFFFFF;
}

::testing::AssertionResult ChartFixture::CanvasShowsText(int x, int y, const std::string& text,
                                                         const std::string& eraseText)
{
    QImage expected = Canvas();
    QRect region = TextCell(TheMainWindow(), x, y, text);
    if (!eraseText.empty()) {
        const QRect erased = TextCell(TheMainWindow(), x, y, eraseText);
        for (int py = erased.top(); py <= erased.bottom(); ++py)
            for (int px = erased.left(); px <= erased.right(); ++px)
                if (expected.rect().contains(px, py))
                    expected.setPixel(px, py, Background());
        region |= erased;
    }
    expected = WithText(TheMainWindow(), expected, x, y, text, qRgb(0, 0, 0), Background());
    const std::string diff = FirstDifference(Canvas(), expected, region);
    if (diff.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "text \"" << Cp932ToQString(text).toStdString()
                                         << "\" at (" << x << ", " << y << "): " << diff;
}

} // namespace testsupport

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <QImage>
#include <QWidget>

#include "chart/MonthChart.h"
#include "framework/PixelCanvas.h"

// The month chart of the main window: a persistent image of the part of the window the chart
// occupies, drawn with a PixelCanvas in the window's coordinates. A drawing repaints only what
// it touched; a paint only shows the image. The image has the screen's device pixel ratio, so
// a high-DPI screen shows it pixel for pixel; on a screen of another ratio the view makes it
// anew and draws the last month again.
//
// The chart's geometry comes from the window's outer size, handed in by the owner, who is also
// asked (imageRenewed) to draw again when the image had to be made anew.
class SelectedDate;

class ChartView : public QWidget {
    Q_OBJECT
public:
    ChartView(QWidget* parent, QRgb background);

    // Draws the month of the selected day for a person born `daysAtMonthStart` days before its
    // first day, painting over the month drawn before, for a window of this outer size. Only
    // the part drawn on is repainted.
    void drawMonth(int32_t daysAtMonthStart, const SelectedDate& date, QSize outerSize);

    // Whether the drawings from the next one on mark the critical days (off at first).
    bool marksCriticalDays() const { return markCriticalDays_; }
    void setMarkCriticalDays(bool mark) { markCriticalDays_ = mark; }

    // Shows what was drawn on the canvas since: repaints the part drawn on (all of the image
    // when it was changed by other means). Inside a paint, the paint under way shows it.
    void imageChanged();

    // The chart as last drawn.
    const MonthChartLayout& layout() const { return layout_; }
    // The image as drawn, in this view's own coordinates.
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    PixelCanvas& canvas() { return canvas_; }
    QRgb backgroundColor() const { return background_; }

signals:
    // The image was made anew (new size, place or pixel ratio) and shows nothing yet.
    void imageRenewed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool imageFits() const;
    // The image no longer matches the view's size, pixel ratio or place in the window.
    bool imageStale() const;
    // A move or resize: a stale image is made anew and the owner asked to draw again.
    void renewAfterGeometryChange();
    // A new image at the current size and ratio, all background.
    void makeImage();

    QRgb background_;
    QImage image_;
    PixelCanvas canvas_{&image_};
    MonthChartLayout layout_;
    bool painting_ = false;
    bool markCriticalDays_ = false;
};

// SPDX-License-Identifier: MIT
#include "windows/ChartView.h"

#include <QPainter>
#include <QPaintEvent>
#include <QtMath>

#include "model/SelectedDate.h"

ChartView::ChartView(QWidget* parent, QRgb background) : QWidget(parent), background_(background)
{
    // Every pixel of the view is the image's: nothing under it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setFont(font());
}

bool ChartView::imageFits() const
{
    const qreal ratio = devicePixelRatioF();
    return !image_.isNull() && image_.devicePixelRatio() == ratio &&
           image_.size() == QSize(qCeil(width() * ratio), qCeil(height() * ratio));
}

void ChartView::makeImage()
{
    // At the view's device pixel ratio: a high-DPI screen then shows it pixel for pixel, sharp,
    // instead of enlarging it.
    const qreal ratio = devicePixelRatioF();
    image_ = QImage(qCeil(width() * ratio), qCeil(height() * ratio), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(background_);
    canvas_.setOrigin(pos());
}

bool ChartView::imageStale() const
{
    return !imageFits() || canvas_.origin() != pos();
}

void ChartView::drawMonth(int32_t daysAtMonthStart, const SelectedDate& date, QSize outerSize)
{
    if (imageStale())
        makeImage();
    layout_ = drawMonthChart(canvas_, background_, layout_, daysAtMonthStart, date.date(),
                             outerSize.width(), outerSize.height(), markCriticalDays_);
    imageChanged();
}

void ChartView::imageChanged()
{
    // Only the part drawn on is repainted: a step leaves the labels and buttons beside it
    // alone.
    const QRect changed = canvas_.takeChangedRect();
    if (!painting_ && !changed.isEmpty())
        update(changed);
}

void ChartView::paintEvent(QPaintEvent* event)
{
    // On a screen of another pixel ratio the image is made anew for the owner to draw again.
    const bool renewed = !imageFits();
    if (renewed) {
        makeImage();
        painting_ = true;
        emit imageRenewed();
        painting_ = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    // What this paint leaves out of a new image is shown by the next.
    if (renewed && !QRegion(rect()).subtracted(event->region()).isEmpty())
        update();
}

void ChartView::renewAfterGeometryChange()
{
    // Before the first drawing there is nothing to keep in step.
    if (!image_.isNull() && imageStale()) {
        makeImage();
        emit imageRenewed();
    }
}

void ChartView::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    renewAfterGeometryChange();
}

void ChartView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    renewAfterGeometryChange();
}

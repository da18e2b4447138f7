/*
 * Draws rectangles, lines and text straight into the QImage the canvas points to. Shapes write
 * 32-bit pixels through scanLine, clipped to the image, while text goes through a QPainter. MoveTo
 * and LineTo share the pen position, so successive LineTo calls join up.
 */
#include "framework/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include <QFontMetrics>
#include <QPainter>

#include "framework/Cp932.h"

void TCanvas::Plot(int x, int y, QRgb color)
{
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return;
    reinterpret_cast<QRgb*>(image_->scanLine(y))[x] = color;
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2, QRgb color)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, image_->width());
    y2 = std::min(y2, image_->height());
    for (int y = y1; y < y2; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image_->scanLine(y));
        // For a rectangle wholly off the image, clipping can leave x2 below x1; the max turns that
        // into an empty range.
        std::fill(line + x1, line + std::max(x1, x2), color);
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    FillRect(x1, y1, x2, y2, PenColor);
    // Covers all but a one-pixel border of the pen fill: (0, 0, 3, 3) gets brush colour at (1, 1)
    // alone. A side of 1 or 2 leaves only pen colour.
    FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, BrushColor);
}

void TCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y)
{
    // Bresenham from the current point; the end point is left for the next segment.
    int x0 = penX_, y0 = penY_;
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    // From (0, 0) to (2, 1) err starts at 1, and the loop plots (0, 0) and (1, 1).
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        Plot(x0, y0, PenColor);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    penX_ = x;
    penY_ = y;
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    // The same few texts are drawn on every redraw; keep their converted form.
    static std::unordered_map<std::string, QString> converted;
    auto it = converted.find(text);
    if (it == converted.end()) {
        if (converted.size() > 4096)
            converted.clear();
        it = converted.emplace(text, Cp932ToQString(text)).first;
    }
    const QString& q = it->second;
    QPainter painter(image_);
    painter.setFont(Font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(q);
    const int height = metrics.ascent() + metrics.descent();
    painter.fillRect(x, y, width, height, QColor::fromRgb(BrushColor));
    painter.setPen(QColor::fromRgb(FontColor));
    // drawText takes the baseline, so adding the ascent puts the cell's top at y.
    painter.drawText(x, y + metrics.ascent(), q);
}

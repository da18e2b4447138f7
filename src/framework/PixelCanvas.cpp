// SPDX-License-Identifier: MIT
#include "framework/PixelCanvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <QFontMetrics>
#include <QPainter>

namespace {

// Texts kept per generation. A window draws a few fixed texts and a few that change with what
// it shows; texts not drawn again within two generations are dropped.
constexpr size_t RunsPerGeneration = 128;

// Glyphs are rendered in this white on black, so after masking off alpha a pixel is either 0
// (untouched), equal to this mark (fully covered) or a grey in between, which reveals
// antialiasing.
constexpr QRgb GlyphMark = 0xFFFFFFu;

// Bresenham from (x0, y0) towards (x1, y1), the end point left for the next segment.
template <typename Plot> void bresenham(int x0, int y0, int x1, int y1, Plot plot)
{
    // dy is kept negative, so err holds the balance of both axes and one loop serves all eight
    // directions. From (0, 0) to (3, 1): dx = 3, dy = -1, err = 2, and the points plotted are (0,
    // 0), (1, 0) and (2, 1). Equal end points plot nothing.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        plot(x0, y0);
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
}

} // namespace

void PixelCanvas::takeSurface()
{
    Surface& s = surface_;
    s.ratio = image_->devicePixelRatio();
    s.width = image_->width();
    s.height = image_->height();
    // Rounded up so that a partly covered last logical pixel still counts: 5 device pixels at
    // ratio 1.5 give 4 logical ones. fillDevice cuts off what reaches past the real edge.
    s.logicalWidth = s.ratio == 1 ? s.width : int(std::ceil(s.width / s.ratio));
    s.logicalHeight = s.ratio == 1 ? s.height : int(std::ceil(s.height / s.ratio));
    s.bits = image_->bits(); // detaches the image from any copy
    s.stride = image_->bytesPerLine();
    // Read after bits(), because detaching can give the image a new key; a key read earlier would
    // make the next drawing look like a foreign change.
    surfaceKey_ = image_->cacheKey();
}

void PixelCanvas::beginDrawing()
{
    // Every write through QImage's own interface (fill, setPixel, a QPainter, assigning another
    // image) gives the image a new cache key; the canvas writes the pixels directly and leaves
    // the key alone.
    if (image_->cacheKey() == surfaceKey_ && image_->isDetached())
        return;
    // Must be worked out before takeSurface, which overwrites surfaceKey_. An image that is merely
    // shared with a copy keeps its key, so its pixels are taken again without marking everything
    // as changed.
    const bool changedElsewhere = image_->cacheKey() != surfaceKey_;
    takeSurface();
    if (changedElsewhere)
        markChanged(0, 0, surface_.logicalWidth, surface_.logicalHeight);
}

int PixelCanvas::device(int v) const
{
    const qreal ratio = surface_.ratio;
    if (ratio == 1)
        return v;
    // Rounding down gives neighbouring logical pixels a common edge, without gap or overlap: at
    // ratio 1.5, pixel 0 covers device column 0 and pixel 1 covers columns 1 and 2. The clamp
    // keeps the conversion to int defined for far-off coordinates.
    const double scaled = std::floor(double(v) * ratio);
    return static_cast<int>(std::clamp(scaled, double(INT_MIN / 2), double(INT_MAX / 2)));
}

void PixelCanvas::markChanged(long long left, long long top, long long right, long long bottom)
{
    const int x1 = int(std::max(left, 0LL));
    const int y1 = int(std::max(top, 0LL));
    const int x2 = int(std::min(right, (long long)surface_.logicalWidth));
    const int y2 = int(std::min(bottom, (long long)surface_.logicalHeight));
    if (x2 <= x1 || y2 <= y1)
        return;
    // An empty area is replaced, not merged: takeChangedRect resets just the left and right edges,
    // so the top and bottom values may be stale here.
    if (changedRight_ <= changedLeft_) {
        changedLeft_ = x1;
        changedTop_ = y1;
        changedRight_ = x2;
        changedBottom_ = y2;
        return;
    }
    changedLeft_ = std::min(changedLeft_, x1);
    changedTop_ = std::min(changedTop_, y1);
    changedRight_ = std::max(changedRight_, x2);
    changedBottom_ = std::max(changedBottom_, y2);
}

QRect PixelCanvas::takeChangedRect()
{
    // Notices changes made to the image by other means even when this canvas has drawn nothing
    // since.
    beginDrawing();
    if (changedRight_ <= changedLeft_)
        return QRect();
    const QRect changed(changedLeft_, changedTop_, changedRight_ - changedLeft_,
                        changedBottom_ - changedTop_);
    changedLeft_ = changedRight_ = 0;
    return changed;
}

void PixelCanvas::fillDevice(int x1, int y1, int x2, int y2, QRgb color)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, surface_.width);
    y2 = std::min(y2, surface_.height);
    if (x2 <= x1 || y2 <= y1)
        return;
    for (int y = y1; y < y2; ++y) {
        QRgb* const line = reinterpret_cast<QRgb*>(surface_.bits + y * surface_.stride);
        std::fill(line + x1, line + x2, color);
    }
}

// Takes coordinates relative to the image, with the origin already subtracted, and needs a current
// surface_, so callers run beginDrawing first. Clipping in logical pixels comes before scaling to
// device pixels.
void PixelCanvas::fillRect(int x1, int y1, int x2, int y2, QRgb color)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, surface_.logicalWidth);
    y2 = std::min(y2, surface_.logicalHeight);
    if (x2 <= x1 || y2 <= y1)
        return;
    markChanged(x1, y1, x2, y2);
    fillDevice(device(x1), device(y1), device(x2), device(y2), color);
}

void PixelCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    x1 -= origin_.x();
    x2 -= origin_.x();
    y1 -= origin_.y();
    y2 -= origin_.y();
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    beginDrawing();
    // At a width or height of 2 or less the edges leave no inside, so the whole area gets the pen
    // colour.
    if (x2 - x1 <= 2 || y2 - y1 <= 2) {
        fillRect(x1, y1, x2, y2, penColor_);
        return;
    }
    // Each pixel once: the four edges in the pen colour, the inside in the brush colour.
    fillRect(x1, y1, x2, y1 + 1, penColor_);
    fillRect(x1, y2 - 1, x2, y2, penColor_);
    fillRect(x1, y1 + 1, x1 + 1, y2 - 1, penColor_);
    fillRect(x2 - 1, y1 + 1, x2, y2 - 1, penColor_);
    fillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, brushColor_);
}

void PixelCanvas::moveTo(int x, int y)
{
    x -= origin_.x();
    y -= origin_.y();
    // The pen is stored relative to the image, so a later setOrigin shifts the position that penX
    // and penY report.
    penX_ = x;
    penY_ = y;
}

void PixelCanvas::lineTo(int x, int y)
{
    x -= origin_.x();
    y -= origin_.y();
    beginDrawing();
    const int x0 = penX_, y0 = penY_;
    penX_ = x;
    penY_ = y;
    if (x0 == x && y0 == y)
        return;
    // The bounds include the end point although it is not drawn, so they may be slightly too large
    // but never too small. 1LL widens the sum, which would overflow an int at its maximum.
    markChanged(std::min(x0, x), std::min(y0, y), std::max(x0, x) + 1LL, std::max(y0, y) + 1LL);
    const Surface& s = surface_;
    const QRgb color = penColor_;
    if (s.ratio == 1) {
        bresenham(x0, y0, x, y, [&](int px, int py) {
            // As unsigned, a negative coordinate becomes a huge number, so one comparison checks
            // both ends of the range. Points outside are skipped one by one, which leaves the
            // slope of the visible part unchanged.
            if (unsigned(px) < unsigned(s.width) && unsigned(py) < unsigned(s.height))
                reinterpret_cast<QRgb*>(s.bits + py * s.stride)[px] = color;
        });
        return;
    }
    // Each logical pixel is the block of device pixels it covers.
    bresenham(x0, y0, x, y, [&](int px, int py) {
        if (unsigned(px) < unsigned(s.logicalWidth) && unsigned(py) < unsigned(s.logicalHeight))
            fillDevice(device(px), device(py), device(px + 1), device(py + 1), color);
    });
}

PixelCanvas::GlyphRun PixelCanvas::render(const QString& text) const
{
    GlyphRun run;
    const QFontMetrics metrics(font_, image_);
    run.cellWidth = metrics.horizontalAdvance(text);
    run.cellHeight = metrics.ascent() + metrics.descent();
    run.ascent = metrics.ascent();
    run.bounds = QRect(0, 0, run.cellWidth, run.cellHeight);

    // The text alone, white on black, with room on every side for glyph parts outside the cell.
    // The painter draws it as it would on the image, at the image's ratio.
    const qreal ratio = surface_.ratio;
    const int margin = run.cellHeight + 2;
    QImage scratch(int(std::ceil((run.cellWidth + 2 * margin) * ratio)),
                   int(std::ceil((run.cellHeight + 2 * margin) * ratio)), QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    scratch.setDotsPerMeterX(image_->dotsPerMeterX());
    scratch.setDotsPerMeterY(image_->dotsPerMeterY());
    scratch.fill(0);
    {
        QPainter painter(&scratch);
        painter.setFont(font_);
        painter.setPen(QColor::fromRgb(GlyphMark));
        painter.drawText(margin, margin + run.ascent, text);
    }

    // Rows of glyph pixels, from the device position of the origin.
    const int origin = device(margin);
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            const QRgb c = line[x] & 0xFFFFFFu;
            if (c == 0) {
                ++x;
                continue;
            }
            if (c != GlyphMark)
                run.bitmap = false;
            int end = x + 1;
            while (end < scratch.width() && (line[end] & 0xFFFFFFu) != 0)
                ++end;
            run.spans.push_back({y - origin, x - origin, end - x});
            // Rounded outwards so that the logical bounds hold every device pixel of the span. At
            // ratio 2, a span from -1 to 3 gives left -1 and right 2.
            const int left = int(std::floor((x - origin) / ratio));
            const int top = int(std::floor((y - origin) / ratio));
            const int right = int(std::ceil((end - origin) / ratio));
            run.bounds |= QRect(left, top, right - left, 1);
            x = end;
        }
    }
    // Grey pixels mean an antialiased font: such a text is drawn by a painter every time.
    if (!run.bitmap) {
        run.spans.clear();
        run.paintedText = text;
    }
    return run;
}

const PixelCanvas::GlyphRun& PixelCanvas::runOf(const QString& text)
{
    // Spans are valid for one font and one ratio, so a change of either empties both generations.
    if (surface_.ratio != runsRatio_ || font_ != runsFont_) {
        runs_.clear();
        olderRuns_.clear();
        runsFont_ = font_;
        runsRatio_ = surface_.ratio;
    }
    auto it = runs_.find(text);
    if (it != runs_.end())
        return it->second;
    auto older = olderRuns_.find(text);
    // Taken out before the swap below, which drops whatever is still in the older generation. The
    // move also spares a second rendering.
    auto node =
        older != olderRuns_.end() ? olderRuns_.extract(older) : decltype(runs_)::node_type();
    if (runs_.size() >= RunsPerGeneration) {
        olderRuns_.swap(runs_);
        runs_.clear();
    }
    if (node)
        return runs_.insert(std::move(node)).position->second;
    // The reference stays good while other texts are added, but not past the turn that drops its
    // generation, so use it before asking for further texts.
    return runs_.emplace(text, render(text)).first->second;
}

void PixelCanvas::textOut(int x, int y, const QString& text)
{
    x -= origin_.x();
    y -= origin_.y();
    beginDrawing();
    const GlyphRun& run = runOf(text);
    // QRect's right() and bottom() are the last pixels inside, hence the + 1 for the exclusive
    // edges markChanged expects. Glyph parts outside the cell are covered here, since fillRect
    // marks just the cell.
    markChanged(x + (long long)run.bounds.left(), y + (long long)run.bounds.top(),
                x + (long long)run.bounds.right() + 1, y + (long long)run.bounds.bottom() + 1);
    fillRect(x, y, x + run.cellWidth, y + run.cellHeight, brushColor_);
    if (!run.bitmap) {
        {
            QPainter painter(image_);
            painter.setFont(font_);
            painter.setPen(QColor::fromRgb(fontColor_));
            painter.drawText(x, y + run.ascent, run.paintedText);
        }
        // The painter gave the image a new cache key. Taking the surface again, once the painter
        // has ended, stops the next beginDrawing from counting this text as a foreign change to
        // the whole image.
        takeSurface();
        return;
    }
    const Surface& s = surface_;
    const long long originX = device(x);
    const long long originY = device(y);
    for (const Span& span : run.spans) {
        const long long row = originY + span.dy;
        if (row < 0 || row >= s.height)
            continue;
        // Each span is clipped on its own in 64-bit arithmetic, so a text partly outside the image
        // keeps its visible pixels and distant positions cannot overflow.
        const long long from = std::max(originX + span.dx, 0LL);
        const long long to = std::min(originX + span.dx + span.length, (long long)s.width);
        if (from >= to)
            continue;
        QRgb* const line = reinterpret_cast<QRgb*>(s.bits + row * s.stride);
        std::fill(line + from, line + to, fontColor_);
    }
}

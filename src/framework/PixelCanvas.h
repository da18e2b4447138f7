// SPDX-License-Identifier: MIT
#pragma once

#include <unordered_map>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

// Drawing on a persistent image with the classic desktop pixel rules:
// rectangle(x1, y1, x2, y2) covers columns x1..x2-1 and rows y1..y2-1, its outline in the pen
// colour and its inside in the brush colour; lineTo draws from the current point up to, but not
// including, its end point; pens are one pixel wide and nothing is antialiased; textOut paints
// the text's cell in the brush colour and the glyphs in the font colour, anchored at the cell's
// top-left corner. Colours stay set until changed.
//
// Coordinates are logical pixels. On an image with a device pixel ratio above 1 (a high-DPI
// screen) every logical pixel of a line or rectangle is the block of device pixels it covers,
// so the figures keep their geometry and stay sharp, and text is drawn at device resolution.
// The image may be a part of a larger picture: the drawing then speaks the picture's
// coordinates, and the image's top-left corner stands at origin() in them.
//
// A view draws the same few texts on every redraw. Each text's glyph pixels are rendered once
// and kept, so drawing it again is a fill and a few spans, with no text layout.
class PixelCanvas {
public:
    explicit PixelCanvas(QImage* image) : image_(image) {}

    QRgb penColor() const { return penColor_; }
    void setPenColor(QRgb color) { penColor_ = color; }
    QRgb brushColor() const { return brushColor_; }
    void setBrushColor(QRgb color) { brushColor_ = color; }
    QRgb fontColor() const { return fontColor_; }
    void setFontColor(QRgb color) { fontColor_ = color; }
    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }

    // Where the image's top-left corner stands in the coordinates the drawing speaks. Whole
    // logical pixels, so that a figure lands on the same device pixels wherever the image is.
    QPoint origin() const { return origin_; }
    void setOrigin(QPoint origin) { origin_ = origin; }

    void rectangle(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void textOut(int x, int y, const QString& text);

    int penX() const { return penX_ + origin_.x(); }
    int penY() const { return penY_ + origin_.y(); }

    // The part of the image drawn on since the last call, in the image's own logical pixels
    // (empty when none). When the image was changed by other means than this canvas, that is
    // all of it.
    QRect takeChangedRect();

private:
    // One row of glyph pixels, in device pixels from the device position of the text's origin.
    struct Span {
        int dy;
        int dx;
        int length;
    };
    // A text as drawn in the current font at the current ratio.
    struct GlyphRun {
        int cellWidth = 0;  // logical
        int cellHeight = 0; // logical
        int ascent = 0;     // logical
        bool bitmap = true; // every glyph pixel is either the font colour or untouched
        std::vector<Span> spans;
        QRect bounds;        // logical, relative to the origin: the cell and every glyph pixel
        QString paintedText; // kept for texts that are not bitmaps, drawn through QPainter
    };

    // The image's pixels as the drawing operations write them.
    struct Surface {
        uchar* bits = nullptr;
        qsizetype stride = 0;
        int width = 0; // device pixels
        int height = 0;
        int logicalWidth = 0;
        int logicalHeight = 0;
        qreal ratio = 1;
    };

    // Before every drawing: takes the pixels again when the image was changed by other means
    // than this canvas (which then counts all of it as changed) or is shared with a copy.
    void beginDrawing();
    void takeSurface();
    // First device pixel of logical coordinate v.
    int device(int v) const;
    void fillDevice(int x1, int y1, int x2, int y2, QRgb color);
    void fillRect(int x1, int y1, int x2, int y2, QRgb color);
    void markChanged(long long left, long long top, long long right, long long bottom);

    const GlyphRun& runOf(const QString& text);
    GlyphRun render(const QString& text) const;

    QImage* image_;
    QRgb penColor_ = qRgb(0, 0, 0);
    QRgb brushColor_ = qRgb(255, 255, 255);
    QRgb fontColor_ = qRgb(0, 0, 0);
    QFont font_;
    QPoint origin_;
    Surface surface_;
    qint64 surfaceKey_ = 0; // the image's cache key when surface_ was taken
    int penX_ = 0;
    int penY_ = 0;
    // Logical bounds of what was drawn since takeChangedRect; empty while left >= right.
    int changedLeft_ = 0;
    int changedTop_ = 0;
    int changedRight_ = 0;
    int changedBottom_ = 0;

    // Two generations: a text drawn again while it is in the older one moves to the newer, and
    // when the newer is full the older is dropped, so texts still in use survive the turn.
    std::unordered_map<QString, GlyphRun> runs_;
    std::unordered_map<QString, GlyphRun> olderRuns_;
    QFont runsFont_;
    qreal runsRatio_ = 0;
};

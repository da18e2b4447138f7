// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// Drawing on a window's persistent image with the classic desktop pixel rules:
// Rectangle(x1, y1, x2, y2) covers columns x1..x2-1 and rows y1..y2-1, its outline in the pen
// colour and its inside in the brush colour; LineTo draws from the current point up to, but not
// including, its end point; pens are one pixel wide and nothing is antialiased; TextOut paints
// the text's cell in the brush colour and the glyphs in the font colour, anchored at the cell's
// top-left corner. Colours stay set until changed.
//
// Coordinates are logical pixels. On an image with a device pixel ratio above 1 (a high-DPI
// screen) every logical pixel of a line or rectangle is the block of device pixels it covers,
// so the figures keep their geometry and stay sharp, and text is drawn at device resolution.
//
// A window draws the same few texts on every redraw. Each text's glyph pixels are rendered once
// and kept, so drawing it again is a fill and a few spans, with no text layout.
class TCanvas {
public:
    explicit TCanvas(QImage* image) : image_(image) {}

    QRgb PenColor = qRgb(0, 0, 0);
    QRgb BrushColor = qRgb(255, 255, 255);
    QRgb FontColor = qRgb(0, 0, 0);
    QFont Font;

    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // `text` is CP932.
    void TextOut(int x, int y, const std::string& text);

    int PenX() const { return penX_; }
    int PenY() const { return penY_; }

    // The part of the image drawn on since the last call, in logical pixels (empty when none).
    // When the image was changed by other means than this canvas, that is all of it.
    QRect TakeChangedRect();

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
        QRect bounds;      // logical, relative to the origin: the cell and every glyph pixel
        QString converted; // kept for texts that are not bitmaps, drawn through QPainter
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
    void BeginDrawing();
    void TakeSurface();
    // First device pixel of logical coordinate v.
    int Device(int v) const;
    void FillDevice(int x1, int y1, int x2, int y2, QRgb color);
    void FillRect(int x1, int y1, int x2, int y2, QRgb color);
    void Changed(long long left, long long top, long long right, long long bottom);

    const GlyphRun& RunOf(const std::string& text);
    GlyphRun Render(const QString& text) const;

    QImage* image_;
    Surface surface_;
    qint64 surfaceKey_ = 0; // the image's cache key when surface_ was taken
    int penX_ = 0;
    int penY_ = 0;
    // Logical bounds of what was drawn since TakeChangedRect; empty while left >= right.
    int changedLeft_ = 0;
    int changedTop_ = 0;
    int changedRight_ = 0;
    int changedBottom_ = 0;

    // Two generations: a text drawn again while it is in the older one moves to the newer, and
    // when the newer is full the older is dropped, so texts still in use survive the turn.
    std::unordered_map<std::string, GlyphRun> runs_;
    std::unordered_map<std::string, GlyphRun> olderRuns_;
    QFont runsFont_;
    qreal runsRatio_ = 0;
};

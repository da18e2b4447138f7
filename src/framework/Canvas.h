#pragma once

#include <string>

#include <QColor>
#include <QFont>
#include <QImage>

// Drawing on a window's persistent image with the classic desktop pixel rules:
// Rectangle(x1, y1, x2, y2) covers columns x1..x2-1 and rows y1..y2-1, its outline in the pen
// colour and its inside in the brush colour; LineTo draws from the current point up to, but not
// including, its end point; pens are one pixel wide and nothing is antialiased; TextOut paints
// the text's cell in the brush colour and the glyphs in the font colour, anchored at the cell's
// top-left corner. Colours stay set until changed.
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

private:
    void Plot(int x, int y, QRgb color);
    void FillRect(int x1, int y1, int x2, int y2, QRgb color);

    QImage* image_;
    int penX_ = 0;
    int penY_ = 0;
};

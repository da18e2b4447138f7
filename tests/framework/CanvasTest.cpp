// SPDX-License-Identifier: MIT
// The canvas pixel rules, on a small image.
#include "framework/PixelCanvas.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "framework/ApplicationSetup.h"

namespace {

// Paints on small in-memory images and checks the resulting pixels one by one. The fixture's tests
// draw shapes with a red pen and a blue brush on grey, then compare the whole image, rendered as
// strings, with a picture written out in the test. The text and origin tests build their own
// images, because their cells depend on font metrics or on the device pixel ratio. Colours are
// compared without their top byte throughout the pixel checks.
constexpr QRgb Grey = 0x808080;
constexpr QRgb Red = 0xFF0000;
constexpr QRgb Blue = 0x0000FF;
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xFFFFFF;

// A 12 × 10 image in grey with a canvas on it; each row of the picture is a string where '.' is
// grey, 'p' the pen colour, 'b' the brush colour and 'f' the font colour.
class CanvasPixels : public ::testing::Test {
protected:
    // The canvas is given a pointer to the image, so image_ has to exist first and outlive it; the
    // order of the two members below ensures both.
    CanvasPixels() : image_(12, 10, QImage::Format_RGB32), canvas_(&image_)
    {
        image_.fill(Grey);
        canvas_.setPenColor(Red);
        canvas_.setBrushColor(Blue);
    }

    // Reads the image directly, so it shows what has really been painted. Any colour other than
    // grey, pen or brush becomes '?', which no expected picture contains, so a stray or blended
    // colour fails the comparison.
    std::vector<std::string> picture() const
    {
        std::vector<std::string> rows;
        for (int y = 0; y < image_.height(); ++y) {
            std::string row;
            for (int x = 0; x < image_.width(); ++x) {
                // pixel() returns an opaque alpha in the top byte, so grey reads as 0xFF808080;
                // the mask brings it back to 0x808080, the form of the constants.
                const QRgb c = image_.pixel(x, y) & 0xFFFFFF;
                row += c == Grey ? '.' : c == Red ? 'p' : c == Blue ? 'b' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    QImage image_;
    PixelCanvas canvas_;
};

TEST_F(CanvasPixels, RectangleCoversUpToButNotIncludingItsSecondCorner)
{
    // Columns 2 to 6 and rows 3 to 7 are painted, five by five pixels; the outline is one pixel
    // wide, which leaves a three by three area for the brush.
    canvas_.rectangle(2, 3, 7, 8);
    const std::vector<std::string> expected = {
        "............", "............", "............", "..ppppp.....", "..pbbbp.....",
        "..pbbbp.....", "..pbbbp.....", "..ppppp.....", "............", "............"};
    EXPECT_EQ(picture(), expected);
}

TEST_F(CanvasPixels, SmallRectanglesAreAllOutline)
{
    canvas_.rectangle(1, 1, 2, 2);  // one pixel
    // Columns 4 and 5, rows 1 and 2: each of the four pixels lies on the outline, so no brush
    // colour may show.
    canvas_.rectangle(4, 1, 6, 3);  // two by two
    canvas_.rectangle(8, 1, 8, 5);  // no width: nothing
    canvas_.rectangle(9, 1, 11, 1); // no height: nothing
    const std::vector<std::string> expected = {
        "............", ".p..pp......", "....pp......", "............", "............",
        "............", "............", "............", "............", "............"};
    EXPECT_EQ(picture(), expected);
}

TEST_F(CanvasPixels, RectangleInTheBackgroundColourErasesItsArea)
{
    canvas_.rectangle(0, 0, 12, 10);
    // The pen has to change as well as the brush; with the brush alone, the red outline along the
    // image's edge would remain.
    canvas_.setPenColor(Grey);
    canvas_.setBrushColor(Grey);
    canvas_.rectangle(0, 0, 12, 10);
    EXPECT_EQ(picture(), std::vector<std::string>(10, "............"));
}

TEST_F(CanvasPixels, LineToLeavesItsEndPointUnpainted)
{
    canvas_.moveTo(1, 1);
    // Paints columns 1 to 5 and leaves column 6.
    canvas_.lineTo(6, 1); // right
    canvas_.moveTo(10, 3);
    // The end point is left out by direction, not by coordinate: going left from 10 to 5 paints
    // columns 10 down to 6, so the larger coordinate is painted here.
    canvas_.lineTo(5, 3); // left
    canvas_.moveTo(1, 3);
    canvas_.lineTo(1, 7); // down
    canvas_.moveTo(3, 8);
    canvas_.lineTo(3, 5); // up
    canvas_.moveTo(5, 5);
    canvas_.lineTo(9, 9); // diagonal
    const std::vector<std::string> expected = {
        "............", ".ppppp......", "............", ".p....ppppp.", ".p..........",
        ".p...p......", ".p.p..p.....", "...p...p....", "...p....p...", "............"};
    EXPECT_EQ(picture(), expected);
    // The pen still moves to the end point, although (9, 9) itself stays grey.
    EXPECT_EQ(canvas_.penX(), 9);
    EXPECT_EQ(canvas_.penY(), 9);
}

TEST_F(CanvasPixels, PolylineJoinsWithoutGapsOrOverlaps)
{
    canvas_.moveTo(1, 1);
    canvas_.lineTo(5, 1);
    // Each line starts where the last one ended and so paints the corner that one left out: (5, 1)
    // comes from this line and (5, 4) from the next. Only the final end point (2, 4) stays
    // unpainted.
    canvas_.lineTo(5, 4);
    canvas_.lineTo(2, 4);
    const std::vector<std::string> expected = {
        "............", ".ppppp......", ".....p......", ".....p......", "...ppp......",
        "............", "............", "............", "............", "............"};
    EXPECT_EQ(picture(), expected);
}

TEST_F(CanvasPixels, SteepLinePaintsOnePixelPerRow)
{
    canvas_.moveTo(2, 0);
    // Six rows, 0 to 5, get a pixel and the end point in row 6 does not. The row in which the line
    // steps from column 2 to column 3 is left open.
    canvas_.lineTo(3, 6);
    int painted = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            if ((image_.pixel(x, y) & 0xFFFFFF) == Red) {
                ++painted;
                EXPECT_LT(y, 6);
                EXPECT_TRUE(x == 2 || x == 3);
            }
    EXPECT_EQ(painted, 6);
}

TEST_F(CanvasPixels, LineToTheCurrentPointPaintsNothing)
{
    canvas_.moveTo(4, 4);
    // The start is also the end point, which is never painted, so nothing is left to draw.
    canvas_.lineTo(4, 4);
    EXPECT_EQ(picture(), std::vector<std::string>(10, "............"));
    EXPECT_EQ(canvas_.penX(), 4);
    EXPECT_EQ(canvas_.penY(), 4);
}

TEST_F(CanvasPixels, DrawingOutsideTheImageIsClipped)
{
    // Only columns and rows 0 to 2 are visible: the right and bottom outline at 2, and brush
    // colour inside. The outline's left and top sides must not be pulled in to the image's edge.
    canvas_.rectangle(-5, -5, 3, 3);
    canvas_.rectangle(10, 8, 100, 100);
    canvas_.rectangle(-100000, 50, 100000, 60); // wholly below
    canvas_.moveTo(-3, -3);
    // Crosses the corner painted above, turning (0, 0) and (1, 1) red; (2, 2) is red already as
    // part of the outline.
    canvas_.lineTo(3, 3);
    canvas_.moveTo(20, 5);
    // Both ends are outside, yet all twelve pixels of row 5 in between must be painted.
    canvas_.lineTo(-20, 5);
    canvas_.moveTo(-1000, -1000);
    canvas_.lineTo(-900, 1000); // wholly to the left
    canvas_.textOut(-50, -50, QStringLiteral("Max"));
    canvas_.textOut(1000, 1000, QStringLiteral("Max"));
    const std::vector<std::string> expected = {
        "pbp.........", "bpp.........", "ppp.........", "............", "............",
        "pppppppppppp", "............", "............", "..........pp", "..........pb"};
    EXPECT_EQ(picture(), expected);
}

TEST_F(CanvasPixels, ColoursStayUntilChanged)
{
    // A three by three rectangle has one brush pixel, its centre. The second rectangle shows that
    // neither the first one nor the line changed the pen or brush.
    canvas_.rectangle(0, 0, 3, 3);
    canvas_.moveTo(0, 5);
    canvas_.lineTo(3, 5);
    canvas_.rectangle(5, 0, 8, 3);
    const std::vector<std::string> expected = {
        "ppp..ppp....", "pbp..pbp....", "ppp..ppp....", "............", "............",
        "ppp.........", "............", "............", "............", "............"};
    EXPECT_EQ(picture(), expected);
}

TEST(CanvasText, FillsItsCellInTheBrushColourAndDrawsGlyphsInTheFontColour)
{
    installFontSubstitutions();
    QImage image(80, 30, QImage::Format_RGB32);
    image.fill(Grey);
    PixelCanvas canvas(&image);
    canvas.setFont(designFont(12));
    canvas.setFontColor(Black);
    canvas.setBrushColor(White);
    canvas.textOut(5, 4, QStringLiteral("Max"));
    const QFontMetrics metrics(canvas.font());
    // The cell is the text's advance width by ascent plus descent. With an advance of 20, for
    // example, it would cover columns 5 to 24.
    const QRect cell(5, 4, metrics.horizontalAdvance(QStringLiteral("Max")),
                     metrics.ascent() + metrics.descent());
    // An empty cell would contain no pixel, and the colour checks on the cell would then pass
    // without testing anything.
    ASSERT_GT(cell.width(), 10);
    int glyph = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            if (!cell.contains(x, y)) {
                ASSERT_EQ(c, Grey) << "outside the cell at (" << x << ", " << y << ")";
                continue;
            }
            // No antialiasing: every pixel of the cell is either background or glyph.
            ASSERT_TRUE(c == White || c == Black) << "(" << x << ", " << y << ")";
            glyph += c == Black ? 1 : 0;
        }
    // Rules out a cell that was filled but got no text. The exact number depends on the font, so
    // only a lower bound is checked.
    EXPECT_GT(glyph, 20);
    // Anchored at the top-left: glyph pixels reach the cell's first column.
    int firstColumn = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        firstColumn += (image.pixel(cell.left() + 1, y) & 0xFFFFFF) == Black ? 1 : 0;
    EXPECT_GT(firstColumn, 0);

    // The same text in the brush colour leaves nothing but the brush colour.
    canvas.setFontColor(White);
    // Drawing again has to fill the cell first, or the black pixels of the first text would show
    // through.
    canvas.textOut(5, 4, QStringLiteral("Max"));
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, White);
}

TEST(CanvasText, DrawsFullWidthText)
{
    installFontSubstitutions();
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Grey);
    PixelCanvas canvas(&image);
    // No font colour is set in this test, so the count of black pixels at the end also relies on
    // black being the canvas's initial font colour.
    canvas.setFont(designFont(12));
    canvas.setBrushColor(White);
    // Three full-width characters.
    canvas.textOut(0, 0, QString::fromUtf8("知性："));
    int cellWidth = 0;
    // Measures the painted cell along the top row up to the first grey pixel. The bound is tested
    // first, so no pixel beyond the image is read.
    while (cellWidth < image.width() && (image.pixel(cellWidth, 0) & 0xFFFFFF) != Grey)
        ++cellWidth;
    const QFontMetrics metrics(canvas.font());
    EXPECT_EQ(cellWidth, metrics.horizontalAdvance(QString::fromUtf8("知性：")));
    EXPECT_GE(cellWidth, 3 * 8);
    // Something other than blank was drawn.
    int glyph = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < cellWidth; ++x)
            glyph += (image.pixel(x, y) & 0xFFFFFF) == Black ? 1 : 0;
    EXPECT_GT(glyph, 30);
}

} // namespace

// A canvas on a part of a larger picture, whose top-left corner stands at its origin, draws on
// exactly the device pixels a canvas on the whole picture draws there, at ratio 1 and 2.
TEST(CanvasOrigin, DrawsOnAPartWhatTheWholePictureGetsThere)
{
    installFontSubstitutions();
    const QPoint origin(7, 5);
    for (const qreal ratio : {1.0, 2.0}) {
        const auto makeImage = [ratio](int width, int height) {
            // The size in device pixels: at ratio 2 the whole picture is 120 by 80 and the part
            // 106 by 70, while the drawing calls keep the same coordinates.
            QImage image(int(width * ratio), int(height * ratio), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Grey);
            return image;
        };
        QImage whole = makeImage(60, 40);
        QImage part = makeImage(60 - origin.x(), 40 - origin.y());
        PixelCanvas wholeCanvas(&whole);
        PixelCanvas partCanvas(&part);
        partCanvas.setOrigin(origin);
        // Both canvases get identical calls in the whole picture's coordinates; only the origin
        // differs.
        for (PixelCanvas* canvas : {&wholeCanvas, &partCanvas}) {
            canvas->setFont(designFont(12));
            canvas->setPenColor(Red);
            canvas->setBrushColor(White);
            canvas->rectangle(3, 2, 40, 30); // partly left of and above the part
            canvas->moveTo(10, 35);
            canvas->lineTo(55, 8);
            canvas->setBrushColor(Blue);
            canvas->textOut(20, 12, QStringLiteral("Max"));
        }
        // The pen position is kept in the whole picture's coordinates: 55 and 8, not 48 and 3 as
        // counted from the origin.
        EXPECT_EQ(partCanvas.penX(), 55);
        EXPECT_EQ(partCanvas.penY(), 8);
        // copy() works in device pixels, so the origin is scaled too: (7, 5) becomes (14, 10) at
        // ratio 2.
        const QImage expected = whole.copy(int(origin.x() * ratio), int(origin.y() * ratio),
                                           part.width(), part.height());
        EXPECT_EQ(expected.convertToFormat(QImage::Format_RGB32),
                  part.convertToFormat(QImage::Format_RGB32))
            << "ratio " << ratio;
        // The part drawn on, in the part's own pixels.
        EXPECT_EQ(partCanvas.takeChangedRect().topLeft(), QPoint(0, 0));
    }
}

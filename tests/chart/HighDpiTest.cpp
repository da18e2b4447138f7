// SPDX-License-Identifier: MIT
// The canvas and the chart on a high-DPI screen (device pixel ratio 2): figures keep their
// logical geometry, each logical pixel becoming a 2 × 2 block, and text is drawn at the device
// resolution instead of being enlarged.
#include <cctype>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include "support/TemporaryFolder.h"

#include "windows/MainWindow.h"
#include "framework/PixelCanvas.h"
#include "framework/ApplicationSetup.h"
#include "support/ChartHelpers.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"

extern char** environ;

using testsupport::ChartFixture;
using testsupport::colorName;

namespace {

constexpr QRgb Grey = 0x808080;
constexpr QRgb Red = 0xFF0000;
constexpr QRgb Blue = 0x0000FF;
constexpr QRgb Black = 0x000000;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb CurveColors[3] = {0x00FF00, 0xFF0000, 0x0000FF};

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// A grey image of `width` × `height` logical pixels at `ratio`.
QImage greyImage(int width, int height, int ratio)
{
    QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Grey);
    return image;
}

// "" when every device pixel of `doubled` is the pixel of `single` it lies in, else the first
// that is not.
std::string blockDifference(const QImage& single, const QImage& doubled, QRect logical = {})
{
    if (doubled.size() != single.size() * 2)
        return "the image is not twice the size";
    if (logical.isEmpty())
        logical = single.rect();
    for (int y = logical.top() * 2; y <= logical.bottom() * 2 + 1; ++y)
        for (int x = logical.left() * 2; x <= logical.right() * 2 + 1; ++x)
            if (at(doubled, x, y) != at(single, x / 2, y / 2))
                return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       colorName(at(doubled, x, y)) + ", its logical pixel is " +
                       colorName(at(single, x / 2, y / 2));
    return {};
}

// Within `region` (device pixels): how many aligned 2 × 2 blocks hold more than one colour, and
// how many times a row changes colour at an odd column. An enlarged ratio-1 picture has none
// of either.
struct Detail {
    int mixedBlocks = 0;
    int oddEdges = 0;
};

Detail finerThanBlocks(const QImage& image, QRect region)
{
    Detail detail;
    for (int y = region.top() & ~1; y + 1 <= region.bottom(); y += 2)
        for (int x = region.left() & ~1; x + 1 <= region.right(); x += 2) {
            const QRgb c = at(image, x, y);
            if (at(image, x + 1, y) != c || at(image, x, y + 1) != c ||
                at(image, x + 1, y + 1) != c)
                ++detail.mixedBlocks;
        }
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left() | 1; x <= region.right(); x += 2)
            if (at(image, x, y) != at(image, x - 1, y))
                ++detail.oddEdges;
    return detail;
}

// The same drawing on a canvas at ratio 1 and at ratio 2.
struct Figure {
    const char* what;
    std::function<void(PixelCanvas&)> draw;
};

const Figure Figures[] = {
    {"a rectangle", [](PixelCanvas& c) { c.rectangle(2, 3, 17, 11); }},
    {"one-pixel and two-pixel rectangles",
     [](PixelCanvas& c) {
         c.rectangle(1, 1, 2, 2);
         c.rectangle(4, 1, 6, 3);
     }},
    {"lines in every direction",
     [](PixelCanvas& c) {
         c.moveTo(1, 1);
         c.lineTo(16, 1);
         c.moveTo(18, 3);
         c.lineTo(5, 3);
         c.moveTo(1, 3);
         c.lineTo(1, 13);
         c.moveTo(5, 5);
         c.lineTo(19, 13);
         c.moveTo(3, 14);
         c.lineTo(9, 4);
     }},
    {"a polyline",
     [](PixelCanvas& c) {
         c.moveTo(2, 2);
         for (int x = 3; x < 19; ++x)
             c.lineTo(x, 8 + (x * 7) % 5 - 2);
     }},
    {"figures reaching past the image",
     [](PixelCanvas& c) {
         c.rectangle(-5, -5, 4, 4);
         c.rectangle(15, 10, 100, 100);
         c.moveTo(-3, 20);
         c.lineTo(30, 5);
     }},
};

void PrintTo(const Figure& figure, std::ostream* os)
{
    *os << figure.what;
}

class CanvasAtRatioTwo : public ::testing::TestWithParam<Figure> {};

TEST_P(CanvasAtRatioTwo, PaintsEachLogicalPixelAsATwoByTwoBlock)
{
    QImage single = greyImage(20, 15, 1);
    QImage doubled = greyImage(20, 15, 2);
    for (QImage* image : {&single, &doubled}) {
        PixelCanvas canvas(image);
        canvas.setPenColor(Red);
        canvas.setBrushColor(Blue);
        GetParam().draw(canvas);
    }
    EXPECT_EQ(blockDifference(single, doubled), "");
}

INSTANTIATE_TEST_SUITE_P(Figures, CanvasAtRatioTwo, ::testing::ValuesIn(Figures),
                         [](const ::testing::TestParamInfo<Figure>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

TEST(CanvasTextAtRatioTwo, FillsTheDoubledCellAndDrawsFinerGlyphsThanAnEnlargement)
{
    installFontSubstitutions();
    for (const char* utf8 : {"Max", "知性：", "  97.5％"}) {
        const QString text = QString::fromUtf8(utf8);
        QImage single = greyImage(80, 24, 1);
        QImage doubled = greyImage(80, 24, 2);
        for (QImage* image : {&single, &doubled}) {
            PixelCanvas canvas(image);
            canvas.setFont(designFont(12));
            canvas.setFontColor(Black);
            canvas.setBrushColor(White);
            canvas.textOut(5, 4, text);
        }
        // The same cell, in logical pixels: what lies outside it is untouched at both ratios.
        const QFontMetrics metrics(designFont(12));
        const QRect cell(5, 4, metrics.horizontalAdvance(QString::fromUtf8(utf8)),
                         metrics.ascent() + metrics.descent());
        int glyph = 0;
        for (int y = 0; y < doubled.height(); ++y)
            for (int x = 0; x < doubled.width(); ++x) {
                const QRgb c = at(doubled, x, y);
                if (!cell.contains(x / 2, y / 2)) {
                    ASSERT_EQ(c, Grey)
                        << utf8 << ": outside the cell at (" << x << ", " << y << ")";
                    continue;
                }
                ASSERT_TRUE(c == White || c == Black) << utf8 << ": (" << x << ", " << y << ")";
                glyph += c == Black ? 1 : 0;
            }
        // Glyphs as heavy as the enlargement's, give or take, but drawn at the finer grid.
        const int enlarged = 4 * testsupport::countColor(single, cell, Black);
        EXPECT_GT(glyph, enlarged / 3) << utf8;
        EXPECT_LT(glyph, enlarged * 2) << utf8;
        const QRect deviceCell(cell.topLeft() * 2, cell.size() * 2);
        const Detail detail = finerThanBlocks(doubled, deviceCell);
        EXPECT_GT(detail.mixedBlocks, 3) << utf8;
        EXPECT_GT(detail.oddEdges, 3) << utf8;
    }
}

// The real window at QT_SCALE_FACTOR=2. The scale factor is read when the application starts,
// so the check runs in a second run of this test program; this run draws the reference at
// ratio 1 and hands it over in a file.
constexpr const char* ReferenceVariable = "WENDREL_HIGHDPI_REFERENCE";

// Outer window 450 × 300, September 1999, day 1 selected: the frame spans (45, 44) to
// (344, 224) in logical pixels.
const QRect Frame(QPoint(45, 44), QPoint(344, 224));

class HighDpiChart : public ChartFixture {
protected:
    QImage drawChart()
    {
        startOn(1999, 9, 1);
        redrawAtOuterSize(450, 300);
        return canvas();
    }
};

TEST_F(HighDpiChart, AtScaleFactorTwoTheChartLandsOnTwiceItsPositions)
{
    if (qEnvironmentVariableIsSet(ReferenceVariable))
        GTEST_SKIP() << "this is the run at scale factor 2";
    const QImage reference = drawChart();
    ASSERT_EQ(reference.devicePixelRatio(), 1.0);
    testsupport::TemporaryFolder dir;
    ASSERT_TRUE(dir.isValid());
    const QString referencePath = dir.filePath(QStringLiteral("reference.png"));
    ASSERT_TRUE(reference.save(referencePath));

    // The second run of this program, with the scale factor and the reference's path added to
    // the environment; it leaves a mark beside the reference when its checks have passed.
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v)
        variables.emplace_back(*v);
    variables.push_back("QT_SCALE_FACTOR=2");
    variables.push_back("QT_QPA_PLATFORM=offscreen");
    variables.push_back(std::string(ReferenceVariable) + "=" + referencePath.toStdString());
    std::vector<char*> envp;
    for (std::string& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string program = QCoreApplication::applicationFilePath().toStdString();
    std::string filter = "--gtest_filter=HighDpiChart.AtScaleFactorTwoChild*";
    char* argv[] = {program.data(), filter.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the run at scale factor 2 failed (its report is above)";
    EXPECT_TRUE(QFile::exists(referencePath + QStringLiteral(".passed")))
        << "the run at scale factor 2 did not check the chart";
}

// Run by the test above, in a program started at scale factor 2.
TEST_F(HighDpiChart, AtScaleFactorTwoChildComparesWithTheReference)
{
    const QString referencePath = qEnvironmentVariable(ReferenceVariable);
    if (referencePath.isEmpty())
        GTEST_SKIP() << "run by AtScaleFactorTwoTheChartLandsOnTwiceItsPositions";
    const QImage reference(referencePath);
    ASSERT_FALSE(reference.isNull());
    const QImage image = drawChart();
    ASSERT_EQ(theMainWindow()->devicePixelRatioF(), 2.0);
    ASSERT_EQ(image.devicePixelRatio(), 2.0);
    ASSERT_EQ(image.size(), reference.size() * 2);

    // The same logical geometry.
    EXPECT_EQ(theMainWindow()->outerWidth(), 450);
    EXPECT_EQ(theMainWindow()->outerHeight(), 300);
    EXPECT_DOUBLE_EQ(theMainWindow()->chartLayout().left, 45.0);
    EXPECT_DOUBLE_EQ(theMainWindow()->chartLayout().midY, 135.0);
    EXPECT_DOUBLE_EQ(theMainWindow()->chartLayout().dayWidth, 10.0);

    // Frame, zero line, curves and marker: every device pixel is its logical pixel's colour.
    EXPECT_EQ(blockDifference(reference, image, Frame), "");
    // The legend strokes too, and no curve colour anywhere else.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = at(image, x, y);
            const bool curveColour =
                c == CurveColors[0] || c == CurveColors[1] || c == CurveColors[2];
            if (curveColour && at(reference, x / 2, y / 2) != c)
                FAIL() << colorName(c) << " at device pixel (" << x << ", " << y
                       << "), not in the reference";
            if (at(reference, x / 2, y / 2) != c &&
                (at(reference, x / 2, y / 2) == CurveColors[0] ||
                 at(reference, x / 2, y / 2) == CurveColors[1] ||
                 at(reference, x / 2, y / 2) == CurveColors[2]))
                FAIL() << "device pixel (" << x << ", " << y << ") lost its curve colour";
        }

    // The day axis above the frame: drawn finer than an enlargement of the reference.
    const QRect axis(QPoint(2 * 45, 2 * 20), QPoint(2 * 345, 2 * 44 - 1));
    const Detail detail = finerThanBlocks(image, axis);
    EXPECT_GT(detail.mixedBlocks, 20);
    EXPECT_GT(detail.oddEdges, 20);
    EXPECT_EQ(finerThanBlocks(reference.scaled(reference.size() * 2), axis).mixedBlocks, 0);

    if (!HasFailure()) {
        QFile passed(referencePath + QStringLiteral(".passed"));
        EXPECT_TRUE(passed.open(QIODevice::WriteOnly));
    }
}

} // namespace

// SPDX-License-Identifier: MIT
// What the canvas reports as drawn on, that the chart view repaints exactly that much and still
// shows everything, and that texts drawn again from the canvas's kept glyphs are pixel for pixel
// what a painter draws.
#include "framework/PixelCanvas.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "framework/CaptionLabel.h"
#include "base/Cp932.h"
#include "framework/ApplicationSetup.h"
#include "framework/Window.h"
#include "windows/ChartView.h"
#include "support/Fixtures.h"

namespace {

constexpr QRgb Grey = 0x808080;
constexpr QRgb Red = 0xFF0000;

QImage greyImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Grey);
    return image;
}

class ChangedRect : public ::testing::Test {
protected:
    ChangedRect() : image_(greyImage(40, 30)), canvas_(&image_)
    {
        installFontSubstitutions();
        canvas_.setFont(designFont(12));
        canvas_.takeChangedRect(); // the first call counts the whole new image
    }

    QImage image_;
    PixelCanvas canvas_;
};

TEST_F(ChangedRect, IsTheBoundingBoxOfWhatWasDrawnSinceTheLastCall)
{
    EXPECT_TRUE(canvas_.takeChangedRect().isEmpty());
    canvas_.rectangle(2, 3, 7, 8);
    canvas_.moveTo(20, 10);
    canvas_.lineTo(25, 4);
    EXPECT_EQ(canvas_.takeChangedRect(), QRect(QPoint(2, 3), QPoint(25, 10)));
    EXPECT_TRUE(canvas_.takeChangedRect().isEmpty());

    canvas_.textOut(4, 12, QStringLiteral("Max"));
    const QFontMetrics metrics(canvas_.font());
    EXPECT_TRUE(canvas_.takeChangedRect().contains(
        QRect(4, 12, metrics.horizontalAdvance(QStringLiteral("Max")),
              metrics.ascent() + metrics.descent())));
}

TEST_F(ChangedRect, KeepsToTheImage)
{
    canvas_.rectangle(-10, -10, 5, 5);
    canvas_.moveTo(35, 20);
    canvas_.lineTo(1000, 20);
    EXPECT_EQ(canvas_.takeChangedRect(), QRect(QPoint(0, 0), QPoint(39, 20)));
    canvas_.rectangle(100, 100, 200, 200);
    canvas_.moveTo(-5, -5);
    canvas_.lineTo(-9, -1);
    canvas_.textOut(-200, 5, QStringLiteral("Max"));
    EXPECT_TRUE(canvas_.takeChangedRect().isEmpty());
}

TEST_F(ChangedRect, IsTheWholeImageAfterAChangeByOtherMeans)
{
    const QRect whole(0, 0, 40, 30);
    image_.fill(Red);
    EXPECT_EQ(canvas_.takeChangedRect(), whole);
    image_.setPixel(3, 3, Grey);
    canvas_.moveTo(1, 1);
    canvas_.lineTo(2, 1);
    EXPECT_EQ(canvas_.takeChangedRect(), whole);
    {
        QPainter painter(&image_);
        painter.fillRect(0, 0, 1, 1, Qt::black);
    }
    EXPECT_EQ(canvas_.takeChangedRect(), whole);
    EXPECT_TRUE(canvas_.takeChangedRect().isEmpty());
}

TEST_F(ChangedRect, DrawingNeverChangesACopyOfTheImage)
{
    const QImage copy = image_; // shares the pixels until one of them is written
    canvas_.setPenColor(Red);
    canvas_.setBrushColor(Red);
    canvas_.rectangle(0, 0, 40, 30);
    canvas_.moveTo(0, 0);
    canvas_.lineTo(30, 20);
    canvas_.textOut(2, 2, QStringLiteral("Max"));
    EXPECT_EQ(copy.pixel(10, 10) & 0xFFFFFF, Grey);
    EXPECT_EQ(image_.pixel(10, 10) & 0xFFFFFF, Red);
}

// Texts at places inside and across the image's edges, in changing colours and fonts: the
// kept glyphs must give exactly what a painter gives.
struct TextCase {
    const char* utf8;
    int x, y;
    int pixels;
};

const TextCase TextCases[] = {
    {"Max", 3, 2, 12},
    {"1          5          10          15          20          25          30", -40, 10, 12},
    {"知性：", 150, 5, 12},
    {"  97.5％", 2, 30, 13},
    {"-100.0％", 60, -6, 12},
    {"お誕生日 (満33歳) おめでとうございます。", 20, 18, 13},
    {"", 5, 5, 12},
    {"Max", 100, 20, 13}, // the same text in another font
};

TEST(KeptGlyphs, DrawTextsExactlyAsAPainterDoes)
{
    installFontSubstitutions();
    QImage drawn = greyImage(170, 40);
    PixelCanvas canvas(&drawn);
    const QRgb colours[][2] = {{0x000000, 0xFFFFFF}, {0x0000FF, 0xF0F0F0}, {0xF0F0F0, 0xF0F0F0}};
    // Twice through, the second time from the kept glyphs.
    for (int round = 0; round < 2; ++round)
        for (const TextCase& t : TextCases)
            for (const auto& colour : colours) {
                QImage expected = drawn.copy();
                const QFont font = designFont(t.pixels);
                {
                    QPainter painter(&expected);
                    painter.setFont(font);
                    const QString text = QString::fromUtf8(t.utf8);
                    const QFontMetrics metrics = painter.fontMetrics();
                    painter.fillRect(t.x, t.y, metrics.horizontalAdvance(text),
                                     metrics.ascent() + metrics.descent(),
                                     QColor::fromRgb(colour[1]));
                    painter.setPen(QColor::fromRgb(colour[0]));
                    painter.drawText(t.x, t.y + metrics.ascent(), text);
                }
                canvas.setFont(font);
                canvas.setFontColor(colour[0]);
                canvas.setBrushColor(colour[1]);
                canvas.textOut(t.x, t.y, QString::fromUtf8(t.utf8));
                ASSERT_EQ(drawn, expected)
                    << t.utf8 << " at (" << t.x << ", " << t.y << "), round " << round;
            }
}

TEST(KeptGlyphs, AnAntialiasedFontIsStillDrawnAsAPainterDoes)
{
    installFontSubstitutions();
    QFont font = designFont(14);
    font.setStyleStrategy(QFont::PreferAntialias);
    QImage drawn = greyImage(80, 24);
    QImage expected = drawn.copy();
    {
        QPainter painter(&expected);
        painter.setFont(font);
        const QFontMetrics metrics = painter.fontMetrics();
        painter.fillRect(4, 3, metrics.horizontalAdvance(QStringLiteral("Max 0")),
                         metrics.ascent() + metrics.descent(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(4, 3 + metrics.ascent(), QStringLiteral("Max 0"));
    }
    PixelCanvas canvas(&drawn);
    canvas.setFont(font);
    for (int round = 0; round < 2; ++round)
        canvas.textOut(4, 3, QStringLiteral("Max 0"));
    EXPECT_EQ(drawn, expected);
}

// The window as the screen has it: the platform's copy of what was last painted.
QImage onScreen(QWidget& form)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(form.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void pump()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

TEST(WindowRepaint, ShowsEverythingDrawnOnTheCanvasOutsideAPaint)
{
    Window form(testsupport::testDialogs(), 60, 40);
    auto* view = new ChartView(&form, form.backgroundColor());
    view->setGeometry(0, 0, 60, 40);
    form.showInFront();
    pump();
    ASSERT_EQ(onScreen(form).size(), QSize(60, 40));

    // Drawing in two places, one imageChanged.
    PixelCanvas* canvas = &view->canvas();
    canvas->setPenColor(Red);
    canvas->setBrushColor(Red);
    canvas->rectangle(2, 2, 6, 6);
    canvas->moveTo(50, 30);
    canvas->lineTo(58, 38);
    view->imageChanged();
    pump();
    EXPECT_EQ(onScreen(form), view->image());

    // A change made through the image itself is shown whole.
    view->image().fill(0x00FF00);
    canvas->moveTo(0, 0);
    canvas->lineTo(1, 0);
    view->imageChanged();
    pump();
    EXPECT_EQ(onScreen(form), view->image());
}

// Counts the paint events each watched widget receives.
class PaintCounts : public QObject {
public:
    explicit PaintCounts(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets) {
            w->installEventFilter(this);
            counts[w] = 0;
        }
    }
    std::map<QObject*, int> counts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts[watched];
        return false;
    }
};

TEST(WindowRepaint, PaintsADrawingAndALabelChangedBesideItOnceEachLeavingButtonsAlone)
{
    // As a date step does: a label changes its text (and size), the chart below it is drawn.
    Window form(testsupport::testDialogs(), 200, 120);
    auto* view = new ChartView(&form, form.backgroundColor());
    view->setGeometry(0, 20, 150, 100);
    auto* label = new CaptionLabel(&form, 100, 0, QStringLiteral("Label1"));
    auto* button = makeButton(&form, 150, 90, 40, 20, "OK", "OK");
    form.showInFront();
    pump();
    int renewals = 0;
    QObject::connect(view, &ChartView::imageRenewed, view, [&] { ++renewals; });
    PaintCounts paints{&form, view, label, button};

    label->setCaption(QString::fromUtf8("1999/10/02 [土] 作成"));
    PixelCanvas* canvas = &view->canvas();
    canvas->setPenColor(Red);
    canvas->setBrushColor(Red);
    canvas->rectangle(10, 30, 120, 80);
    view->imageChanged();
    pump();

    EXPECT_EQ(paints.counts[view], 1);
    EXPECT_EQ(paints.counts[label], 1);
    EXPECT_LE(paints.counts[&form], 1);
    // The paint only shows the image: the image is not made and drawn again.
    EXPECT_EQ(renewals, 0);
    EXPECT_EQ(paints.counts[button], 0);
    EXPECT_EQ(onScreen(form).pixel(50, 50) & 0xFFFFFF, Red);
}

} // namespace

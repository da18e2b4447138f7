// SPDX-License-Identifier: MIT
// The month chart drawn on a bare image, with no window: what it draws, where, and that each
// drawing paints over the one before it completely.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "base/DateTime.h"
#include "chart/MonthChart.h"
#include "framework/PixelCanvas.h"
#include "framework/ApplicationSetup.h"
#include "model/Biorhythm.h"
#include "support/AppFixture.h"
#include "support/ChartHelpers.h"
#include "support/ProgramAccess.h"
#include "windows/ChartView.h"
#include "windows/MainWindow.h"
#include "support/Child.h"

namespace {

using testsupport::firstDifference;

constexpr QRgb Background = qRgb(212, 208, 200);

struct Month {
    int32_t daysAtMonthStart;
    QDate shown;
};

// A bare image as a window's canvas starts: the background, the window's font.
class BareImage {
public:
    BareImage(int width, int height, QRgb background = Background)
        : image_(width, height, QImage::Format_RGB32), canvas_(&image_), background_(background)
    {
        image_.fill(background_);
        canvas_.setFont(designFont(12));
    }
    MonthChartLayout draw(const Month& month, const MonthChartLayout& previous, int outerWidth,
                          int outerHeight)
    {
        return drawMonthChart(canvas_, background_, previous, month.daysAtMonthStart, month.shown,
                              outerWidth, outerHeight);
    }
    const QImage& image() const { return image_; }

private:
    QImage image_;
    PixelCanvas canvas_;
    QRgb background_;
};

// Months of every length, each axis end, far from and near the birthday, before it too.
const std::vector<Month> Months = {
    {3287, QDate(1999, 10, 2)},   {3256, QDate(1999, 9, 30)}, {-400, QDate(1989, 2, 1)},
    {3439, QDate(2000, 2, 29)},   {12, QDate(1990, 10, 14)},  {0, QDate(1990, 10, 2)},
    {36524, QDate(2090, 12, 31)}, {-3652058, QDate(1, 1, 1)},
};

TEST(MonthChartOnAnImage, EachDrawingLeavesNothingOfTheOneBefore)
{
    // Drawn over every other month in turn, a month looks exactly as when drawn alone.
    for (const Month& before : Months) {
        for (const Month& after : Months) {
            BareImage alone(472, 293);
            alone.draw(after, MonthChartLayout{}, 480, 320);
            BareImage over(472, 293);
            const MonthChartLayout first = over.draw(before, MonthChartLayout{}, 480, 320);
            over.draw(after, first, 480, 320);
            EXPECT_EQ(firstDifference(over.image(), alone.image()), "")
                << "day " << after.shown.day() << " over day " << before.shown.day();
        }
    }
}

TEST(MonthChartOnAnImage, TakesItsGeometryFromTheOuterSizeAndTellsWhatItDrew)
{
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{480, 320}, Size{472 + 8, 293 + 27}, Size{900, 600}}) {
        // The client area: the outer size less the frame allowance.
        BareImage bare(size.width - 8, size.height - 27);
        const Month month{3287, QDate(1999, 10, 2)};
        const MonthChartLayout layout =
            bare.draw(month, MonthChartLayout{}, size.width, size.height);
        EXPECT_DOUBLE_EQ(layout.left, size.width / 10.0);
        EXPECT_DOUBLE_EQ(layout.dayWidth, size.width / 45.0);
        EXPECT_NEAR(layout.midY, size.height * 0.45, 1e-9);
        EXPECT_NEAR(layout.amplitude, size.height / 4.3, 1e-9);
        EXPECT_EQ(layout.monthDays, 31);
        EXPECT_EQ(layout.daysAtMonthStart, 3287);
        // The frame: black from its left edge for the month's width, around a white inside.
        const int top = static_cast<int>(layout.midY - layout.amplitude * 1.3);
        const int left = static_cast<int>(layout.left);
        const int right = static_cast<int>(31 * layout.dayWidth + layout.left);
        EXPECT_EQ(bare.image().pixel(left, top + 5), qRgb(0, 0, 0));
        EXPECT_EQ(bare.image().pixel(right - 1, top + 5), qRgb(0, 0, 0));
        EXPECT_EQ(bare.image().pixel(right + 1, top + 5), Background);
        EXPECT_EQ(bare.image().pixel(left + 1, top), qRgb(0, 0, 0));
        // The marker through the middle of day 2 (on a whole number of pixels, the chart's
        // extended arithmetic may land one column to the left).
        const int marker = static_cast<int>(1.5 * layout.dayWidth + layout.left);
        EXPECT_TRUE(bare.image().pixel(marker, top + 2) == qRgb(0, 0, 0) ||
                    bare.image().pixel(marker - 1, top + 2) == qRgb(0, 0, 0))
            << size.width;
        // The phases at the frame's left edge, half a day before day 1's middle: the part of
        // each period gone by 3286.5 days after the birthday.
        for (int i = 0; i < 3; ++i) {
            const int period = Cycles[i].period;
            const double turns = std::fmod(3286.5, period) / period;
            EXPECT_NEAR(std::fmod(layout.phases[static_cast<size_t>(i)] / FullTurn, 1.0), turns,
                        1e-6)
                << period;
        }
    }
}

class MonthChartAndWindow : public testsupport::AppFixture {};

TEST_F(MonthChartAndWindow, DrawsOnABareImageExactlyWhatTheMainWindowShows)
{
    startProgram();
    const QImage shown = testsupport::chartPicture();
    BareImage bare(shown.width(), shown.height(), theMainWindow()->backgroundColor());
    const QDate day = theProgram().selectedDate().date();
    const int32_t days =
        theProgram().selectedDate().daysAtMonthStart(theProgram().currentPerson().birthDate);
    bare.draw({days, day}, MonthChartLayout{}, theMainWindow()->outerWidth(),
              theMainWindow()->outerHeight());
    ASSERT_EQ(shown.pixel(0, 0), theMainWindow()->backgroundColor());
    EXPECT_EQ(firstDifference(shown.convertToFormat(QImage::Format_RGB32), bare.image()), "");
}

// The window's whole picture, as a printout takes it, is the month drawn on a bare image of the
// client area, under the labels and buttons: the chart's own part of the window changes
// nothing of a pixel, on any day (a birthday's greeting, a short month, a long one).
class WindowPicture : public testsupport::ChartFixture {};

TEST_F(WindowPicture, IsTheBareDrawingWhereNoLabelOrButtonStands)
{
    startOn(1999, 10, 2);
    struct Day {
        int year, month, day;
    };
    for (const Day d : {Day{1999, 10, 2}, Day{2000, 2, 29}, Day{1990, 10, 2}, Day{2024, 4, 30},
                        Day{1999, 12, 31}}) {
        showDay(d.year, d.month, d.day);
        MainWindow* window = theMainWindow();
        const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        BareImage bare(window->width(), window->height(), window->backgroundColor());
        const QDate day = theProgram().selectedDate().date();
        const int32_t days =
            theProgram().selectedDate().daysAtMonthStart(theProgram().currentPerson().birthDate);
        bare.draw({days, day}, MonthChartLayout{}, window->outerWidth(), window->outerHeight());
        QImage expected = bare.image().copy();
        // Where a label or button stands, the picture shows it.
        for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != static_cast<QWidget*>(::child<ChartView>(window, "chartView")) &&
                child->isVisible())
                for (int y = child->y(); y <= child->geometry().bottom(); ++y)
                    for (int x = child->x(); x <= child->geometry().right(); ++x)
                        if (expected.valid(x, y) && picture.valid(x, y))
                            expected.setPixel(x, y, picture.pixel(x, y));
        EXPECT_EQ(firstDifference(picture, expected), "")
            << d.year << "/" << d.month << "/" << d.day;
    }
}

} // namespace

// SPDX-License-Identifier: MIT
// A date command draws the chart once: the paints that bring it to the screen only copy the
// chart's image and do not refresh the labels and the chart again, and they cover the chart's
// part of the window and the labels whose texts changed, nothing more.
#include <map>
#include <ostream>

#include <QEvent>
#include <QPaintEvent>
#include <QPushButton>

#include "windows/ChartView.h"
#include "windows/MainWindow.h"
#include "framework/CaptionLabel.h"
#include "support/ChartHelpers.h"
#include "support/NavigationHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::CalendarDay;
using testsupport::Input;
using testsupport::nameOf;
using testsupport::NavigationFixture;
using testsupport::onScreen;

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Real keys and mouse clicks; a click also repaints the button, and the window under it.
struct DrawCase {
    Input given;
    CalendarDay to;
};

std::ostream& operator<<(std::ostream& out, const DrawCase& c)
{
    return out << nameOf(c.given);
}

// From 1999/10/02.
const DrawCase DrawCases[] = {
    {Input::RightKey, {1999, 10, 3}},      {Input::LeftKey, {1999, 10, 1}},
    {Input::UpKey, {1999, 9, 2}},          {Input::DownKey, {1999, 11, 2}},
    {Input::ShiftDown, {2000, 10, 2}},     {Input::ShiftUp, {1998, 10, 2}},
    {Input::NextDayButton, {1999, 10, 3}}, {Input::PreviousMonthButton, {1999, 9, 2}},
};

// The paints the main window and each of its widgets get from now on: how many, and what they
// cover, in the window's coordinates.
class PaintRecorder : public QObject {
public:
    PaintRecorder()
    {
        window_ = theMainWindow();
        window_->installEventFilter(this);
        for (QWidget* child : window_->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    int paints(const QWidget* widget) const
    {
        const auto found = counts_.find(widget);
        return found == counts_.end() ? 0 : found->second;
    }
    // Whether the paints so far, the window's and its widgets' together, covered all of it.
    bool coveredWholeWindow() const
    {
        return QRegion(window_->rect()).subtracted(painted_).isEmpty();
    }
    // Everything painted, in the window's coordinates.
    const QRegion& painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        ++counts_[widget];
        const QRegion region = static_cast<QPaintEvent*>(event)->region();
        painted_ += region.translated(widget->mapTo(window_, QPoint(0, 0)));
        return false;
    }

private:
    QWidget* window_;
    std::map<const QWidget*, int> counts_;
    QRegion painted_;
};

class StepDraw : public NavigationFixture, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(StepDraw, LeavesThePersonLabelsAndDrawsOnlyOnce)
{
    const DrawCase& c = GetParam();
    startOn({1999, 10, 2});
    ASSERT_TRUE(showsDefaultPerson());
    PaintRecorder recorder;
    // The current person's fields change behind the window's back, as a dialog's handler may
    // change them; a step does not refresh the person labels.
    theProgram().currentPerson().name = "Changed";
    const QImage before = onScreen(theMainWindow());

    give(c.given);
    pump(10);

    EXPECT_TRUE(shows(c.to));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(), u("Wendrel 様"));
    EXPECT_FALSE(recorder.coveredWholeWindow());
    // What reached the screen is the chart's image, stepped.
    const QImage shown = onScreen(theMainWindow());
    EXPECT_NE(shown, before);
    const QImage canvas = testsupport::chartPicture();
    const QRect chart(0, 30, 380, canvas.height() - 30); // below the labels, left of the buttons
    EXPECT_EQ(shown.copy(chart), canvas.copy(chart).convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Commands, StepDraw, ::testing::ValuesIn(DrawCases),
                         [](const auto& info) { return nameOf(info.param.given); });

TEST_F(StepDraw, TodayRefreshesThePersonLabelsOnceWithoutAPaintHandlerRun)
{
    startOn({1999, 10, 2});
    give(Input::DownKey);
    PaintRecorder recorder;
    theProgram().currentPerson().name = "Changed";
    give(Input::TodayButton);
    pump(10);
    EXPECT_TRUE(shows({1999, 10, 2}));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(), u("Changed 様"));
    EXPECT_FALSE(recorder.coveredWholeWindow());
}

// A window painted whole (as a printout paints it) shows what it holds: the chart's image and
// the labels as they are. Only showing it again (after a dialog) or activating it refreshes
// them.
TEST_F(StepDraw, AWindowPaintedWholeShowsWhatItHoldsWithoutARefresh)
{
    startOn({1999, 10, 2});
    const QImage before = onScreen(theMainWindow());
    PaintRecorder recorder;
    theProgram().currentPerson().name = "Changed";
    const QImage painted = theMainWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    pump();
    EXPECT_EQ(recorder.paints(child<ChartView>(theMainWindow(), "chartView")), 1);
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(), u("Wendrel 様"));
    EXPECT_EQ(painted, before);
}

// The real "→" button and the real right arrow key: the paints of a day step cover the chart's
// part of the window and the labels whose texts changed; the person's labels and the buttons
// (but the one clicked, which shows its press) get none.
struct StepPaintCase {
    Input given;
    const char* name;
};

// By its name: printed as bytes, the case would show its padding, which holds no set value.
void PrintTo(const StepPaintCase& c, std::ostream* out)
{
    *out << c.name;
}

class StepPaints : public NavigationFixture, public ::testing::WithParamInterface<StepPaintCase> {};

TEST_P(StepPaints, CoverTheChartAndTheChangedLabelsOnly)
{
    startOn({1999, 10, 2});
    MainWindow* window = theMainWindow();
    // Where the changing labels stand before and after: a label that shrinks leaves its old
    // place to be painted over.
    QRegion allowed = child<ChartView>(window, "chartView")->geometry();
    for (const QWidget* label :
         {static_cast<QWidget*>(child<CaptionLabel>(window, "selectedDateLabel")),
          static_cast<QWidget*>(child<CaptionLabel>(window, "greetingLabel")),
          static_cast<QWidget*>(child<CaptionLabel>(window, "daysLivedLabel"))})
        allowed += label->geometry();
    const QString dateBefore = child<CaptionLabel>(window, "selectedDateLabel")->text();
    const QString livedBefore = child<CaptionLabel>(window, "daysLivedLabel")->text();
    // The button clicked has had the focus before: a focus moving from one button to another
    // repaints both, step or no step.
    const bool clicked = GetParam().given == Input::NextDayButton;
    if (clicked) {
        child<QPushButton>(window, "nextDayButton")->setFocus();
        pump();
    }
    PaintRecorder recorder;

    give(GetParam().given);
    pump(10);

    ASSERT_TRUE(shows({1999, 10, 3}));
    ASSERT_NE(child<CaptionLabel>(window, "selectedDateLabel")->text(), dateBefore);
    ASSERT_NE(child<CaptionLabel>(window, "daysLivedLabel")->text(), livedBefore);
    for (const QWidget* label :
         {static_cast<QWidget*>(child<CaptionLabel>(window, "selectedDateLabel")),
          static_cast<QWidget*>(child<CaptionLabel>(window, "greetingLabel")),
          static_cast<QWidget*>(child<CaptionLabel>(window, "daysLivedLabel"))})
        allowed += label->geometry();
    if (clicked)
        allowed += child<QPushButton>(window, "nextDayButton")->geometry();

    EXPECT_FALSE(recorder.coveredWholeWindow());
    EXPECT_EQ(recorder.paints(child<ChartView>(window, "chartView")), 1);
    EXPECT_EQ(recorder.paints(child<CaptionLabel>(window, "selectedDateLabel")), 1);
    EXPECT_EQ(recorder.paints(child<CaptionLabel>(window, "daysLivedLabel")), 1);
    EXPECT_EQ(recorder.paints(child<CaptionLabel>(window, "personNameLabel")), 0);
    EXPECT_EQ(recorder.paints(child<CaptionLabel>(window, "birthdayLabel")), 0);
    EXPECT_EQ(recorder.paints(child<CaptionLabel>(window, "greetingLabel")),
              0); // no greeting either side
    for (const QPushButton* button :
         {child<QPushButton>(window, "personListButton"),
          child<QPushButton>(window, "settingsButton"), child<QPushButton>(window, "printButton"),
          child<QPushButton>(window, "previousMonthButton"),
          child<QPushButton>(window, "nextMonthButton"),
          child<QPushButton>(window, "previousDayButton"),
          child<QPushButton>(window, "todayButton")})
        EXPECT_EQ(recorder.paints(button), 0) << button->text().toStdString();
    EXPECT_EQ(recorder.paints(child<QPushButton>(window, "nextDayButton")) > 0, clicked);
    EXPECT_TRUE(recorder.painted().subtracted(allowed).isEmpty())
        << "painted outside: " << recorder.painted().subtracted(allowed).boundingRect().x() << ", "
        << recorder.painted().subtracted(allowed).boundingRect().y();
    // Of the chart, only the part the drawing touched: its frame and texts, not the margin.
    EXPECT_FALSE(recorder.painted().contains(
        QPoint(child<ChartView>(window, "chartView")->width() - 1, window->height() - 1)));
}

INSTANTIATE_TEST_SUITE_P(DayStep, StepPaints,
                         ::testing::Values(StepPaintCase{Input::NextDayButton, "Button"},
                                           StepPaintCase{Input::RightKey, "Key"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// SPDX-License-Identifier: MIT
// A date command draws the chart once: the paint that brings it to the screen only copies the
// window's image and does not run the refresh of the labels and the chart again.
#include <functional>
#include <ostream>

#include <QPushButton>

#include "windows/MainWindow.h"
#include "framework/Controls.h"
#include "support/ChartHelpers.h"
#include "support/NavigationHelpers.h"
#include "support/ProgramAccess.h"

using testsupport::CalendarDay;
using testsupport::Input;
using testsupport::NameOf;
using testsupport::NavigationFixture;
using testsupport::OnScreen;

namespace {

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Real keys and mouse clicks; a click also repaints the button, and the window under it.
struct DrawCase {
    Input Given;
    CalendarDay To;
    int HandlerRuns;
};

std::ostream& operator<<(std::ostream& out, const DrawCase& c)
{
    return out << NameOf(c.Given);
}

// From 1999/10/02.
const DrawCase DrawCases[] = {
    {Input::RightKey, {1999, 10, 3}, 0},      {Input::LeftKey, {1999, 10, 1}, 0},
    {Input::UpKey, {1999, 9, 2}, 0},          {Input::DownKey, {1999, 11, 2}, 0},
    {Input::ShiftDown, {2000, 10, 2}, 0},     {Input::ShiftUp, {1998, 10, 2}, 0},
    {Input::NextDayButton, {1999, 10, 3}, 0}, {Input::PreviousMonthButton, {1999, 9, 2}, 0},
};

class StepDraw : public NavigationFixture, public ::testing::WithParamInterface<DrawCase> {
protected:
    // Counts the runs of the main window's paint handler from now on.
    void CountPaintHandler()
    {
        const std::function<void()> handler = TheMainWindow()->OnPaint;
        TheMainWindow()->OnPaint = [this, handler] {
            ++paintHandlerRuns;
            handler();
        };
    }
    int paintHandlerRuns = 0;
};

TEST_P(StepDraw, LeavesThePersonLabelsAndDrawsOnlyOnce)
{
    const DrawCase& c = GetParam();
    StartOn({1999, 10, 2});
    ASSERT_TRUE(ShowsDefaultPerson());
    CountPaintHandler();
    // The current person's fields change behind the window's back, as a dialog's handler may
    // change them; a step does not refresh the person labels.
    TheProgram().currentPerson().name = "Changed";
    const QImage before = OnScreen(TheMainWindow());

    Give(c.Given);
    Pump(10);

    EXPECT_TRUE(Shows(c.To));
    EXPECT_EQ(TheMainWindow()->personNameLabel->text(), U("Wendrel 様"));
    EXPECT_EQ(paintHandlerRuns, c.HandlerRuns);
    // What reached the screen is the window's image, stepped.
    const QImage shown = OnScreen(TheMainWindow());
    EXPECT_NE(shown, before);
    const QImage canvas = TheMainWindow()->CanvasImage();
    const QRect chart(0, 30, 380, canvas.height() - 30); // below the labels, left of the buttons
    EXPECT_EQ(shown.copy(chart), canvas.copy(chart).convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Commands, StepDraw, ::testing::ValuesIn(DrawCases),
                         [](const auto& info) { return NameOf(info.param.Given); });

TEST_F(StepDraw, TodayRefreshesThePersonLabelsOnceWithoutAPaintHandlerRun)
{
    StartOn({1999, 10, 2});
    Give(Input::DownKey);
    CountPaintHandler();
    TheProgram().currentPerson().name = "Changed";
    Give(Input::TodayButton);
    Pump(10);
    EXPECT_TRUE(Shows({1999, 10, 2}));
    EXPECT_EQ(TheMainWindow()->personNameLabel->text(), U("Changed 様"));
    EXPECT_EQ(paintHandlerRuns, 0);
}

TEST_F(StepDraw, AWindowUncoveredStillRunsThePaintHandler)
{
    StartOn({1999, 10, 2});
    CountPaintHandler();
    TheMainWindow()->repaint();
    Pump();
    EXPECT_EQ(paintHandlerRuns, 1);
}

} // namespace

// SPDX-License-Identifier: MIT
// Where the windows stand on the screen: a saved position that would put the main window, or a
// dialog placed beside it, partly or wholly off the current screen brings it as near as the
// screen allows, and the close writes back where the window really stood. The expectations
// follow the screen the test runs on (the offscreen platform's, of any size).
#include <algorithm>
#include <ostream>
#include <string>

#include <QGuiApplication>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "windows/MainWindow.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "windows/DeleteConfirmation.h"
#include "windows/SettingsDialog.h"
#include "support/Fixtures.h"
#include "support/SettingsHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::ReadBytes;
using testsupport::SettingsFixture;
using testsupport::WriteBytes;

namespace {

QRect screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect frame(const ProgramWindow* form)
{
    return {form->left(), form->top(), form->outerWidth(), form->outerHeight()};
}

// The main window's outer size, known before any window exists.
constexpr int MainWidth = 472 + FrameWidthAllowance;
constexpr int MainHeight = 293 + FrameHeightAllowance;

int rightmostLeft()
{
    return screen().right() + 1 - MainWidth;
}

int lowestTop()
{
    return screen().bottom() + 1 - MainHeight;
}

std::string settings(const std::string& left, const std::string& top)
{
    return "[Other]\r\nLeft=-5000\r\n[Wendrel]\r\nLeft=" + left + "\r\nTop=" + top +
           "\r\nSaveOption=1\r\nPosition=0\r\n[Tail]\r\nTop=-5000\r\n";
}

struct PlacementCase {
    const char* label;
    std::string left; // as written in the file
    std::string top;
    // Where the window stands, from the screen's left and top edges, the rightmost and lowest
    // place that keeps it whole, and the saved value.
    int (*expectedLeft)(int saved);
    int (*expectedTop)(int saved);
    int savedLeft;
    int savedTop;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.label;
}

int screenLeft(int)
{
    return screen().left();
}
int screenTop(int)
{
    return screen().top();
}
int rightmost(int)
{
    return rightmostLeft();
}
int lowest(int)
{
    return lowestTop();
}
int asSavedUpToTheRightEdge(int saved)
{
    return std::min(saved, rightmostLeft());
}
int asSavedUpToTheBottomEdge(int saved)
{
    return std::min(saved, lowestTop());
}

class WindowPlacement : public SettingsFixture {
protected:
    static void expectWholeOnScreen(const ProgramWindow* form, const char* what)
    {
        SCOPED_TRACE(what);
        EXPECT_TRUE(form->widget()->isVisible());
        EXPECT_TRUE(screen().contains(frame(form)))
            << "frame " << frame(form).x() << "," << frame(form).y() << " " << frame(form).width()
            << "x" << frame(form).height() << " on a screen of " << screen().width() << "x"
            << screen().height();
    }
};

class SavedPositions : public WindowPlacement,
                       public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(SavedPositions, PutTheMainWindowWholeOnTheScreenAndTheCloseWritesWhereItStood)
{
    const PlacementCase& c = GetParam();
    RecordProperty("screen",
                   std::to_string(screen().width()) + "x" + std::to_string(screen().height()));
    PutSettings(settings(c.left, c.top));
    StartProgram();
    const int left = c.expectedLeft(c.savedLeft);
    const int top = c.expectedTop(c.savedTop);
    EXPECT_EQ(TheMainWindow()->left(), left);
    EXPECT_EQ(TheMainWindow()->top(), top);
    EXPECT_TRUE(screen().contains(frame(TheMainWindow())));

    ASSERT_TRUE(CloseMainWindow());
    EXPECT_TRUE(reports.empty());
    // Only this program's two keys change; the other programs' keep their far-off values.
    EXPECT_EQ(SettingsBytes(), settings(std::to_string(left), std::to_string(top)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    OnTheCurrentScreen, SavedPositions,
    ::testing::Values(
        PlacementCase{"FarLeftAndAbove", "-5000", "-5000", screenLeft, screenTop, 0, 0},
        PlacementCase{"SlightlyLeftAndAbove", "-50", "-7", screenLeft, screenTop, 0, 0},
        PlacementCase{"SavedOnALargerScreen", "1700", "1000", rightmost, lowest, 0, 0},
        PlacementCase{"HangingOverTheRightAndBottomEdges", "0x7FFF", "32767", rightmost, lowest,
                      0, 0},
        PlacementCase{"BeyondWhatAWindowSystemHolds", "2147483647", "-2147483648", rightmost,
                      screenTop, 0, 0},
        PlacementCase{"InsideTheScreen", "10", "20", asSavedUpToTheRightEdge,
                      asSavedUpToTheBottomEdge, 10, 20},
        // On a screen of 640 x 480 the designed place itself hangs over the right edge.
        PlacementCase{"TheDesignedPlace", "280", "120", asSavedUpToTheRightEdge,
                      asSavedUpToTheBottomEdge, 280, 120}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

TEST_F(WindowPlacement, WithoutASettingsFileTheWindowStartsAtTheDesignedPlaceOrAsNearAsFits)
{
    StartProgram();
    EXPECT_EQ(TheMainWindow()->left(), std::min(280, rightmostLeft()));
    EXPECT_EQ(TheMainWindow()->top(), std::min(120, lowestTop()));
    ASSERT_TRUE(CloseMainWindow());
    EXPECT_EQ(SettingsBytes(), "[Wendrel]\r\nSaveOption=0\r\n");
}

TEST_F(WindowPlacement, ResetPutsTheMainWindowAtTheDesignedPlaceOrAsNearAsFits)
{
    PutSettings(settings("0", "0"));
    StartProgram();
    Click(Child<QPushButton>(TheMainWindow(), "settingsButton"));
    Click(Child<QPushButton>(TheSettingsDialog(), "resetButton"));
    EXPECT_EQ(TheMainWindow()->left(), std::min(280, rightmostLeft()));
    EXPECT_EQ(TheMainWindow()->top(), std::min(120, lowestTop()));
    expectWholeOnScreen(TheMainWindow(), "main window");
}

// Each dialog is placed at its offset from the window that opens it; from a main window in the
// screen's lower right corner that offset would put it partly off the screen.
TEST_F(WindowPlacement, DialogsOpenedFromAWindowInTheLowerRightCornerStayWholeOnTheScreen)
{
    PutSettings(settings("99999", "99999"));
    WriteBytes(DataPath(), "1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r\n");
    StartProgram();
    ASSERT_EQ(TheMainWindow()->left(), rightmostLeft());
    ASSERT_EQ(TheMainWindow()->top(), lowestTop());

    Click(Child<QPushButton>(TheMainWindow(), "settingsButton"));
    expectWholeOnScreen(TheSettingsDialog(), "settings dialog");
    Click(Child<QPushButton>(TheSettingsDialog(), "cancelButton"));

    Click(Child<QPushButton>(TheMainWindow(), "personListButton"));
    expectWholeOnScreen(TheListDialog(), "list");
    Click(Child<QPushButton>(TheListDialog(), "chooseButton"));
    expectWholeOnScreen(TheEntryDialog(), "entry dialog");
    Click(Child<QPushButton>(TheListDialog(), "deleteButton"));
    expectWholeOnScreen(TheDeleteConfirmation(), "delete confirmation");
    // The confirmation did nothing yet: both persons are still there.
    Click(Child<QPushButton>(TheDeleteConfirmation(), "cancelButton"));
    EXPECT_EQ(TheProgram().persons().count(), 2);
    EXPECT_TRUE(reports.empty());
}

// Where the dialogs fit, they stand at their designed offsets as before.
TEST_F(WindowPlacement, DialogsStandAtTheirOffsetsWhereTheyFit)
{
    PutSettings(settings("0", "0"));
    WriteBytes(DataPath(), "1990/10/02,1,Taro\r\n");
    StartProgram();
    const int left = screen().left();
    const int top = screen().top();
    Click(Child<QPushButton>(TheMainWindow(), "settingsButton"));
    EXPECT_EQ(frame(TheSettingsDialog()).topLeft(), QPoint(left + 120, top + 60));
    Click(Child<QPushButton>(TheSettingsDialog(), "cancelButton"));
    Click(Child<QPushButton>(TheMainWindow(), "personListButton"));
    EXPECT_EQ(frame(TheListDialog()).topLeft(), QPoint(left + TheListDialog()->outerWidth() / 4,
                                                       top + TheListDialog()->outerHeight() / 4));
    const QPoint list = frame(TheListDialog()).topLeft();
    Click(Child<QPushButton>(TheListDialog(), "chooseButton"));
    EXPECT_EQ(frame(TheEntryDialog()).topLeft(),
              list +
                  QPoint(TheEntryDialog()->outerWidth() / 8, TheEntryDialog()->outerHeight() / 4));
}

// Every later opening lands where the first one did, from wherever the opener has gone since.
// Under a window manager the frame of a hidden window was lost, so a reopened dialog came back
// a frame's width and a title bar's height up and to the left. The offscreen platform keeps a
// hidden window's frame, so the fault does not show here: these cases guard the placement of
// later openings and what the windows report of their frames; the end-to-end session checks
// the frames of a real window manager.
struct ReopeningCase {
    const char* label;
    QPushButton* (*openButton)();
    QPushButton* (*closeButton)();
    ProgramWindow* (*dialog)();
    ProgramWindow* (*opener)();
    QPoint (*offset)(const ProgramWindow* dialog);
};

void PrintTo(const ReopeningCase& c, std::ostream* os)
{
    *os << c.label;
}

class ReopenedDialogs : public WindowPlacement,
                        public ::testing::WithParamInterface<ReopeningCase> {};

TEST_P(ReopenedDialogs, LandAtTheirPlaceBesideTheMovedOpener)
{
    const ReopeningCase& c = GetParam();
    PutSettings(settings("0", "0"));
    WriteBytes(DataPath(), "1990/10/02,1,Taro\r\n");
    StartProgram();
    // The entry dialog opens beside the list, which stays open for it.
    if (c.opener() != TheMainWindow())
        Click(Child<QPushButton>(TheMainWindow(), "personListButton"));
    const QPoint places[] = {{20, 30}, {150, 90}, {60, 140}, {150, 90}};
    for (const QPoint& place : places) {
        SCOPED_TRACE(std::to_string(place.x()) + "," + std::to_string(place.y()));
        const QPoint opener = screen().topLeft() + place;
        c.opener()->moveFrameTo(opener);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return c.opener()->widget()->frameGeometry().topLeft() == opener; }, 10000));
        Click(c.openButton());
        ASSERT_TRUE(c.dialog()->widget()->isVisible());
        const QPoint expected = opener + c.offset(c.dialog());
        EXPECT_EQ(frame(c.dialog()).topLeft(), expected);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return c.dialog()->widget()->frameGeometry().topLeft() == expected; }, 10000))
            << "the frame stands at " << c.dialog()->widget()->frameGeometry().x() << ","
            << c.dialog()->widget()->frameGeometry().y();
        EXPECT_EQ(c.dialog()->widget()->windowHandle()->framePosition(), expected);
        Click(c.closeButton());
        ASSERT_FALSE(c.dialog()->widget()->isVisible());
    }
    EXPECT_TRUE(reports.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AfterTheOpenerMoved, ReopenedDialogs,
    ::testing::Values(
        ReopeningCase{"PersonList",
                      [] { return Child<QPushButton>(TheMainWindow(), "personListButton"); },
                      [] { return Child<QPushButton>(TheListDialog(), "cancelButton"); },
                      []() -> ProgramWindow* { return TheListDialog(); },
                      []() -> ProgramWindow* { return TheMainWindow(); },
                      [](const ProgramWindow* d) { return QPoint(d->outerWidth() / 4, d->outerHeight() / 4); }},
        ReopeningCase{"Settings",
                      [] { return Child<QPushButton>(TheMainWindow(), "settingsButton"); },
                      [] { return Child<QPushButton>(TheSettingsDialog(), "cancelButton"); },
                      []() -> ProgramWindow* { return TheSettingsDialog(); },
                      []() -> ProgramWindow* { return TheMainWindow(); },
                      [](const ProgramWindow*) { return QPoint(120, 60); }},
        ReopeningCase{"Entry",
                      [] { return Child<QPushButton>(TheListDialog(), "chooseButton"); },
                      [] { return Child<QPushButton>(TheEntryDialog(), "cancelButton"); },
                      []() -> ProgramWindow* { return TheEntryDialog(); },
                      []() -> ProgramWindow* { return TheListDialog(); },
                      [](const ProgramWindow* d) { return QPoint(d->outerWidth() / 8, d->outerHeight() / 4); }}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

} // namespace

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

using testsupport::readBytes;
using testsupport::SettingsFixture;
using testsupport::writeBytes;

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
    putSettings(settings(c.left, c.top));
    startProgram();
    const int left = c.expectedLeft(c.savedLeft);
    const int top = c.expectedTop(c.savedTop);
    EXPECT_EQ(theMainWindow()->left(), left);
    EXPECT_EQ(theMainWindow()->top(), top);
    EXPECT_TRUE(screen().contains(frame(theMainWindow())));

    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty());
    // Only this program's two keys change; the other programs' keep their far-off values.
    EXPECT_EQ(settingsBytes(), settings(std::to_string(left), std::to_string(top)));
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
    startProgram();
    EXPECT_EQ(theMainWindow()->left(), std::min(280, rightmostLeft()));
    EXPECT_EQ(theMainWindow()->top(), std::min(120, lowestTop()));
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(settingsBytes(), "[Wendrel]\r\nSaveOption=0\r\n");
}

TEST_F(WindowPlacement, ResetPutsTheMainWindowAtTheDesignedPlaceOrAsNearAsFits)
{
    putSettings(settings("0", "0"));
    startProgram();
    click(child<QPushButton>(theMainWindow(), "settingsButton"));
    click(child<QPushButton>(theSettingsDialog(), "resetButton"));
    EXPECT_EQ(theMainWindow()->left(), std::min(280, rightmostLeft()));
    EXPECT_EQ(theMainWindow()->top(), std::min(120, lowestTop()));
    expectWholeOnScreen(theMainWindow(), "main window");
}

// Each dialog is placed at its offset from the window that opens it; from a main window in the
// screen's lower right corner that offset would put it partly off the screen.
TEST_F(WindowPlacement, DialogsOpenedFromAWindowInTheLowerRightCornerStayWholeOnTheScreen)
{
    putSettings(settings("99999", "99999"));
    writeBytes(dataPath(), "1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r\n");
    startProgram();
    ASSERT_EQ(theMainWindow()->left(), rightmostLeft());
    ASSERT_EQ(theMainWindow()->top(), lowestTop());

    click(child<QPushButton>(theMainWindow(), "settingsButton"));
    expectWholeOnScreen(theSettingsDialog(), "settings dialog");
    click(child<QPushButton>(theSettingsDialog(), "cancelButton"));

    click(child<QPushButton>(theMainWindow(), "personListButton"));
    expectWholeOnScreen(theListDialog(), "list");
    click(child<QPushButton>(theListDialog(), "chooseButton"));
    expectWholeOnScreen(theEntryDialog(), "entry dialog");
    click(child<QPushButton>(theListDialog(), "deleteButton"));
    expectWholeOnScreen(theDeleteConfirmation(), "delete confirmation");
    // The confirmation did nothing yet: both persons are still there.
    click(child<QPushButton>(theDeleteConfirmation(), "cancelButton"));
    EXPECT_EQ(theProgram().persons().count(), 2);
    EXPECT_TRUE(reports.empty());
}

// Where the dialogs fit, they stand at their designed offsets as before.
TEST_F(WindowPlacement, DialogsStandAtTheirOffsetsWhereTheyFit)
{
    putSettings(settings("0", "0"));
    writeBytes(dataPath(), "1990/10/02,1,Taro\r\n");
    startProgram();
    const int left = screen().left();
    const int top = screen().top();
    click(child<QPushButton>(theMainWindow(), "settingsButton"));
    EXPECT_EQ(frame(theSettingsDialog()).topLeft(), QPoint(left + 120, top + 60));
    click(child<QPushButton>(theSettingsDialog(), "cancelButton"));
    click(child<QPushButton>(theMainWindow(), "personListButton"));
    EXPECT_EQ(frame(theListDialog()).topLeft(), QPoint(left + theListDialog()->outerWidth() / 4,
                                                       top + theListDialog()->outerHeight() / 4));
    const QPoint list = frame(theListDialog()).topLeft();
    click(child<QPushButton>(theListDialog(), "chooseButton"));
    EXPECT_EQ(frame(theEntryDialog()).topLeft(),
              list +
                  QPoint(theEntryDialog()->outerWidth() / 8, theEntryDialog()->outerHeight() / 4));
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
    putSettings(settings("0", "0"));
    writeBytes(dataPath(), "1990/10/02,1,Taro\r\n");
    startProgram();
    // The entry dialog opens beside the list, which stays open for it.
    if (c.opener() != theMainWindow())
        click(child<QPushButton>(theMainWindow(), "personListButton"));
    const QPoint places[] = {{20, 30}, {150, 90}, {60, 140}, {150, 90}};
    for (const QPoint& place : places) {
        SCOPED_TRACE(std::to_string(place.x()) + "," + std::to_string(place.y()));
        const QPoint opener = screen().topLeft() + place;
        c.opener()->moveFrameTo(opener);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return c.opener()->widget()->frameGeometry().topLeft() == opener; }, 10000));
        click(c.openButton());
        ASSERT_TRUE(c.dialog()->widget()->isVisible());
        const QPoint expected = opener + c.offset(c.dialog());
        EXPECT_EQ(frame(c.dialog()).topLeft(), expected);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return c.dialog()->widget()->frameGeometry().topLeft() == expected; }, 10000))
            << "the frame stands at " << c.dialog()->widget()->frameGeometry().x() << ","
            << c.dialog()->widget()->frameGeometry().y();
        EXPECT_EQ(c.dialog()->widget()->windowHandle()->framePosition(), expected);
        click(c.closeButton());
        ASSERT_FALSE(c.dialog()->widget()->isVisible());
    }
    EXPECT_TRUE(reports.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AfterTheOpenerMoved, ReopenedDialogs,
    ::testing::Values(
        ReopeningCase{"PersonList",
                      [] { return child<QPushButton>(theMainWindow(), "personListButton"); },
                      [] { return child<QPushButton>(theListDialog(), "cancelButton"); },
                      []() -> ProgramWindow* { return theListDialog(); },
                      []() -> ProgramWindow* { return theMainWindow(); },
                      [](const ProgramWindow* d) { return QPoint(d->outerWidth() / 4, d->outerHeight() / 4); }},
        ReopeningCase{"Settings",
                      [] { return child<QPushButton>(theMainWindow(), "settingsButton"); },
                      [] { return child<QPushButton>(theSettingsDialog(), "cancelButton"); },
                      []() -> ProgramWindow* { return theSettingsDialog(); },
                      []() -> ProgramWindow* { return theMainWindow(); },
                      [](const ProgramWindow*) { return QPoint(120, 60); }},
        ReopeningCase{"Entry",
                      [] { return child<QPushButton>(theListDialog(), "chooseButton"); },
                      [] { return child<QPushButton>(theEntryDialog(), "cancelButton"); },
                      []() -> ProgramWindow* { return theEntryDialog(); },
                      []() -> ProgramWindow* { return theListDialog(); },
                      [](const ProgramWindow* d) { return QPoint(d->outerWidth() / 8, d->outerHeight() / 4); }}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

} // namespace

// SPDX-License-Identifier: MIT
// The settings file through the program's real start-up and close: what the main window finds
// there when it starts, and what is left there when it closes.
#include <memory>

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include "support/TemporaryFolder.h"

#include "windows/MainWindow.h"
#include "windows/SettingsDialog.h"
#include "support/Fixtures.h"
#include "support/SettingsHelpers.h"
#include "support/ProgramAccess.h"
#include "model/PersonLine.h"
#include "support/Child.h"

using testsupport::readBytes;
using testsupport::ScopedConfigHome;
using testsupport::SettingsFixture;

// Puts a settings file in place, or none, starts the program, compares the main window and its
// options with expected values, then closes it and compares the bytes left on disk. Whatever a
// start is to find must be there before startProgram() or restart(), and the bytes are compared
// after closeMainWindow(). The key Position carries the option newPersonsFirst, not a place on the
// screen. With saveOnClose on, a close writes Left, Top, Position and SaveOption; with it off,
// SaveOption alone. The last tests block the settings file and check that the data file is not
// written before it.
class SettingsStore : public SettingsFixture {
protected:
    // Ticks or clears the two boxes of the settings dialog and confirms.
    void setOptionsInDialog(bool saveOption, bool newFirst)
    {
        openSettingsDialog();
        ASSERT_TRUE(theSettingsDialog()->isVisible());
        // A click toggles the box, so it is sent only where the present state differs from the
        // wanted one; an unconditional click would clear a box that is already ticked.
        if (child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->isChecked() != saveOption)
            click(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox"));
        if (child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox")->isChecked() != newFirst)
            click(child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox"));
        click(child<QPushButton>(theSettingsDialog(), "confirmButton"));
        // The ASSERT macros leave only this helper, not the calling test, which goes on with its
        // next statement after a failure here.
        ASSERT_EQ(theProgram().settings().saveOnClose, saveOption ? 1 : 0);
        ASSERT_EQ(theProgram().settings().newPersonsFirst, newFirst ? 1 : 0);
    }

    // Takes the options as the stored 0 or 1 rather than as bool, so a value such as 2 that was
    // taken over unchanged from the file would fail the comparison.
    static void expectMainWindow(int left, int top, int32_t saveOption, int32_t newFirst)
    {
        EXPECT_EQ(theMainWindow()->left(), left);
        EXPECT_EQ(theMainWindow()->top(), top);
        EXPECT_EQ(theProgram().settings().saveOnClose, saveOption);
        EXPECT_EQ(theProgram().settings().newPersonsFirst, newFirst);
    }
};

TEST_F(SettingsStore, FirstStartWithoutAFileUsesTheDefaultsAndTheCloseWritesOnlySaveOption)
{
    // Neither the file nor its directory exists yet.
    testsupport::TemporaryFolder scratch;
    ASSERT_TRUE(scratch.isValid());
    const ScopedConfigHome configHome(scratch.filePath(QStringLiteral("fresh/config")));
    // Stops the test before the program starts if the settings path does not lie in the scratch
    // folder.
    ASSERT_EQ(settingsPath(), scratch.filePath(QStringLiteral("fresh/config/!Ostane.ini")));

    startProgram();
    expectMainWindow(280, 120, 0, 0);
    ASSERT_TRUE(closeMainWindow());
    // The close has to create both missing directories as well as the file. Saving is off by
    // default, so neither the position nor Position is written.
    EXPECT_EQ(settingsBytes(), "[Wendrel]\r\nSaveOption=0\r\n");
    EXPECT_EQ(readBytes(dataPath()), "<missing>");
    EXPECT_TRUE(reports.empty());
}

TEST_F(SettingsStore, SavingOnWritesThePositionAndNewFirstAndTheNextStartRestoresThem)
{
    startProgram();
    setOptionsInDialog(true, true);
    theMainWindow()->move(310, 234);
    ASSERT_TRUE(closeMainWindow());
    // In a file the program creates itself, the keys stand in this order; the next test starts
    // from another order and finds that one kept.
    EXPECT_EQ(settingsBytes(),
              "[Wendrel]\r\nLeft=310\r\nTop=234\r\nPosition=1\r\nSaveOption=1\r\n");

    restart();
    expectMainWindow(310, 234, 1, 1);
    openSettingsDialog();
    EXPECT_TRUE(child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox")->isChecked());
    EXPECT_TRUE(reports.empty());
}

TEST_F(SettingsStore, SavingSwitchedOffKeepsTheLastSavedPositionForEveryLaterStart)
{
    // SaveOption stands before Position here, unlike in a file the program writes from nothing, so
    // the comparisons below also show that lines are changed in place.
    const std::string saved = "[Wendrel]\r\nLeft=300\r\nTop=200\r\nSaveOption=1\r\nPosition=1\r\n";
    putSettings(saved);
    startProgram();
    expectMainWindow(300, 200, 1, 1);
    setOptionsInDialog(false, false);
    theMainWindow()->move(10, 20);
    ASSERT_TRUE(closeMainWindow());
    // Only SaveOption changes. The cleared newPersonsFirst box is not stored, just as the move to
    // 10, 20 is not, so Position stays 1.
    EXPECT_EQ(settingsBytes(),
              "[Wendrel]\r\nLeft=300\r\nTop=200\r\nSaveOption=0\r\nPosition=1\r\n");

    // Two rounds show that a start and close with saving off leave nothing that shifts the
    // following start: each begins at 300, 200 with newPersonsFirst on again, although the window
    // was moved to 50, 60.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        restart();
        expectMainWindow(300, 200, 0, 1);
        theMainWindow()->move(50, 60);
        ASSERT_TRUE(closeMainWindow());
    }
    EXPECT_EQ(settingsBytes(),
              "[Wendrel]\r\nLeft=300\r\nTop=200\r\nSaveOption=0\r\nPosition=1\r\n");
}

TEST_F(SettingsStore, ResetFollowedByACloseWithSavingOnStoresTheInitialPosition)
{
    putSettings("[Wendrel]\r\nLeft=300\r\nTop=250\r\nSaveOption=1\r\nPosition=1\r\n");
    startProgram();
    expectMainWindow(300, 250, 1, 1);
    openSettingsDialog();
    click(child<QPushButton>(theSettingsDialog(), "resetButton"));
    // The reset takes effect without the confirm button. It restores the position and
    // newPersonsFirst but leaves saveOnClose at 1, and for that reason the close below stores the
    // initial values.
    expectMainWindow(280, 120, 1, 0);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(settingsBytes(),
              "[Wendrel]\r\nLeft=280\r\nTop=120\r\nSaveOption=1\r\nPosition=0\r\n");
}

TEST_F(SettingsStore, ASaveKeepsEveryOtherSectionKeyCommentAndLineOrder)
{
    const std::string before = "; shared by several programs\r\n"
                               "[Other]\r\n"
                               "Zeta=1\r\n"
                               "Left=999\r\n"
                               "\r\n"
                               "[Wendrel]\r\n"
                               "; window\r\n"
                               "Top = 50\r\n"
                               "Extra=keep me\r\n"
                               "Left=60\r\n"
                               "[Tail]\r\n"
                               "# last words\r\n"
                               "a=b";
    putSettings(before);
    startProgram();
    // 60 and 50 come from [Wendrel]; the Left=999 of [Other] must be neither read here nor changed
    // by the save.
    expectMainWindow(60, 50, 0, 0);
    setOptionsInDialog(true, false);
    theMainWindow()->move(70, 80);
    ASSERT_TRUE(closeMainWindow());
    // Existing keys get their new value in place, "Top = " with its blanks included. The two
    // missing keys go to the end of their own section, before [Tail], and the last line still has
    // no line end.
    EXPECT_EQ(settingsBytes(), "; shared by several programs\r\n"
                               "[Other]\r\n"
                               "Zeta=1\r\n"
                               "Left=999\r\n"
                               "\r\n"
                               "[Wendrel]\r\n"
                               "; window\r\n"
                               "Top = 80\r\n"
                               "Extra=keep me\r\n"
                               "Left=70\r\n"
                               "Position=0\r\n"
                               "SaveOption=1\r\n"
                               "[Tail]\r\n"
                               "# last words\r\n"
                               "a=b");
}

struct ReadCase {
    const char* name;
    const char* file; // nullptr: a directory stands where the file is expected
    // The position after the window has been brought onto the screen, so Left=-50 is expected as
    // 0.
    int left;
    int top;
    int32_t saveOption;
    int32_t newFirst;
};

// GoogleTest finds this overload through the namespace of ReadCase, so the two must stay in the
// same one.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsStoreReading : public SettingsStore,
                             public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsStoreReading, PlacesTheMainWindowAndSetsTheOptions)
{
    const ReadCase& c = GetParam();
    if (c.file)
        putSettings(c.file);
    else
        ASSERT_TRUE(QDir().mkpath(settingsPath()));
    startProgram();
    expectMainWindow(c.left, c.top, c.saveOption, c.newFirst);
    // Unusable values, and even a directory in the file's place, are passed over without a message
    // to the user.
    EXPECT_TRUE(reports.empty());
}

// A value is taken whole or not at all: 12abc gives the default 120, not 12. 0X64 is 100.
// 0xFFFFFFFF cut to 32 bits would be -1 and end at 0, so the expected 120 shows that it was
// refused, whereas -2147483648 still fits, is accepted and ends at 0.
INSTANTIATE_TEST_SUITE_P(
    FromTheFile, SettingsStoreReading,
    ::testing::Values(
        ReadCase{"AllFourKeys", "[Wendrel]\r\nLeft=10\r\nTop=20\r\nSaveOption=1\r\nPosition=1\r\n",
                 10, 20, 1, 1},
        ReadCase{"HexadecimalAfter0x", "[Wendrel]\r\nLeft=0x118\r\nTop=0X64\r\n", 280, 100, 0, 0},
        ReadCase{"TextThatIsNoNumberGivesTheDefault",
                 "[Wendrel]\r\nLeft=abc\r\nTop=12abc\r\nSaveOption=yes\r\nPosition=true\r\n", 280,
                 120, 0, 0},
        ReadCase{"EmptyValuesGiveTheDefaults",
                 "[Wendrel]\r\nLeft=\r\nTop=\r\nSaveOption=\r\nPosition=\r\n", 280, 120, 0, 0},
        ReadCase{"NegativePositionsComeOntoTheScreen", "[Wendrel]\r\nLeft=-50\r\nTop=-7\r\n", 0, 0,
                 0, 0},
        ReadCase{"AnyNonZeroIntegerSwitchesAnOptionOn",
                 "[Wendrel]\r\nSaveOption=2\r\nPosition=0x10\r\n", 280, 120, 1, 1},
        ReadCase{"ZeroInHexadecimalSwitchesAnOptionOff",
                 "[Wendrel]\r\nSaveOption=0x0\r\nPosition=-0\r\n", 280, 120, 0, 0},
        ReadCase{"NamesIgnoreCase", "[wendrel]\nleft=100\nTOP=90\nsaveoption=1\n", 100, 90, 1, 0},
        ReadCase{"KeysOfAnotherSectionAreNotRead",
                 "[Other]\r\nLeft=1\r\nTop=2\r\nSaveOption=1\r\n[Wendrel]\r\nPosition=1\r\n", 280,
                 120, 0, 1},
        ReadCase{"NumbersBeyond32BitsGiveTheDefault",
                 "[Wendrel]\r\nLeft=4294967576\r\nTop=0xFFFFFFFF\r\n", 280, 120, 0, 0},
        ReadCase{"PositionsNoWindowSystemCanHoldComeOntoTheScreen",
                 "[Wendrel]\r\nLeft=-2147483648\r\nTop=-2147483648\r\n", 0, 0, 0, 0},
        ReadCase{"AnUnreadableFileGivesTheDefaults", nullptr, 280, 120, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Ways the settings file can be impossible to write, each from the shape of the file system.
enum class Blocker { ConfigDirectoryIsAFile, SettingsFileIsADirectory };

struct WriteFailureCase {
    const char* name;
    Blocker blocker;
};

void PrintTo(const WriteFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsStoreWriteFailure : public SettingsStore,
                                  public ::testing::WithParamInterface<WriteFailureCase> {
protected:
    // As a member it outlives the test body, and with it the local configHome that points into it.
    testsupport::TemporaryFolder scratch_;
};

TEST_P(SettingsStoreWriteFailure, StopsTheCloseBeforeTheDataFileAndTheNextCloseSavesBoth)
{
    ASSERT_TRUE(scratch_.isValid());
    const QString goodHome = scratch_.filePath(QStringLiteral("good"));
    const QString fileHome = scratch_.filePath(QStringLiteral("blocker"));
    // Held by pointer because the repair below replaces the config home in the middle of the test.
    std::unique_ptr<ScopedConfigHome> configHome;
    if (GetParam().blocker == Blocker::ConfigDirectoryIsAFile) {
        testsupport::writeBytes(fileHome, "not a directory");
        configHome = std::make_unique<ScopedConfigHome>(fileHome);
    } else {
        configHome = std::make_unique<ScopedConfigHome>(goodHome);
        ASSERT_TRUE(QDir().mkpath(this->settingsPath()));
    }
    // Remembers the blocked path, which the messages must name even after the config home has
    // moved. The local hides the fixture's function of the same name, hence this->.
    const QString settingsPath = this->settingsPath();

    startProgram();
    // A changed table, so that the close has a data file to write.
    theProgram().persons().appendFromFile("1980/01/02,3,Taro");
    theProgram().persons().markChanged();

    // The second round shows that a failed close can be repeated: it fails the same way and adds
    // exactly one report.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_FALSE(closeMainWindow());
        ASSERT_EQ(reports.size(), static_cast<size_t>(attempt));
        EXPECT_TRUE(
            reports.back().startsWith(settingsPath + QString::fromUtf8(" に書き込めません: ")))
            << reports.back().toStdString();
        EXPECT_TRUE(theMainWindow()->isVisible());
        // Shows the order of the close: had the changed list been written before the settings, the
        // file would exist by now.
        EXPECT_EQ(readBytes(dataPath()), "<missing>");
    }

    // The user repairs the settings directory; closing again runs the whole sequence.
    if (GetParam().blocker == Blocker::ConfigDirectoryIsAFile) {
        // Assigning alone would build the new object before destroying the old one, whose clean-up
        // would then run after the new set-up.
        configHome.reset();
        configHome = std::make_unique<ScopedConfigHome>(goodHome);
    } else {
        // rmdir() removes only an empty directory, so this also checks that the failed closes left
        // nothing inside.
        ASSERT_TRUE(QDir().rmdir(settingsPath));
    }
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(reports.size(), 2u);
    // Built from goodHome because settingsPath still names the blocked place in the first case.
    EXPECT_EQ(readBytes(QDir(goodHome).filePath(QStringLiteral("!Ostane.ini"))),
              "[Wendrel]\r\nSaveOption=0\r\n");
    // The list still counted as changed after two failed closes, so the third one writes it.
    EXPECT_EQ(readBytes(dataPath()), "1980/01/02,3,Taro\r\n");
}

INSTANTIATE_TEST_SUITE_P(WhenTheSettingsFileCannotBeWritten, SettingsStoreWriteFailure,
                         ::testing::Values(WriteFailureCase{"ConfigDirectoryIsARegularFile",
                                                            Blocker::ConfigDirectoryIsAFile},
                                           WriteFailureCase{"SettingsFileIsADirectory",
                                                            Blocker::SettingsFileIsADirectory}),
                         [](const auto& info) { return std::string(info.param.name); });

// SPDX-License-Identifier: MIT
// The settings file when things go wrong: the close killed at every step of its four writes, a
// disk that fills up, a file system whose shape forbids the write, the file removed or replaced
// while the program runs, files too large to be settings and things that are no files at all.
// The file belongs to other programs too: after each fault it is the previous file or the next
// one, whole, with every other section as it was; a failed write has been reported and the
// close waits for it, and the person list is not written before the settings are.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "support/TemporaryFolder.h"

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "base/IniFile.h"
#include "support/Fixtures.h"
#include "support/MonkeyHelpers.h"
#include "support/SettingsHelpers.h"
#include "support/ProgramAccess.h"
#include "support/FileFaults.h"

using testsupport::pendingSaveBytes;
using testsupport::readBytes;
using testsupport::ScopedConfigHome;
using testsupport::ScopedFileSizeLimit;
using testsupport::SettingsFixture;
using testsupport::writeBytes;

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// A settings file shared with other programs: their sections around this program's own.
const std::string Shared = "; shared by several programs\r\n"
                           "[Other]\r\n"
                           "Left=999\r\n"
                           "[Wendrel]\r\n"
                           "Left=10\r\n"
                           "Top=20\r\n"
                           "SaveOption=1\r\n"
                           "Position=0\r\n"
                           "[Tail]\r\n"
                           "a=b";

const std::string TwoPersons = "1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r\n";
const std::string TwoPersonsSwapped = "1985/03/09,2,Hanako\r\n1990/10/02,1,Taro\r\n";

class FaultSettings : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        ASSERT_TRUE(elsewhere_.isValid());
    }

    void TearDown() override
    {
        testsupport::setSaveFault(settingsPath(), {});
        SettingsFixture::TearDown();
    }

    // Starts on the shared settings file and a list of two, then changes what the close saves:
    // the window's place, the NewFirst option and the order of the list.
    void startAndChange()
    {
        putSettings(Shared);
        writeBytes(dataPath(), TwoPersons);
        startProgram();
        ASSERT_TRUE(reports.empty());
        theMainWindow()->move(300, 200);
        theProgram().settings().newPersonsFirst = true;
        theProgram().persons().swap(0, 1);
    }

    // The settings file after the first `writes` writes of the close, in the close's order.
    static std::string sharedAfterWrites(int writes)
    {
        const std::vector<std::pair<std::string, std::string>> steps = {
            {"Left=10", "Left=300"},
            {"Top=20", "Top=200"},
            {"Position=0", "Position=1"},
            {"SaveOption=1", "SaveOption=1"}};
        std::string text = Shared;
        for (int i = 0; i < writes; ++i)
            text.replace(text.find(steps[i].first), steps[i].first.size(), steps[i].second);
        return text;
    }

    QString cannotWrite() const { return settingsPath() + utf8(" に書き込めません"); }

    testsupport::TemporaryFolder elsewhere_;
};

// --- The close killed at every step -----------------------------------------------------------

struct KillCase {
    const char* label;
    int write;     // 1 to 4: Left, Top, Position, SaveOption; 5: after the close
    SaveStep step; // where within that write
};

void PrintTo(const KillCase& c, std::ostream* os)
{
    *os << c.label;
}

class FaultSettingsKilledClose : public FaultSettings,
                                 public ::testing::WithParamInterface<KillCase> {};

TEST_P(FaultSettingsKilledClose, LeavesAWholeFileWithEveryOtherSectionAndTheListUntouched)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const KillCase& c = GetParam();
    startAndChange();
    const QString pendingReport = elsewhere_.filePath(QStringLiteral("pending"));

    EXPECT_EXIT(
        {
            int writes = 0;
            testsupport::setSaveFault(settingsPath(), [&](SaveStep step, int64_t) {
                if (step == SaveStep::Write)
                    ++writes;
                if (writes == c.write && step == c.step) {
                    writeBytes(pendingReport, pendingSaveBytes(settingsPath()));
                    std::raise(SIGKILL);
                }
                return true;
            });
            closeMainWindow();
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    // The fourth write would put back the SaveOption=1 the file already holds, so it is not
    // made: a kill waiting for it comes only after the close.
    const bool closed = c.write >= 4;
    const bool complete = c.step == SaveStep::Commit;
    const int writesInPlace = closed ? 4 : c.write - 1;
    if (!closed) {
        EXPECT_EQ(readBytes(pendingReport), complete ? sharedAfterWrites(c.write) : "");
    }
    EXPECT_EQ(settingsBytes(), sharedAfterWrites(writesInPlace));
    // The list is saved only after the settings.
    EXPECT_EQ(readBytes(dataPath()), closed ? TwoPersonsSwapped : TwoPersons);

    restart();
    // The list's change, unsaved when the close was killed, is offered from the recovery journal.
    EXPECT_EQ(journalWasOffered(), !closed);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(theMainWindow()->left(), writesInPlace >= 1 ? 300 : 10);
    EXPECT_EQ(theMainWindow()->top(), writesInPlace >= 2 ? 200 : 20);
    EXPECT_EQ(theProgram().settings().newPersonsFirst, writesInPlace >= 3 ? 1 : 0);
    theMainWindow()->move(300, 200);
    theProgram().settings().newPersonsFirst = true;
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(settingsBytes(), sharedAfterWrites(4));
}

using Step = SaveStep;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , FaultSettingsKilledClose,
    ::testing::Values(
        KillCase{"BeforeTheFirstWrite", 1, Step::Write},
        KillCase{"FirstWriteCompleteButNotInPlace", 1, Step::Commit},
        KillCase{"BeforeTheSecondWrite", 2, Step::Write},
        KillCase{"ThirdWriteCompleteButNotInPlace", 3, Step::Commit},
        KillCase{"AtTheUnchangedSaveOptionWhichIsNotWritten", 4, Step::Write},
        KillCase{"AfterTheClose", 5, Step::Commit}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.label; });
// clang-format on

// --- A disk that fills up ---------------------------------------------------------------------

// Other programs' sections can make the file larger than one block of writing.
std::string largeShared()
{
    std::string text = Shared;
    for (int i = 0; i < 400; ++i)
        text += "\r\n[Other" + std::to_string(i) + "]\r\nKey=" + std::string(60, 'v');
    return text;
}

struct FullDiskCase {
    const char* label;
    std::string file; // the settings file; the disk has room for exactly its size
};

void PrintTo(const FullDiskCase& c, std::ostream* os)
{
    *os << c.label;
}

class FaultSettingsFullDisk : public FaultSettings,
                              public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FaultSettingsFullDisk, StopsTheCloseKeepsTheOldFileAndTheListThenSavesBothWhenThereIsRoom)
{
    const std::string& original = GetParam().file;
    putSettings(original);
    writeBytes(dataPath(), TwoPersons);
    startProgram();
    // The first write ("Left=10" becomes "Left=300") needs one byte more than there is.
    theMainWindow()->move(300, 200);
    theProgram().persons().swap(0, 1);

    {
        ScopedFileSizeLimit full(static_cast<int64_t>(original.size()));
        EXPECT_FALSE(closeMainWindow());
    }
    EXPECT_TRUE(theMainWindow()->isVisible());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(cannotWrite() + utf8(": "))) << reports[0].toStdString();
    EXPECT_TRUE(settingsBytes() == original);
    EXPECT_EQ(readBytes(dataPath()), TwoPersons);

    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(reports.size(), 1u);
    const std::string before = "[Wendrel]\r\nLeft=10\r\nTop=20";
    std::string expected = original;
    expected.replace(expected.find(before), before.size(), "[Wendrel]\r\nLeft=300\r\nTop=200");
    EXPECT_TRUE(settingsBytes() == expected);
    EXPECT_EQ(readBytes(dataPath()), TwoPersonsSwapped);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , FaultSettingsFullDisk,
    ::testing::Values(FullDiskCase{"SmallFile", Shared},
                      FullDiskCase{"FileOfManySections", largeShared()}),
    [](const ::testing::TestParamInfo<FullDiskCase>& info) { return info.param.label; });
// clang-format on

TEST_F(FaultSettings, AWriteRefusedBeforeOrAfterTheTextIsWrittenStopsTheCloseWithTheOldFile)
{
    for (const Step failing : {Step::Write, Step::Commit}) {
        SCOPED_TRACE(failing == Step::Write ? "write refused" : "replace refused");
        reports.clear();
        // The case before left its program open, changed; its journal is not this case's.
        destroyProgram();
        forgetRecoveryJournals();
        startAndChange();
        testsupport::setSaveFault(settingsPath(),
                                  [failing](Step step, int64_t) { return step != failing; });
        EXPECT_FALSE(closeMainWindow());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].startsWith(cannotWrite() + utf8(": "))) << reports[0].toStdString();
        EXPECT_EQ(settingsBytes(), Shared);
        EXPECT_EQ(readBytes(dataPath()), TwoPersons);
        testsupport::setSaveFault(settingsPath(), {});
    }
}

// --- The file system's shape ------------------------------------------------------------------

// Something at the settings path, or on the way to it, that is no settings file: the program
// starts at once on the defaults, the close says it cannot write and waits, and what is there
// stays as it was. Once the user has cleared the way, the next close saves settings and list.
struct BlockedCase {
    const char* label;
    // Points the settings at the blocked place; returns how to clear the way again.
    std::function<std::function<void()>(const QString& scratch)> block;
};

void PrintTo(const BlockedCase& c, std::ostream* os)
{
    *os << c.label;
}

class FaultSettingsBlocked : public FaultSettings,
                             public ::testing::WithParamInterface<BlockedCase> {
protected:
    void SetUp() override
    {
        FaultSettings::SetUp();
        configHome_ =
            std::make_unique<ScopedConfigHome>(elsewhere_.filePath(QStringLiteral("config")));
        ASSERT_TRUE(QDir().mkpath(elsewhere_.filePath(QStringLiteral("config"))));
    }
    void TearDown() override
    {
        FaultSettings::TearDown();
        configHome_.reset();
    }
    std::unique_ptr<ScopedConfigHome> configHome_;
};

TEST_P(FaultSettingsBlocked, StartsOnTheDefaultsAndTheCloseWaitsUntilTheWayIsClear)
{
    const std::function<void()> clear = GetParam().block(elsewhere_.path());
    const QString settingsPath = this->settingsPath();
    const std::string shapeBefore = testsupport::pathShape(settingsPath);
    writeBytes(dataPath(), TwoPersons);
    const auto started = std::chrono::steady_clock::now();
    startProgram();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(theMainWindow()->left(), 280);
    EXPECT_EQ(theMainWindow()->top(), 120);
    theProgram().persons().swap(0, 1);

    EXPECT_FALSE(closeMainWindow());
    EXPECT_TRUE(theMainWindow()->isVisible());
    ASSERT_EQ(reports.size(), 1u);
    // The message says why, after the file's name.
    EXPECT_TRUE(reports[0].startsWith(settingsPath + utf8(" に書き込めません: ")))
        << reports[0].toStdString();
    EXPECT_GT(reports[0].size(), (settingsPath + utf8(" に書き込めません: ")).size());
    EXPECT_EQ(testsupport::pathShape(settingsPath), shapeBefore);

    clear();
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_NE(readBytes(this->settingsPath()).find("SaveOption=0"), std::string::npos);
    EXPECT_EQ(readBytes(dataPath()), TwoPersonsSwapped);
}

// The way out: closing without the settings still saves the list, and what is at the settings
// path stays as it was.
TEST_P(FaultSettingsBlocked, LeavingWithoutTheSettingsStillSavesTheList)
{
    const std::function<void()> clear = GetParam().block(elsewhere_.path());
    const QString settingsPath = this->settingsPath();
    const std::string shapeBefore = testsupport::pathShape(settingsPath);
    writeBytes(dataPath(), TwoPersons);
    startProgram();
    theProgram().persons().swap(0, 1);
    answerLeave = true;

    EXPECT_TRUE(closeMainWindow());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], utf8("設定を保存せずに終了"));
    EXPECT_TRUE(reports[0].startsWith(settingsPath + utf8(" に書き込めません: ")))
        << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(utf8("人の一覧はこのあと保存します")));
    EXPECT_EQ(readBytes(dataPath()), TwoPersonsSwapped);
    EXPECT_EQ(testsupport::pathShape(settingsPath), shapeBefore);
    clear();
}

QString make(const QString& scratch, const char* name)
{
    return scratch + QStringLiteral("/") + QString::fromUtf8(name);
}

void symlink(const QString& target, const QString& link)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
}

// clang-format off
const BlockedCase BlockedCases[] = {
    {"ConfigFolderUnderARegularFile", [](const QString& scratch) -> std::function<void()> {
         writeBytes(make(scratch, "plain"), "a file, not a folder");
         auto home = std::make_shared<ScopedConfigHome>(make(scratch, "plain/config"));
         return [home]() mutable { home.reset(); };
     }},
    {"LinkToItself", [](const QString& scratch) -> std::function<void()> {
         const QString path = make(scratch, "config/!Ostane.ini");
         symlink(QStringLiteral("!Ostane.ini"), path);
         return [path] { QFile::remove(path); };
     }},
    {"LinkUnderARegularFile", [](const QString& scratch) -> std::function<void()> {
         writeBytes(make(scratch, "plain"), "a file, not a folder");
         const QString path = make(scratch, "config/!Ostane.ini");
         symlink(make(scratch, "plain/settings.ini"), path);
         return [path] { QFile::remove(path); };
     }},
    {"Pipe", [](const QString& scratch) -> std::function<void()> {
         const QString path = make(scratch, "config/!Ostane.ini");
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return [path] { QFile::remove(path); };
     }},
    {"LinkToAPipe", [](const QString& scratch) -> std::function<void()> {
         EXPECT_EQ(::mkfifo(QFile::encodeName(make(scratch, "pipe")).constData(), 0600), 0);
         const QString path = make(scratch, "config/!Ostane.ini");
         symlink(make(scratch, "pipe"), path);
         return [path] { QFile::remove(path); };
     }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, FaultSettingsBlocked, ::testing::ValuesIn(BlockedCases),
                         [](const ::testing::TestParamInfo<BlockedCase>& info) {
                             return info.param.label;
                         });

// --- Files the program does not read -----------------------------------------------------------

// A settings file in a form the program leaves alone (UTF-16 text, over the reading limit) or
// that the close would take over the limit: the user is told once a run, at start-up or at the
// close; the close does not wait, the list is saved, and the file keeps every byte, run after
// run.
struct NotUsableCase {
    const char* label;
    std::function<std::string()> file;
    bool toldAtStart;
    const char* reason;
};

void PrintTo(const NotUsableCase& c, std::ostream* os)
{
    *os << c.label;
}

std::string utf16(const std::string& ascii, bool bigEndian, bool mark)
{
    std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : ascii)
        out += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    return out;
}

class FaultSettingsNotUsable : public FaultSettings,
                               public ::testing::WithParamInterface<NotUsableCase> {};

TEST_P(FaultSettingsNotUsable, IsToldOnceARunAndLeftAloneWhileTheListIsSaved)
{
    const NotUsableCase& c = GetParam();
    const std::string file = c.file();
    putSettings(file);
    writeBytes(dataPath(), TwoPersons);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        reports.clear();
        startProgram();
        ASSERT_EQ(reports.size(), c.toldAtStart ? 1u : 0u);
        EXPECT_EQ(theMainWindow()->left(), 280);
        theMainWindow()->move(300, 200);
        theProgram().settings().saveOnClose = true;
        theProgram().persons().swap(0, 1);

        EXPECT_TRUE(closeMainWindow());
        EXPECT_TRUE(questions.empty());
        ASSERT_EQ(reports.size(), 1u);
        const QString head =
            utf8("設定ファイル ") + settingsPath() +
            utf8(c.toldAtStart ? " を読み込めません: " : " に設定を保存しませんでした: ");
        EXPECT_TRUE(reports[0].startsWith(head + utf8(c.reason))) << reports[0].toStdString();
        EXPECT_TRUE(settingsBytes() == file);
        EXPECT_EQ(readBytes(dataPath()), run == 1 ? TwoPersonsSwapped : TwoPersons);
        destroyProgram();
    }
}

std::string justUnderTheLimit()
{
    // Room for a few bytes more, not for the program's section.
    std::string text = Shared;
    text.replace(text.find("[Wendrel]"), 9, "[Nobody]");
    text += "\r\n;";
    text.resize(static_cast<size_t>(IniFile::MaxFileSize) - 8, ';');
    return text + "\r\n";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , FaultSettingsNotUsable,
    ::testing::Values(
        NotUsableCase{"Utf16WithItsMark", [] { return utf16(Shared, false, true); }, true,
                      "UTF-16 で書かれています"},
        NotUsableCase{"Utf16BigEndianWithoutAMark", [] { return utf16(Shared, true, false); },
                      true, "UTF-16 で書かれています"},
        NotUsableCase{"OverTheReadingLimit",
                      [] { return Shared + std::string(IniFile::MaxFileSize, ';'); }, true,
                      "設定ファイルとしては大きすぎます"},
        NotUsableCase{"JustUnderTheLimitWithNoRoomForTheSection", justUnderTheLimit, false,
                      "書き足すと設定ファイルの大きさの上限 (16 MiB) を超えます"}),
    [](const ::testing::TestParamInfo<NotUsableCase>& info) { return info.param.label; });
// clang-format on

// A file of CR line ends (an old editor's) is read, and the close writes into it with CR line
// ends: no second section, the position read back.
TEST_F(FaultSettings, AFileOfCrLineEndsIsReadAndKeepsItsLineEnds)
{
    const std::string file = "; old\r[Other]\rLeft=999\r[Wendrel]\rLeft=10\rTop=20\rSaveOption=1\r";
    putSettings(file);
    startProgram();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(theMainWindow()->left(), 10);
    EXPECT_EQ(theMainWindow()->top(), 20);
    theMainWindow()->move(300, 200);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(settingsBytes(),
              "; old\r[Other]\rLeft=999\r[Wendrel]\rLeft=300\rTop=200\rSaveOption=1\rPosition=0\r");
    restart();
    EXPECT_EQ(theMainWindow()->left(), 300);
}

// Settings kept elsewhere behind a link are read and written through it, and the link stays.
TEST_F(FaultSettings, SettingsBehindALinkAreReadAndWrittenThroughItAndTheLinkStays)
{
    const QString target = elsewhere_.filePath(QStringLiteral("shared.ini"));
    writeBytes(target, Shared);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsPath()).absolutePath()));
    symlink(target, settingsPath());
    startProgram();
    EXPECT_EQ(theMainWindow()->left(), 10);
    theMainWindow()->move(300, 200);
    theProgram().settings().newPersonsFirst = true;
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(QFile::symLinkTarget(settingsPath()), target);
    EXPECT_EQ(readBytes(target), sharedAfterWrites(4));
}

// --- The file removed or replaced while the program runs --------------------------------------

TEST_F(FaultSettings, AFileRemovedDuringTheRunIsWrittenAgainWithThisProgramsSection)
{
    startAndChange();
    ASSERT_TRUE(QFile::remove(settingsPath()));
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(settingsBytes(),
              "[Wendrel]\r\nLeft=300\r\nTop=200\r\nPosition=1\r\nSaveOption=1\r\n");
}

TEST_F(FaultSettings, AFileAnotherProgramRewroteDuringTheRunKeepsItsChanges)
{
    startAndChange();
    putSettings("[Fresh]\r\nNew=1\r\n[Wendrel]\r\nTop=5\r\nMine=keep\r\n");
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(settingsBytes(), "[Fresh]\r\nNew=1\r\n[Wendrel]\r\nTop=200\r\nMine=keep\r\n"
                               "Left=300\r\nPosition=1\r\nSaveOption=1\r\n");
}

// --- Values no window system can hold ---------------------------------------------------------

TEST_F(FaultSettings, HugeValuesStartOnTheDefaultsOrOnTheScreenAndAreWrittenBackSane)
{
    putSettings("[Wendrel]\r\nLeft=" + std::string(1000000, '9') + "\r\nTop=-2147483648\r\n" +
                "SaveOption=0x7FFFFFFF\r\nPosition=" + std::string(5000, '0') + "1\r\n");
    const auto started = std::chrono::steady_clock::now();
    startProgram();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(theMainWindow()->left(), 280);
    EXPECT_EQ(theMainWindow()->top(), 0);
    EXPECT_EQ(theProgram().settings().saveOnClose, 1);
    EXPECT_EQ(theProgram().settings().newPersonsFirst, 1);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(settingsBytes(), "[Wendrel]\r\nLeft=280\r\nTop=0\r\nSaveOption=1\r\nPosition=1\r\n");
}

// A settings file that already holds what the close would write is not written at all, so a
// file that cannot be written does not stop a close that changes nothing in it.
TEST_F(FaultSettings, AFileThatAlreadyHoldsWhatTheCloseWritesIsLeftAloneEvenWhenUnwritable)
{
    for (const std::string& file : {Shared, std::string("[Wendrel]\r\nSaveOption=0\r\n")}) {
        SCOPED_TRACE(file);
        destroyProgram();
        reports.clear();
        putSettings(file);
        writeBytes(dataPath(), TwoPersons);
        startProgram();
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(settingsPath()).constData(), &before), 0);
        int writes = 0;
        testsupport::setSaveFault(settingsPath(), [&writes](Step, int64_t) {
            ++writes;
            return false;
        });
        theProgram().persons().swap(0, 1);

        EXPECT_TRUE(closeMainWindow());
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(settingsBytes(), file);
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(settingsPath()).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
        EXPECT_EQ(readBytes(dataPath()), TwoPersonsSwapped);
        testsupport::setSaveFault(settingsPath(), {});
    }
}

} // namespace

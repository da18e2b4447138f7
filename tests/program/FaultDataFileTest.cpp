// SPDX-License-Identifier: MIT
// The person list on disk when things go wrong: a save killed at every step, a disk that fills
// up, a file system whose shape forbids the save, a file removed or replaced while the program
// runs, and files that are huge or no files at all. After each, the file holds the previous
// list or the new one, never a mix; a save that failed has been reported and the window is
// still open; and nothing the user did not ask for has been overwritten. The real windows are
// started in a temporary working directory and closed the way the close box closes them.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include "support/TemporaryFolder.h"

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "model/DataFile.h"
#include "support/AppFixture.h"
#include "support/Fixtures.h"
#include "support/MonkeyHelpers.h"
#include "support/StoreHelpers.h"
#include "support/ProgramAccess.h"
#include "support/FileFaults.h"
#include "model/PersonListFile.h"

using testsupport::pendingSaveBytes;
using testsupport::readBytes;
using testsupport::ScopedFileSizeLimit;
using testsupport::writeBytes;

namespace {

using Lines = std::vector<std::string>;

const char* const CannotSave = " に保存できません: ";
const char* const CannotRead = " を読み込めません: ";
const char* const NotSaved = "一覧の変更は保存されませんでした。";

// `count` persons of about 200 bytes each, so that a whole list spans several disk writes.
Lines longLines(int count)
{
    Lines lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("1990/10/02," + std::to_string(i) + ",p" + std::to_string(i) + "_" +
                        std::string(180, 'n'));
    return lines;
}

std::string bytes(const Lines& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

Lines swapped(Lines lines)
{
    std::swap(lines[0], lines[1]);
    return lines;
}

const Lines Three = {"1990/10/02,1,Taro", "1985/03/09,2,Hanako", "1970/01/01,3,Jiro"};

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

class FaultData : public testsupport::StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ASSERT_TRUE(elsewhere_.isValid());
    }

    static Lines tableLines()
    {
        Lines lines;
        for (int i = 0; i < theProgram().persons().count(); ++i)
            lines.push_back(theProgram().persons()[static_cast<size_t>(i)].line);
        return lines;
    }

    // Where a symbolic link at the data file's place points.
    QString linkTarget() const { return QFile::symLinkTarget(dataPath()); }
    static void link(const QString& target, const QString& link)
    {
        ASSERT_EQ(
            ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
            0);
    }
    static void fifo(const QString& path)
    {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    // A second folder: targets of links, and what a killed child leaves for the parent to read.
    testsupport::TemporaryFolder elsewhere_;
};

// --- A save killed at every step --------------------------------------------------------------

enum class KillPoint { BeforeTheFirstLine, MidWrite, WhenCompleteButNotInPlace, AfterTheRename };

struct KillCase {
    const char* label;
    KillPoint point;
};

void PrintTo(const KillCase& c, std::ostream* os)
{
    *os << c.label;
}

class FaultDataKilledSave : public FaultData, public ::testing::WithParamInterface<KillCase> {};

TEST_P(FaultDataKilledSave, LeavesTheOldOrTheNewListWholeAndTheNextRunLoadsIt)
{
    // The child must save in this test's working directory: it is forked, not started anew.
    GTEST_FLAG_SET(death_test_style, "fast");
    const KillPoint point = GetParam().point;
    const Lines oldLines = longLines(512);
    const Lines newLines = swapped(oldLines);
    const std::string oldBytes = bytes(oldLines);
    const std::string newBytes = bytes(newLines);
    startWithFile(oldBytes);
    theProgram().persons().swap(0, 1);
    ASSERT_EQ(tableLines(), newLines);
    const QString pendingReport = elsewhere_.filePath(QStringLiteral("pending"));

    EXPECT_EXIT(
        {
            testsupport::setSaveFault(dataPath(), [&](SaveStep step, qint64 written) {
                const bool now =
                    (point == KillPoint::BeforeTheFirstLine && step == SaveStep::Write) ||
                    (point == KillPoint::MidWrite && step == SaveStep::Write &&
                     written > static_cast<qint64>(newBytes.size()) * 4 / 5) ||
                    (point == KillPoint::WhenCompleteButNotInPlace && step == SaveStep::Commit);
                if (now) {
                    writeBytes(pendingReport, pendingSaveBytes(dataPath()));
                    std::raise(SIGKILL);
                }
                return true;
            });
            closeMainWindow();
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    // How far the save had come when it was killed.
    const std::string pending = readBytes(pendingReport);
    switch (point) {
    case KillPoint::BeforeTheFirstLine:
        EXPECT_EQ(pending, "");
        break;
    case KillPoint::MidWrite:
        EXPECT_GT(pending.size(), 0u);
        EXPECT_LT(pending.size(), newBytes.size());
        EXPECT_EQ(pending, newBytes.substr(0, pending.size()));
        break;
    case KillPoint::WhenCompleteButNotInPlace:
        EXPECT_EQ(pending.size(), newBytes.size());
        EXPECT_TRUE(pending == newBytes);
        break;
    case KillPoint::AfterTheRename:
        EXPECT_EQ(pending, "<missing>");
        break;
    }

    const bool replaced = point == KillPoint::AfterTheRename;
    const std::string onDisk = readBytes(dataPath());
    EXPECT_TRUE(onDisk == (replaced ? newBytes : oldBytes))
        << "the file holds " << onDisk.size() << " bytes";

    reports.clear();
    restart();
    // The killed run's change is in its recovery journal, offered unless the file holds it
    // already; kept aside, the file's list stands.
    EXPECT_EQ(journalWasOffered(), !replaced);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(tableLines(), replaced ? newLines : oldLines);
    // Whatever the killed save left behind does not hinder the next one.
    theProgram().persons().swap(0, 1);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(readBytes(dataPath()) == (replaced ? oldBytes : newBytes));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , FaultDataKilledSave,
    ::testing::Values(
        KillCase{"BeforeTheFirstLine", KillPoint::BeforeTheFirstLine},
        KillCase{"MidWrite", KillPoint::MidWrite},
        KillCase{"WhenCompleteButNotInPlace", KillPoint::WhenCompleteButNotInPlace},
        KillCase{"AfterTheRename", KillPoint::AfterTheRename}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.label; });
// clang-format on

// --- A disk that fills up ---------------------------------------------------------------------

struct FullDiskCase {
    const char* label;
    int64_t room; // bytes a file may grow to; the settings file always fits
};

void PrintTo(const FullDiskCase& c, std::ostream* os)
{
    *os << c.label;
}

class FaultDataFullDisk : public FaultData, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FaultDataFullDisk, ReportsWhyKeepsTheOldFileAndTheWindowThenSavesWhenThereIsRoom)
{
    const Lines oldLines = longLines(512);
    const std::string oldBytes = bytes(oldLines);
    const std::string newBytes = bytes(swapped(oldLines));
    startWithFile(oldBytes);
    theProgram().persons().swap(0, 1);
    const int64_t room = GetParam().room < 0
                             ? static_cast<int64_t>(newBytes.size()) + GetParam().room
                             : GetParam().room;
    {
        ScopedFileSizeLimit full(room);
        EXPECT_FALSE(closeMainWindow());
    }
    EXPECT_TRUE(theMainWindow()->isVisible());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(message(CannotSave))) << reports[0].toStdString();
    // The reason says what happened, not only that something did.
    const QString reason = reports[0].mid(message(CannotSave).size());
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(reason.contains(QStringLiteral("Unknown error"))) << reason.toStdString();
    EXPECT_TRUE(readBytes(dataPath()) == oldBytes);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Wendrel.dat")});

    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(readBytes(dataPath()) == newBytes);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , FaultDataFullDisk,
    ::testing::Values(
        FullDiskCase{"RoomForTheFirstLinesOnly", 1000},
        FullDiskCase{"RoomForHalfTheList", 50 * 1000},
        FullDiskCase{"RoomForAllButTheLastLine", -100},
        FullDiskCase{"RoomForAllButTheLastByte", -1}),
    [](const ::testing::TestParamInfo<FullDiskCase>& info) { return info.param.label; });
// clang-format on

// --- Symbolic links ---------------------------------------------------------------------------

// The list may live elsewhere, behind a link in the working directory: it is read through the
// link and saved through it, and the link stays a link.
TEST_F(FaultData, AListBehindALinkIsReadAndSavedThroughItAndTheLinkStays)
{
    const QString target = elsewhere_.filePath(QStringLiteral("list.dat"));
    writeBytes(target, bytes(Three));
    link(target, dataPath());
    startProgram();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(theProgram().currentPerson().name, "Taro");
    EXPECT_EQ(tableLines(), Three);

    theProgram().persons().swap(0, 1);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(linkTarget(), target);
    EXPECT_EQ(readBytes(target), bytes(swapped(Three)));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Wendrel.dat")});
    EXPECT_EQ(entriesOf(elsewhere_.path()), QStringList{QStringLiteral("list.dat")});
}

// Deleting only the link removes the list from this folder and touches nothing elsewhere: the
// file it pointed to keeps the persons.
TEST_F(FaultData, EmptyingAListBehindALinkRemovesTheLinkAndLeavesTheTargetAlone)
{
    const QString target = elsewhere_.filePath(QStringLiteral("list.dat"));
    writeBytes(target, bytes(Three));
    link(target, dataPath());
    startProgram();
    theProgram().persons().removeAll();
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(readBytes(target), bytes(Three));
}

// A link to a file not there yet: the run starts with an empty list, and the first save creates
// the file where the link points.
TEST_F(FaultData, ALinkToAMissingFileStartsEmptyAndTheSaveCreatesItsTarget)
{
    const QString target = elsewhere_.filePath(QStringLiteral("new.dat"));
    link(target, dataPath());
    startProgram();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(theProgram().persons().count(), 0);
    addPerson(Three[0]);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(linkTarget(), target);
    EXPECT_EQ(readBytes(target), bytes({Three[0]}));
}

// Something at the path that cannot be read as a list: the start-up says so, the window opens
// for the default person, and the close neither writes nor deletes what is there.
struct UnreadableCase {
    const char* label;
    std::function<void(const QString& dataPath, const QString& elsewhere)> arrange;
    const char* reason; // UTF-8, part of the start-up report
};

void PrintTo(const UnreadableCase& c, std::ostream* os)
{
    *os << c.label;
}

class FaultDataUnreadable : public FaultData,
                            public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(FaultDataUnreadable, IsReportedAtStartAndLeftAsItWasAfterEdits)
{
    GetParam().arrange(dataPath(), elsewhere_.path());
    const std::string shapeBefore = testsupport::pathShape(dataPath());
    const auto started = std::chrono::steady_clock::now();
    startProgram();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(message(CannotRead))) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(utf8(GetParam().reason))) << reports[0].toStdString();
    EXPECT_EQ(theProgram().currentPerson().name, "Wendrel");

    addPerson(Three[0]);
    ASSERT_TRUE(closeMainWindow());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].startsWith(utf8(NotSaved))) << reports[1].toStdString();
    EXPECT_EQ(testsupport::pathShape(dataPath()), shapeBefore);
}

const auto LinkLoop = [](const QString& dataPath, const QString&) {
    ASSERT_EQ(::symlink("Wendrel.dat", QFile::encodeName(dataPath).constData()), 0);
};
const auto LinkUnderAFile = [](const QString& dataPath, const QString& elsewhere) {
    writeBytes(elsewhere + QStringLiteral("/plain"), "a file, not a folder");
    ASSERT_EQ(
        ::symlink(QFile::encodeName(elsewhere + QStringLiteral("/plain/list.dat")).constData(),
                  QFile::encodeName(dataPath).constData()),
        0);
};
const auto PipeAtThePath = [](const QString& dataPath, const QString&) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(dataPath).constData(), 0600), 0);
};
const auto LinkToAPipe = [](const QString& dataPath, const QString& elsewhere) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(elsewhere + QStringLiteral("/pipe")).constData(), 0600),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere + QStringLiteral("/pipe")).constData(),
                        QFile::encodeName(dataPath).constData()),
              0);
};
const auto LinkToAFolder = [](const QString& dataPath, const QString& elsewhere) {
    ASSERT_TRUE(QDir(elsewhere).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere + QStringLiteral("/folder")).constData(),
                        QFile::encodeName(dataPath).constData()),
              0);
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , FaultDataUnreadable,
    ::testing::Values(
        UnreadableCase{"LinkToItself", LinkLoop, "循環"},
        UnreadableCase{"LinkUnderARegularFile", LinkUnderAFile, "フォルダーではありません"},
        UnreadableCase{"Pipe", PipeAtThePath, "通常のファイルではありません"},
        UnreadableCase{"LinkToAPipe", LinkToAPipe, "通常のファイルではありません"},
        UnreadableCase{"LinkToAFolder", LinkToAFolder, "フォルダー"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.label; });
// clang-format on

// An endless device is never read into the table, and never waited for.
TEST_F(FaultData, ALinkToAnEndlessDeviceIsUnreadableAtOnce)
{
    link(QStringLiteral("/dev/zero"), dataPath());
    const auto started = std::chrono::steady_clock::now();
    const DataFileContents contents = readDataFile(dataPath());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(contents.state, DataFileState::Unreadable);
    EXPECT_TRUE(contents.lines.empty());
    EXPECT_TRUE(contents.error.contains(utf8("通常のファイルではありません")))
        << contents.error.toStdString();
}

// --- The file removed or replaced while the program runs --------------------------------------

TEST_F(FaultData, AFileRemovedDuringTheRunIsWrittenAgainFromTheChangedList)
{
    startWithFile(bytes(Three));
    ASSERT_TRUE(QFile::remove(dataPath()));
    theProgram().persons().swap(0, 1);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(readBytes(dataPath()), bytes(swapped(Three)));
}

TEST_F(FaultData, AFileRemovedDuringTheRunStaysRemovedWhenNothingChanged)
{
    startWithFile(bytes(Three));
    ASSERT_TRUE(QFile::remove(dataPath()));
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(entries().isEmpty());
}

// Something that is no list has taken the file's place: the save refuses to put a file over it,
// says why, keeps the window open, and saves once the path is free again.
struct ReplacedCase {
    const char* label;
    std::function<void(FaultData&, const QString& dataPath, const QString& elsewhere)> replace;
    const char* reason; // UTF-8, part of the report
};

void PrintTo(const ReplacedCase& c, std::ostream* os)
{
    *os << c.label;
}

class FaultDataReplacedByNoFile : public FaultData,
                                  public ::testing::WithParamInterface<ReplacedCase> {};

TEST_P(FaultDataReplacedByNoFile, RefusesToSaveOverItSaysWhyAndSavesOnceThePathIsFree)
{
    startWithFile(bytes(Three));
    theProgram().persons().swap(0, 1);
    ASSERT_TRUE(QFile::remove(dataPath()));
    GetParam().replace(*this, dataPath(), elsewhere_.path());
    const QFileInfo before(dataPath());

    EXPECT_FALSE(closeMainWindow());
    EXPECT_TRUE(theMainWindow()->isVisible());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(message(CannotSave))) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(utf8(GetParam().reason))) << reports[0].toStdString();
    const QFileInfo after(dataPath());
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(QFile::symLinkTarget(dataPath()), before.symLinkTarget());

    ASSERT_TRUE(QFile::remove(dataPath()));
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(readBytes(dataPath()), bytes(swapped(Three)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , FaultDataReplacedByNoFile,
    ::testing::Values(
        ReplacedCase{"Pipe", [](FaultData&, const QString& path, const QString& elsewhere) {
                         PipeAtThePath(path, elsewhere);
                     }, "通常のファイルではありません"},
        ReplacedCase{"LinkToAPipe", [](FaultData&, const QString& path, const QString& elsewhere) {
                         LinkToAPipe(path, elsewhere);
                     }, "通常のファイルではありません"},
        ReplacedCase{"LinkToItself", [](FaultData&, const QString& path, const QString& elsewhere) {
                         LinkLoop(path, elsewhere);
                     }, "循環"},
        ReplacedCase{"LinkUnderARegularFile",
                     [](FaultData&, const QString& path, const QString& elsewhere) {
                         LinkUnderAFile(path, elsewhere);
                     }, "フォルダーではありません"}),
    [](const ::testing::TestParamInfo<ReplacedCase>& info) { return info.param.label; });
// clang-format on

// Another program (or a second run of this one) saved its own list while this run was open: the
// close still saves this run's list, but keeps the other one beside it and says where.
TEST_F(FaultData, AListSavedByAnotherProgramMeanwhileIsKeptAsACopyBeforeTheSave)
{
    startWithFile(bytes(Three));
    theProgram().persons().swap(0, 1);
    const std::string theirs = bytes({"2001/01/01,5,Other"});
    const QString staged = elsewhere_.filePath(QStringLiteral("theirs"));
    writeBytes(staged, theirs);
    ASSERT_EQ(
        ::rename(QFile::encodeName(staged).constData(), QFile::encodeName(dataPath()).constData()),
        0);

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), bytes(swapped(Three)));
    EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".bak")), theirs);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(QDir::toNativeSeparators(PersonListFile::path()) +
                                    QStringLiteral(".bak")))
        << reports[0].toStdString();
}

TEST_F(FaultData, AListThatAppearedMeanwhileIsKeptWhenTheEmptiedListIsDeleted)
{
    startWithFile(bytes(Three));
    theProgram().persons().removeAll();
    const std::string theirs = bytes({"2001/01/01,5,Other"});
    writeBytes(dataPath(), theirs);

    ASSERT_TRUE(closeMainWindow());
    EXPECT_FALSE(QFileInfo::exists(dataPath()));
    EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".bak")), theirs);
    ASSERT_EQ(reports.size(), 1u);
}

// A run that started without a list, while a second run created one and this run's user added
// a person: neither list is lost.
TEST_F(FaultData, AListCreatedMeanwhileByAnotherRunIsKeptWhenThisRunSavesItsOwn)
{
    startProgram();
    addPerson(Three[0]);
    const std::string theirs = bytes({"2001/01/01,5,Other"});
    writeBytes(dataPath(), theirs);

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), bytes({Three[0]}));
    EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".bak")), theirs);
    ASSERT_EQ(reports.size(), 1u);
}

// An older copy beside the list (the persons beyond the table of an earlier run) is never
// overwritten by a newer one: the copy takes the next free name.
TEST_F(FaultData, AListSavedMeanwhileNeverOverwritesAnOlderCopy)
{
    writeBytes(dataPath() + QStringLiteral(".bak"), "older copy\r\n");
    startWithFile(bytes(Three));
    theProgram().persons().swap(0, 1);
    const std::string theirs = bytes({"2001/01/01,5,Other"});
    writeBytes(dataPath(), theirs);

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), bytes(swapped(Three)));
    EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".bak")), "older copy\r\n");
    EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".1.bak")), theirs);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(QDir::toNativeSeparators(PersonListFile::path()) +
                                    QStringLiteral(".1.bak")))
        << reports[0].toStdString();
}

// No room to keep the other list: nothing is saved over it, and the user is told.
TEST_F(FaultData, AListSavedMeanwhileThatCannotBeKeptIsNeitherReplacedNorLost)
{
    startWithFile(bytes(Three));
    theProgram().persons().swap(0, 1);
    const std::string theirs = bytes(longLines(100));
    writeBytes(dataPath(), theirs);
    {
        ScopedFileSizeLimit full(1000);
        EXPECT_FALSE(closeMainWindow());
    }
    EXPECT_TRUE(theMainWindow()->isVisible());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(utf8("一覧は保存していません"))) << reports[0].toStdString();
    EXPECT_TRUE(readBytes(dataPath()) == theirs);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Wendrel.dat")});

    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), bytes(swapped(Three)));
    EXPECT_TRUE(readBytes(dataPath() + QStringLiteral(".bak")) == theirs);
}

// A list the user made read-only (no write permission for its owner) is not replaced at the
// close, whoever runs the program: root, whom no permission stops, is asked like anyone else,
// and leaving without saving keeps the file as it was.
TEST_F(FaultData, AReadOnlyListIsNotReplacedEvenForRoot)
{
    const std::string oldBytes = bytes(Three);
    const QByteArray path = QFile::encodeName(dataPath());
    bool started = false;
    for (const mode_t mode : {0444, 0400, 0464}) {
        ::chmod(path.constData(), 0644);
        writeBytes(dataPath(), oldBytes);
        ASSERT_EQ(::chmod(path.constData(), mode), 0);
        if (std::exchange(started, true))
            restart();
        else
            startProgram();
        theProgram().persons().swap(0, 1);
        reports.clear();

        answerLeave = false;
        EXPECT_FALSE(closeMainWindow()) << std::oct << mode;
        EXPECT_TRUE(theMainWindow()->isVisible());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(reports[0].startsWith(message(CannotSave))) << reports[0].toStdString();
        EXPECT_TRUE(reports[0].contains(utf8("ファイルが書き込み禁止になっています")))
            << reports[0].toStdString();
        answerLeave = true;
        EXPECT_TRUE(closeMainWindow());

        EXPECT_TRUE(readBytes(dataPath()) == oldBytes) << std::oct << mode;
        struct stat st {};
        ASSERT_EQ(::stat(path.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("Wendrel.dat")});
    }

    // Writable again: the close saves.
    ASSERT_EQ(::chmod(path.constData(), 0644), 0);
    restart();
    theProgram().persons().swap(0, 1);
    reports.clear();
    answerLeave = false;
    EXPECT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(readBytes(dataPath()), bytes(swapped(Three)));
}

// The working folder itself is deleted while the program runs: nothing can be saved there, and
// the report says so instead of an empty or unknown reason.
TEST_F(FaultData, AWorkingFolderDeletedDuringTheRunIsReportedClearly)
{
    startWithFile(bytes(Three));
    theProgram().persons().swap(0, 1);
    ASSERT_TRUE(QDir(QDir::currentPath()).removeRecursively());

    EXPECT_FALSE(closeMainWindow());
    EXPECT_TRUE(theMainWindow()->isVisible());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(utf8(CannotSave))) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(utf8("フォルダー"))) << reports[0].toStdString();
}

// --- Huge files -------------------------------------------------------------------------------

struct HugeCase {
    const char* label;
    std::string head;   // the start of the file
    char fill;          // the 100 MB that follow
    int persons;        // what the table holds afterwards
    const char* report; // UTF-8, part of the first start-up report; none when null
};

void PrintTo(const HugeCase& c, std::ostream* os)
{
    *os << c.label;
}

class FaultDataHuge : public FaultData, public ::testing::WithParamInterface<HugeCase> {};

constexpr qint64 HugeSize = 100LL * 1024 * 1024;
const char* const UnreadRest = "を超えているため、ここから後ろを読み込んでいません";

TEST_P(FaultDataHuge, StartsQuicklyWithTheFirstLinesAndLeavesTheFileAlone)
{
    const HugeCase& c = GetParam();
    {
        QFile file(dataPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.head.data(), static_cast<qint64>(c.head.size())),
                  static_cast<qint64>(c.head.size()));
        if (c.fill == '\0') {
            ASSERT_TRUE(file.resize(HugeSize));
        } else {
            const QByteArray chunk(1024 * 1024, c.fill);
            while (file.size() < HugeSize)
                ASSERT_EQ(file.write(chunk), chunk.size());
        }
    }
    const qint64 size = QFileInfo(dataPath()).size();

    const auto started = std::chrono::steady_clock::now();
    startProgram();
    const auto took = std::chrono::steady_clock::now() - started;
    // No hang: seconds, also for a file of nothing but line ends (many times that under the
    // instrumentation of the sanitizer and valgrind builds).
    const int seconds = testsupport::underValgrind()         ? 300
                        : testsupport::slowInstrumentation() ? 60
                                                             : 10;
    EXPECT_LT(took, std::chrono::seconds(seconds));

    EXPECT_EQ(theProgram().persons().count(), c.persons);
    if (c.report) {
        ASSERT_FALSE(reports.empty());
        EXPECT_TRUE(reports[0].contains(utf8(c.report))) << reports[0].toStdString();
    } else {
        EXPECT_TRUE(reports.empty());
    }
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(QFileInfo(dataPath()).size(), size);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Wendrel.dat")});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , FaultDataHuge,
    ::testing::Values(
        HugeCase{"PersonsThenZeros", bytes(longLines(600)), '\0', 512, "最初の 512 人だけ"},
        HugeCase{"OneEndlessLine", "", 'a', 0, "は整数ではありません"},
        // What lies past the bytes a list can take is not read, and said so.
        HugeCase{"OnlyLineEnds", "1990/10/02,1,Taro\r\n", '\n', 1, UnreadRest},
        HugeCase{"OnlyCarriageReturns", "1990/10/02,1,Taro\r\n", '\r', 1, UnreadRest}),
    [](const ::testing::TestParamInfo<HugeCase>& info) { return info.param.label; });
// clang-format on

} // namespace

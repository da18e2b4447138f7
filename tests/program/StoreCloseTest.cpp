// SPDX-License-Identifier: MIT
// The person list as the program leaves it at close: an untouched file stays as it was, a changed
// table replaces it whole, an emptied one removes it, and a save that fails keeps both the old
// file and the open window. The real windows are started on a file in the working directory
// and closed the way the close box closes them.
#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "model/DataFile.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "base/Cp932.h"
#include "support/AppFixture.h"
#include "support/Fixtures.h"
#include "support/StoreHelpers.h"
#include "support/ProgramAccess.h"
#include "support/FileFaults.h"
#include "model/PersonListFile.h"
#include "model/PersonLine.h"
#include "support/Child.h"

using testsupport::readBytes;
using testsupport::sj;
using testsupport::writeBytes;

namespace {

const std::string Taro = "1990/10/02,1,Taro";
const std::string Hanako = "1985/03/09,2,Hanako";
const std::string Jiro = "1970/01/01,3,Jiro";
const std::string Crlf = "\r\n";

// Lines "1990/10/02,<i>,p<i>" for i = from..to, each followed by CR LF.
std::string numberedLines(int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += "1990/10/02," + std::to_string(i) + ",p" + std::to_string(i) + Crlf;
    return text;
}

class StoreClose : public testsupport::StoreFixture {};

// --- Closing without a change -----------------------------------------------------------------

struct UnchangedCase {
    const char* label;
    std::string bytes;
};

void PrintTo(const UnchangedCase& c, std::ostream* os)
{
    *os << c.label;
}

class StoreCloseUnchanged : public StoreClose,
                            public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(StoreCloseUnchanged, LeavesTheFileByteForByteAsItWas)
{
    startWithFile(GetParam().bytes);
    // An odd file has had its say at start-up; the close adds nothing.
    const size_t atStart = reports.size();
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), GetParam().bytes);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Wendrel.dat")});
    EXPECT_EQ(reports.size(), atStart);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , StoreCloseUnchanged,
    ::testing::Values(
        UnchangedCase{"CrLfLines", Taro + Crlf + Hanako + Crlf},
        UnchangedCase{"BareLfAndStrayCr", "1990/10/\r02,1,Ta\rro\n" + Hanako + "\n"},
        UnchangedCase{"NoLineEndAtTheEnd", Taro + Crlf + Hanako},
        UnchangedCase{"BytesAfterEndOfData", Taro + Crlf + "\x1A" + "junk\r\n"},
        UnchangedCase{"BlanksAndZerosInClass", "1990/10/02, 7,Ta,ro\r\n1985/03/09,007,Ha\r\n"},
        UnchangedCase{"LineOf300Bytes",
                      "1990/10/02,1," + std::string(242, 'n') + "1991/01/01,2," +
                          std::string(32, 'm') + Crlf}),
    [](const ::testing::TestParamInfo<UnchangedCase>& info) { return info.param.label; });
// clang-format on

TEST_F(StoreClose, WithoutAFileAndWithoutAChangeCreatesNoFile)
{
    startProgram();
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(reports.empty());
}

// --- Closing after a change -------------------------------------------------------------------

TEST_F(StoreClose, AChangedTableIsWrittenBackWithCrLfAfterEveryLine)
{
    startWithFile("1990/10/\r02,1,Ta\rro\n1985/03/09, 7,Ha,na\n1970/01/01,007,Jiro\x1A\r\n");
    theProgram().persons().swap(0, 1);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()),
              "1985/03/09, 7,Ha,na\r\n1990/10/02,1,Taro\r\n1970/01/01,007,Jiro\r\n");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Wendrel.dat")});
    EXPECT_TRUE(reports.empty());
}

TEST_F(StoreClose, APersonAddedWithoutAFileCreatesIt)
{
    startProgram();
    addPerson("2000/01/01,3," + sj("新人"));
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), "2000/01/01,3," + sj("新人") + Crlf);
}

TEST_F(StoreClose, TheNextStartReadsBackExactlyTheRecordsThatWereSaved)
{
    startWithFile(Taro + Crlf + "1985/03/09, 7,Ha,na,ko\r\n1970/01/01,007,Jiro\r\n" +
                  "1960/06/06,5\r\n2001/12/31,0000000000042,Sato,Ichiro\r\n");
    addPerson("2000/01/01,-3," + sj("山田,太郎"));
    theProgram().persons().swap(0, 1);
    const int count = theProgram().persons().count();
    const std::vector<Person> saved(theProgram().persons().records().begin(),
                                    theProgram().persons().records().begin() + count);
    ASSERT_TRUE(closeMainWindow());

    restart();
    EXPECT_TRUE(reports.empty());
    ASSERT_EQ(theProgram().persons().count(), count);
    for (int i = 0; i < count; ++i) {
        const Person& read = theProgram().persons()[static_cast<size_t>(i)];
        const Person& want = saved[static_cast<size_t>(i)];
        EXPECT_EQ(read.line, want.line) << i;
        EXPECT_EQ(read.birthText, want.birthText) << i;
        EXPECT_EQ(read.name, want.name) << i;
        EXPECT_EQ(read.classNo, want.classNo) << i;
        EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->cell(0, i), want.name) << i;
    }
    EXPECT_EQ(theProgram().currentPerson().name, "Ha,na,ko");
    EXPECT_EQ(theProgram().currentPerson().classText, "7");
}

// --- Closing with an empty table --------------------------------------------------------------

class StoreCloseEmptied : public StoreClose {};

TEST_F(StoreCloseEmptied, DeletesTheFile)
{
    startWithFile(Taro + Crlf + Hanako + Crlf);
    theProgram().persons().removeAll();
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(reports.empty());
}

// A run that started without a file has an empty table it never changed; a file saved in the
// meantime by another instance is not the empty table's to delete.
TEST_F(StoreCloseEmptied, LeavesAFileThatAppearedDuringARunThatStartedWithoutOne)
{
    startProgram();
    ASSERT_EQ(theProgram().persons().count(), 0);
    writeBytes(dataPath(), Taro + Crlf);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), Taro + Crlf);
    EXPECT_TRUE(reports.empty());
}

TEST_F(StoreCloseEmptied, ReportsAFailedDeletionAndStaysOpenUntilItSucceeds)
{
    startWithFile(Taro + Crlf);
    theProgram().persons().removeAll();
    // Something else takes the file's place while the program runs.
    ASSERT_TRUE(QFile::remove(dataPath()));
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("Wendrel.dat")));
    writeBytes(dataPath() + QStringLiteral("/inside"), "kept");

    EXPECT_FALSE(closeMainWindow());
    EXPECT_TRUE(theMainWindow()->isVisible());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(message(" を削除できません: "))) << reports[0].toStdString();
    EXPECT_EQ(readBytes(dataPath() + QStringLiteral("/inside")), "kept");

    ASSERT_TRUE(QDir(dataPath()).removeRecursively());
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(reports.size(), 1u);
}

// --- More persons in the file than in the table -----------------------------------------------

class StoreCloseOversized : public StoreClose {
protected:
    void SetUp() override
    {
        StoreClose::SetUp();
        startWithFile(original_);
        ASSERT_EQ(theProgram().persons().count(), 512);
        ASSERT_EQ(reports.size(), 1u);
        reports.clear();
    }

    QString backupPath() const { return dataPath() + QStringLiteral(".bak"); }
    static std::string oversizedSwappedLines()
    {
        return "1990/10/02,2,p2\r\n1990/10/02,1,p1\r\n" + numberedLines(3, 512);
    }

    const std::string original_ = numberedLines(1, 600);
};

TEST_F(StoreCloseOversized, WithoutAChangeLeavesTheFileAndMakesNoBackup)
{
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), original_);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Wendrel.dat")});
}

TEST_F(StoreCloseOversized, TheFirstRewriteKeepsTheOriginalAsABackup)
{
    theProgram().persons().swap(0, 1);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(backupPath()), original_);
    EXPECT_EQ(readBytes(dataPath()),
              "1990/10/02,2,p2\r\n1990/10/02,1,p1\r\n" + numberedLines(3, 512));
    EXPECT_TRUE(reports.empty());

    // The next run holds no more than the table; its rewrite leaves that backup alone.
    restart();
    EXPECT_TRUE(reports.empty());
    theProgram().persons().swap(0, 1);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(backupPath()), original_);
    EXPECT_EQ(readBytes(dataPath()), numberedLines(1, 512));
}

TEST_F(StoreCloseOversized, AnOlderBackupIsNeverReplacedAndTheNewOneIsNamed)
{
    // A backup that was there at start-up is named in the start-up report's place...
    restart();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(message(".bak として残します"))) << reports[0].toStdString();
    writeBytes(backupPath(), "an older backup\r\n");
    restart();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].contains(message(".1.bak として残します"))) << reports[1].toStdString();
    // ... and one that appears during the run moves the copy on, and the close names it.
    writeBytes(dataPath() + QStringLiteral(".1.bak"), "made meanwhile\r\n");
    theProgram().persons().swap(0, 1);
    ASSERT_TRUE(closeMainWindow());

    EXPECT_EQ(readBytes(backupPath()), "an older backup\r\n");
    EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".1.bak")), "made meanwhile\r\n");
    EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".2.bak")), original_);
    EXPECT_EQ(readBytes(dataPath()), oversizedSwappedLines());
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2], message(" の元の内容は ") +
                              QDir::toNativeSeparators(PersonListFile::path()) +
                              QString::fromUtf8(".2.bak に残しました。"));
}

TEST_F(StoreCloseOversized, DeletingEveryListedPersonStillKeepsTheOriginalAsABackup)
{
    theProgram().persons().removeAll();
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(backupPath()), original_);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Wendrel.dat.bak")});
}

// --- A save that fails ------------------------------------------------------------------------

struct FailedSaveCase {
    const char* label;
    std::string original;
    std::function<void(const QString& dataPath)> breakSave;
    std::function<void(const QString& dataPath)> mendSave;
    const char* errorPrefix; // after the data file's path
    std::string saved;       // the file once the save succeeds
};

void PrintTo(const FailedSaveCase& c, std::ostream* os)
{
    *os << c.label;
}

// Ways to make the save fail, and to mend them again. The write hook stands for the disk: a
// refused step fails the way a full disk or a failed rename would.
void failEveryWrite(const QString& path)
{
    testsupport::setSaveFault(path, [](SaveStep step, qint64) { return step != SaveStep::Write; });
}

void failWritesAfterTheFirstLine(const QString& path)
{
    testsupport::setSaveFault(path, [](SaveStep step, qint64 written) {
        return step != SaveStep::Write || written == 0;
    });
}

void refuseTheReplace(const QString& path)
{
    testsupport::setSaveFault(path, [](SaveStep step, qint64) { return step != SaveStep::Commit; });
}

void plainSaving(const QString& path)
{
    testsupport::setSaveFault(path, {});
}

void putAFolderAt(const QString& path)
{
    QFile::remove(path);
    QDir::current().mkpath(QFileInfo(path).fileName());
    writeBytes(path + QStringLiteral("/inside"), "kept");
}

void removeTheFolderAt(const QString& path)
{
    QDir(path).removeRecursively();
}

// The copy of an oversized list is the first write of its save.
void failTheBackupCopy(const QString& path)
{
    testsupport::setSaveFault(path, [](SaveStep, qint64) { return false; });
}

class StoreCloseFailedSave : public StoreClose,
                             public ::testing::WithParamInterface<FailedSaveCase> {
protected:
    // Starts with the case's file, changes the list and breaks the save the case's way.
    void startChangeAndBreakTheSave()
    {
        const FailedSaveCase& c = GetParam();
        startWithFile(c.original);
        reports.clear();
        theProgram().persons().swap(0, 1);
        c.breakSave(dataPath());
    }
};

TEST_P(StoreCloseFailedSave, ReportsTheErrorKeepsTheWindowAndTheOldFileThenSavesOnTheNextClose)
{
    const FailedSaveCase& c = GetParam();
    startChangeAndBreakTheSave();
    const QStringList entriesBefore = entries();

    EXPECT_FALSE(closeMainWindow());
    EXPECT_TRUE(theMainWindow()->isVisible());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(message(c.errorPrefix))) << reports[0].toStdString();
    if (QFileInfo(dataPath()).isFile()) {
        EXPECT_EQ(readBytes(dataPath()), c.original);
    }
    EXPECT_EQ(entries(), entriesBefore) << "a temporary file is left";

    c.mendSave(dataPath());
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(readBytes(dataPath()), c.saved);
}

// The user chooses to close without saving: the program ends at once, one question asked, and
// the file on disk stays exactly as it was.
TEST_P(StoreCloseFailedSave, LeavingWithoutSavingEndsTheProgramAndLeavesTheOldFile)
{
    const FailedSaveCase& c = GetParam();
    startChangeAndBreakTheSave();
    const QStringList entriesBefore = entries();
    const std::string bytesBefore = readBytes(dataPath());
    answerLeave = true;

    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(theProgram().sessionEnd().closed(), 1);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], QString::fromUtf8("保存せずに終了"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(message(c.errorPrefix))) << reports[0].toStdString();
    EXPECT_EQ(readBytes(dataPath()), bytesBefore);
    EXPECT_EQ(entries(), entriesBefore);
    c.mendSave(dataPath());
}

const std::string Three = Taro + Crlf + Hanako + Crlf + Jiro + Crlf;
const std::string ThreeSwapped = Hanako + Crlf + Taro + Crlf + Jiro + Crlf;
const std::string Oversized = numberedLines(1, 600);
const std::string OversizedSwapped =
    "1990/10/02,2,p2\r\n1990/10/02,1,p1\r\n" + numberedLines(3, 512);
const char* const CannotSave = " に保存できません: ";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , StoreCloseFailedSave,
    ::testing::Values(
        FailedSaveCase{"WriteFailsAtTheFirstLine", Three, failEveryWrite, plainSaving,
                       CannotSave, ThreeSwapped},
        FailedSaveCase{"DiskFullAfterTheFirstLine", Three, failWritesAfterTheFirstLine,
                       plainSaving, CannotSave, ThreeSwapped},
        FailedSaveCase{"ReplaceRefused", Three, refuseTheReplace, plainSaving, CannotSave,
                       ThreeSwapped},
        FailedSaveCase{"FolderAtThePath", Three, putAFolderAt, removeTheFolderAt, CannotSave,
                       ThreeSwapped},
        FailedSaveCase{"NoRoomForTheBackup", Oversized, failTheBackupCopy, plainSaving,
                       " を ", OversizedSwapped}),
    [](const ::testing::TestParamInfo<FailedSaveCase>& info) { return info.param.label; });
// clang-format on

TEST_F(StoreClose, AProcessKilledBetweenWritingAndReplacingLeavesTheOldFile)
{
    // The child must share this test's working directory, so it is forked, not re-run.
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string original = Three;
    startWithFile(original);
    theProgram().persons().swap(0, 1);
    EXPECT_EXIT(
        {
            testsupport::setSaveFault(dataPath(), [](SaveStep step, qint64) {
                if (step == SaveStep::Commit)
                    std::raise(SIGKILL);
                return true;
            });
            closeMainWindow();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readBytes(dataPath()), original);

    // The next run finds the old list, and the debris of the killed save does not hinder it;
    // the change the save did not bring to the file is offered from the recovery journal.
    restart();
    EXPECT_TRUE(journalWasOffered());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(theProgram().currentPerson().name, "Taro");
    theProgram().persons().swap(0, 1);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), ThreeSwapped);
}

TEST_F(StoreClose, ALineTooLongToReadBackLeavesTheFileAloneAndNeverTrapsTheClose)
{
    const std::string long255 = "1990/10/02,1," + std::string(242, 'n');
    const std::string original = long255 + "1991/01/01,2," + std::string(32, 'm') + Crlf;
    startWithFile(original);
    ASSERT_EQ(theProgram().persons().count(), 2);
    ASSERT_EQ(reports.size(), 1u);
    theProgram().persons().swap(0, 1);

    // Shortening the record in the program does not bring back what the file held.
    theProgram().persons().replace(1, "1990/10/02,1," + std::string(100, 'n'));
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), original);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].startsWith(QString::fromUtf8("一覧の変更は保存されませんでした。")))
        << reports[1].toStdString();
}

// --- Why the save failed, in words the user can act on ----------------------------------------

struct ReasonCase {
    const char* label;
    // Breaks the save in the working folder `dir`, whose list is `dataPath`.
    std::function<void(const QString& dir, const QString& dataPath)> breakSave;
    const char* reason; // UTF-8, part of the message
};

void PrintTo(const ReasonCase& c, std::ostream* os)
{
    *os << c.label;
}

class StoreCloseReason : public StoreClose, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(StoreCloseReason, IsNamedInTheQuestionAndEitherAnswerKeepsTheFile)
{
    const ReasonCase& c = GetParam();
    startWithFile(Three);
    theProgram().persons().swap(0, 1);
    GetParam().breakSave(QDir::currentPath(), dataPath());
    const std::string bytesBefore = readBytes(dataPath());

    // Staying keeps the window; each close asks once more, never more than once.
    EXPECT_FALSE(closeMainWindow());
    EXPECT_FALSE(closeMainWindow());
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8(c.reason))) << reports[0].toStdString();
    EXPECT_FALSE(reports[0].contains(QStringLiteral("Unknown error")));

    answerLeave = true;
    EXPECT_TRUE(closeMainWindow());
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_EQ(readBytes(dataPath()), bytesBefore);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , StoreCloseReason,
    ::testing::Values(
        ReasonCase{"WorkingFolderDeleted", [](const QString& dir, const QString&) {
                       QDir(dir).removeRecursively();
                   }, "フォルダーは削除されています"},
        ReasonCase{"LinkToAMissingFolder", [](const QString&, const QString& dataPath) {
                       QFile::remove(dataPath);
                       QFile::link(QDir::currentPath() + QStringLiteral("/gone/Wendrel.dat"), dataPath);
                   }, "保存先のフォルダーがありません"},
        ReasonCase{"PathThroughAFile", [](const QString& dir, const QString& dataPath) {
                       QFile::remove(dataPath);
                       writeBytes(dir + QStringLiteral("/plain"), "a file");
                       QFile::link(dir + QStringLiteral("/plain/Wendrel.dat"), dataPath);
                   }, "パスの途中がフォルダーではありません"}),
    [](const ::testing::TestParamInfo<ReasonCase>& info) { return info.param.label; });
// clang-format on

} // namespace

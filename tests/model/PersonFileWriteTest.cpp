// SPDX-License-Identifier: MIT
#include <csignal>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include "support/TemporaryFolder.h"

#include "model/DataFile.h"
#include "model/PersonLine.h"
#include "base/Exceptions.h"
#include "support/FileHelpers.h"
#include "support/FileFaults.h"

using testsupport::readBytes;
using testsupport::sj;
using testsupport::writeBytes;

namespace {

// Tests saving, removing and backing up the data file on real files, with each test working in a
// temporary folder held by the fixture. Tables are built in memory and passed with a count to
// writeDataFile, and the results are checked as raw bytes and as folder listings, so leftovers
// show up as well as wrong contents. Failures are injected through a hook registered per path,
// which may refuse a step, throw or kill the process. The recurring rule is that a failed
// operation leaves the previous file unchanged and nothing extra beside it.
const std::string OldBytes = "1980/01/01,1,old\r\n1981/02/02,2,older\r\n";

class DataFileTest : public ::testing::Test {
protected:
    // The hook is registered by path outside the fixture object, so it would outlive a test that
    // ends early. An empty function removes it.
    void TearDown() override { testsupport::setSaveFault(dataPath(), {}); }

    QString dataPath() const { return dir_.filePath(QStringLiteral("Wendrel.dat")); }
    // Builds the expected start of an error text. The path is shown with native separators, and
    // the suffix is decoded as UTF-8 because the literals hold Japanese text.
    QString message(const char* utf8) const
    {
        return QDir::toNativeSeparators(dataPath()) + QString::fromUtf8(utf8);
    }
    QStringList folderEntries() const
    {
        // Hidden is needed so that a temporary file with a leading dot is seen too. Without
        // QDir::System, Qt leaves out links that point to nothing, which matters in the backup
        // test.
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Fills only the line field; birthText, classNo and name stay at their defaults until
    // parsePersonLine is run. The caller must not pass more lines than the table has slots, since
    // the index is not checked here.
    static std::unique_ptr<PersonTable> tableOf(const std::vector<std::string>& lines)
    {
        auto table = std::make_unique<PersonTable>();
        for (size_t i = 0; i < lines.size(); ++i)
            (*table)[i].line = lines[i];
        return table;
    }

    // Saving must fail with a message about `dataPath()` and leave the old file as it was.
    void expectSaveFailsKeepingOldFile(const PersonTable& table, int count, const char* what)
    {
        writeBytes(dataPath(), OldBytes);
        try {
            writeDataFile(dataPath(), table, count);
            // ADD_FAILURE does not leave the function, so the checks of the file and the folder
            // below still run after an unexpected success.
            ADD_FAILURE() << what << ": saved";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().startsWith(message(" に保存できません: ")))
                << what << ": " << e.message().toStdString();
            // The prefix alone is not enough: some reason has to follow the colon.
            EXPECT_GT(e.message().size(), message(" に保存できません: ").size()) << what;
        }
        EXPECT_EQ(readBytes(dataPath()), OldBytes) << what;
        EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Wendrel.dat")})
            << what << ": a temporary file is left";
    }

    testsupport::TemporaryFolder dir_;
};

TEST_F(DataFileTest, WritesEachLineOfTheTableInUseFollowedByCrLf)
{
    // Three lines are stored but the count passed is 2, so the third must not reach the file. The
    // count decides what is written, not the contents of the slots.
    const auto table =
        tableOf({"1990/10/02,1,Taro", "2000/01/01,007," + sj("表ソポ,能"), "not used"});
    writeDataFile(dataPath(), *table, 2);
    EXPECT_EQ(readBytes(dataPath()),
              "1990/10/02,1,Taro\r\n2000/01/01,007," + sj("表ソポ,能") + "\r\n");
}

TEST_F(DataFileTest, ReplacesALongerOldFileWhole)
{
    // The old file has 86 bytes (twice 38, plus 10) and the new one 19. Overwriting in place
    // without truncating would leave 67 old bytes behind the new line.
    writeBytes(dataPath(), OldBytes + OldBytes + "\x1A trailing");
    const auto table = tableOf({"1990/10/02,1,Taro"});
    writeDataFile(dataPath(), *table, 1);
    EXPECT_EQ(readBytes(dataPath()), "1990/10/02,1,Taro\r\n");
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Wendrel.dat")});
}

TEST_F(DataFileTest, WritesAnEmptyFileForAnEmptyTable)
{
    writeBytes(dataPath(), OldBytes);
    const auto table = tableOf({});
    // A count of 0 is a valid save that empties the file; deleting it is the separate job of
    // removeDataFile.
    writeDataFile(dataPath(), *table, 0);
    EXPECT_EQ(readBytes(dataPath()), "");
}

TEST_F(DataFileTest, AFullTableSavedAndReadBackGivesTheSameRecords)
{
    std::vector<std::string> lines;
    for (int i = 0; i < MaxPersons; ++i) {
        // Multiples of 3 get a blank and a zero in front, so 6 becomes " 06". The text must
        // survive the round trip as written even though it parses to plain 6.
        const std::string classText = i % 3 == 0 ? " 0" + std::to_string(i) : std::to_string(i);
        std::string name = i % 2 == 0 ? sj("表ソポ,山田 太郎") : "a,b" + std::to_string(i);
        // The fixed part "1990/10/02,7," takes 13 bytes, so this name brings the line to exactly
        // MaxStoredLineBytes. That works because 7 is no multiple of 3 and its Class text is one
        // byte; for 9 it would be " 09" and the line two bytes too long.
        if (i == 7)
            name = std::string(MaxStoredLineBytes - 13, 'n');
        lines.push_back(composePersonLine("1990/10/02", classText, name));
    }
    ASSERT_EQ(lines[7].size(), MaxStoredLineBytes);
    const auto table = tableOf(lines);
    // Saving needs only the line text. The parsed fields are filled here to compare with those of
    // the lines read back.
    for (int i = 0; i < MaxPersons; ++i)
        parsePersonLine((*table)[i]);

    writeDataFile(dataPath(), *table, MaxPersons);
    const DataFileContents contents = readDataFile(dataPath());

    ASSERT_EQ(contents.state, DataFileState::Read);
    // A file with exactly MaxPersons lines is full, not oversized.
    EXPECT_FALSE(contents.moreThanMax);
    // This must be an ASSERT: the loop below indexes contents.lines up to MaxPersons and would run
    // past the end of a shorter result.
    ASSERT_EQ(contents.lines, lines);
    for (int i = 0; i < MaxPersons; ++i) {
        Person reread;
        reread.line = contents.lines[i];
        parsePersonLine(reread);
        EXPECT_EQ(reread.birthText, (*table)[i].birthText);
        EXPECT_EQ(reread.classNo, (*table)[i].classNo);
        EXPECT_EQ(reread.name, (*table)[i].name);
    }
}

TEST_F(DataFileTest, RefusesALineThatWouldNotReadBackAsOneRecord)
{
    struct Case {
        const char* what;
        std::string line;
    };
    // Each of these would come back cut or split. The NUL case passes its length, 18, because a
    // std::string built from the bare literal would end at the NUL and hold a harmless line.
    const Case cases[] = {
        {"one byte over the longest line", std::string(MaxStoredLineBytes + 1, 'x')},
        {"a line feed", "1990/10/02,1,Ta\nro"},
        {"a carriage return", "1990/10/02,1,Ta\rro"},
        {"a NUL byte", std::string("1990/10/02,1,Ta\0ro", 18)},
        {"an end-of-file byte", "1990/10/02,1,Ta\x1Aro"},
    };
    for (const Case& c : cases) {
        // The bad line comes second, after a valid one, so checking only the first line is not
        // enough, and neither is noticing the problem after the old file has been touched.
        const auto table = tableOf({"1990/10/02,1,fine", c.line});
        expectSaveFailsKeepingOldFile(*table, 2, c.what);
    }
}

TEST_F(DataFileTest, RefusesACountOutsideTheTable)
{
    const auto table = tableOf({"1990/10/02,1,Taro"});
    // Both sides of the valid range 0 to MaxPersons are tried; with 512 slots, 513 is the first
    // count that would read beyond the table.
    expectSaveFailsKeepingOldFile(*table, -1, "count -1");
    expectSaveFailsKeepingOldFile(*table, MaxPersons + 1, "count 513");
}

TEST_F(DataFileTest, FailsWhenThePathLiesUnderARegularFile)
{
    writeBytes(dir_.filePath(QStringLiteral("plain")), "a file, not a folder");
    const QString path = dir_.filePath(QStringLiteral("plain/Wendrel.dat"));
    const auto table = tableOf({"1990/10/02,1,Taro"});
    // The shared helper is of no use here, since it writes and checks dataPath(), while this path
    // has a regular file as its parent.
    try {
        writeDataFile(path, *table, 1);
        ADD_FAILURE() << "saved under a regular file";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().startsWith(QDir::toNativeSeparators(path) +
                                           QString::fromUtf8(" に保存できません: ")))
            << e.message().toStdString();
    }
    EXPECT_EQ(readBytes(dir_.filePath(QStringLiteral("plain"))), "a file, not a folder");
}

TEST_F(DataFileTest, FailsWhenAFolderStandsAtThePathAndLeavesItAlone)
{
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Wendrel.dat")));
    // The file inside shows that the folder was not removed and created again on the way.
    writeBytes(dir_.filePath(QStringLiteral("Wendrel.dat/inside")), "kept");
    const auto table = tableOf({"1990/10/02,1,Taro"});
    EXPECT_THROW(writeDataFile(dataPath(), *table, 1), FileError);
    EXPECT_TRUE(QFileInfo(dataPath()).isDir());
    EXPECT_EQ(readBytes(dir_.filePath(QStringLiteral("Wendrel.dat/inside"))), "kept");
}

TEST_F(DataFileTest, AWriteThatFailsPartWayLeavesTheOldFileAndNoTemporaryFile)
{
    // The hook returns true to let a step go on and false to make it fail. A Write passes only
    // while written is still 0, so the first goes through and a later one is refused. This relies
    // on the save making more than one Write step for three lines.
    testsupport::setSaveFault(dataPath(), [](SaveStep step, qint64 written) {
        return step != SaveStep::Write || written == 0;
    });
    const auto table = tableOf({"1990/10/02,1,Taro", "1990/10/02,2,Jiro", "1990/10/02,3,Saburo"});
    expectSaveFailsKeepingOldFile(*table, 3, "disk full after the first line");
}

TEST_F(DataFileTest, AFailedReplaceAtTheEndLeavesTheOldFile)
{
    // All writing succeeds and only the final replacement is refused, so the new contents are
    // complete when the save fails.
    testsupport::setSaveFault(dataPath(),
                              [](SaveStep step, qint64) { return step != SaveStep::Commit; });
    const auto table = tableOf({"1990/10/02,1,Taro"});
    expectSaveFailsKeepingOldFile(*table, 1, "commit refused");
}

TEST_F(DataFileTest, AnAbortBetweenWritingAndReplacingLeavesTheOldFile)
{
    // The hook throws something other than FileError, which must come out of writeDataFile
    // unconverted. Unwinding still has to discard the unfinished new file, as the folder listing
    // checks.
    testsupport::setSaveFault(dataPath(), [](SaveStep step, qint64) {
        if (step == SaveStep::Commit)
            throw std::runtime_error("interrupted");
        return true;
    });
    writeBytes(dataPath(), OldBytes);
    const auto table = tableOf({"1990/10/02,1,Taro"});
    EXPECT_THROW(writeDataFile(dataPath(), *table, 1), std::runtime_error);
    EXPECT_EQ(readBytes(dataPath()), OldBytes);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Wendrel.dat")});
}

TEST_F(DataFileTest, AProcessKilledBeforeTheReplaceLeavesTheOldFile)
{
    // The child must save into this test's folder, so it is forked ("fast"); a "threadsafe"
    // child runs the test anew in a folder of its own and leaves this one untouched anyway.
    GTEST_FLAG_SET(death_test_style, "fast");
    writeBytes(dataPath(), OldBytes);
    const auto table = tableOf({"1990/10/02,1,Taro"});
    // The child's memory is lost with it, so it leaves its evidence in a file that the parent can
    // read afterwards.
    const QString pending = dir_.filePath(QStringLiteral("pending"));
    // The block runs in the forked child, so the hook set there does not exist in the parent. If
    // the save ran to its end, _Exit(0) would give a normal exit and KilledBySignal would not
    // match.
    EXPECT_EXIT(
        {
            testsupport::setSaveFault(dataPath(), [&](SaveStep step, qint64) {
                // What the save holds at the moment it is stopped, left where this test looks.
                if (step == SaveStep::Commit) {
                    writeBytes(pending, testsupport::pendingSaveBytes(dataPath()));
                    // SIGKILL cannot be handled, so no destructor or cleanup code gets to run. The
                    // evidence must therefore be written before this call.
                    std::raise(SIGKILL);
                }
                return true;
            });
            writeDataFile(dataPath(), *table, 1);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The child stopped in this folder with the new list complete, but not yet in place.
    EXPECT_EQ(readBytes(pending), "1990/10/02,1,Taro\r\n");
    EXPECT_EQ(readBytes(dataPath()), OldBytes);
    QStringList entries = folderEntries();
    // sort() compares case-sensitively and puts the capital W before p, whereas the default order
    // of entryList ignores case.
    entries.sort();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Wendrel.dat"), QStringLiteral("pending")}));
}

TEST_F(DataFileTest, RemovingDeletesTheFileAndAcceptsAMissingOne)
{
    writeBytes(dataPath(), OldBytes);
    removeDataFile(dataPath());
    EXPECT_FALSE(QFileInfo::exists(dataPath()));
    EXPECT_NO_THROW(removeDataFile(dataPath()));
}

TEST_F(DataFileTest, RemovingAFolderAtThePathFailsAndLeavesItAlone)
{
    // The folder is empty at first, because that is the one state in which a plain directory
    // removal would succeed. The second attempt below has a file inside.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Wendrel.dat")));
    try {
        removeDataFile(dataPath());
        ADD_FAILURE() << "an empty folder was removed";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().startsWith(message(" を削除できません: ")))
            << e.message().toStdString();
    }
    writeBytes(dir_.filePath(QStringLiteral("Wendrel.dat/inside")), "kept");
    EXPECT_THROW(removeDataFile(dataPath()), FileError);
    EXPECT_EQ(readBytes(dir_.filePath(QStringLiteral("Wendrel.dat/inside"))), "kept");
}

TEST_F(DataFileTest, BackupCopiesTheFileByteForByteUnderTheFirstFreeNameAndKeepsOlderOnes)
{
    std::string bytes;
    // As 7 and 256 have no common factor, the values run through all 256 bytes before repeating.
    // The 204800 bytes thus include NUL, CR, LF and 0x1A, which a copy made as text could alter.
    for (int i = 0; i < 200 * 1024; ++i)
        bytes.push_back(static_cast<char>(i * 7 % 256));
    writeBytes(dataPath(), bytes);
    writeBytes(dataPath() + QStringLiteral(".bak"), "older backup, longer than nothing");
    // A folder, and a link to nothing, hold their names as much as a file does.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Wendrel.dat.1.bak")));
    // Qt's exists() follows links and reports false for this one, so a search relying on it alone
    // would take .2.bak as free. With .bak, .1.bak and .2.bak held, .3.bak is the first free name.
    ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("nowhere")),
                            dataPath() + QStringLiteral(".2.bak")));

    EXPECT_EQ(backupDataFile(dataPath()), dataPath() + QStringLiteral(".3.bak"));

    EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".3.bak")), bytes);
    EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".bak")), "older backup, longer than nothing");
    EXPECT_EQ(readBytes(dataPath()), bytes);
    // Checked on its own because folderEntries() does not list a link to nothing, which is also
    // why .2.bak is absent from the list below.
    EXPECT_TRUE(QFileInfo(dataPath() + QStringLiteral(".2.bak")).isSymLink());
    EXPECT_EQ(
        folderEntries(),
        (QStringList{QStringLiteral("Wendrel.dat"), QStringLiteral("Wendrel.dat.1.bak"),
                     QStringLiteral("Wendrel.dat.3.bak"), QStringLiteral("Wendrel.dat.bak")}));
}

TEST_F(DataFileTest, BackupOfAMissingFileLeavesAnOlderBackupAlone)
{
    writeBytes(dataPath() + QStringLiteral(".bak"), OldBytes);
    // An empty result means that there was nothing to copy; it is not an error.
    EXPECT_EQ(backupDataFile(dataPath()), QString());
    EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".bak")), OldBytes);
    EXPECT_FALSE(QFileInfo::exists(dataPath()));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("Wendrel.dat.bak")});
}

TEST_F(DataFileTest, ABackupThatFailsPartWayLeavesNoCopyAndKeepsTheData)
{
    writeBytes(dataPath(), OldBytes);
    writeBytes(dataPath() + QStringLiteral(".bak"), "older");
    for (const SaveStep failing : {SaveStep::Write, SaveStep::Commit}) {
        // The hook is registered under the data file's path, though the file being written is the
        // copy. Both rounds expect .1.bak in the message, so the first must leave that name free
        // for the second.
        testsupport::setSaveFault(dataPath(),
                                  [failing](SaveStep step, qint64) { return step != failing; });
        try {
            backupDataFile(dataPath());
            ADD_FAILURE() << "a failed copy was reported as made";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().startsWith(
                QDir::toNativeSeparators(dataPath()) + QString::fromUtf8(" を ") +
                QDir::toNativeSeparators(dataPath() + QStringLiteral(".1.bak")) +
                QString::fromUtf8(" に複製できません: ")))
                << e.message().toStdString();
        }
        testsupport::setSaveFault(dataPath(), {});
        EXPECT_EQ(readBytes(dataPath()), OldBytes);
        EXPECT_EQ(readBytes(dataPath() + QStringLiteral(".bak")), "older");
        EXPECT_EQ(folderEntries(),
                  (QStringList{QStringLiteral("Wendrel.dat"), QStringLiteral("Wendrel.dat.bak")}));
    }
}

TEST_F(DataFileTest, BackupFailsWhenAFolderStandsAtThePath)
{
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Wendrel.dat")));
    // Unlike a missing file, a folder at the path is an error and does not give an empty result.
    EXPECT_THROW(backupDataFile(dataPath()), FileError);
    EXPECT_FALSE(QFileInfo::exists(dataPath() + QStringLiteral(".bak")));
}

} // namespace

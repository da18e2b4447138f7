// SPDX-License-Identifier: MIT
// A changed list that cannot be saved when the program ends with nobody to ask (SIGTERM,
// SIGHUP, a lost display) is kept as a rescue copy in $XDG_DATA_HOME/wendrel, standard error
// says where, and the next start-up names it once. The program runs as main() runs it, the list
// is changed through the real list window, and the signals are real ones.
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"
#include "base/Cp932.h"
#include "base/IniFile.h"
#include "base/Translation.h"
#include "model/DataFile.h"
#include "model/PersonListFile.h"
#include "model/RescueCopy.h"
#include "program/Program.h"
#include "support/FileFaults.h"
#include "support/FileHelpers.h"
#include "support/ListHelpers.h"
#include "support/ProgramAccess.h"
#include "windows/MainWindow.h"
#include "windows/PersonListDialog.h"

using testsupport::readBytes;
using testsupport::writeBytes;

using testsupport::ScopedEnvironment;

using testsupport::entries;

namespace {

const std::string TwoPersons = "1985/03/09,2,Hanako\r\n1990/10/02,1,Taro\r\n";
const std::string Moved = "1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r\n";

std::string utf8(const char* text)
{
    return text;
}

void failListWrites(const QString& path)
{
    testsupport::setSaveFault(path, [](SaveStep, qint64) { return false; });
}

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string getAt(const QByteArray& path)
{
    // Bytes that are no valid UTF-8 reach the file through the system's own call.
    std::string bytes;
    FILE* in = std::fopen(path.constData(), "rb");
    if (!in)
        return "<missing>";
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
        bytes.append(chunk, n);
    std::fclose(in);
    return bytes;
}

// "Wendrel-YYYYMMDD-HHMMSS.dat", with "-N" before ".dat" where a counter was needed.
const QRegularExpression RescueName(QStringLiteral("^Wendrel-\\d{8}-\\d{6}(-\\d+)?\\.dat$"));

class RescueCopy : public testsupport::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        ASSERT_FALSE(scratch_.nativePath().isEmpty());
        dataHome_ = std::make_unique<ScopedEnvironment>("XDG_DATA_HOME", scratch_.nativePath());
        folder_ = scratch_.nativePath() + "/wendrel";
    }
    void TearDown() override
    {
        testsupport::setSaveFault(settingsPath(), {});
        ListFixture::TearDown();
        dataHome_.reset();
    }

    // The rescue copies in `folder` (the rescue folder unless told), sorted.
    std::vector<QByteArray> copiesIn(QByteArray folder = QByteArray()) const
    {
        if (folder.isEmpty())
            folder = folder_;
        std::vector<QByteArray> copies;
        DIR* d = ::opendir(folder.constData());
        if (!d)
            return copies;
        while (const dirent* e = ::readdir(d))
            if (RescueName.match(QString::fromLatin1(e->d_name)).hasMatch())
                copies.push_back(folder + "/" + e->d_name);
        ::closedir(d);
        std::sort(copies.begin(), copies.end());
        return copies;
    }

    // Runs the whole program on the list Hanako, Taro. Once its loop runs, Hanako is moved down
    // with the list window's "↓" button and `then` runs; returns when the program has ended,
    // with what it said on standard error.
    std::string runSortingThen(const std::function<void()>& then,
                               const std::string& file = TwoPersons)
    {
        writeBytes(dataPath(), file);
        QTimer::singleShot(0, [this, then] {
            moveFirstPersonDown();
            if (theProgram().persons().changed() != 1) {
                ADD_FAILURE() << "the list did not change";
                theProgram().quit();
                return;
            }
            then();
        });
        ::testing::internal::CaptureStderr();
        const int code = runWholeProgram();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0);
        return said;
    }

    testsupport::TemporaryFolder scratch_;
    std::unique_ptr<ScopedEnvironment> dataHome_;
    QByteArray folder_;
};

// The list could not be written, for two reasons: a full disk (the save's write fails) and a
// working folder deleted while the program runs. Both signals of a session end.
struct UnsavableCase {
    const char* label;
    int signal;
    bool removeWorkingFolder; // else the disk is full
    const char* reason;
};

// Without it GoogleTest prints the case's bytes, padding included.
void PrintTo(const UnsavableCase& c, std::ostream* out)
{
    *out << c.label;
}

class RescueCopyAtSessionEnd : public RescueCopy,
                               public ::testing::WithParamInterface<UnsavableCase> {};

TEST_P(RescueCopyAtSessionEnd, KeepsTheListAsItWouldHaveBeenSavedAndSaysWhere)
{
    const UnsavableCase& c = GetParam();
    const std::string said = runSortingThen([this, &c] {
        if (c.removeWorkingFolder) {
            ASSERT_TRUE(QFile::remove(dataPath()));
            ASSERT_EQ(::rmdir(QFile::encodeName(QDir::currentPath()).constData()), 0);
        } else {
            failListWrites(dataPath());
        }
        std::raise(c.signal);
    });

    const std::vector<QByteArray> copies = copiesIn();
    ASSERT_EQ(copies.size(), 1u) << entries(folder_) << "\n" << said;
    EXPECT_EQ(getAt(copies[0]), Moved);
    if (!c.removeWorkingFolder) {
        EXPECT_EQ(readBytes(dataPath()), TwoPersons);
    }
    struct stat st {};
    ASSERT_EQ(::stat(folder_.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Once: why, and where the list is now; no question was asked.
    EXPECT_EQ(occurrences(said, utf8(" に保存できません: ")), 1u) << said;
    EXPECT_NE(said.find(utf8(c.reason)), std::string::npos) << said;
    EXPECT_NE(said.find(utf8("セッションの終了のため、人の一覧の変更を保存できないまま終了しま"
                             "した。変更後の一覧は ") +
                        copies[0].toStdString() + utf8(" に残しました")),
              std::string::npos)
        << said;
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(reports.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , RescueCopyAtSessionEnd,
    ::testing::Values(
        UnsavableCase{"FullDiskSigterm", SIGTERM, false, "書き込みが途中で失敗しました"},
        UnsavableCase{"FullDiskSighup", SIGHUP, false, "書き込みが途中で失敗しました"},
        UnsavableCase{"RemovedFolderSigterm", SIGTERM, true, "保存先のフォルダーは削除されています"},
        UnsavableCase{"RemovedFolderSighup", SIGHUP, true, "保存先のフォルダーは削除されています"}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

// Where the copy cannot be written either, both reasons are said and nothing is left behind.
TEST_F(RescueCopy, ThatCannotBeWrittenEitherIsReportedWithBothReasons)
{
    // A list larger than anything the program says on standard error, so that a limit on the
    // size of files stops the list and its copy but not what is said.
    const std::string large = testsupport::numberedDataFile(300);
    ASSERT_GT(large.size(), 4096u);
    struct Case {
        const char* label;
        const char* listReason;
        const char* rescueReason;
        // What the rescue folder holds afterwards.
        const char* entries;
    };
    const Case cases[] = {
        {"a file where the folder should be", "書き込みが途中で失敗しました",
         "フォルダーの名前がファイルに使われています", "<no folder>"},
        // The limit holds for every file of the process: the list and its copy alike.
        {"a full disk", "ファイルの大きさの上限を超えています",
         "ファイルの大きさの上限を超えています", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The list the case before could keep nowhere is in its journal; this case starts anew.
        forgetRecoveryJournals();
        const bool fileInTheWay = std::string(c.entries) == "<no folder>";
        if (fileInTheWay)
            writeBytes(QFile::decodeName(folder_), "mine");
        std::unique_ptr<testsupport::ScopedFileSizeLimit> full;
        const std::string said = runSortingThen(
            [&] {
                if (fileInTheWay)
                    failListWrites(dataPath());
                else
                    full = std::make_unique<testsupport::ScopedFileSizeLimit>(4096);
                std::raise(SIGTERM);
            },
            large);
        full.reset();
        testsupport::setSaveFault(dataPath(), {});
        EXPECT_EQ(readBytes(dataPath()), large);
        EXPECT_EQ(entries(folder_), c.entries);
        EXPECT_NE(said.find(utf8(" に保存できません: ")), std::string::npos) << said;
        EXPECT_NE(said.find(utf8(c.listReason)), std::string::npos) << said;
        EXPECT_NE(said.find(utf8("変更後の一覧を ") + folder_.toStdString() +
                            utf8(" に残すこともできませんでした: ") + c.rescueReason),
                  std::string::npos)
            << said;
        if (fileInTheWay) {
            EXPECT_EQ(readBytes(QFile::decodeName(folder_)), "mine");
        }
        ::unlink(folder_.constData());
        ::rmdir(folder_.constData());
    }
}

// The close's question ("戻る" / "保存せずに終了") is open in a real box when the session
// ends: the box goes, the failure is told once without the question, and the list is kept.
TEST_F(RescueCopy, SessionEndAtTheQuestionOfAFailedCloseTellsTheFailureOnceAndKeepsTheList)
{
    testAnswers().choose = nullptr;
    bool boxSeen = false;
    const std::string said = runSortingThen([this, &boxSeen] {
        failListWrites(dataPath());
        raiseWhenABoxIsOpen(SIGTERM, &boxSeen);
        theMainWindow()->close();
    });
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(readBytes(dataPath()), TwoPersons);
    const std::vector<QByteArray> copies = copiesIn();
    ASSERT_EQ(copies.size(), 1u) << said;
    EXPECT_EQ(getAt(copies[0]), Moved);
    EXPECT_EQ(occurrences(said, utf8(" に保存できません: ")), 1u) << said;
    EXPECT_EQ(said.find(utf8("保存せずに終了しますか")), std::string::npos) << said;
    EXPECT_EQ(said.find(utf8("「戻る」を選ぶと")), std::string::npos) << said;
    EXPECT_NE(said.find(copies[0].toStdString()), std::string::npos) << said;
}

// The same with the settings' question: the settings' failure is told once, without the
// question, and the list is then saved as the session end saves it.
TEST_F(RescueCopy, SessionEndAtTheSettingsQuestionTellsItOnceAndSavesTheList)
{
    testAnswers().choose = nullptr;
    bool boxSeen = false;
    const std::string said = runSortingThen([this, &boxSeen] {
        testsupport::setSaveFault(settingsPath(), [](SaveStep, int64_t) { return false; });
        raiseWhenABoxIsOpen(SIGTERM, &boxSeen);
        theMainWindow()->close();
    });
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(readBytes(dataPath()), Moved);
    EXPECT_TRUE(copiesIn().empty());
    EXPECT_EQ(occurrences(
                  said, (settingsPath() + QString::fromUtf8(" に書き込めません: ")).toStdString()),
              1u)
        << said;
    EXPECT_EQ(said.find(utf8("保存せずに終了しますか")), std::string::npos) << said;
}

// SIGTERM or SIGHUP while the start-up report is open: the box closes, nothing is written,
// and the program ends as a session end ends it, instead of dying by the signal.
TEST_F(RescueCopy, SessionEndDuringTheStartUpReportEndsTheProgramInOrder)
{
    testAnswers().report = nullptr;
    // Lines ended by CR alone are reported at start-up.
    const std::string crFile = "1985/03/09,2,Hanako\r1990/10/02,1,Taro\r";
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        writeBytes(dataPath(), crFile);
        bool boxSeen = false;
        raiseWhenABoxIsOpen(signal, &boxSeen);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runWholeProgram(), 0);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(boxSeen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(runningProgram(), nullptr);
        EXPECT_EQ(readBytes(dataPath()), crFile);
        EXPECT_EQ(readBytes(settingsPath()), "<missing>");
        EXPECT_TRUE(copiesIn().empty());
        // Nothing of the program's own (Qt's platform may speak).
        EXPECT_EQ(said.find("wendrel:"), std::string::npos) << said;
    }
}

// The next start names the copy, once, with where it is and how to put it back.
TEST_F(RescueCopy, TheNextStartUpNamesEachCopyOnce)
{
    runSortingThen([this] {
        failListWrites(dataPath());
        std::raise(SIGTERM);
    });
    testsupport::setSaveFault(dataPath(), {});
    const std::vector<QByteArray> copies = copiesIn();
    ASSERT_EQ(copies.size(), 1u);

    startProgram();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8(copies[0]))) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8("Wendrel.dat という名前でコピー")));
    EXPECT_EQ(entries(folder_),
              ".announced|" + copies[0].mid(folder_.size() + 1).toStdString() + "|");

    // Named once; a later copy is named alone.
    restart();
    EXPECT_EQ(reports.size(), 1u);
    QString reason;
    const QByteArray later = writeRescueCopy(Moved, &reason, std::time(nullptr) + 3600);
    ASSERT_FALSE(later.isEmpty()) << reason.toStdString();
    restart();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].contains(QString::fromUtf8(later)));
    EXPECT_FALSE(reports[1].contains(QString::fromUtf8(copies[0])));
    restart();
    EXPECT_EQ(reports.size(), 2u);
}

// A copy never replaces anything: a taken name, even a link to nowhere, gets the next counter.
TEST_F(RescueCopy, NeverReplacesAFileAndCountsOnInstead)
{
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 11;
    moment.tm_mday = 16;
    moment.tm_hour = 17;
    moment.tm_min = 45;
    moment.tm_sec = 2;
    moment.tm_isdst = -1;
    const std::time_t when = std::mktime(&moment);
    QString reason;
    const QByteArray first = writeRescueCopy("first\r\n", &reason, when);
    EXPECT_EQ(first, folder_ + "/Wendrel-20261216-174502.dat") << reason.toStdString();
    ASSERT_EQ(::symlink("nowhere", (folder_ + "/Wendrel-20261216-174502-2.dat").constData()), 0);
    const QByteArray third = writeRescueCopy("third\r\n", &reason, when);
    EXPECT_EQ(third, folder_ + "/Wendrel-20261216-174502-3.dat");
    EXPECT_EQ(getAt(first), "first\r\n");
    EXPECT_EQ(getAt(third), "third\r\n");
    EXPECT_EQ(entries(folder_), "Wendrel-20261216-174502-2.dat|Wendrel-20261216-174502-3.dat|"
                                "Wendrel-20261216-174502.dat|");
}

// The copy holds the very bytes a save writes.
TEST_F(RescueCopy, HoldsTheBytesASaveWrites)
{
    startWith(testsupport::dataFile({"1985/03/09,2,花子", "1990/10/02,1,Taro", "2000/01/01,3,x"}));
    moveFirstPersonDown();
    const std::string copy = PersonListFile::bytesToSave(theProgram().persons());
    theProgram().personFile().save(theProgram().persons());
    EXPECT_EQ(copy, readBytes(dataPath()));
}

// A data folder whose name is not valid UTF-8 (a CP932 name) holds the copy in that very
// folder, and messages show its CP932 reading.
TEST_F(RescueCopy, InADataFolderWhoseNameIsNotUtf8)
{
    const QByteArray cp932Data = "\x83\x66\x81\x5b\x83\x5e"; // "データ"
    ASSERT_EQ(::mkdir((scratch_.nativePath() + "/" + cp932Data).constData(), 0700), 0);
    const ScopedEnvironment dataHome("XDG_DATA_HOME", scratch_.nativePath() + "/" + cp932Data);
    const std::string said = runSortingThen([this] {
        failListWrites(dataPath());
        std::raise(SIGTERM);
    });
    const QByteArray folder = scratch_.nativePath() + "/" + cp932Data + "/wendrel";
    EXPECT_EQ(entries(scratch_.nativePath()), cp932Data.toStdString() + "|");
    const std::vector<QByteArray> copies = copiesIn(folder);
    ASSERT_EQ(copies.size(), 1u) << entries(folder);
    EXPECT_EQ(getAt(copies[0]), Moved);
    EXPECT_NE(said.find(scratch_.nativePath().toStdString() + utf8("/データ/wendrel/Wendrel-")),
              std::string::npos)
        << said;
}

// A data folder whose name would set the terminal's title and colour: standard error names the
// copy with those characters shown, and sends none of them to the terminal.
TEST_F(RescueCopy, InADataFolderWhoseNameHoldsControlCharactersSaysWhereVisibly)
{
    const QByteArray name = "\x1b]0;owned\x07\x1b[31m";
    ASSERT_EQ(::mkdir((scratch_.nativePath() + "/" + name).constData(), 0700), 0);
    const ScopedEnvironment dataHome("XDG_DATA_HOME", scratch_.nativePath() + "/" + name);
    const std::string said = runSortingThen([this] {
        failListWrites(dataPath());
        std::raise(SIGTERM);
    });
    ASSERT_EQ(copiesIn(scratch_.nativePath() + "/" + name + "/wendrel").size(), 1u);
    EXPECT_NE(
        said.find(scratch_.nativePath().toStdString() + "/^[]0;owned^G^[[31m/wendrel/Wendrel-"),
        std::string::npos)
        << said;
    EXPECT_EQ(said.find_first_of("\x1b\x07"), std::string::npos) << said;
}

// In English the sentences of the message are apart, whether the copy was kept or not.
TEST_F(RescueCopy, InEnglishSaysEachSentenceApart)
{
    ASSERT_TRUE(useLanguage(Language::English));
    struct BackToJapanese {
        ~BackToJapanese() { useLanguage(Language::Japanese); }
    } backToJapanese;
    std::string said = runSortingThen([this] {
        failListWrites(dataPath());
        std::raise(SIGTERM);
    });
    EXPECT_NE(said.find("the list of people. The changed list was kept in " +
                        folder_.toStdString() + "/Wendrel-"),
              std::string::npos)
        << said;
    testsupport::setSaveFault(dataPath(), {});
    for (const QByteArray& copy : copiesIn())
        ::unlink(copy.constData());
    ::rmdir(folder_.constData());
    // A file where the rescue folder would be.
    writeBytes(QFile::decodeName(folder_), "mine");
    said = runSortingThen([this] {
        failListWrites(dataPath());
        std::raise(SIGTERM);
    });
    EXPECT_NE(said.find("the list of people. The changed list could not be kept in " +
                        folder_.toStdString() + " either: "),
              std::string::npos)
        << said;
    ::unlink(folder_.constData());
}

// Qt ends the process with exit() when the display connection breaks. A changed list that
// cannot be saved then is kept as a rescue copy, and the process ends with 1 and the reason,
// even though the conversions of the messages were used before and the thread's objects are
// gone by then. A death test, so that it runs before other tests start threads.
class RescueCopyDeathTest : public RescueCopy {};

TEST_F(RescueCopyDeathTest, ALostDisplayWithAnUnsavableListKeepsACopyAndEndsWithOne)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    writeBytes(dataPath(), TwoPersons);
    EXPECT_EXIT(
        {
            startProgram();
            moveFirstPersonDown();
            cp932FromUtf8("あ");
            cp932ToQString("\x82\xa0");
            failListWrites(dataPath());
            theProgram().saveListWhenTheProcessEndsUnexpectedly();
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "Wendrel-[0-9]{8}-[0-9]{6}\\.dat");
    EXPECT_EQ(readBytes(dataPath()), TwoPersons);
    const std::vector<QByteArray> copies = copiesIn();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(getAt(copies[0]), Moved);
}

} // namespace

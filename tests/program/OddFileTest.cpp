// SPDX-License-Identifier: MIT
// Data files of an odd shape, each through the real start-up, an edit made in the windows and
// the close: the start-up says what is odd and on which line, and the close either keeps every
// byte the user did not change or leaves the file exactly as it was and says the edits were not
// saved. Never a silent cut, never a close that cannot end.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "windows/MainWindow.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "base/Cp932.h"
#include "support/EntryHelpers.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "model/PersonListFile.h"
#include "support/Child.h"

using testsupport::readBytes;
using testsupport::sj;

namespace {

const std::string Taro = "1990/10/02,1,Taro";
const std::string Hanako = "1985/03/09,2,Hanako";
const std::string Jiro = "1970/01/01,3,Jiro";
const std::string Crlf = "\r\n";
const std::string Long255 = "1990/10/02,4," + std::string(242, 'n');
const std::string Long300 = Long255 + "1991/01/01,2," + std::string(32, 'm');
// The person the edit adds: a new entry named "New" with the current person's birthday and
// Class, at the end of the list.
const std::string AddedAfterTaro = "1990/10/02,1,New";

class OddFolder : public testsupport::EntryFixture {
protected:
    // Plain POSIX file access, so that no byte of a path goes through Qt's text.
    static void putBytes(const std::string& path, const std::string& bytes)
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    }
    static std::string getBytes(const std::string& path)
    {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr)
            return "<missing>";
        std::string bytes;
        char chunk[4096];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
            bytes.append(chunk, got);
        std::fclose(file);
        return bytes;
    }
    static std::vector<std::string> listing(const std::string& folder)
    {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(folder.c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            ::closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // A new person named "New" through the list and the entry dialog.
    void addPersonInTheWindows()
    {
        openList();
        clickNew();
        type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QStringLiteral("New"));
        clickConfirm();
        ASSERT_EQ(theProgram().persons().changed(), 1);
    }
};

// A file is either written back with the edit, every other byte kept, or left alone.
constexpr const char* LeftAlone = "";

struct OddFileCase {
    const char* label;
    std::string bytes;
    // The error shown first, UTF-8; none when empty.
    std::string error;
    // The start-up note, line by line, UTF-8; "%1" stands for the file's path. None when empty.
    std::vector<std::string> note;
    std::string currentName;
    std::vector<std::string> names; // the list as the grid shows it
    // The file after the edit and the close; LeftAlone when the run must not change it.
    std::string saved;
    // For a file left alone: the reason the close gives, UTF-8, "%1" the path.
    std::string closeReason;
};

void PrintTo(const OddFileCase& c, std::ostream* os)
{
    *os << c.label;
}

QString native(const std::string& utf8)
{
    return QString::fromUtf8(utf8.c_str())
        .replace(QStringLiteral("%1"), QDir::toNativeSeparators(PersonListFile::path()));
}

class OddFile : public OddFolder, public ::testing::WithParamInterface<OddFileCase> {
protected:
    void SetUp() override
    {
        EntryFixture::SetUp();
        const OddFileCase& c = GetParam();
        testsupport::writeBytes(dataPath(), c.bytes);
        startProgram();
    }

    // The start-up reports: the error (if any), then the note (if any).
    std::vector<QString> expectedStartReports() const
    {
        const OddFileCase& c = GetParam();
        std::vector<QString> expected;
        if (!c.error.empty())
            expected.push_back(native(c.error));
        if (!c.note.empty()) {
            QStringList lines;
            for (const std::string& line : c.note)
                lines << native(line);
            expected.push_back(lines.join(QLatin1Char('\n')));
        }
        return expected;
    }
};

TEST_P(OddFile, IsReportedAtStartWithItsLine)
{
    const OddFileCase& c = GetParam();
    EXPECT_EQ(reports, expectedStartReports());
    EXPECT_EQ(theProgram().currentPerson().name, c.currentName);
    std::vector<std::string> names;
    for (int i = 0; i < theProgram().persons().count(); ++i)
        names.push_back(child<PersonGrid>(theListDialog(), "personGrid")->cell(0, i));
    EXPECT_EQ(names, c.names);
}

TEST_P(OddFile, ClosingWithoutEditsLeavesEveryByte)
{
    const size_t atStart = reports.size();
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), GetParam().bytes);
    EXPECT_EQ(reports.size(), atStart);
}

TEST_P(OddFile, ClosingAfterAnEditKeepsWhatTheUserDidNotChangeOrSaysItSavedNothing)
{
    const OddFileCase& c = GetParam();
    addPersonInTheWindows();
    const size_t atStart = reports.size();

    ASSERT_TRUE(closeMainWindow()) << "the close must always have a way out";
    if (c.saved == LeftAlone) {
        EXPECT_EQ(readBytes(dataPath()), c.bytes);
        ASSERT_EQ(reports.size(), atStart + 1);
        EXPECT_EQ(
            reports.back(),
            QString::fromUtf8("一覧の変更は保存されませんでした。\n") + native(c.closeReason) +
                QString::fromUtf8("、元のファイルには何も書き込まずにそのまま残しています。"));
    } else {
        EXPECT_EQ(readBytes(dataPath()), c.saved);
        EXPECT_EQ(reports.size(), atStart);
    }
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Wendrel.dat")});
}

const char* const KeptAlone = "このファイルは今回は変更せず、一覧の変更は保存されません。";
const char* const OddPartsReason = "起動時に %1 に読み込めない部分が見つかったため";
const char* const StoppedReason = "起動時に %1 を最後まで読めなかったため";
const char* const FirstRefused =
    "%1 の 1 行目の人は誕生日が日付として読めないため、Wendrel 様を表示します。";
const char* const EndMark =
    "データの終わりを示す文字 (0x1A) があり、その後ろを読み込んでいません。";
const char* const Nul = "NUL 文字 (0x00) があり、その行のそれより後ろを読み込んでいません。";
const char* const LongLine = "254 バイトを超える長い行です。いくつかの行に分けて読み込みました。";
const char* const CrOnly =
    "行の区切りが CR だけの古い形式です。CR を行の区切りとして読み込みました。";

std::string at(int line, const char* what)
{
    return "%1 の " + std::to_string(line) + " 行目: " + what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , OddFile,
    ::testing::Values(
        // Ordinary files, for contrast: nothing to say, the edit is saved with CR LF.
        OddFileCase{"EndMarkAtTheVeryEnd", Taro + Crlf + Hanako + Crlf + "\x1A", "", {},
                    "Taro", {"Taro", "Hanako"}, Taro + Crlf + Hanako + Crlf + AddedAfterTaro + Crlf,
                    ""},
        OddFileCase{"EndMarkThenLineEnds", Taro + "\n\x1A\r\n\x1A", "", {}, "Taro", {"Taro"},
                    Taro + Crlf + AddedAfterTaro + Crlf, ""},
        // 0x1A followed by more persons, or in the middle of a name.
        OddFileCase{"EndMarkBeforeMorePersons", Taro + Crlf + "\x1A" + Hanako + Crlf + Jiro + Crlf,
                    "", {at(2, EndMark), KeptAlone}, "Taro", {"Taro"}, LeftAlone, OddPartsReason},
        OddFileCase{"EndMarkInsideAName", Taro + Crlf + "1985/03/09,2,Hana\x1Ako" + Crlf, "",
                    {at(2, EndMark), KeptAlone}, "Taro", {"Taro", "Hana"}, LeftAlone,
                    OddPartsReason},
        // Looks empty, but holds a person behind the end mark: protected, with one report.
        OddFileCase{"EndMarkFirst", "\x1A" + Taro + Crlf, "",
                    {at(1, EndMark), "%1 には人が 1 人も書かれていません。", KeptAlone},
                    "Wendrel", {}, LeftAlone, OddPartsReason},
        OddFileCase{"LineEndsThenEndMarkFirst", "\r\n\n\x1A" + Taro + Crlf, "",
                    {at(3, EndMark), "%1 には人が 1 人も書かれていません。", KeptAlone},
                    "Wendrel", {}, LeftAlone, OddPartsReason},
        // Line ends after the last person are an ordinary end, as an end mark is.
        OddFileCase{"BlankLastLine", Taro + Crlf + Hanako + Crlf + Crlf, "", {}, "Taro",
                    {"Taro", "Hanako"}, Taro + Crlf + Hanako + Crlf + AddedAfterTaro + Crlf, ""},
        OddFileCase{"BlankLastLinesWithBareLf", Taro + "\n" + Hanako + "\n\n\n", "", {}, "Taro",
                    {"Taro", "Hanako"}, Taro + Crlf + Hanako + Crlf + AddedAfterTaro + Crlf, ""},
        OddFileCase{"BlankLastLineThenEndMark", Taro + Crlf + Crlf + "\x1A" + Crlf, "", {}, "Taro",
                    {"Taro"}, Taro + Crlf + AddedAfterTaro + Crlf, ""},
        OddFileCase{"BlankLastLineWithCrLineEnds", Taro + "\r" + Hanako + "\r\r", "",
                    {at(1, CrOnly),
                     "一覧を変更して保存するときは、行の区切りを CR LF にして書き込みます。"},
                    "Taro", {"Taro", "Hanako"},
                    Taro + Crlf + Hanako + Crlf + AddedAfterTaro + Crlf, ""},
        // A blank line between persons is no person: the reading stops there.
        OddFileCase{"BlankLineBetweenPersons", Taro + Crlf + Crlf + Hanako + Crlf,
                    "'' は整数ではありません",
                    {"%1 を最後まで読めませんでした (2 行目)。", KeptAlone}, "Taro", {"Taro"},
                    LeftAlone, StoppedReason},
        // A NUL byte inside a line.
        OddFileCase{"NulInsideAName",
                    Taro + Crlf + std::string("1985/03/09,2,Hana\0ko", 20) + Crlf + Jiro + Crlf,
                    "", {at(2, Nul), KeptAlone}, "Taro", {"Taro", "Hana", "Jiro"}, LeftAlone,
                    OddPartsReason},
        // Lone CR line ends: read line by line, and written back with CR LF, nothing lost.
        OddFileCase{"CrLineEnds", Taro + "\r" + Hanako + "\r" + Jiro + "\r", "",
                    {at(1, CrOnly),
                     "一覧を変更して保存するときは、行の区切りを CR LF にして書き込みます。"},
                    "Taro", {"Taro", "Hanako", "Jiro"},
                    Taro + Crlf + Hanako + Crlf + Jiro + Crlf + AddedAfterTaro + Crlf, ""},
        OddFileCase{"CrLineEndsWithoutTheLastOne", Taro + "\r" + Hanako, "",
                    {at(1, CrOnly),
                     "一覧を変更して保存するときは、行の区切りを CR LF にして書き込みます。"},
                    "Taro", {"Taro", "Hanako"}, Taro + Crlf + Hanako + Crlf + AddedAfterTaro + Crlf,
                    ""},
        // Lines too long to save: read in pieces, and the close is no longer refused.
        OddFileCase{"LineOf300Bytes", Taro + Crlf + Long300 + Crlf + Hanako + Crlf, "",
                    {at(2, LongLine), KeptAlone}, "Taro",
                    {"Taro", std::string(242, 'n'), std::string(32, 'm'), "Hanako"}, LeftAlone,
                    OddPartsReason},
        OddFileCase{"LineOf255Bytes", Taro + Crlf + Long255 + Crlf + Hanako + Crlf,
                    "'' は整数ではありません",
                    {at(2, LongLine), "%1 を最後まで読めませんでした (2 行目)。", KeptAlone},
                    "Taro", {"Taro", std::string(242, 'n')}, LeftAlone, StoppedReason},
        // Several at once, each with its own line.
        OddFileCase{"SeveralOddities",
                    Taro + Crlf + std::string("1985/03/09,2,Ha\0", 16) + Crlf + Long300 + Crlf +
                        Jiro + "\x1A" + "lost",
                    "", {at(2, Nul), at(3, LongLine), at(4, EndMark), KeptAlone}, "Taro",
                    {"Taro", "Ha", std::string(242, 'n'), std::string(32, 'm'), "Jiro"},
                    LeftAlone, OddPartsReason},
        // A first birthday that is no date: refused with its text as written. Everything was
        // read, so the note says what is wrong rather than that the file was cut short, and the
        // edits are saved: correcting that birthday in the list is how the user gets out.
        OddFileCase{"FirstBirthdayYearPast16Bits", "65537/01/01,1,Taro" + Crlf + Hanako + Crlf,
                    "'65537/01/01' は正しい日付ではありません", {FirstRefused}, "Wendrel",
                    {"Taro", "Hanako"},
                    "65537/01/01,1,Taro" + Crlf + Hanako + Crlf + AddedAfterTaro + Crlf, ""},
        OddFileCase{"FirstBirthdayNegativeYear", "-1/01/01,1,Taro" + Crlf,
                    "'-1/01/01' は正しい日付ではありません", {FirstRefused}, "Wendrel", {"Taro"},
                    "-1/01/01,1,Taro" + Crlf + AddedAfterTaro + Crlf, ""},
        OddFileCase{"FirstBirthdayNoSuchDay", "1990/02/30,1,Taro" + Crlf,
                    "'1990/02/30' は正しい日付ではありません", {FirstRefused}, "Wendrel", {"Taro"},
                    "1990/02/30,1,Taro" + Crlf + AddedAfterTaro + Crlf, ""},
        OddFileCase{"FirstBirthdayNotANumber", "1990/1O/02,1,Taro" + Crlf + Hanako + Crlf,
                    "'1O' は整数ではありません", {FirstRefused}, "Wendrel", {"Taro", "Hanako"},
                    "1990/1O/02,1,Taro" + Crlf + Hanako + Crlf + AddedAfterTaro + Crlf, ""},
        OddFileCase{"FirstBirthdayNotADate", "1990/13/45,1,Taro" + Crlf + Hanako + Crlf,
                    "'1990/13/45' は正しい日付ではありません", {FirstRefused}, "Wendrel",
                    {"Taro", "Hanako"},
                    "1990/13/45,1,Taro" + Crlf + Hanako + Crlf + AddedAfterTaro + Crlf, ""},
        OddFileCase{"FirstBirthdayNotADateThenABlankLine",
                    "1990/13/45,1,Taro" + Crlf + Hanako + Crlf + Crlf,
                    "'1990/13/45' は正しい日付ではありません", {FirstRefused}, "Wendrel",
                    {"Taro", "Hanako"},
                    "1990/13/45,1,Taro" + Crlf + Hanako + Crlf + AddedAfterTaro + Crlf, ""}),
    [](const ::testing::TestParamInfo<OddFileCase>& info) { return info.param.label; });
// clang-format on

// A file that holds no person and nothing else is the file of an empty list: the start-up says
// nothing and shows the default person, the close deletes it as it deletes the file of any list
// left empty, and a person added is saved in it.
class EmptyFile : public OddFolder, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        EntryFixture::SetUp();
        testsupport::writeBytes(dataPath(), bytes());
        startProgram();
    }
    static std::string bytes() { return GetParam(); }
};

TEST_P(EmptyFile, IsAnEmptyListAtStartAndDeletedAtTheClose)
{
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(theProgram().currentPerson().name, "Wendrel");
    EXPECT_EQ(theProgram().persons().count(), 0);
    EXPECT_FALSE(theProgram().personFile().isProtected());
    ASSERT_EQ(readBytes(dataPath()), bytes());

    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_P(EmptyFile, SavesThePersonAdded)
{
    addPersonInTheWindows();
    ASSERT_TRUE(closeMainWindow());
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(readBytes(dataPath()), AddedAfterTaro + Crlf);
}

// Replaced by another run's list meanwhile: that list is not this run's to delete.
TEST_P(EmptyFile, KeepsAListSavedOverItMeanwhile)
{
    const std::string theirs = Taro + Crlf;
    testsupport::writeBytes(dataPath() + QStringLiteral(".new"), theirs);
    ASSERT_EQ(::rename(QFile::encodeName(dataPath() + QStringLiteral(".new")).constData(),
                       QFile::encodeName(dataPath()).constData()),
              0);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), theirs);
}

INSTANTIATE_TEST_SUITE_P(, EmptyFile,
                         ::testing::Values("", "\x1A", "\r\n", "\n\n\r\n", "\r", "\r\r\n\r",
                                           "\r\n\x1A\r\n", "\x1A\x1A\n\x1A"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return "Bytes" + std::to_string(info.index);
                         });

// A working folder named in CP932, as Windows archives unpack: the list there is found, and a
// close without changes leaves it and creates nothing beside it.
TEST_F(OddFolder, AWorkingFolderWhoseNameIsNotUtf8IsWhereTheListIsRead)
{
    const std::string parent = QFile::encodeName(QDir::currentPath()).toStdString();
    const std::string folder = parent + "/" + sj("データ");
    const std::string bytes = Taro + Crlf + Hanako + Crlf;
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chdir(folder.c_str()), 0);
    putBytes("Wendrel.dat", bytes);

    startProgram();
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(theProgram().persons().count(), 2);
    EXPECT_EQ(theProgram().currentPerson().name, "Taro");
    EXPECT_TRUE(closeMainWindow());

    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(getBytes(folder + "/Wendrel.dat"), bytes);
    EXPECT_EQ(listing(folder), std::vector<std::string>{"Wendrel.dat"});
    EXPECT_EQ(listing(parent), std::vector<std::string>{sj("データ")});
    // The temporary folder cannot spell this name to remove it.
    ::unlink((folder + "/Wendrel.dat").c_str());
    ASSERT_EQ(::chdir(parent.c_str()), 0);
    ::rmdir(folder.c_str());
}

// An edit made in the windows in such a folder is saved there at the close, through no path Qt
// would have to spell, and leaves nothing beside the list.
TEST_F(OddFolder, AnEditInAWorkingFolderWhoseNameIsNotUtf8IsSavedThere)
{
    const std::string parent = QFile::encodeName(QDir::currentPath()).toStdString();
    const std::string folder = parent + "/" + sj("データ");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chdir(folder.c_str()), 0);
    putBytes("Wendrel.dat", Taro + Crlf + Hanako + Crlf);

    startProgram();
    ASSERT_TRUE(reports.empty()) << reports.front().toStdString();
    addPersonInTheWindows();
    EXPECT_TRUE(closeMainWindow());

    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(getBytes(folder + "/Wendrel.dat"),
              Taro + Crlf + Hanako + Crlf + AddedAfterTaro + Crlf);
    EXPECT_EQ(listing(folder), std::vector<std::string>{"Wendrel.dat"});
    EXPECT_EQ(listing(parent), std::vector<std::string>{sj("データ")});
    // The temporary folder cannot spell this name to remove it.
    ::unlink((folder + "/Wendrel.dat").c_str());
    ASSERT_EQ(::chdir(parent.c_str()), 0);
    ::rmdir(folder.c_str());
}

} // namespace

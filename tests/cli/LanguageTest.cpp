// SPDX-License-Identifier: MIT
// The command line in the language the environment prefers. The same program runs under several
// environments (tests/CMakeLists.txt); WENDREL_EXPECTED_LANGUAGE ("ja" or "en") says which
// language that environment must give, so one table of {Japanese, English} texts checks every
// message in both. The machine-readable outputs are compared between the two languages in one
// run.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "base/Translation.h"
#include "cli/CliRun.h"
#include "support/FileHelpers.h"
#include "support/TemporaryFolder.h"

using clitest::Lines;
using clitest::Result;
using clitest::RunCli;
using testsupport::sj;
using testsupport::writeBytes;

namespace {

bool englishExpected()
{
    return qgetenv("WENDREL_EXPECTED_LANGUAGE") == "en";
}

// Columns as a terminal counts them for these outputs: CJK, kana and full-width forms take two.
int columns(const std::string& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    int width = 0;
    for (const char32_t c : text.toStdU32String())
        width += (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) ||
                         (c >= 0xFF01 && c <= 0xFF60)
                     ? 2
                     : 1;
    return width;
}

void expectWithinEightyColumns(const std::string& output)
{
    for (const std::string& line : Lines(output))
        EXPECT_LE(columns(line), 80) << line;
}

class LanguageTest : public clitest::FolderTest {
protected:
    void writeList(const std::string& utf8)
    {
        writeBytes(dir_.filePath(QStringLiteral("Wendrel.dat")), sj(utf8.c_str()));
    }
};

// One case of each kind of text the command line shows: what it says in each language, on
// standard output or standard error, and the exit code (the same in both).
struct Case {
    std::vector<std::string> args;
    bool withList;
    int code;
    bool onError;
    const char* japanese;
    const char* english;
};

const Case Cases[] = {
    {{"--help"}, false, 0, false, "使い方: wendrel [サブコマンド", "Usage: wendrel [SUBCOMMAND"},
    {{"--version"}, false, 0, false, "wendrel ", "wendrel "},
    // The argument parser's messages and where to read more.
    {{"frobnicate"},
     false,
     2,
     true,
     "'frobnicate' は知らないサブコマンドです",
     "'frobnicate' is not a known subcommand. Give one of values"},
    {{"values", "--format", "xml"},
     false,
     2,
     true,
     "--format には text、csv、json のどれかを指定してください（'xml' は使えません）（使い方は "
     "wendrel --help）",
     "--format takes text, csv or json ('xml' cannot be used) (see wendrel --help)"},
    {{"values", "--cycles", "physical,身体"},
     false,
     2,
     true,
     "で身体が二度出てきます",
     "names the physical cycle twice. Give primary, all, or a comma-separated list of "
     "intellectual/知性/33, emotional/感情/28"},
    {{"values", "--f", "csv"},
     false,
     2,
     true,
     "'--f' はどのオプションか決まりません (--format、--from)",
     "'--f' could be more than one option (--format, --from)"},
    // The command line's own.
    {{"values", "--birthday", "1990-10-02", "--days", "0x"},
     false,
     2,
     true,
     "--days の「0x」は日数ではありません",
     "\"0x\" of --days is not a number of days"},
    {{"export-ics", "--birthday", "1990-10-02", "--remind", "25:00"},
     false,
     2,
     true,
     "--remind の「25:00」は時刻ではありません",
     "\"25:00\" of --remind is not a time of day"},
    {{"values", "--birthday", "1990-10-02", "-o", "."},
     false,
     1,
     true,
     "「.」はフォルダーです。ファイル名を指定してください",
     "\".\" is a folder. Give a file name"},
    {{"values", "--birthday", "1990-10-02", "-o", "Wendrel.dat"},
     true,
     2,
     true,
     "は Wendrel の一覧か設定のファイルです",
     "is the Wendrel list or settings file"},
    // Choosing the person.
    {{"values"},
     false,
     2,
     true,
     "このフォルダーに Wendrel.dat がありません",
     "There is no Wendrel.dat in this folder"},
    {{"values", "Nobody"},
     true,
     2,
     true,
     "「Nobody」は Wendrel.dat の一覧にありません",
     "\"Nobody\" is not in the list of Wendrel.dat"},
    {{"values", "--birthday", "1990-02-30"},
     false,
     2,
     true,
     "--birthday の「1990-02-30」という日はありません",
     "There is no day \"1990-02-30\" for --birthday"},
    {{"match", "Taro", "1990-02-30"},
     true,
     2,
     true,
     "誕生日 の「1990-02-30」という日はありません",
     "There is no day \"1990-02-30\" for birthday"},
    // The tables and their words.
    {{"values", "Taro", "--from", "2024-04-06", "--days", "1"},
     true,
     0,
     false,
     "Taro 様（誕生日 1990-10-02）  2024-04-06 から 1 日間\n日付",
     "Taro (born 1990-10-02)  1 day(s) from 2024-04-06\nDate"},
    {{"values", "Taro", "--from", "2024-04-06", "--days", "1"},
     true,
     0,
     false,
     "2024-04-06 (土)",
     "2024-04-06 (Sat)"},
    {{"values", "Taro", "--from", "2024-04-06", "--days", "1", "--cycles", "all"},
     true,
     0,
     false,
     "\n2024-04-06 土",
     "\n2024-04-06 Sat"},
    {{"critical", "--birthday", "1990-10-02", "--from", "2024-04-01", "--days", "3", "--cycles",
      "all", "--kind", "septuple"},
     false,
     0,
     false,
     "1990-10-02 生まれの要注意日\n2024-04-01 から 3 日間\nこの範囲に要注意日はありません。",
     "Critical days: Person born 1990-10-02\n3 day(s) from 2024-04-01\nNo critical days in this "
     "range."},
    {{"critical", "Taro", "--from", "2024-04-01", "--next", "--kind", "double"},
     true,
     0,
     false,
     "の次の要注意日\n2024-04-01 から\n日付",
     "Next critical day: Taro (born 1990-10-02)\nFrom "
     "2024-04-01\nDate"},
    {{"critical", "Taro", "--from", "2024-04-01", "--next", "--kind", "double"},
     true,
     0,
     false,
     "）\n2024-04-01 から ",
     "(double)\n"},
    {{"match", "Taro", "1990-10-02"},
     true,
     0,
     false,
     "Taro 様（誕生日 1990-10-02） と\n1990-10-02 生まれ の相性\n誕生日の差 0 日\n知性",
     "Compatibility: Taro (born 1990-10-02)\nwith Person born 1990-10-02\nBirthdays 0 day(s) "
     "apart\nIntellectual"},
    // The list, its words for the critical kinds, and its own messages.
    {{"list", "--date", "2024-04-06"},
     true,
     0,
     false,
     "2024-04-06 (土) の一覧（1 人）\n名前",
     "The list on 2024-04-06 (Sat), 1 in all\nName"},
    {{"list", "--date", "1990-10-02"}, true, 0, false, "  三重\n", "  triple\n"},
    {{"list", "--date", "1990-10-16"}, true, 0, false, "  一重\n", "  single\n"},
    {{"list", "--date", "1990-10-03"}, true, 0, false, "  なし\n", "  none\n"},
    {{"list"},
     false,
     2,
     true,
     "このフォルダーに Wendrel.dat がありません。一覧のあるフォルダーで実行してください",
     "There is no Wendrel.dat in this folder. Run it in the folder that holds the list"},
    {{"list", "Taro"},
     true,
     2,
     true,
     "list は一覧の全員を表示します。人は指定できません（'Taro' が余分です）",
     "list shows everyone on the list and takes no person ('Taro' is one too many)"},
    // The calendar's texts for people.
    {{"export-ics", "Taro", "--from", "2024-04-01", "--days", "60"},
     true,
     0,
     false,
     "SUMMARY:Taro 様 要注意日（",
     "SUMMARY:Taro: critical day ("},
    {{"export-ics", "Taro", "--from", "2024-04-01", "--days", "60"},
     true,
     0,
     false,
     "X-WR-CALNAME:Taro 様 の要注意日",
     "X-WR-CALNAME:Critical days: Taro"},
    // The days lived as a count: 0 on the day of birth.
    {{"export-ics", "Taro", "--from", "1990-10-02", "--days", "1"},
     true,
     0,
     false,
     "DESCRIPTION:生誕 0 日。",
     "DESCRIPTION:Days lived: 0. "},
};

TEST_F(LanguageTest, TheEnvironmentChoosesTheLanguage)
{
    EXPECT_EQ(currentLanguage(), englishExpected() ? Language::English : Language::Japanese);
}

TEST_F(LanguageTest, EveryKindOfTextIsShownInTheLanguageChosen)
{
    for (const Case& c : Cases) {
        std::string line;
        for (const std::string& arg : c.args)
            line += arg + " ";
        SCOPED_TRACE(line);
        if (c.withList)
            writeList("1990/10/02,1,Taro\r\n");
        else
            QFile::remove(dir_.filePath(QStringLiteral("Wendrel.dat")));
        const Result r = RunCli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        const std::string& shown = c.onError ? r.err : r.out;
        const char* expected = englishExpected() ? c.english : c.japanese;
        EXPECT_NE(shown.find(expected), std::string::npos)
            << "expected: " << expected << "\nshown:\n"
            << shown;
        // One language only: an English run shows no Japanese of its own, a Japanese none of
        // the English.
        const char* other = englishExpected() ? c.japanese : c.english;
        if (std::string(other) != expected) {
            EXPECT_EQ(shown.find(other), std::string::npos) << shown;
        }
        if (c.onError) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
}

TEST_F(LanguageTest, HelpFitsEightyColumnsAndNamesEveryOption)
{
    const std::string help = usageText();
    expectWithinEightyColumns(help);
    for (const char* option : {"--birthday DATE", "--person NAME",
                               "--from DATE",     "--days N",
                               "--date DATE",     "--scale N",
                               "--format FORMAT", "--cycles CYCLES",
                               "--kind KIND",     "--at-least N",
                               "--next",          "-o, --output FILE",
                               "--remind HH:MM",  "--remind-days N",
                               "-h, --help",      "-V, --version",
                               "values [",        "critical [",
                               "export-ics [",    "match A B",
                               "chart [",         "list "})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The English help speaks English only, apart from the Japanese name of a cycle that
    // --cycles also takes.
    if (!englishExpected())
        return;
    for (const std::string& line : Lines(help)) {
        if (line.find("美的") == std::string::npos) {
            EXPECT_EQ(columns(line), int(QString::fromUtf8(line).toStdU32String().size())) << line;
        }
    }
}

// Where a table's column starts or ends, in columns: the heading over the values.
TEST_F(LanguageTest, TablesFitEightyColumnsAndStayAligned)
{
    const std::string longName = "Bartholomew Whitaker"; // twenty columns, as ten full-width
    writeList("1990/10/02,1," + longName + "\r\n");
    for (const char* cycles : {"primary", "53,48,43,38,23", "53,48,43,38,23,28", "all"}) {
        SCOPED_TRACE(cycles);
        const Result values = RunCli(
            {"values", longName, "--from", "2024-04-01", "--days", "40", "--cycles", cycles});
        ASSERT_EQ(values.code, 0) << values.err;
        expectWithinEightyColumns(values.out);
        // Every column right-aligned but the date: heading and rows end in the same column, and
        // the date's heading starts where the dates do.
        const std::vector<std::string> lines = Lines(values.out);
        ASSERT_EQ(lines.size(), 42u);
        for (size_t row = 2; row < lines.size(); ++row)
            EXPECT_EQ(columns(lines[row]), columns(lines[1])) << lines[1] << "\n" << lines[row];

        const Result critical = RunCli(
            {"critical", longName, "--from", "1990-10-01", "--days", "36525", "--cycles", cycles});
        ASSERT_EQ(critical.code, 0) << critical.err;
        expectWithinEightyColumns(critical.out);
        // The cycles start where their heading does: after the days lived and two blanks.
        const std::vector<std::string> rows = Lines(critical.out);
        ASSERT_GT(rows.size(), 3u);
        const std::string heading = rows[2];
        const size_t cyclesAt = heading.find_last_of(' ') + 1;
        for (size_t row = 3; row < rows.size(); ++row) {
            const std::string& text = rows[row];
            const size_t numberEnd = text.find_first_of("0123456789", 17);
            const size_t gap = text.find("  ", numberEnd);
            ASSERT_NE(gap, std::string::npos) << text;
            EXPECT_EQ(columns(text.substr(0, gap + 2)), columns(heading.substr(0, cyclesAt)))
                << heading << "\n"
                << text;
        }
    }
    for (const char* cycles : {"primary", "53,48,43,38", "all"}) {
        SCOPED_TRACE(cycles);
        const Result list = RunCli({"list", "--date", "1990-10-02", "--cycles", cycles});
        ASSERT_EQ(list.code, 0) << list.err;
        expectWithinEightyColumns(list.out);
        // Twenty columns of name fit beside the percentages in neither language: they are cut
        // on the one line of a few cycles, and whole where the percentages take a line of
        // their own.
        const std::vector<std::string> lines = Lines(list.out);
        const bool twoLines = lines.size() == 5u;
        ASSERT_EQ(lines.size(), twoLines ? 5u : 3u) << list.out;
        const std::string& row = lines[twoLines ? 3 : 2];
        EXPECT_EQ(row.rfind(longName + "  ", 0) == 0, twoLines) << list.out;
        EXPECT_EQ(row.find("..  1990-10-02") != std::string::npos, !twoLines) << list.out;
    }
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"match", longName, "9999-12-31", "--cycles", "all"},
                                               {"critical", longName, "--next", "--cycles", "all",
                                                "--kind", "septuple", "--from", "1990-10-02"}}) {
        const Result r = RunCli(args);
        ASSERT_EQ(r.code, 0) << r.err;
        expectWithinEightyColumns(r.out);
        // The match's figures line up: after its three lines of headings, one a cycle.
        if (args.front() == "match") {
            const std::vector<std::string> lines = Lines(r.out);
            ASSERT_EQ(lines.size(), 10u) << r.out;
            for (size_t row = 4; row < lines.size(); ++row)
                EXPECT_EQ(columns(lines[row]), columns(lines[3])) << r.out;
        }
    }
}

// The output for programs: the same bytes in either language, apart from the calendar's texts
// for people and its time stamp.
TEST_F(LanguageTest, MachineReadableOutputsAreTheSameInBothLanguages)
{
    writeList("1990/10/02,1,Taro\r\n1985/03/15,2,Hanako\r\n");
    const std::vector<std::vector<std::string>> runs = {
        {"values", "Taro", "--from", "2024-04-01", "--days", "40", "--format", "csv"},
        {"values", "Taro", "--days", "40", "--format", "json", "--cycles", "all"},
        {"critical", "Taro", "--days", "400", "--format", "csv", "--cycles", "all"},
        {"critical", "--birthday", "1990-10-02", "--days", "400", "--format", "json"},
        {"critical", "Taro", "--next", "--kind", "triple", "--format", "csv"},
        {"match", "Taro", "Hanako", "--format", "json", "--cycles", "all"},
        {"match", "Taro", "1985-03-15", "--format", "csv"},
        {"export-ics", "Taro", "--days", "400", "--cycles", "all", "--remind", "08:30"},
        {"list", "--format", "csv", "--cycles", "all"},
        {"list", "--format", "json", "--date", "1990-10-02"},
    };
    const auto machinePart = [](const std::string& output) {
        std::string kept;
        bool human = false;
        for (const std::string& line : Lines(output)) {
            if (human && line.rfind(' ', 0) == 0) // a folded line goes on
                continue;
            human = false;
            for (const char* key : {"SUMMARY:", "DESCRIPTION:", "X-WR-CALNAME:", "DTSTAMP:"})
                human = human || line.rfind(key, 0) == 0;
            kept += (human ? line.substr(0, line.find(':') + 1) : line) + "\n";
        }
        return kept;
    };
    const Language preferred = currentLanguage();
    for (const std::vector<std::string>& args : runs) {
        SCOPED_TRACE(args.front() + " " + args.back());
        ASSERT_TRUE(useLanguage(Language::Japanese));
        const Result japanese = RunCli(args);
        ASSERT_TRUE(useLanguage(Language::English));
        const Result english = RunCli(args);
        ASSERT_EQ(japanese.code, 0) << japanese.err;
        ASSERT_EQ(english.code, 0) << english.err;
        if (args.front() == "export-ics") {
            EXPECT_EQ(machinePart(english.out), machinePart(japanese.out));
            EXPECT_NE(english.out, japanese.out);
        } else {
            EXPECT_EQ(english.out, japanese.out);
        }
    }
    useLanguage(preferred);
}

// The launcher links no Qt and loads no catalogue, yet tells of a missing program in the same
// language. A copy of it alone in a folder finds none of the programs it starts.
TEST(LauncherLanguageTest, AMissingProgramIsReportedInTheLanguageChosen)
{
    const QString launcher = QCoreApplication::applicationDirPath() + QStringLiteral("/../wendrel");
    if (!QFile::exists(launcher))
        GTEST_SKIP() << "no launcher built beside the tests";
    testsupport::TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("wendrel"));
    ASSERT_TRUE(QFile::copy(launcher, copy));
    struct Run {
        QStringList args;
        const char* japanese;
        const char* english;
    };
    const Run runs[] = {
        {{},
         "wendrel: ウィンドウのプログラム wendrel-window を起動できません (見つかりません)。",
         "wendrel: Cannot start the window program wendrel-window (not found). Please reinstall"},
        {{QStringLiteral("values")},
         "wendrel: コマンドラインのプログラム wendrel-cli を起動できません",
         "wendrel: Cannot start the command-line program wendrel-cli (not found)"},
        {{QStringLiteral("chart"), QStringLiteral("-o"), QStringLiteral("a.png")},
         "wendrel: グラフを作るプログラム wendrel-chart を起動できません",
         "wendrel: Cannot start the chart program wendrel-chart (not found)"},
    };
    for (const Run& run : runs) {
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(copy, run.args);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 1);
        const std::string err = process.readAllStandardError().toStdString();
        EXPECT_NE(err.find(englishExpected() ? run.english : run.japanese), std::string::npos)
            << err;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Settings and data of the test's own, as for the other command-line tests.
    static testsupport::TemporaryFolder home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_STATE_HOME", (home.path() + QStringLiteral("/state")).toUtf8());
    // As the command line's main does.
    useLanguage(preferredLanguage());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: MIT
// The command line run in process: its results in the three formats, and every kind of bad
// input with its one-line message and exit code, without the list or the settings changing.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include "cli/CliRun.h"

#include "cli/CommandLine.h"
#include "base/DateTime.h"
#include "model/SettingsPath.h"
#include "support/FileHelpers.h"

using testsupport::readBytes;
using testsupport::sj;
using testsupport::writeBytes;

using clitest::Result;

namespace {

// Runs the command line inside the test process and compares its exit code, standard output and
// standard error with literal text. A test usually writes a Wendrel.dat into the fixture's folder,
// calls Run with the arguments and checks the Result that comes back. The commands look for the
// list in the working directory, so that directory and the files in it are state shared by the
// steps of a test. Exit code 0 means success, 2 refused arguments or an unusable list, and 1 an
// output file that cannot be written. The expected numbers follow from the birthdays in the lists,
// so changing a date there means working them out again.
class CommandLineTest : public clitest::FolderTest {
protected:
    // The arguments start with the subcommand or an option; no program name goes in front of them.
    static Result Run(std::vector<std::string> args) { return clitest::RunCli(args); }
    QString dataPath() const { return dir_.filePath(QStringLiteral("Wendrel.dat")); }
    // The text goes through c_str(), so a NUL inside it would cut the list short there. The 0x1A
    // bytes that some cases embed are not affected.
    void writeList(const std::string& utf8Lines) { writeBytes(dataPath(), sj(utf8Lines.c_str())); }
};

// The name 山田 太郎 stands in the list twice with the same birthday. Lookups by that name still have
// to succeed, so a repeated name alone must not be refused. Its first line is also the person
// taken when a command names nobody.
const char* const List =
    "1990/10/02,1,山田 太郎\r\n1985/03/15,2,田中\r\n1990/10/02,3,山田 太郎\r\n";

// Each format is compared whole, spacing and line ends included, so any change of layout fails
// here. The three runs also name the person in three ways: by name, by --birthday and not at all.
TEST_F(CommandLineTest, ValuesInTheThreeFormats)
{
    writeList(List);
    // From 1990-10-02 to 1999-10-02 is 9 * 365 days plus the leap days of 1992 and 1996, so 3287.
    // For period 33 the remainder is 20, and sin(2π * 20 / 33) gives the -61.8 in the first
    // column.
    const Result text = Run({"values", "山田 太郎", "--from", "1999-10-02", "--days", "2"});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out, "山田 太郎 様（誕生日 1990-10-02）  1999-10-02 から 2 日間\n"
                        "日付              生誕日数      知性      感情      身体\n"
                        "1999-10-02 (土)       3287   -61.8％    62.3％   -52.0％\n"
                        "1999-10-03 (日)       3288   -75.6％    43.4％   -27.0％\n");
    // Day 33 is a whole period of 33, hence exactly 0.0. It is 5 days into the second period of 28
    // (90.1) and 10 days into the second period of 23 (39.8). This run also covers the
    // --option=value spelling.
    const Result csv =
        Run({"values", "--birthday=1990-10-02", "--from=1990-11-04", "--days=1", "--format=csv"});
    EXPECT_EQ(csv.out, "date,daysLived,intellectualPercent,emotionalPercent,physicalPercent\n"
                       "1990-11-04,33,0.0,90.1,39.8\n");
    // 2000-02-29 is day 3437. Its remainder for period 28 is 21, three quarters of the cycle, so
    // the sine is at its lowest and the value is -100.0. The leap day also has to be accepted as a
    // start.
    const Result json =
        Run({"values", "--format", "json", "--from", "2000-02-29", "--days", "1"}); // first person
    EXPECT_EQ(json.out, "{\"person\": {\"name\": \"山田 太郎\", \"birthday\": \"1990-10-02\"}, "
                        "\"from\": \"2000-02-29\", \"days\": 1,\n"
                        " \"rows\": [\n"
                        "  {\"date\": \"2000-02-29\", \"daysLived\": 3437, "
                        "\"intellectualPercent\": 81.5, \"emotionalPercent\": -100.0, "
                        "\"physicalPercent\": 39.8}\n ]}\n");
}

// The expected dates are fixed, so this holds only while the run takes 2024-04-01 as today instead
// of reading the real clock.
TEST_F(CommandLineTest, RangeDefaultsToThirtyOneDaysFromToday)
{
    const Result r = Run({"values", "--birthday", "1990-10-02", "--format", "csv"});
    EXPECT_EQ(r.code, 0);
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    // One header line and 31 days. This has to be an ASSERT because rows[31] is read below. April
    // has 30 days, so the 31st row falls on 2024-05-01.
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows[1].substr(0, 10), "2024-04-01");
    EXPECT_EQ(rows[31].substr(0, 10), "2024-05-01");
}

// Covers the two commands that compare dates instead of listing percentages. Critical days come
// from the zero crossings of each cycle, match from the number of days between two birthdays.
TEST_F(CommandLineTest, CriticalDaysAndMatch)
{
    writeList(List);
    // The range starts one day before the birth and ends on 1990-10-19, since the start counts as
    // one of the 19 days. Half of 28 is day 14. Half of 33 is 16.5 and half of 23 is 11.5, and
    // such a crossing between two days counts for the later one, so days 17 and 12 are listed.
    const Result critical =
        Run({"critical", "--birthday", "1990-10-02", "--from", "1990-10-01", "--days", "19"});
    EXPECT_EQ(critical.out, "1990-10-02 生まれの要注意日\n"
                            "1990-10-01 から 19 日間\n"
                            "日付              生誕日数  周期\n"
                            "1990-10-02 (火)          0  知性・感情・身体（三重）\n"
                            "1990-10-14 (日)         12  身体\n"
                            "1990-10-16 (火)         14  感情\n"
                            "1990-10-19 (金)         17  知性\n");
    // On the day of birth all three cycles start from zero together, which makes the day triple.
    // The cycle names share one CSV field and are separated by semicolons, so the number of
    // columns stays fixed.
    const Result csv =
        Run({"critical", "田中", "--from", "1985-03-15", "--days", "1", "--format", "csv"});
    EXPECT_EQ(csv.out, "date,daysLived,cycles,kind\n"
                       "1985-03-15,0,intellectual;emotional;physical,triple\n");
    // These are days 1 to 5 of the life, before the first half cycle ends on day 12. An empty
    // result is a sentence in the output, not an error.
    const Result none =
        Run({"critical", "--birthday", "1990-10-02", "--from", "1990-10-03", "--days", "5"});
    EXPECT_NE(none.out.find("この範囲に要注意日はありません。"), std::string::npos);

    // One person comes from the list and the other from a date, with the same birthday. The
    // distance is 0, the cosine 1, and so each cycle gives 100.0.
    const Result same = Run({"match", "山田 太郎", "1990-10-02", "--format", "csv"});
    EXPECT_EQ(same.out, "cycle,period,compatibilityPercent\nintellectual,33,100.0\n"
                        "emotional,28,100.0\nphysical,23,100.0\n");
    // The birthdays lie 14 days apart, half of the period 28. The cosine is -1 there, so (1 + cos)
    // / 2 gives 0.0. The date comes first this time, so either position may hold a name or a date.
    const Result apart = Run({"match", "1990-10-16", "山田 太郎", "--format", "json"});
    EXPECT_NE(apart.out.find("\"daysApart\": 14"), std::string::npos) << apart.out;
    EXPECT_NE(apart.out.find("{\"cycle\": \"emotional\", \"period\": 28, "
                             "\"compatibilityPercent\": 0.0}"),
              std::string::npos)
        << apart.out;
}

// Help and version must win over argument checks: match with one person and an unknown option
// after -h still give the help text with code 0. Where both are asked for, the first one decides,
// so -hV prints help and -Vh the version.
TEST_F(CommandLineTest, HelpAndVersion)
{
    // Help wherever it stands, as GNU programs answer: alone, before or after the subcommand,
    // in a cluster of short options, abbreviated, and before anything it would otherwise refuse.
    const std::vector<std::vector<std::string>> helps = {
        {"--help"},
        {"-h"},
        {"-h", "values"},
        {"values", "-h"},
        {"values", "--help"},
        {"-hV"},
        {"match", "a", "--he"},
        {"--help", "extra"},
        {"critical", "--days", "3", "-h"},
        {"export-ics", "-h", "--bogus"},
    };
    for (const std::vector<std::string>& args : helps) {
        // A failure is labelled with the first two arguments only, and rows with a single argument
        // have no second one to read.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : std::string()));
        const Result r = Run(args);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.err, "");
        // Comparing with usageText() shows that the whole text is printed and nothing else. What
        // the text has to mention is checked separately below.
        EXPECT_EQ(r.out, usageText());
    }
    EXPECT_NE(usageText().find("(1 + cos(2πd/P)) / 2"), std::string::npos);
    // The formats are described in the manual page, and --help says where.
    EXPECT_NE(usageText().find("man wendrel の OUTPUT FORMATS"), std::string::npos);
    EXPECT_NE(usageText().find("--person NAME"), std::string::npos);
    EXPECT_NE(usageText().find("--remind HH:MM"), std::string::npos);
    EXPECT_NE(usageText().find("--remind-days N"), std::string::npos);

    // --vers is accepted because only one long option starts that way. The last two rows put the
    // option after and before a subcommand.
    const std::vector<std::vector<std::string>> versions = {
        {"--version"}, {"-V"}, {"-Vh"}, {"values", "--vers"}, {"-V", "values"}};
    for (const std::vector<std::string>& args : versions) {
        SCOPED_TRACE(args[0]);
        const Result version = Run(args);
        EXPECT_EQ(version.code, 0);
        // rfind with position 0 can match only at the very start, so this is a starts-with test.
        // The same idiom is used for the messages and files below.
        EXPECT_EQ(version.out.rfind("wendrel ", 0), 0u);
        EXPECT_EQ(version.out.back(), '\n');
        // The copyright and licence lines GNU programs print after the version.
        EXPECT_NE(version.out.find("\nCopyright (C) 2026 Wendrel developers\n"), std::string::npos)
            << version.out;
        EXPECT_NE(version.out.find("\nLicense MIT: <https://opensource.org/licenses/MIT>\n"),
                  std::string::npos)
            << version.out;
        EXPECT_NE(version.out.find("There is NO WARRANTY"), std::string::npos) << version.out;
    }
}

// The list holds a person whose name is itself a valid date, 1990-10-16, but who was born on
// 2024-01-01. The two readings give different results, so the output shows which one was taken.
TEST_F(CommandLineTest, PersonOptionMakesADateLikeNameAName)
{
    writeList("2024/01/01,1,1990-10-16\r\n1990/10/02,2,山田\r\n");
    // As an operand the text is a birthday; with --person it is the name in the list, whose
    // birthday is 2024-01-01.
    const Result asBirthday = Run({"match", "山田", "1990-10-16", "--format", "csv"});
    // As a plain operand the date lies 14 days from 山田's birthday, so the emotional value is 0.0.
    // With --person the JSON must show the listed name beside the listed birthday instead.
    const Result asName = Run({"match", "山田", "--person", "1990-10-16", "--format", "json"});
    // The option comes before the operand here, shortened and with an equals sign, so this run can
    // also show that the order on the command line decides who is the first person.
    const Result abbreviated = Run({"match", "--pers=1990-10-16", "山田", "--format=json"});
    EXPECT_EQ(asBirthday.code, 0) << asBirthday.err;
    EXPECT_EQ(asName.code, 0) << asName.err;
    EXPECT_EQ(abbreviated.code, 0) << abbreviated.err;
    EXPECT_NE(asBirthday.out.find("emotional,28,0.0"), std::string::npos) << asBirthday.out;
    EXPECT_NE(asName.out.find("{\"name\": \"1990-10-16\", \"birthday\": \"2024-01-01\"}"),
              std::string::npos)
        << asName.out;
    // --person keeps its place among the persons: the first person given is A.
    EXPECT_NE(abbreviated.out.find("\"persons\": [{\"name\": \"1990-10-16\""), std::string::npos)
        << abbreviated.out;
    // Starting on the listed birthday makes the days lived 0. Had the name been read as a date,
    // the count would be in the thousands.
    const Result values = Run({"values", "--person", "1990-10-16", "--from", "2024-01-01", "--days",
                               "1", "--format", "csv"});
    EXPECT_EQ(values.code, 0) << values.err;
    EXPECT_NE(values.out.find("\n2024-01-01,0,"), std::string::npos) << values.out;
}

// One refused command line together with the list it runs against. An empty list string is not the
// same as nullptr: the file then exists but holds no persons, which has a message of its own.
struct BadInput {
    // Must hold at least one argument, because the trace label reads args[0].
    std::vector<std::string> args;
    const char* list; // nullptr: no Wendrel.dat
    // A fragment that has to occur somewhere in the error line, not the whole line. The wendrel:
    // prefix and the line end are checked separately.
    const char* message;
};

// The rows run one after another in the same folder, so each iteration has to restore the starting
// state itself. A new kind of refusal only needs a new row.
TEST_F(CommandLineTest, BadInputGetsOneLineSayingWhatToChangeAndNothingIsWritten)
{
    // The 300 letters alone go past the 254 bytes a line may have. The string is declared before
    // the table because a row keeps the pointer from its c_str().
    const std::string longLine = "1990/10/02,1,田中" + std::string(300, 'a') + "\r\n";
    // Several rows sit just past a limit: 36526 days, 366 reminder days, 24:00, 12:60, and two
    // days from 9999-12-31. In the rows with 0x1A before a date, the literal is closed and
    // reopened because a hex escape takes in all hex digits that follow, and would swallow the
    // 1985.
    const BadInput cases[] = {
        {{"frobnicate"}, List, "'frobnicate' は知らないサブコマンドです"},
        {{"-qwindowtitle", "X"}, List, "'-qwindowtitle' は知らないオプションです"},
        {{"-geometry", "10x10"}, List, "'-geometry' は知らないオプションです"},
        {{"values", "--colour"}, List, "'--colour' は知らないオプションです"},
        {{"values", "--from"}, List, "--from の後ろに値を指定してください"},
        {{"values", "-o"}, List, "-o の後ろに値を指定してください"},
        {{"match", "--days", "3", "a", "b"}, List, "match には --days は使えません"},
        {{"export-ics", "--format", "csv"}, List, "export-ics には --format は使えません"},
        {{"values", "--format", "xml"}, List, "--format には text、csv、json のどれか"},
        {{"values", "a", "b"}, List, "人は一人だけ指定してください"},
        {{"values", "田中", "--birthday", "1990-10-02"},
         List,
         "名前と --birthday は一緒に使えません"},
        {{"match", "田中"}, List, "match には二人を指定してください"},
        {{"values", "--birthday", "1990-02-30"}, List, "「1990-02-30」という日はありません"},
        {{"values", "--birthday", "1990-10"}, List, "「1990-10」は日付ではありません"},
        {{"values", "--from", "10000-01-01"}, List, "年が 1 から 9999 の外です"},
        {{"values", "--from", "0-12-31"}, List, "年が 1 から 9999 の外です"},
        {{"values", "--days", "36526"}, List, "範囲が 100 年を超えています"},
        {{"values", "--days", "0"}, List, "--days の「0」は日数ではありません"},
        {{"values", "--days", "-5"}, List, "--days の「-5」は日数ではありません"},
        {{"values", "--from", "9999-12-31", "--days", "2"}, List, "範囲が 9999-12-31 を越えます"},
        {{"critical", "佐藤"}, List, "「佐藤」は Wendrel.dat の一覧にありません"},
        {{"critical", "😀"}, List, "「😀」には CP932 (Shift_JIS) で書けない文字 U+1F600 があり"},
        {{"values"}, nullptr, "このフォルダーに Wendrel.dat がありません"},
        {{"match", "田中", "1990-10-02"}, nullptr, "このフォルダーに Wendrel.dat がありません"},
        {{"values"}, "", "Wendrel.dat に人が登録されていません"},
        {{"values", "田中"},
         "1990/10/02,1,山田\r\nxx,yy,田中\r\n",
         "Wendrel.dat の 2 行目「xx,yy,田中」を読めません ('yy' は整数ではありません)"},
        {{"values", "田中"},
         "1990/02/30,1,田中\r\n",
         "Wendrel.dat の 1 行目の 田中 様の誕生日「1990/02/30」は日付ではありません"},
        {{"values", "田中"},
         "65537/01/01,1,田中\r\n",
         "Wendrel.dat の 1 行目の 田中 様の誕生日「65537/01/01」は日付ではありません"},
        // Files the window keeps unchanged for a run: the persons read are not all the file holds.
        {{"values", "山田"},
         "1990/10/02,1,山田\r\n\x1a"
         "1985/03/15,2,田中\r\n",
         "Wendrel.dat の 2 行目: データの終わりを示す文字 (0x1A) があり"},
        {{"values", "山田"},
         "1990/10/02,1,山田\r\n1985/03/15,2,田\x1a中\r\n",
         "Wendrel.dat の 2 行目: データの終わりを示す文字 (0x1A) があり"},
        {{"values", "山田"},
         longLine.c_str(),
         "Wendrel.dat の 1 行目: 254 バイトを超える長い行です"},
        {{"export-ics", "-o", "Wendrel.dat"}, List, "Wendrel の一覧か設定のファイルです"},
        // Abbreviations, clusters and options before the subcommand, as getopt_long takes them.
        {{"values", "--f", "csv"}, List, "'--f' はどのオプションか決まりません (--format、--from)"},
        {{"values", "--fo=xml"}, List, "--format には text、csv、json のどれか"},
        {{"values", "--help=yes"}, List, "--help には値を付けられません"},
        {{"values", "-x"}, List, "'-x' は知らないオプションです"},
        {{"values", "--frm", "2024-01-01"}, List, "'--frm' は知らないオプションです"},
        {{"--format=csv"}, List, "サブコマンドを指定してください"},
        {{"--days", "3", "match", "a", "b"}, List, "match には --days は使えません"},
        {{"match", "--bi", "1990-01-01", "a", "b"}, List, "match には --birthday は使えません"},
        {{"values", "-o"}, List, "-o の後ろに値を指定してください"},
        {{"values", "--out"}, List, "--output の後ろに値を指定してください"},
        // --person: a name even where it reads as a date, counted with the operands.
        {{"match", "--person", "2024-01-01", "田中"},
         List,
         "「2024-01-01」は Wendrel.dat の一覧にありません"},
        {{"match", "--person", "a", "--person", "b", "--person", "c"},
         List,
         "match には二人を指定してください"},
        {{"match", "--person", "田中"}, List, "match には二人を指定してください"},
        {{"values", "--person", "田中", "山田"}, List, "人は一人だけ指定してください"},
        {{"values", "--person", ""}, List, "--person の名前が空です"},
        {{"values", "--person", "田中", "--birthday", "1990-10-02"},
         List,
         "名前と --birthday は一緒に使えません"},
        // Reminders: a 24-hour time with two-digit minutes, and up to a year before.
        {{"export-ics", "--remind", "25:00"}, List, "--remind の「25:00」は時刻ではありません"},
        {{"export-ics", "--remind", "24:00"}, List, "--remind の「24:00」は時刻ではありません"},
        {{"export-ics", "--remind", "12:60"}, List, "--remind の「12:60」は時刻ではありません"},
        {{"export-ics", "--remind", "9:5"}, List, "--remind の「9:5」は時刻ではありません"},
        {{"export-ics", "--remind", "0900"}, List, "--remind の「0900」は時刻ではありません"},
        {{"export-ics", "--remind", "09:00:00"},
         List,
         "--remind の「09:00:00」は時刻ではありません"},
        {{"export-ics", "--remind", "-1:00"}, List, "--remind の「-1:00」は時刻ではありません"},
        {{"export-ics", "--remind", "+9:00"}, List, "--remind の「+9:00」は時刻ではありません"},
        {{"export-ics", "--remind", "０９:００"},
         List,
         "--remind の「０９:００」は時刻ではありません"},
        {{"export-ics", "--remind", "abc"}, List, "--remind の「abc」は時刻ではありません"},
        {{"export-ics", "--remind="}, List, "--remind の「」は時刻ではありません"},
        {{"export-ics", "--remind"}, List, "--remind の後ろに値を指定してください"},
        {{"export-ics", "--remind-days", "-1"}, List, "--remind-days の「-1」は日数ではありません"},
        {{"export-ics", "--remind-days", "366"},
         List,
         "--remind-days の「366」は日数ではありません"},
        {{"export-ics", "--remind-days", "99999999999"},
         List,
         "--remind-days の「99999999999」は日数ではありません"},
        {{"export-ics", "--remind-days", "1.5"},
         List,
         "--remind-days の「1.5」は日数ではありません"},
        {{"export-ics", "--remind-days", "abc"},
         List,
         "--remind-days の「abc」は日数ではありません"},
        {{"export-ics", "--remind-days", ""}, List, "--remind-days の「」は日数ではありません"},
        {{"export-ics", "--remind-days", "1", "--remind", "7"},
         List,
         "--remind の「7」は時刻ではありません"},
        {{"values", "--remind", "09:00"}, List, "values には --remind は使えません"},
        {{"critical", "--remind-days", "1"}, List, "critical には --remind-days は使えません"},
        {{"--remind", "09:00", "match", "a", "b"}, List, "match には --remind は使えません"},
        {{"export-ics", "--rem", "09:00"},
         List,
         "'--rem' はどのオプションか決まりません (--remind、--remind-days)"},
        // list: the whole list, on one day; one person the window could not show stops it.
        {{"list"},
         nullptr,
         "このフォルダーに Wendrel.dat がありません。一覧のあるフォルダーで実行"},
        {{"list", "山田 太郎"},
         List,
         "list は一覧の全員を表示します。人は指定できません（'山田 太郎'"},
        {{"list", "--person", "田中"}, List, "人は指定できません"},
        {{"list", "--birthday", "1990-10-02"}, List, "list には --birthday は使えません"},
        {{"list", "--from", "2024-01-01"}, List, "list には --from は使えません"},
        {{"list", "--days", "3"}, List, "list には --days は使えません"},
        {{"list", "--kind", "double"}, List, "list には --kind は使えません"},
        {{"list", "--scale", "2"}, List, "list には --scale は使えません"},
        {{"list", "--date", "2024-02-30"}, List, "--date の「2024-02-30」という日はありません"},
        {{"list", "--date", "tomorrow"}, List, "--date の「tomorrow」は日付ではありません"},
        {{"list", "--cycles", "moon"}, List, "--cycles の 'moon' は知らない周期です"},
        {{"list", "--format", "xml"}, List, "--format には text、csv、json のどれか"},
        {{"list", "-o", "Wendrel.dat"}, List, "Wendrel の一覧か設定のファイルです"},
        {{"lis"},
         List,
         "'lis' は知らないサブコマンドです。values、critical、export-ics、match、"
         "chart、list のどれか"},
        {{"list"},
         "1990/10/02,1,山田\r\n1990/02/30,2,田中\r\n",
         "Wendrel.dat の 2 行目の 田中 様の誕生日「1990/02/30」は日付ではありません"},
        {{"list"},
         "1990/10/02,1,山田\r\nxx,yy,田中\r\n",
         "Wendrel.dat の 2 行目「xx,yy,田中」を読めません"},
        {{"list"},
         "1990/10/02,1,山田\r\n\x1a"
         "1985/03/15,2,田中\r\n",
         "Wendrel.dat の 2 行目: データの終わりを示す文字 (0x1A) があり"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : std::string()));
        // Removes the list of the row before. Without this, rows with nullptr would still find a
        // file and never reach the message about a missing one.
        QFile::remove(dataPath());
        if (c.list)
            writeList(c.list);
        // Read after the list is in place, so the comparison after the run covers exactly what the
        // command found. This matters most for the rows that pass Wendrel.dat itself to -o.
        const std::string before = readBytes(dataPath());
        const Result r = Run(c.args);
        // All refusals share code 2, whether the fault lies in the arguments or in the list.
        EXPECT_EQ(r.code, 2);
        // Nothing may reach standard output, so a caller that pipes the result gets no partial
        // data from a refused command.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("wendrel: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Exactly one line end, and by the next check it is the last character. Together they
        // prove that the message is a single complete line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
        EXPECT_EQ(readBytes(dataPath()), before);
        // A refused command must not create the settings file either.
        EXPECT_FALSE(QFile::exists(settingsFilePath()));
        // Counts all that is in the folder: the list when the row has one, otherwise nothing. A
        // leftover temporary or output file would raise the count.
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(),
                  c.list ? 1 : 0);
    }
}

// Both line ends are lone CR characters. The person asked for is on the second line, so the run
// succeeds only if the first CR ends a line. Starting on the birthday guarantees a critical day to
// find.
TEST_F(CommandLineTest, OldCrOnlyLineEndsAreReadAsTheWindowReadsThem)
{
    writeList("1990/10/02,1,山田 太郎\r1985/03/15,2,田中\r");
    const Result r =
        Run({"critical", "田中", "--from", "1985-03-15", "--days", "1", "--format", "csv"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("1985-03-15"), std::string::npos) << r.out;
}

// The path exists but cannot be opened as a file, which is a different failure from a missing
// list.
TEST_F(CommandLineTest, DataFileThatCannotBeReadIsAnError)
{
    // A folder where the list should be: unreadable even for root.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Wendrel.dat")));
    // The mkdir above has to be an ASSERT: if it failed, the error for a missing list would also
    // name Wendrel.dat, return 2 and take one line, and the checks below would pass for the wrong
    // reason.
    const Result r = Run({"values", "田中"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("Wendrel.dat"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// Follows one export to a file, to standard output and to two places that cannot be written.
TEST_F(CommandLineTest, ExportWritesTheFileNamedAndSaysWhenItCannot)
{
    writeList(List);
    const Result r =
        Run({"export-ics", "田中", "--from", "1985-03-15", "--days", "30", "-o", "tanaka.ics"});
    EXPECT_EQ(r.code, 0) << r.err;
    // With a file named by -o, standard output stays empty. The relative name ends up in the
    // fixture's folder, where the next line reads it.
    EXPECT_EQ(r.out, "");
    const std::string file = readBytes(dir_.filePath(QStringLiteral("tanaka.ics")));
    EXPECT_EQ(file.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    // The range starts on the birthday, so the first event is a triple day. The line takes 70
    // bytes in UTF-8, below the 75 at which iCalendar folds lines, so it can be searched for in
    // one piece.
    EXPECT_NE(file.find("SUMMARY:田中 様 三重の要注意日（知性・感情・身体）\r\n"),
              std::string::npos)
        << file;
    // A single dash as the output name means standard output.
    const Result stdoutCopy =
        Run({"export-ics", "田中", "--from", "1985-03-15", "--days", "30", "--output", "-"});
    // The same events with the same UIDs; only the stamp of the moment of writing may differ.
    auto withoutStamps = [](std::string text) {
        // Cuts each stamp from its name through the CRLF that ends it; the + 2 covers those two
        // characters. Searching again from the start is fine because the match has been removed,
        // so the loop ends after the last one.
        for (size_t at; (at = text.find("DTSTAMP:")) != std::string::npos;)
            text.erase(at, text.find("\r\n", at) + 2 - at);
        return text;
    };
    EXPECT_EQ(withoutStamps(stdoutCopy.out), withoutStamps(file));

    // The arguments are well formed here and only the writing fails, so the code is 1 and not 2. A
    // path that is a folder has its own message.
    const Result folder = Run({"export-ics", "田中", "-o", dir_.path().toStdString()});
    EXPECT_EQ(folder.code, 1);
    EXPECT_NE(folder.err.find("はフォルダーです"), std::string::npos) << folder.err;
    // The parent folders do not exist, and the command is expected to report that it cannot write
    // there.
    const Result missingFolder = Run({"export-ics", "田中", "-o", "no/such/folder/x.ics"});
    EXPECT_EQ(missingFolder.code, 1);
    EXPECT_NE(missingFolder.err.find("に書き込めません"), std::string::npos) << missingFolder.err;
}

// Exports the same range with and without reminder options. The run without them gives the number
// of events and the text that must stay unchanged when alarms are added.
TEST_F(CommandLineTest, RemindersGiveEveryEventAnAlarmAtTheTimeAndDayAsked)
{
    writeList(List);
    // Shared start of the command lines below. Every case works on a copy, so options do not add
    // up from one case to the next.
    const std::vector<std::string> range = {"export-ics", "田中",   "--from",
                                            "1985-03-15", "--days", "30"};
    struct Case {
        std::vector<std::string> options;
        // The offset from midnight at the start of the all-day event, as an iCalendar duration;
        // negative means before the event.
        const char* trigger; // nullptr: no alarm
    };
    // The offset is the time of day minus 24 hours for each day before. One day at 08:30 gives
    // -15:30, so -PT15H30M. Two days at 09:00 give -39 hours, so -P1DT15H. Seven days at 23:59
    // give -144 hours 1 minute, so -P6DT1M. Midnight on the day itself needs a zero duration,
    // PT0S.
    const Case cases[] = {
        {{}, nullptr},
        {{"--remind", "08:30", "--remind-days", "1"}, "-PT15H30M"},
        {{"--remind", "7:05"}, "PT7H5M"},     // the day itself when no days are given
        {{"--remind-days", "2"}, "-P1DT15H"}, // at 09:00 when no time is given
        {{"--remind-days=0"}, "PT9H"},
        {{"--remind=00:00"}, "PT0S"},
        {{"--remind-d", "007", "--remind", "23:59"}, "-P6DT1M"}, // abbreviated, leading zeros
    };
    auto withoutStamps = [](std::string text) {
        for (size_t at; (at = text.find("DTSTAMP:")) != std::string::npos;)
            text.erase(at, text.find("\r\n", at) + 2 - at);
        return text;
    };
    // Has to succeed before anything is compared, since both the event count and the final
    // comparison are built on it.
    const Result plain = Run(range);
    ASSERT_EQ(plain.code, 0) << plain.err;
    // Counts matches that do not overlap by jumping past each one. The searched text must not be
    // empty, or the position would never move on.
    const auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size())
            ++n;
        return n;
    };
    const size_t events = count(plain.out, "BEGIN:VEVENT\r\n");
    // With no events at all, the equal counts below would be 0 on both sides and prove nothing.
    ASSERT_GE(events, 3u);
    for (const Case& c : cases) {
        std::vector<std::string> args = range;
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(c.trigger ? c.trigger : "no reminder");
        const Result r = Run(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // Without reminder options no alarm may appear at all. The word would also be found in a
        // begin or end line left alone.
        if (!c.trigger) {
            EXPECT_EQ(r.out.find("VALARM"), std::string::npos);
            continue;
        }
        EXPECT_EQ(count(r.out, "BEGIN:VALARM\r\nACTION:DISPLAY\r\n"), events);
        // The line ends on both sides pin the whole value, so PT9H cannot match as part of a
        // longer duration. Requiring END:VALARM right after it makes the trigger the last line of
        // the alarm.
        EXPECT_EQ(count(r.out, std::string("\r\nTRIGGER:") + c.trigger + "\r\nEND:VALARM\r\n"),
                  events)
            << r.out;
        // Together with the count above, this rules out a second trigger with another value.
        EXPECT_EQ(count(r.out, "TRIGGER"), events);
        // Nothing but the alarms is added.
        std::string withoutAlarms = r.out;
        // Removes each alarm block including its last line; 12 is the length of END:VALARM with
        // its CRLF.
        for (size_t at; (at = withoutAlarms.find("BEGIN:VALARM")) != std::string::npos;)
            withoutAlarms.erase(at, withoutAlarms.find("END:VALARM\r\n", at) + 12 - at);
        EXPECT_EQ(withoutStamps(withoutAlarms), withoutStamps(plain.out));
    }
}

} // namespace

namespace {

// A folder whose name is not valid UTF-8 (a Latin-1 "café", a CP932 "データ" as archives made
// on Windows unpack): the commands read the list there and write their -o file there, as they
// do in any folder.
TEST_F(CommandLineTest, ReadsTheListInAFolderWhoseNameIsNotUtf8)
{
    const std::string list = sj("1990/10/02,1,山田 太郎\r\n1985/03/15,2,田中\r\n");
    // The names are kept as raw bytes from here on. Passing them through a QString would decode
    // them as text and could lose the bytes this test is about.
    for (const QByteArray& name : {QByteArray("caf\xe9"), QByteArray("\x83\x66\x81\x5b\x83\x5e")}) {
        // Shown in hex because the bytes are not valid UTF-8 and could garble the test report.
        SCOPED_TRACE(name.toHex().toStdString());
        const QByteArray folder = dir_.nativePath() + "/" + name;
        // The system call takes the bytes as they are, with no conversion of the name on the way.
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
        {
            // The stream is a temporary and is destroyed at the end of this statement, so the list
            // is flushed and closed before a command opens it.
            std::ofstream(folder + "/Wendrel.dat", std::ios::binary) << list;
        }
        // The commands work in the current directory. Since they run inside this process, the
        // change affects the test program itself and has to be undone.
        ASSERT_EQ(::chdir(folder.constData()), 0);
        const Result values = Run({"values", "田中", "--from", "1999-10-02", "--days", "1"});
        const Result match = Run({"match", "田中", "山田 太郎"});
        // The relative -o name makes the command write into the folder with the odd name, not only
        // read from it. No person is named, so the first in the list is used.
        const Result written = Run({"critical", "--from", "2000-01-01", "--days", "40", "--format",
                                    "csv", "-o", "critical.csv"});
        // Goes back before the results are checked, so the remaining code does not run from inside
        // the folder just made.
        ASSERT_EQ(::chdir(dir_.nativePath().constData()), 0);
        EXPECT_EQ(values.code, 0) << values.err;
        EXPECT_EQ(values.out.rfind("田中 様（誕生日 1985-03-15）", 0), 0u) << values.out;
        EXPECT_EQ(match.code, 0) << match.err;
        EXPECT_EQ(written.code, 0) << written.err;
        // Opened by its raw path, which proves that the file landed in this folder and not under a
        // converted name.
        std::ifstream csv(folder + "/critical.csv", std::ios::binary);
        std::string firstLine;
        EXPECT_TRUE(std::getline(csv, firstLine));
        EXPECT_EQ(firstLine.rfind("date,", 0), 0u) << firstLine;
    }
}

} // namespace

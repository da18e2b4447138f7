// SPDX-License-Identifier: MIT
// wendrel list: everyone of Wendrel.dat in list order with one day's values and critical kind,
// the same figures values and critical give for each person, in the three formats, and an empty
// list. (Its bad arguments and lists are among CommandLineTest's.)
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cli/CliRun.h"
#include "support/FileHelpers.h"

using testsupport::readBytes;
using testsupport::sj;
using testsupport::writeBytes;

using clitest::Lines;
using clitest::Result;
using clitest::RunCli;

namespace {

class ListTest : public clitest::FolderTest {
protected:
    QString dataPath() const { return dir_.filePath(QStringLiteral("Wendrel.dat")); }
    void writeList(const std::string& utf8Lines) { writeBytes(dataPath(), sj(utf8Lines.c_str())); }
};

// A person whose birthday comes after the day asked about is listed as values shows them: the
// days lived count back from the birthday, the curves run on backwards.
const char* const List = "1990/10/02,1,山田 太郎\r\n1985/03/15,12,田中\r\n2000/01/01,3,未来\r\n";

TEST_F(ListTest, EveryPersonInListOrderInTheThreeFormats)
{
    writeList(List);
    const Result text = RunCli({"list", "--date", "1990-10-16"});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out, "1990-10-16 (火) の一覧（3 人）\n"
                        "名前       誕生日      Class  生誕日数   知性%   感情%   身体%  要注意日\n"
                        "山田 太郎  1990-10-02      1        14    45.8     0.0   -63.1  一重\n"
                        "田中       1985-03-15     12      2041   -81.5   -62.3   -99.8  なし\n"
                        "未来       2000-01-01      3     -3364    37.2   -78.2   -99.8  なし\n");
    const Result csv = RunCli({"list", "--date=1990-10-02", "--format=csv"});
    EXPECT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out,
              "name,birthday,class,daysLived,intellectualPercent,emotionalPercent,physicalPercent,"
              "kind\n"
              "山田 太郎,1990-10-02,1,0,0.0,0.0,0.0,triple\n"
              "田中,1985-03-15,12,2027,45.8,62.3,73.1,none\n"
              "未来,2000-01-01,3,-3378,-75.6,78.2,73.1,none\n");
    const Result json =
        RunCli({"list", "--date", "1990-10-16", "--format", "json", "--cycles", "emotional,33"});
    EXPECT_EQ(json.code, 0) << json.err;
    EXPECT_EQ(json.out, "{\"date\": \"1990-10-16\",\n"
                        " \"rows\": [\n"
                        "  {\"name\": \"山田 太郎\", \"birthday\": \"1990-10-02\", \"class\": 1, "
                        "\"daysLived\": 14, \"emotionalPercent\": 0.0, \"intellectualPercent\": "
                        "45.8, \"kind\": \"single\"},\n"
                        "  {\"name\": \"田中\", \"birthday\": \"1985-03-15\", \"class\": 12, "
                        "\"daysLived\": 2041, \"emotionalPercent\": -62.3, "
                        "\"intellectualPercent\": -81.5, \"kind\": \"none\"},\n"
                        "  {\"name\": \"未来\", \"birthday\": \"2000-01-01\", \"class\": 3, "
                        "\"daysLived\": -3364, \"emotionalPercent\": -78.2, "
                        "\"intellectualPercent\": 37.2, \"kind\": \"none\"}\n"
                        " ]}\n");
    // Without --date the day is today.
    const Result today = RunCli({"list", "--format", "csv"});
    const Result april = RunCli({"list", "--format", "csv", "--date", "2024-04-01"});
    EXPECT_EQ(today.code, 0) << today.err;
    EXPECT_EQ(today.out, april.out);
}

// For each person and day, list says what values and critical say about that person on that
// day, for the chart's cycles and for all seven.
TEST_F(ListTest, FiguresAreThoseOfValuesAndCriticalForEachPerson)
{
    writeList(List);
    const std::vector<std::string> names = {"山田 太郎", "田中", "未来"};
    const auto fields = [](const std::string& line) {
        std::vector<std::string> cells;
        std::istringstream in(line);
        for (std::string cell; std::getline(in, cell, ',');)
            cells.push_back(cell);
        return cells;
    };
    for (const char* cycles : {"primary", "all", "53,身体"}) {
        for (const char* day : {"1985-03-15", "1990-10-02", "1990-10-16", "2000-01-01",
                                "2024-04-01", "0001-01-01", "9999-12-31"}) {
            SCOPED_TRACE(std::string(cycles) + " " + day);
            const Result list =
                RunCli({"list", "--date", day, "--cycles", cycles, "--format", "csv"});
            ASSERT_EQ(list.code, 0) << list.err;
            const std::vector<std::string> rows = Lines(list.out);
            ASSERT_EQ(rows.size(), names.size() + 1);
            for (size_t i = 0; i < names.size(); ++i) {
                const Result values = RunCli({"values", names[i], "--from", day, "--days", "1",
                                              "--cycles", cycles, "--format", "csv"});
                const Result critical = RunCli({"critical", names[i], "--from", day, "--days", "1",
                                                "--cycles", cycles, "--format", "csv"});
                ASSERT_EQ(values.code, 0) << values.err;
                ASSERT_EQ(critical.code, 0) << critical.err;
                const std::vector<std::string> row = fields(rows[i + 1]);
                const std::vector<std::string> valuesRow = fields(Lines(values.out).at(1));
                ASSERT_EQ(row.size(), valuesRow.size() + 3) << rows[i + 1];
                EXPECT_EQ(row[0], names[i]);
                // daysLived and the percentages, in the order of the cycles chosen.
                for (size_t k = 1; k < valuesRow.size(); ++k)
                    EXPECT_EQ(row[k + 2], valuesRow[k]) << rows[i + 1] << "\n" << values.out;
                const std::vector<std::string> criticalRows = Lines(critical.out);
                const std::string kind =
                    criticalRows.size() > 1 ? fields(criticalRows[1]).back() : "none";
                EXPECT_EQ(row.back(), kind) << rows[i + 1] << "\n" << critical.out;
            }
        }
    }
}

TEST_F(ListTest, AnEmptyListIsSaidSoAndIsNoError)
{
    writeList("");
    const Result text = RunCli({"list", "--date", "2024-04-01"});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out, "2024-04-01 (月) の一覧（0 人）\nWendrel.dat に人が登録されていません。\n");
    const Result csv = RunCli({"list", "--format", "csv", "--cycles", "all"});
    EXPECT_EQ(csv.out, "name,birthday,class,daysLived,intellectualPercent,emotionalPercent,"
                       "physicalPercent,intuitivePercent,aestheticPercent,awarenessPercent,"
                       "spiritualPercent,kind\n");
    const Result json = RunCli({"list", "--format", "json"});
    EXPECT_EQ(json.out, "{\"date\": \"2024-04-01\",\n \"rows\": []}\n");
    // Blank lines at the end are no persons either.
    writeBytes(dataPath(), "\r\n\r\n");
    EXPECT_EQ(RunCli({"list", "--format", "json"}).out, json.out);
}

// The window reads the first 512 persons of a longer file, and so does list; the text says that
// there are more.
TEST_F(ListTest, APersonPastTheListsCapacityIsNotListedAndTheTextSaysSo)
{
    std::string lines;
    for (int i = 1; i <= 513; ++i)
        lines += "1990/10/02," + std::to_string(i) + ",P" + std::to_string(i) + "\r\n";
    writeList(lines);
    const Result text = RunCli({"list"});
    ASSERT_EQ(text.code, 0) << text.err;
    const std::vector<std::string> rows = Lines(text.out);
    ASSERT_EQ(rows.size(), 2u + 512u + 1u);
    EXPECT_EQ(rows[0], "2024-04-01 (月) の一覧（512 人）");
    EXPECT_EQ(rows[513].rfind("P512 ", 0), 0u) << rows[513];
    EXPECT_EQ(rows.back(),
              "Wendrel.dat にはさらに人がいますが、一覧に読み込むのは最初の 512 人までです。");
    const Result csv = RunCli({"list", "--format", "csv"});
    EXPECT_EQ(Lines(csv.out).size(), 1u + 512u);
    EXPECT_EQ(csv.out.find("P513"), std::string::npos);
}

TEST_F(ListTest, OutputGoesToTheFileNamed)
{
    writeList(List);
    const Result written = RunCli({"list", "--format", "csv", "-o", "list.csv"});
    EXPECT_EQ(written.code, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(readBytes(dir_.filePath(QStringLiteral("list.csv"))),
              RunCli({"list", "--format", "csv"}).out);
    const Result folder = RunCli({"list", "-o", dir_.path().toStdString()});
    EXPECT_EQ(folder.code, 1);
    EXPECT_NE(folder.err.find("はフォルダーです"), std::string::npos) << folder.err;
}

// A name with a comma or a quote stays one CSV field; control characters are shown as the text
// shows them, so that a CSV looked at in a terminal cannot drive it; JSON escapes them.
TEST_F(ListTest, NamesStayOneFieldAndReachNoTerminalAsControlCharacters)
{
    writeBytes(dataPath(), "1990/10/02,1,a,\"b\"\x1B[2J\x07\r\n");
    const Result csv = RunCli({"list", "--format", "csv", "--date", "1990-10-02"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    const std::vector<std::string> rows = Lines(csv.out);
    ASSERT_EQ(rows.size(), 2u) << csv.out;
    EXPECT_EQ(rows[1].rfind("\"a,\"\"b\"\"^[[2J^G\",1990-10-02,1,0,", 0), 0u) << rows[1];
    const Result json = RunCli({"list", "--format", "json"});
    EXPECT_NE(json.out.find("{\"name\": \"a,\\\"b\\\"\\u001b[2J\\u0007\", "), std::string::npos)
        << json.out;
    for (const std::string& out : {csv.out, json.out, RunCli({"list"}).out})
        for (char c : out)
            EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F) << out;
}

} // namespace

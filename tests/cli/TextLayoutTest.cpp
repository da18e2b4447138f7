// SPDX-License-Identifier: MIT
// The text format as a terminal shows it: each heading of a table over its column, every line
// within 80 columns for names of up to ten full-width characters, and names that cannot reach
// the terminal as control characters. Columns are counted here by a width function of the test's
// own, not the program's.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>

#include "cli/CliRun.h"
#include "cli/CommandLine.h"
#include "cli/DisplayText.h"
#include "base/DateTime.h"
#include "support/FileHelpers.h"

using testsupport::sj;
using testsupport::writeBytes;

using clitest::Lines;
using clitest::Result;
using clitest::RunCli;

namespace {

// Columns of one character as a terminal counts them, for the characters these outputs hold:
// the CJK symbols, kana and ideographs and the full-width forms take two, the rest one.
int terminalColumns(char32_t c)
{
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xFF01 && c <= 0xFF60))
        return 2;
    return 1;
}

std::u32string decode(const std::string& utf8)
{
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += c;
        i += size_t(length);
    }
    return out;
}

int columns(const std::string& utf8)
{
    int width = 0;
    for (char32_t c : decode(utf8))
        width += terminalColumns(c);
    return width;
}

// A field of a table line: where it starts and ends, in terminal columns from 0.
struct Field {
    std::string text;
    int start;
    int end; // one past the last column
};

// The fields of a line, split at runs of `minGap` or more spaces.
std::vector<Field> fields(const std::string& line, size_t minGap)
{
    std::vector<Field> fields;
    size_t at = 0;
    while (at < line.size()) {
        size_t begin = line.find_first_not_of(' ', at);
        if (begin == std::string::npos)
            break;
        size_t end = begin;
        for (;;) {
            const size_t space = line.find(' ', end);
            if (space == std::string::npos) {
                end = line.size();
                break;
            }
            const size_t after = line.find_first_not_of(' ', space);
            if (after == std::string::npos || after - space >= minGap) {
                end = space;
                break;
            }
            end = after;
        }
        const int start = columns(line.substr(0, begin));
        fields.push_back({line.substr(begin, end - begin), start,
                          start + columns(line.substr(begin, end - begin))});
        at = end;
    }
    return fields;
}

class TextLayoutTest : public clitest::FolderTest {
protected:
    void writeList(const std::string& bytes)
    {
        writeBytes(dir_.filePath(QStringLiteral("Wendrel.dat")), bytes);
    }
};

// Ten characters of two columns each: 20 columns, but 30 bytes in UTF-8, so padding by bytes or by
// characters would show up as a shifted column.
const char* const TenWide = "寿限無寿限無五劫の擦";

// Numbers end where their heading ends; the date and the cycles start where theirs start.
bool leftAligned(const std::string& heading)
{
    return heading == "日付" || heading == "周期";
}

void expectHeadingsOverTheirColumns(const std::string& output)
{
    const std::vector<std::string> lines = Lines(output);
    size_t header = 0;
    while (header < lines.size() && lines[header].rfind("日付", 0) != 0)
        ++header;
    ASSERT_LT(header + 1, lines.size()) << "no table in:\n" << output;
    const std::vector<Field> headings = fields(lines[header], 1);
    for (size_t row = header + 1; row < lines.size(); ++row) {
        SCOPED_TRACE(lines[header] + "\n" + lines[row]);
        const std::vector<Field> cells = fields(lines[row], 2);
        ASSERT_EQ(cells.size(), headings.size());
        for (size_t k = 0; k < cells.size(); ++k) {
            SCOPED_TRACE(headings[k].text);
            if (leftAligned(headings[k].text))
                EXPECT_EQ(cells[k].start, headings[k].start) << cells[k].text;
            else
                EXPECT_EQ(cells[k].end, headings[k].end) << cells[k].text;
        }
    }
}

TEST_F(TextLayoutTest, HeadingsStandOverTheirColumnsForAsciiAndFullWidthNames)
{
    for (const char* name : {"Taro", "山田太郎", TenWide}) {
        SCOPED_TRACE(name);
        writeList(sj((std::string("1990/10/02,1,") + name + "\r\n").c_str()));
        expectHeadingsOverTheirColumns(
            RunCli({"values", name, "--from", "1990-09-25", "--days", "40"}).out);
        expectHeadingsOverTheirColumns(
            RunCli({"critical", name, "--from", "1990-09-25", "--days", "400"}).out);
        // Five cycles keep the legend's cells, six and seven the narrow ones.
        for (const char* cycles : {"all", "53,48,43,38,23", "53,48,43,38,23,28"}) {
            expectHeadingsOverTheirColumns(
                RunCli({"values", name, "--from", "1990-09-25", "--days", "60", "--cycles", cycles})
                    .out);
            expectHeadingsOverTheirColumns(RunCli({"critical", name, "--from", "1990-09-25",
                                                   "--days", "400", "--cycles", cycles})
                                               .out);
        }
    }
    // The widest numbers of days lived, before and after the birthday.
    for (const char* birthday : {"9999-12-31", "0001-01-01"}) {
        SCOPED_TRACE(birthday);
        const std::string from = birthday[0] == '9' ? "0001-01-01" : "9999-12-01";
        const Result values =
            RunCli({"values", "--birthday", birthday, "--from", from, "--days", "5"});
        ASSERT_EQ(values.code, 0) << values.err;
        expectHeadingsOverTheirColumns(values.out);
        const Result critical =
            RunCli({"critical", "--birthday", birthday, "--from", from, "--days", "31"});
        ASSERT_EQ(critical.code, 0) << critical.err;
        expectHeadingsOverTheirColumns(critical.out);
        const Result all = RunCli(
            {"values", "--birthday", birthday, "--from", from, "--days", "5", "--cycles", "all"});
        ASSERT_EQ(all.code, 0) << all.err;
        expectHeadingsOverTheirColumns(all.out);
    }
}

TEST_F(TextLayoutTest, EveryLineFitsEightyColumnsForNamesOfTenFullWidthCharacters)
{
    const std::string other = "五劫の擦り切れ海砂利水"; // ten as well
    writeList(sj(
        (std::string("1990/10/02,1,") + TenWide + "\r\n1985/03/15,2," + other + "\r\n").c_str()));
    const std::vector<std::vector<std::string>> runs = {
        {"values", TenWide, "--from", "9000-01-01", "--days", "36525"},
        {"critical", TenWide, "--from", "1990-10-01", "--days", "36525"},
        {"critical", TenWide, "--from", "1990-10-03", "--days", "5"}, // none in the range
        {"values", "--birthday", "0001-01-01", "--from", "9999-12-01", "--days", "31"},
        {"critical", "--birthday", "9999-12-31", "--from", "0001-01-01", "--days", "31"},
        {"match", TenWide, other},
        {"match", "0001-01-01", "9999-12-31"},
        {"match", TenWide, "9999-12-31"},
        {"values", TenWide, "--from", "9000-01-01", "--days", "36525", "--cycles", "all"},
        {"values", "--birthday", "9999-12-31", "--from", "0001-01-01", "--cycles", "all"},
        {"values", TenWide, "--from", "9000-01-01", "--cycles", "53,48,43,38,23"},
        {"critical", TenWide, "--from", "1990-10-01", "--days", "36525", "--cycles", "all"},
        {"critical", TenWide, "--from", "1990-10-02", "--next", "--cycles", "all", "--kind",
         "septuple"},
        {"critical", TenWide, "--from", "1990-10-03", "--next", "--cycles", "all", "--kind",
         "septuple"}, // none before the end of the calendar
        {"critical", "--birthday", "0001-01-01", "--from", "0001-01-02", "--next", "--kind",
         "triple"},
        {"match", TenWide, other, "--cycles", "all"},
        {"--help"},
        {"--version"},
    };
    for (const std::vector<std::string>& args : runs) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : std::string()));
        const Result r = RunCli(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines)
            EXPECT_LE(columns(line), 80) << line;
    }
}

TEST_F(TextLayoutTest, ALongerNameWidensOnlyItsOwnLine)
{
    const std::string longName = std::string(TenWide) + TenWide + TenWide;
    writeList(sj(("1990/10/02,1," + longName + "\r\n").c_str()));
    for (const char* command : {"values", "critical"}) {
        const Result r = RunCli({command, "--from", "1990-10-01", "--days", "60"});
        ASSERT_EQ(r.code, 0) << r.err;
        for (const std::string& line : Lines(r.out)) {
            if (line.find(longName) == std::string::npos) {
                EXPECT_LE(columns(line), 80) << line;
            }
        }
    }
    const Result match = RunCli({"match", longName, longName});
    for (const std::string& line : Lines(match.out)) {
        if (line.find(longName) == std::string::npos) {
            EXPECT_LE(columns(line), 80) << line;
        }
    }
}

// The list's table: one line a person, or two where many cycles leave the name too little room;
// each line of a person's block under the heading line of the same place.
void expectListTableAligned(const std::string& output)
{
    const std::vector<std::string> lines = Lines(output);
    ASSERT_GE(lines.size(), 3u) << output;
    const size_t block = lines[2].rfind(' ', 0) == 0 ? 2 : 1;
    ASSERT_EQ((lines.size() - 1) % block, 0u) << output;
    for (size_t row = 1 + block; row < lines.size(); ++row) {
        const std::string& heading = lines[1 + (row - 1) % block];
        SCOPED_TRACE(heading + "\n" + lines[row]);
        const std::vector<Field> headings = fields(heading, 1);
        const std::vector<Field> cells = fields(lines[row], 2);
        ASSERT_EQ(cells.size(), headings.size());
        for (size_t k = 0; k < cells.size(); ++k) {
            const std::string& name = headings[k].text;
            if (name == "名前" || name == "誕生日" || name == "要注意日")
                EXPECT_EQ(cells[k].start, headings[k].start) << cells[k].text;
            else
                EXPECT_EQ(cells[k].end, headings[k].end) << cells[k].text;
        }
    }
}

TEST_F(TextLayoutTest, TheListFitsEightyColumnsWithAnyNameAndCutsOnlyWhatItMust)
{
    // The longest names a line of the file gives back (254 bytes), in full-width characters
    // and in ASCII; a name of control characters, each shown as two columns; a name of ten
    // full-width characters, which the two-line layout leaves whole; the widest Class and days
    // lived.
    std::string wide;
    for (int i = 0; i < 120; ++i)
        wide += "寿";
    wide += "a";
    const std::string ascii(231, 'x'); // after the longest Class there is

    const std::string controls(60, '\x1B');
    const std::string list = sj(("1990/10/02,1," + wide + "\r\n1985/03/15,-2147483648," + ascii +
                                 "\r\n2000/01/01,3," + TenWide + "\r\n0001/01/01,4,Taro\r\n")
                                    .c_str()) +
                             "9999/12/31,5," + controls + "\r\n";
    ASSERT_EQ(sj(wide.c_str()).size(), 241u);
    writeList(list);
    for (const char* cycles : {"primary", "33", "53,48,43,38", "all"}) {
        for (const char* day : {"0001-01-01", "2024-04-01", "9999-12-31"}) {
            SCOPED_TRACE(std::string(cycles) + " " + day);
            const Result r = RunCli({"list", "--date", day, "--cycles", cycles});
            ASSERT_EQ(r.code, 0) << r.err;
            const std::vector<std::string> lines = Lines(r.out);
            for (const std::string& line : lines)
                EXPECT_LE(columns(line), 80) << line;
            expectListTableAligned(r.out);
            const size_t block = lines[2].rfind(' ', 0) == 0 ? 2 : 1;
            ASSERT_EQ(lines.size(), 1 + 6 * block);
            // A name that fits its column is whole; a longer one is its beginning, as much as
            // the column holds, then the mark. The ten full-width characters fit wherever the
            // name has twenty columns; the long names never do.
            const std::vector<std::string> shown = {wide, ascii, TenWide, "Taro",
                                                    std::string(60 * 2, '^')};
            for (size_t person = 0; person < shown.size(); ++person) {
                const std::vector<Field> cells = fields(lines[1 + block + person * block], 2);
                const std::string& cell = cells.front().text;
                const int nameColumns = cells[1].start - 2;
                if (person == 3 || (person == 2 && nameColumns >= 20)) {
                    EXPECT_EQ(cell, shown[person]);
                    continue;
                }
                ASSERT_GE(cell.size(), 3u);
                EXPECT_EQ(cell.substr(cell.size() - 2), "..") << cell;
                const std::string kept = cell.substr(0, cell.size() - 2);
                if (person == 4) {
                    // "^[^[^[..": whole pairs, never a raw ESC nor half of a pair.
                    EXPECT_EQ(kept.find('\x1B'), std::string::npos);
                    EXPECT_EQ(kept.size() % 2, 0u) << kept;
                    for (size_t at = 0; at + 1 < kept.size(); at += 2)
                        EXPECT_EQ(kept.substr(at, 2), "^[") << kept;
                } else {
                    EXPECT_EQ(shown[person].rfind(kept, 0), 0u) << kept;
                }
                // A full-width character or a pair that does not fit may leave one column.
                EXPECT_GE(columns(cell) + 1, nameColumns) << cell;
                EXPECT_LE(columns(cell), nameColumns) << cell;
            }
        }
    }
}

TEST(DisplayTextTest, WidthsAsATerminalCountsThem)
{
    struct Case {
        const char* text;
        int width;
    } const cases[] = {
        {"", 0},
        {"Taro", 4},
        {"山田", 4},
        {"ｶﾀｶﾅ", 4},         // half-width katakana
        {"％（）・", 8},     // full-width forms
        {"e\xCC\x81", 1},    // e and a combining acute accent
        {"\xE2\x80\x8B", 0}, // zero width space
        {"한글", 4},         // Hangul syllables
        {"😀", 2},
        {"\x1B", 2},     // shown as ^[
        {"\x7F", 2},     // ^?
        {"\xC2\x9B", 4}, // M-^[
        {"\xFF", 1},     // not UTF-8: U+FFFD
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(displayWidth(c.text), c.width);
    }
    EXPECT_EQ(padLeft("山", 4), "  山");
    EXPECT_EQ(padRight("山", 4), "山  ");
    EXPECT_EQ(padLeft("山田太", 4), "山田太");
}

TEST(DisplayTextTest, ControlCharactersAreShownVisibly)
{
    struct Case {
        const char* text;
        const char* shown;
    } const cases[] = {
        {"plain 山田", "plain 山田"},
        {"\x1B]0;title\x07\x1B[2J", "^[]0;title^G^[[2J"},
        {"a\tb\rc\nd", "a^Ib^Mc^Jd"},
        {"\x01\x1F\x7F", "^A^_^?"},
        {"\xC2\x80\xC2\x9B\xC2\x9F\xC2\xA0", "M-^@M-^[M-^_\xC2\xA0"}, // NBSP stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(visibleText(c.text), c.shown);
    }
}

// A name from the list that would set the terminal's title and clear the screen.
TEST_F(TextLayoutTest, NamesReachNoTerminalAsControlCharacters)
{
    const std::string hostile = "\x1B]0;owned\x07\x1B[2J\tX\x7F";
    writeList("1990/10/02,1," + hostile + "\r\n");
    auto expectNoControls = [](const std::string& out) {
        for (size_t i = 0; i < out.size(); ++i) {
            const auto b = static_cast<unsigned char>(out[i]);
            EXPECT_FALSE((b < 0x20 && b != '\n') || b == 0x7F) << "byte " << int(b) << " in\n"
                                                               << out;
            if (b == 0xC2 && i + 1 < out.size()) {
                EXPECT_GE(static_cast<unsigned char>(out[i + 1]), 0xA0) << out;
            }
        }
    };
    for (const char* command : {"values", "critical"}) {
        SCOPED_TRACE(command);
        const Result text = RunCli({command, "--from", "1990-10-01", "--days", "3"});
        ASSERT_EQ(text.code, 0) << text.err;
        expectNoControls(text.out);
        EXPECT_NE(text.out.find("^[]0;owned^G^[[2J^IX^? 様"), std::string::npos) << text.out;
        const Result json =
            RunCli({command, "--from", "1990-10-01", "--days", "3", "--format=json"});
        expectNoControls(json.out);
        EXPECT_NE(json.out.find("\"name\": \"\\u001b]0;owned\\u0007\\u001b[2J\\u0009X\\u007f\""),
                  std::string::npos)
            << json.out;
    }
    const Result match = RunCli({"match", hostile, "1990-10-02"});
    ASSERT_EQ(match.code, 0) << match.err;
    expectNoControls(match.out);
    // The calendar keeps the TAB, which its TEXT values allow, and drops the rest.
    const Result calendar = RunCli({"export-ics", "--from", "1990-10-01", "--days", "3"});
    ASSERT_EQ(calendar.code, 0) << calendar.err;
    EXPECT_NE(calendar.out.find("SUMMARY:]0\\;owned[2J\tX 様 "), std::string::npos) << calendar.out;
    EXPECT_EQ(calendar.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(calendar.out.find('\x07'), std::string::npos);
    EXPECT_EQ(calendar.out.find('\x7F'), std::string::npos);
}

} // namespace

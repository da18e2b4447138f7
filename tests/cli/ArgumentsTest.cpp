// SPDX-License-Identifier: MIT
// The arguments taken apart as getopt_long would: each way of writing an option, abbreviations,
// clusters of short options, options before the subcommand, and --person among the operands.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arguments/Arguments.h"
#include "arguments/CommandLineError.h"

namespace {

// Feeds argument lists to parseArguments and compares the Arguments it returns, or the
// CommandLineError it throws, with a table. Each test has its own row type, holding the input
// beside the few fields that test looks at. The loops trace the row's arguments through joined, so
// a failure names the command line behind it. Rows are independent of each other, and values are
// expected as the text that was typed, apart from the format, cycles, kind and scale, which arrive
// already converted.
struct Parse {
    std::vector<std::string> args;
    Command command;
    // In command-line order, each with a flag that is true when the text came through --person:
    // "match 1990-10-02 --pe=2024-01-01" gives {1990-10-02, false}, then {2024-01-01, true}.
    std::vector<PersonOperand> operands;
    // Unset means the option was not given, which differs from being given an empty value.
    std::optional<std::string> from;
    std::optional<std::string> days;
    OutputFormat format;
    // Kept as typed: "-" stays "-" here and is not turned into anything else.
    std::optional<std::string> output;
};

// Arguments are parted by one space and not quoted, so a single argument such as "--scale= 2"
// reads like two in the trace.
std::string joined(const std::vector<std::string>& args)
{
    std::string text;
    for (const std::string& arg : args)
        text += (text.empty() ? "" : " ") + arg;
    return text;
}

const std::optional<std::string> None;
// Also what a row expects when no --format was given, since the format has no unset state.
const OutputFormat Text = OutputFormat::Text;

TEST(ArgumentsTest, EveryWayOfWritingAnOptionMeansTheSame)
{
    // Rows are filled by position, and from and days share a type, so swapping those fields in
    // Parse would compile and silently change what the rows mean. An abbreviation needs just
    // enough letters to be unique: "--fr" and "--fo" part --from from --format, and "--day" parts
    // --days from --date. An option given twice keeps its last value, so 7 followed by 9 gives 9.
    const Parse cases[] = {
        {{"values", "--from", "2024-01-01"}, Command::Values, {}, "2024-01-01", None, Text, None},
        {{"values", "--from=2024-01-01"}, Command::Values, {}, "2024-01-01", None, Text, None},
        {{"values", "--fr", "2024-01-01"}, Command::Values, {}, "2024-01-01", None, Text, None},
        {{"values", "--fr=2024-01-01"}, Command::Values, {}, "2024-01-01", None, Text, None},
        {{"values", "--form", "csv"}, Command::Values, {}, None, None, OutputFormat::Csv, None},
        {{"values", "--fo=json"}, Command::Values, {}, None, None, OutputFormat::Json, None},
        {{"values", "--day", "7"}, Command::Values, {}, None, "7", Text, None},
        {{"values", "--days=7", "--days", "9"}, Command::Values, {}, None, "9", Text, None},
        {{"critical", "-o", "x.txt"}, Command::Critical, {}, None, None, Text, "x.txt"},
        {{"critical", "-ox.txt"}, Command::Critical, {}, None, None, Text, "x.txt"},
        {{"critical", "--o", "x.txt"}, Command::Critical, {}, None, None, Text, "x.txt"},
        {{"critical", "--output=-"}, Command::Critical, {}, None, None, Text, "-"},
        // Options before the subcommand, and operands before options.
        {{"--days", "3", "values", "山田"},
         Command::Values,
         {{"山田", false}},
         None,
         "3",
         Text,
         None},
        {{"export-ics", "山田", "-o", "a.ics"},
         Command::ExportIcs,
         {{"山田", false}},
         None,
         None,
         Text,
         "a.ics"},
        // "--" ends the options; "-" is an operand.
        {{"values", "--", "--from"}, Command::Values, {{"--from", false}}, None, None, Text, None},
        {{"values", "-"}, Command::Values, {{"-", false}}, None, None, Text, None},
        // --person is a name, in its place among the operands.
        {{"values", "--person", "2024-01-01"},
         Command::Values,
         {{"2024-01-01", true}},
         None,
         None,
         Text,
         None},
        {{"match", "--person", "2024-01-01", "1990-10-02"},
         Command::Match,
         {{"2024-01-01", true}, {"1990-10-02", false}},
         None,
         None,
         Text,
         None},
        {{"match", "1990-10-02", "--pe=2024-01-01"},
         Command::Match,
         {{"1990-10-02", false}, {"2024-01-01", true}},
         None,
         None,
         Text,
         None},
        {{"match", "--person", "a", "--person", "b"},
         Command::Match,
         {{"a", true}, {"b", true}},
         None,
         None,
         Text,
         None},
        // -h and -V answer wherever they stand, alone or first in a cluster.
        {{"-h", "values"}, Command::Help, {}, None, None, Text, None},
        {{"values", "--format", "csv", "-h"}, Command::Help, {}, None, None, Text, None},
        {{"-hV"}, Command::Help, {}, None, None, Text, None},
        {{"-Vh"}, Command::Version, {}, None, None, Text, None},
        {{"match", "--h"}, Command::Help, {}, None, None, Text, None},
        {{"critical", "--ver"}, Command::Version, {}, None, None, Text, None},
        {{"--version", "--bogus"}, Command::Version, {}, None, None, Text, None},
    };
    for (const Parse& c : cases) {
        SCOPED_TRACE(joined(c.args));
        const Arguments parsed = parseArguments(c.args);
        // All fields are compared in the help and version rows too: "values --format csv -h" must
        // come back as Help with the format still Text, so nothing read before -h may show in the
        // result.
        EXPECT_EQ(parsed.command, c.command);
        EXPECT_EQ(parsed.operands, c.operands);
        EXPECT_EQ(parsed.from, c.from);
        EXPECT_EQ(parsed.days, c.days);
        EXPECT_EQ(parsed.format, c.format);
        EXPECT_EQ(parsed.output, c.output);
    }
}

TEST(ArgumentsTest, RemindIsItselfThoughItBeginsRemindDays)
{
    struct Reminder {
        std::vector<std::string> args;
        std::optional<std::string> remind;
        std::optional<std::string> remindDays;
    };
    // "--remind" is a full name as well as a prefix of "--remind-days", and the exact name has to
    // win instead of being called ambiguous. One character more, as in "--remind-d", can only mean
    // the longer option. "-1" and "-2" are accepted because the values stay unchecked text at this
    // stage.
    const Reminder cases[] = {
        {{"export-ics", "--remind", "08:30"}, "08:30", None},
        {{"export-ics", "--remind=08:30", "--remind-days=2"}, "08:30", "2"},
        {{"export-ics", "--remind-d", "2"}, None, "2"},
        {{"export-ics", "--remind-days", "1", "--remind", "7:00"}, "7:00", "1"},
        {{"--remind-days", "3", "export-ics", "山田"}, None, "3"},
        // A value is the next argument even where it starts with a dash, as getopt_long takes it.
        {{"export-ics", "--remind", "-1", "--remind-days", "-2"}, "-1", "-2"},
        {{"export-ics"}, None, None},
    };
    for (const Reminder& c : cases) {
        SCOPED_TRACE(joined(c.args));
        const Arguments parsed = parseArguments(c.args);
        // Each row uses export-ics, so the command is not a field of the table.
        EXPECT_EQ(parsed.command, Command::ExportIcs);
        EXPECT_EQ(parsed.remind, c.remind);
        EXPECT_EQ(parsed.remindDays, c.remindDays);
    }
}

struct Refusal {
    std::vector<std::string> args;
    // A fragment looked for anywhere in the error's text, so a row may give just the part that
    // matters to it.
    const char* message;
};

TEST(ArgumentsTest, CyclesAndCriticalChoicesAreReadInAnySpelling)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<size_t> cycles; // table indices, in order
        // 0 when --kind is absent; single, double and triple give 1, 2 and 3.
        int kind;
        std::optional<std::string> atLeast;
        bool next;
    };
    // A cycle may be written as its period or by a Japanese or English name, and the list keeps
    // the order typed: "53,知性,aesthetic" gives 6, 0, 4. A second --cycles replaces the first, so
    // "all" followed by "23" leaves {2}. Without the option the result is the same as for
    // "primary".
    const Case cases[] = {
        {{"critical"}, {0, 1, 2}, 0, std::nullopt, false},
        {{"critical", "--cycles", "primary"}, {0, 1, 2}, 0, std::nullopt, false},
        {{"critical", "--cycles=all"}, {0, 1, 2, 3, 4, 5, 6}, 0, std::nullopt, false},
        {{"critical", "--c", "53,知性,aesthetic"}, {6, 0, 4}, 0, std::nullopt, false},
        {{"critical", "--cycles", "all", "--cycles", "23"}, {2}, 0, std::nullopt, false},
        {{"critical", "--k", "double"}, {0, 1, 2}, 2, std::nullopt, false},
        {{"critical", "--kind=triple", "--ne"}, {0, 1, 2}, 3, std::nullopt, true},
        {{"--at", "5", "critical", "--cycles", "all"}, {0, 1, 2, 3, 4, 5, 6}, 0, "5", false},
        {{"critical", "--next", "--at-least=2"}, {0, 1, 2}, 0, "2", true},
        {{"export-ics", "--kind", "single", "--cycles", "38"}, {3}, 1, std::nullopt, false},
        {{"match", "a", "b", "--cycles", "intuitive,physical"}, {3, 2}, 0, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(joined(c.args));
        const Arguments parsed = parseArguments(c.args);
        std::vector<size_t> cycles;
        // Copied index by index into a plain vector so that it can be compared with the row's list
        // in one step, order included.
        for (size_t i = 0; i < parsed.cycles.size(); ++i)
            cycles.push_back(parsed.cycles[i]);
        EXPECT_EQ(cycles, c.cycles);
        EXPECT_EQ(parsed.kind, c.kind);
        EXPECT_EQ(parsed.atLeast, c.atLeast);
        EXPECT_EQ(parsed.next, c.next);
    }
}

struct ChartParse {
    std::vector<std::string> args;
    std::optional<std::string> date;
    int scale;
    // Not a parsed field: the answer isPdfName gives for the output name.
    bool pdf;
};

TEST(ArgumentsTest, ChartTakesADayAScaleAndAPictureOrPageFile)
{
    // File endings count in any mix of capitals. The later --scale wins even when the first stands
    // before the subcommand, so 2 and then 3 gives 3. A page file accepts an explicit scale of 1,
    // while the refusals below show 3 turned down. "--dat" is the shortest form of --date, as
    // "--da" also fits --days.
    const ChartParse cases[] = {
        {{"chart", "-o", "a.png"}, None, 1, false},
        {{"chart", "-oa.PNG", "--date", "2024-02-29"}, "2024-02-29", 1, false},
        {{"chart", "--dat=0001-01-01", "--output=a.Png", "--scale=4"}, "0001-01-01", 4, false},
        {{"--scale", "2", "chart", "--sc", "3", "-o", "a.png"}, None, 3, false},
        {{"chart", "-o", "page.pdf"}, None, 1, true},
        {{"chart", "-o", "a.png", "--scale", "1"}, None, 1, false},
        {{"chart", "-o", "page.pdf", "--scale=1"}, None, 1, true},
        {{"chart", "-o", "page.PdF", "--birthday", "1990-10-02"}, None, 1, true},
    };
    for (const ChartParse& c : cases) {
        SCOPED_TRACE(joined(c.args));
        const Arguments parsed = parseArguments(c.args);
        EXPECT_EQ(parsed.command, Command::Chart);
        EXPECT_EQ(parsed.date, c.date);
        EXPECT_EQ(parsed.scale, c.scale);
        // An assertion that stops the test, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.output);
        EXPECT_EQ(isPdfName(*parsed.output), c.pdf);
    }
}

TEST(ArgumentsTest, UnknownAndAmbiguousOptionsAreRefusedNamingTheCandidates)
{
    // Abbreviations are matched against the options of all subcommands before asking whether this
    // one takes the option: "values --d" is ambiguous between --days and --date, although values
    // refuses --date. Messages quote the option without its value, so "--f=x" is reported as
    // '--f', and give the full name once it is known, as "--pers" does with --person. An unknown
    // subcommand is refused even with -h after it.
    const Refusal cases[] = {
        {{"values", "--f"}, "'--f' はどのオプションか決まりません (--format、--from)"},
        {{"values", "--f=x"}, "'--f' はどのオプションか決まりません (--format、--from)"},
        {{"values", "--d", "7"}, "'--d' はどのオプションか決まりません (--days、--date)"},
        {{"values", "--da=7"}, "'--da' はどのオプションか決まりません (--days、--date)"},
        {{"values", "--date", "2024-01-01"}, "values には --date は使えません"},
        {{"critical", "--scale=2"}, "critical には --scale は使えません"},
        {{"chart", "--from=2024-01-01", "-o", "a.png"}, "chart には --from は使えません"},
        {{"chart", "--days=3", "-o", "a.png"}, "chart には --days は使えません"},
        {{"chart", "--format=csv", "-o", "a.png"}, "chart には --format は使えません"},
        {{"chart"}, "chart には -o で書き出すファイル (.png か .pdf) を指定してください"},
        {{"chart", "-o", "a.svg"}, "-o (--output) の「a.svg」は .png か .pdf で終わる"},
        {{"chart", "-o", "png"}, "-o (--output) の「png」は .png か .pdf で終わる"},
        {{"chart", "-o", "a.png", "--scale", "0"}, "--scale には 1、2、3、4 のどれかを"},
        {{"chart", "-o", "a.png", "--scale", "5"}, "--scale には 1、2、3、4 のどれかを"},
        {{"chart", "-o", "a.png", "--scale=-2"}, "--scale には 1、2、3、4 のどれかを"},
        {{"chart", "-o", "a.png", "--scale= 2"}, "--scale には 1、2、3、4 のどれかを"},
        {{"chart", "-o", "a.PDF", "--scale=3"}, "--scale は PNG にだけ使えます"},
        {{"chart", "山田", "--birthday=1990-10-02", "-o", "a.png"}, "名前と --birthday は一緒に"},
        {{"chart", "山田", "田中", "-o", "a.png"}, "人は一人だけ指定してください"},
        {{"values", "--"
                    "-"},
         "'---' は知らないオプションです"},
        {{"values", "--x"}, "'--x' は知らないオプションです"},
        {{"values", "--formats"}, "'--formats' は知らないオプションです"},
        {{"values", "--format-x=csv"}, "'--format-x' は知らないオプションです"},
        {{"-q", "values"}, "'-q' は知らないオプションです。まずサブコマンド"},
        {{"values", "-vh"}, "'-vh' は知らないオプションです"},
        {{"values", "--version=1"}, "--version には値を付けられません"},
        {{"values", "--pers"}, "--person の後ろに値を指定してください"},
        {{"export-ics", "--fo", "csv"}, "export-ics には --format は使えません"},
        {{"--from", "2024-01-01"}, "サブコマンドを指定してください"},
        {{"frobnicate", "-h"}, "'frobnicate' は知らないサブコマンドです"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(joined(c.args));
        try {
            // The returned value is dropped, since reaching the next line at all means the
            // arguments were accepted.
            parseArguments(c.args);
            // Records a failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const CommandLineError& error) {
            EXPECT_EQ(error.exitCode(), ExitUsage);
            // find gives npos when the fragment is absent; the whole message is then printed for
            // comparison.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace

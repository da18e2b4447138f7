// SPDX-License-Identifier: MIT
// The seven cycles on the command line (--cycles) and the critical days by kind (--kind,
// --at-least, --next), checked against oracles of the test's own: the percentages against
// std::sin, the critical days against a sign test of the sine over each day's column, dates by
// Qt's QDate rather than the program's calendar.
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/CliRun.h"

using clitest::Result;
using clitest::RunCli;

namespace {

// Checks the seven cycles by running commands through RunCli and comparing their output with
// results the test calculates for itself. The table of keys, names and periods feeds two sine
// functions, one for percentages and one for zero crossings, and the expected rows are built from
// these with Qt's dates. CSV output is split into lines and fields for the comparison, JSON is
// parsed by Qt, and calendar output is unfolded first. Nothing is written to a list, since persons
// are given by birthday. To stay independent, the helpers must not call the program's own cycle or
// date code.
struct Cycle {
    // The word used in CSV and JSON output and accepted by --cycles. It is case-sensitive:
    // Physical is among the refused values.
    const char* key;
    // The Japanese name, also accepted by --cycles and used in the summaries of exported events.
    const char* name;
    // Length in days, and a third way to name the cycle in --cycles. No two cycles share a length,
    // so the number is unambiguous.
    int period;
};

// Written out here again rather than taken from the program.
const Cycle AllCycles[] = {
    {"intellectual", "知性", 33}, {"emotional", "感情", 28}, {"physical", "身体", 23},
    {"intuitive", "直感", 38},    {"aesthetic", "美的", 43}, {"awareness", "認識", 48},
    {"spiritual", "精神", 53},
};

// Indexed by how many cycles cross on a day, so the index may not go past 7. Entry 0 is a filler,
// because a day without a crossing has no row.
const char* const KindWords[] = {"",          "single",    "double",   "triple",
                                 "quadruple", "quintuple", "sextuple", "septuple"};

// An empty text gives no parts, and a separator at the very end adds no empty part, so CSV output
// ending in a line end yields no extra record. Empty parts in the middle are kept.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

// Splits at every comma and knows nothing of quoting. That is enough here because dates, numbers
// and semicolon lists contain no commas.
std::vector<std::vector<std::string>> csvRecords(const std::string& text)
{
    std::vector<std::vector<std::string>> records;
    for (const std::string& line : split(text, '\n'))
        records.push_back(split(line, ','));
    return records;
}

// Turns a date into a running day number, so that differences are plain subtraction. A date that
// does not parse is recorded as a failure, but the function still returns and the test goes on.
int64_t dayOf(const std::string& iso)
{
    const QDate date = QDate::fromString(QString::fromStdString(iso), Qt::ISODate);
    EXPECT_TRUE(date.isValid()) << iso;
    return date.toJulianDay();
}

// Inverse of dayOf. Years below 1000 get leading zeros, which matches how the cases spell
// 0001-01-01.
std::string isoOf(int64_t julianDay)
{
    return QDate::fromJulianDay(julianDay).toString(Qt::ISODate).toStdString();
}

// Linear search by key only; names and periods are not looked up here.
const Cycle& cycleByKey(const std::string& key)
{
    for (const Cycle& cycle : AllCycles)
        if (key == cycle.key)
            return cycle;
    // An unknown key is a slip in the test's own tables. It is reported, and the first cycle is
    // returned so that the reference stays valid.
    ADD_FAILURE() << "no cycle " << key;
    return AllCycles[0];
}

// Reduces the day to its phase before calling the sine, so the argument stays below one full turn
// even for millions of days. The remainder of a negative day is negative in C++: day -1 with
// period 33 gives -1, which is lifted to 32.
long double sineOf(int64_t daysLived, int period)
{
    const long double pi = 3.141592653589793238462643383279502884L;
    int64_t phase = daysLived % period;
    if (phase < 0)
        phase += period;
    return std::sin(2 * pi * phase / period);
}

// Day n is the column from n - 1/2 to n + 1/2: critical for P when the sine is zero at its left
// edge or changes sign inside it. At a column edge the sine is either exactly zero or at least
// sin(pi/53) away from it, so a small bound tells a true zero from rounding.
bool crossesIn(int64_t daysLived, int period)
{
    // Takes twice the time, so that the half days at column edges are whole numbers and the
    // reduction is exact. One full cycle is then 2 * period, and 2π * t / P becomes π * twiceT /
    // P.
    const auto sineAt = [period](int64_t twiceT) {
        const long double pi = 3.141592653589793238462643383279502884L;
        int64_t reduced = twiceT % (2 * period);
        if (reduced < 0)
            reduced += 2 * period;
        return std::sin(pi * reduced / period);
    };
    // The edges n - 1/2 and n + 1/2, doubled. For day 14 and period 28 they are 27 and 29, on
    // either side of the half cycle at 28, so the sine changes sign in between.
    const long double left = sineAt(2 * daysLived - 1), right = sineAt(2 * daysLived + 1);
    const auto zero = [](long double v) { return std::fabs(v) < 1e-9L; };
    // For day 17 and period 33 the doubled left edge is 33, exactly half a cycle, so the crossing
    // at 16.5 belongs to day 17.
    if (zero(left))
        return true;
    // The same crossing seen from day 16 lies on its right edge and is left to the next day.
    // Without this check, rounding noise in the sign could count it for both days.
    if (zero(right))
        return false;
    return (left < 0) != (right < 0);
}

// Keeps the order of the chosen keys, not that of the table, because the cycles column is expected
// in the order given to --cycles.
std::vector<std::string> crossingKeys(int64_t daysLived, const std::vector<std::string>& chosen)
{
    std::vector<std::string> keys;
    for (const std::string& key : chosen)
        if (crossesIn(daysLived, cycleByKey(key).period))
            keys.push_back(key);
    return keys;
}

// The separator is added once the text is no longer empty, so an empty first item would get none
// after it. The callers start with a non-empty item.
std::string joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

// Table order, which is also the order in which the program must print the columns for --cycles
// all.
std::vector<std::string> allKeys()
{
    std::vector<std::string> keys;
    for (const Cycle& cycle : AllCycles)
        keys.push_back(cycle.key);
    return keys;
}

// The critical rows the test expects, "date,daysLived,cycles,kind", for `count` days.
std::vector<std::string> expectedCriticalRows(const std::string& birthday, const std::string& from,
                                              int count, const std::vector<std::string>& chosen)
{
    std::vector<std::string> rows;
    const int64_t first = dayOf(from), birth = dayOf(birthday);
    for (int i = 0; i < count; ++i) {
        // Days lived, 0 on the birthday and negative before it. Both sine helpers accept negative
        // days.
        const int64_t n = first + i - birth;
        const std::vector<std::string> keys = crossingKeys(n, chosen);
        if (keys.empty())
            continue;
        // The number of crossing cycles picks the word for the kind, so one day gives one row
        // however many cycles meet on it.
        rows.push_back(isoOf(first + i) + "," + std::to_string(n) + "," + joined(keys, ";") + "," +
                       KindWords[keys.size()]);
    }
    return rows;
}

// Drops the header line. Output with only a header gives an empty vector, which is what a search
// without a result is compared with.
std::vector<std::string> bodyLines(const std::string& csv)
{
    std::vector<std::string> lines = split(csv, '\n');
    if (!lines.empty())
        lines.erase(lines.begin());
    return lines;
}

// Recalculates each percentage in six ranges of 61 days and compares it with the printed one,
// along with the header, the dates and the day counts.
TEST(CyclesTest, EveryCyclesPercentagesAreTheSinesOfTheDay)
{
    struct Case {
        const char* birthday;
        const char* from;
        const char* cycles;
        std::vector<std::string> keys; // the columns expected, in order
    };
    // The first case starts 12 days before the birth. The third ends exactly on 9999-12-31, as
    // November and December have 61 days, and the fourth has days lived below minus three million.
    // The fifth mixes periods, a key and a name, and the columns must follow that order.
    const std::vector<Case> cases = {
        {"1990-10-02", "1990-09-20", "all", allKeys()},
        {"1990-10-02", "2024-02-10", "all", allKeys()},
        {"0001-01-01", "9999-11-01", "all", allKeys()},
        {"9999-12-31", "0001-01-01", "all", allKeys()},
        {"1985-03-15",
         "2000-01-01",
         "53,intuitive,知性,28",
         {"spiritual", "intuitive", "intellectual", "emotional"}},
        {"1985-03-15", "2000-01-01", "美的,awareness", {"aesthetic", "awareness"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birthday) + " from " + c.from + " --cycles " + c.cycles);
        const Result r = RunCli({"values", "--birthday", c.birthday, "--from", c.from, "--days",
                                 "61", "--cycles", c.cycles, "--format", "csv"});
        ASSERT_EQ(r.code, 0) << r.err;
        const auto records = csvRecords(r.out);
        // A header and 61 days. Stops here if the count is wrong, since the rows are matched to
        // dates by position.
        ASSERT_EQ(records.size(), 62u);
        std::vector<std::string> header = {"date", "daysLived"};
        for (const std::string& key : c.keys)
            header.push_back(key + "Percent");
        EXPECT_EQ(records[0], header);
        const int64_t birth = dayOf(c.birthday), first = dayOf(c.from);
        for (size_t row = 1; row < records.size(); ++row) {
            const auto& record = records[row];
            // Has to stop the test, because the fields after the first two are read by index
            // below.
            ASSERT_EQ(record.size(), header.size());
            const int64_t day = first + int64_t(row) - 1;
            EXPECT_EQ(record[0], isoOf(day));
            const int64_t n = day - birth;
            EXPECT_EQ(record[1], std::to_string(n));
            for (size_t k = 0; k < c.keys.size(); ++k) {
                const int period = cycleByKey(c.keys[k]).period;
                const long double expected = 100 * sineOf(n, period);
                // One decimal, so at most half a tenth away from the exact value.
                EXPECT_NEAR(std::stod(record[2 + k]), double(expected), 0.0501)
                    << "day " << n << ", period " << period;
            }
        }
    }
}

// The three primary cycles are the default, so naming them by group, key, period or Japanese name
// must give the same bytes as not using --cycles at all. This holds for three commands in three
// formats.
TEST(CyclesTest, ThePrimaryCyclesGiveTheOutputsOfOld)
{
    for (const char* command : {"values", "critical", "match"}) {
        for (const char* format : {"text", "csv", "json"}) {
            SCOPED_TRACE(std::string(command) + " " + format);
            // These two birthdays serve match only. The other commands take a birthday with a
            // range, so the whole argument list is replaced for them.
            std::vector<std::string> args = {command, "1990-10-02", "1985-03-15"};
            if (std::string(command) != "match")
                args = {command,      "--birthday", "1990-10-02", "--from",
                        "2024-01-01", "--days",     "90"};
            args.insert(args.end(), {"--format", format});
            const Result plain = RunCli(args);
            ASSERT_EQ(plain.code, 0) << plain.err;
            for (const char* cycles :
                 {"primary", "intellectual,emotional,physical", "33,28,23", "知性,感情,身体"}) {
                std::vector<std::string> chosen = args;
                chosen.insert(chosen.end(), {"--cycles", cycles});
                // Compares complete outputs, so even an added heading or a different column width
                // would be noticed.
                EXPECT_EQ(RunCli(chosen).out, plain.out) << cycles;
            }
        }
    }
}

// Compares complete lists over a century, so a missing day, an extra day or one shifted by a day
// all fail.
TEST(CyclesTest, CriticalDaysAreWhereTheSinesCrossZero)
{
    struct Case {
        const char* birthday;
        const char* from;
        const char* cycles;
        std::vector<std::string> keys;
    };
    // The second range ends before the birth, so all its days are negative. The last one ends
    // exactly on 9999-12-31: the years 9900 to 9999 have 36524 days, and the start on 9899-12-31
    // adds one.
    const std::vector<Case> cases = {
        {"1990-10-02", "1990-10-02", "all", allKeys()},
        {"1990-10-02", "1890-01-01", "all", allKeys()}, // a century before the birth
        {"2000-02-29",
         "2030-06-15",
         "spiritual,physical,38",
         {"spiritual", "physical", "intuitive"}},
        {"0001-01-01", "9899-12-31", "all", allKeys()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birthday) + " from " + c.from + " --cycles " + c.cycles);
        // 36525 days is the longest range the command accepts; one more is refused as over 100
        // years.
        const Result r = RunCli({"critical", "--birthday", c.birthday, "--from", c.from, "--days",
                                 "36525", "--cycles", c.cycles, "--format", "csv"});
        ASSERT_EQ(r.code, 0) << r.err;
        const std::vector<std::string> expected =
            expectedCriticalRows(c.birthday, c.from, 36525, c.keys);
        // Both sides are lists of complete rows, so order, cycle names and kind are compared too.
        EXPECT_EQ(bodyLines(r.out), expected);
        // Seven cycles meet on the birthday only once in the range starting there.
        if (std::string(c.from) == c.birthday && c.keys.size() == 7) {
            // Only the first case gets here. This line checks the test's own expectation against a
            // literal, so that an error shared by the helper functions does not go unnoticed.
            EXPECT_EQ(expected.front(), std::string(c.from) +
                                            ",0,intellectual;emotional;physical;intuitive;"
                                            "aesthetic;awareness;spiritual,septuple");
        }
    }
}

// Filters the unfiltered output by hand and expects the filtered run to give the same lines. The
// options may only leave rows out, not alter those that stay.
TEST(CyclesTest, KindAndAtLeastKeepTheDaysWithThatManyCrossings)
{
    const std::vector<std::string> base = {"critical", "--birthday", "1990-10-02",
                                           "--from",   "1990-10-02", "--days",
                                           "36525",    "--format",   "csv"};
    struct Case {
        const char* cycles;
        const char* option;
        // The number of cycles meant: for --kind exactly that many, for --at-least that many or
        // more.
        int count;
    };
    // The count may not exceed the number of cycles chosen, as the program refuses such requests.
    // The last case asks for both of two cycles, which is the upper limit there.
    const std::vector<Case> cases = {
        {"primary", "--kind", 1}, {"primary", "--kind", 2},     {"primary", "--kind", 3},
        {"all", "--kind", 1},     {"all", "--kind", 3},         {"all", "--kind", 4},
        {"all", "--kind", 7},     {"primary", "--at-least", 1}, {"primary", "--at-least", 2},
        {"all", "--at-least", 3}, {"all", "--at-least", 5},     {"23,28", "--at-least", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cycles) + " " + c.option + " " + std::to_string(c.count));
        std::vector<std::string> args = base;
        args.insert(args.end(), {"--cycles", c.cycles});
        // Run before the filter option is appended to the same argument list, so it gives the
        // complete rows to filter.
        const Result all = RunCli(args);
        ASSERT_EQ(all.code, 0) << all.err;
        const bool exactly = std::string(c.option) == "--kind";
        // --kind takes the word, such as double, while --at-least takes the number, such as 2.
        args.insert(args.end(), {c.option, exactly ? KindWords[c.count] : std::to_string(c.count)});
        const Result filtered = RunCli(args);
        ASSERT_EQ(filtered.code, 0) << filtered.err;
        std::vector<std::string> expected;
        for (const std::string& line : bodyLines(all.out)) {
            // The third field lists the cycles separated by semicolons, so its number of parts is
            // the number of crossings.
            const int crossing = int(split(split(line, ',')[2], ';').size());
            if (exactly ? crossing == c.count : crossing >= c.count)
                expected.push_back(line);
        }
        EXPECT_EQ(bodyLines(filtered.out), expected);
        // Two empty lists would also be equal. For exact kinds up to three the range must contain
        // at least one such day, so there the comparison has something to show.
        if (std::string(c.option) == "--kind" && c.count <= 3) {
            EXPECT_FALSE(expected.empty());
        }
    }
}

// The first day from `from` whose crossings `accepts` takes, by a scan of the test's own; none
// before 9999-12-31. Whether a cycle crosses depends only on the day modulo its period, so the
// sine test runs once for each such remainder and the scan looks the answers up.
template <typename Accepts>
std::optional<int64_t> scanForNext(const std::string& birthday, const std::string& from,
                                   const std::vector<std::string>& chosen, Accepts accepts)
{
    // One row for each chosen cycle and one entry for each remainder, so crosses[c][r] tells
    // whether day r of that cycle has a crossing.
    std::vector<std::vector<bool>> crosses;
    std::vector<int> periods;
    for (const std::string& key : chosen) {
        const int period = cycleByKey(key).period;
        periods.push_back(period);
        crosses.emplace_back();
        for (int r = 0; r < period; ++r)
            crosses.back().push_back(crossesIn(r, period));
    }
    const int64_t birth = dayOf(birthday), last = dayOf("9999-12-31");
    // The start day itself is tried first, and 9999-12-31 is still included.
    for (int64_t day = dayOf(from); day <= last; ++day) {
        int count = 0;
        for (size_t c = 0; c < periods.size(); ++c) {
            // Days before the birth give a negative remainder, which is moved into the range of
            // the table before it is used as an index.
            int64_t r = (day - birth) % periods[c];
            count += crosses[c][size_t(r < 0 ? r + periods[c] : r)];
        }
        // The first condition is needed for a search without a filter: accepts then takes any
        // count, even 0, and would otherwise stop at the very first day.
        if (count > 0 && accepts(count))
            return day;
    }
    return std::nullopt;
}

// For each case the scan finds the expected day, and then the same search is run as CSV, JSON and
// text. A search that finds nothing must still succeed with code 0.
TEST(CyclesTest, NextFindsTheFirstDayAScanFinds)
{
    struct Case {
        const char* birthday;
        const char* from;
        const char* cycles;
        std::vector<std::string> keys;
        const char* option; // nullptr: any critical day
        // Not used when option is nullptr.
        int count;
    };
    // Starting on the birthday with kind 7 must find that same day, 0 days from the start. One day
    // later the same search finds nothing before the calendar ends. The last case starts a hundred
    // years before the birth.
    const std::vector<Case> cases = {
        {"1990-10-02",
         "2024-01-01",
         "primary",
         {"intellectual", "emotional", "physical"},
         "--kind",
         3},
        {"1990-10-02",
         "2024-01-01",
         "primary",
         {"intellectual", "emotional", "physical"},
         nullptr,
         0},
        {"1990-10-02", "2024-01-01", "all", allKeys(), "--at-least", 4},
        {"1990-10-02", "2024-01-01", "all", allKeys(), "--kind", 2},
        {"1990-10-02", "1990-10-02", "all", allKeys(), "--kind", 7}, // the birthday itself
        {"1990-10-02", "1990-10-03", "all", allKeys(), "--kind", 7}, // never again
        {"2000-02-29",
         "9999-12-20",
         "primary",
         {"intellectual", "emotional", "physical"},
         "--kind",
         3}, // past the calendar's end
        {"1600-01-01", "1500-01-01", "23,53", {"physical", "spiritual"}, "--at-least", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birthday) + " from " + c.from + " --cycles " + c.cycles + " " +
                     (c.option ? c.option : "") + " " + std::to_string(c.count));
        std::vector<std::string> args = {"critical", "--birthday", c.birthday, "--from",
                                         c.from,     "--cycles",   c.cycles,   "--next"};
        // Without an option the command gets --next alone, which asks for the nearest critical day
        // of any kind.
        if (c.option)
            args.insert(args.end(),
                        {c.option, std::string(c.option) == "--kind" ? KindWords[c.count]
                                                                     : std::to_string(c.count)});
        const bool exactly = c.option && std::string(c.option) == "--kind";
        // The same rule the program has to apply, written as a test on the number of crossings.
        // The parameter hides no field: c.count is the number asked for, count the number found on
        // a day.
        const auto accepts = [&](int count) {
            return !c.option || (exactly ? count == c.count : count >= c.count);
        };
        const std::optional<int64_t> day = scanForNext(c.birthday, c.from, c.keys, accepts);

        std::vector<std::string> csv = args;
        csv.insert(csv.end(), {"--format", "csv"});
        const Result r = RunCli(csv);
        ASSERT_EQ(r.code, 0) << r.err;
        std::vector<std::string> expected;
        // With no day found, the expected rows stay empty and the CSV must consist of its header
        // only.
        if (day) {
            const int64_t n = *day - dayOf(c.birthday);
            const std::vector<std::string> keys = crossingKeys(n, c.keys);
            // Built like an ordinary critical row, with one more field at the end: the days from
            // the start of the search, not from the birth.
            expected.push_back(isoOf(*day) + "," + std::to_string(n) + "," + joined(keys, ";") +
                               "," + KindWords[keys.size()] + "," +
                               std::to_string(*day - dayOf(c.from)));
        }
        EXPECT_EQ(split(r.out, '\n').front(), "date,daysLived,cycles,kind,daysFromStart");
        EXPECT_EQ(bodyLines(r.out), expected);

        std::vector<std::string> json = args;
        json.insert(json.end(), {"--format", "json"});
        const Result j = RunCli(json);
        ASSERT_EQ(j.code, 0) << j.err;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(j.out), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << j.out;
        const QJsonArray rows = doc.object().value(QLatin1String("rows")).toArray();
        // Stops on a wrong size, because rows[0] is read below. With no day found the array must
        // be there but empty.
        ASSERT_EQ(rows.size(), day ? 1 : 0);
        EXPECT_EQ(doc.object().value(QLatin1String("from")).toString().toStdString(), c.from);
        if (day) {
            // Read as an integer, so the value has to be a JSON number and not a string.
            EXPECT_EQ(rows[0].toObject().value(QLatin1String("daysFromStart")).toInteger(),
                      *day - dayOf(c.from));
            EXPECT_EQ(rows[0].toObject().value(QLatin1String("date")).toString().toStdString(),
                      isoOf(*day));
        }

        const Result text = RunCli(args);
        ASSERT_EQ(text.code, 0) << text.err;
        if (day) {
            // Only the date and the number of days are looked for, which leaves the rest of the
            // sentence free to change.
            EXPECT_NE(text.out.find(isoOf(*day)), std::string::npos) << text.out;
            EXPECT_NE(text.out.find(std::to_string(*day - dayOf(c.from)) + " 日後"),
                      std::string::npos)
                << text.out;
        } else {
            EXPECT_NE(text.out.find("9999-12-31 までに要注意日はありません。"), std::string::npos)
                << text.out;
        }
    }
}

// Rebuilds the summary of each day with three or more crossings in a century and compares the list
// with the summaries in the calendar. This covers the Japanese cycle names and the words for how
// many meet.
TEST(CyclesTest, ExportedEventsNameEveryCycleAndHowManyMeet)
{
    const Result r = RunCli({"export-ics", "--birthday", "1990-10-02", "--from", "1990-10-02",
                             "--days", "36525", "--cycles", "all", "--at-least", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Unfolded, the summaries alone.
    std::string unfolded;
    // iCalendar breaks long lines with CRLF and a space. The step of 2 plus the loop's own
    // increment skips those three characters. Working on bytes also rejoins a character that was
    // split by a break.
    for (size_t i = 0; i < r.out.size(); ++i) {
        if (r.out.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        unfolded += r.out[i];
    }
    // Indexed by the number of cycles. The first two entries are never used, since only days with
    // at least three are taken.
    const char* const multiples[] = {"", "", "二重", "三重", "四重", "五重", "六重", "七重"};
    std::vector<std::string> expected, got;
    const int64_t birth = dayOf("1990-10-02");
    // The range starts on the birthday, so n is both the day of the range and the days lived.
    for (int64_t n = 0; n < 36525; ++n) {
        std::vector<std::string> names;
        for (const Cycle& cycle : AllCycles)
            if (crossesIn(n, cycle.period))
                names.push_back(cycle.name);
        if (names.size() >= 3)
            expected.push_back(isoOf(birth + n) + " " + multiples[names.size()] + "の要注意日（" +
                               joined(names, "・") + "）");
    }
    std::string date;
    for (const std::string& line : split(unfolded, '\n')) {
        // The prefix is 19 characters long and the date follows as eight digits, so 19901002
        // becomes 1990-10-02. It is kept until the summary of the same event, so DTSTART has to
        // come before SUMMARY.
        if (line.rfind("DTSTART;VALUE=DATE:", 0) == 0) {
            const std::string d = line.substr(19, 8);
            date = d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2);
        }
        const std::string head = "SUMMARY:1990-10-02 生まれ ";
        // Lines were split at LF only, so a CR is left at the end of each; the - 1 removes it
        // together with the subtraction of the heading.
        if (line.rfind(head, 0) == 0)
            got.push_back(date + " " + line.substr(head.size(), line.size() - head.size() - 1));
    }
    EXPECT_EQ(got, expected);
    // Guards against two short or empty lists that happen to agree.
    EXPECT_GT(expected.size(), 20u);
}

// Each value is added to an otherwise valid command, so the refusal can only come from the added
// options.
TEST(CyclesTest, BadValuesAreRefusedInOneLineNamingTheOption)
{
    const std::vector<std::string> base = {"critical", "--birthday", "1990-10-02"};
    struct Case {
        std::vector<std::string> args;
        const char* named; // the option the message must name
    };
    // Three cycles are chosen by default, so quadruple and --at-least 4 ask for more than can
    // meet, and so does double when only 23 is chosen. The pairs 23,physical and 知性,33 name one
    // cycle twice in different spellings.
    const std::vector<Case> cases = {
        {{"--cycles", "weekly"}, "--cycles"},
        {{"--cycles", ""}, "--cycles"},
        {{"--cycles", ","}, "--cycles"},
        {{"--cycles", "33,,28"}, "--cycles"},
        {{"--cycles", "33,"}, "--cycles"},
        {{"--cycles", "23,physical"}, "--cycles"},
        {{"--cycles", "知性,33"}, "--cycles"},
        {{"--cycles", "all,33"}, "--cycles"},
        {{"--cycles", "22"}, "--cycles"},
        {{"--cycles", "Physical"}, "--cycles"},
        {{"--cycles", "33;28"}, "--cycles"},
        {{"--kind", "quad"}, "--kind"},
        {{"--kind", ""}, "--kind"},
        {{"--kind", "quadruple"}, "--kind"},
        {{"--kind", "double", "--cycles", "23"}, "--kind"},
        {{"--at-least", "0"}, "--at-least"},
        {{"--at-least", "4"}, "--at-least"},
        {{"--at-least", "8", "--cycles", "all"}, "--at-least"},
        {{"--at-least", "two"}, "--at-least"},
        {{"--at-least", "-1"}, "--at-least"},
        {{"--at-least", ""}, "--at-least"},
        {{"--at-least", "2", "--kind", "double"}, "--at-least"},
        {{"--next", "--days", "10"}, "--next"},
        {{"--next=yes"}, "--next"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = base;
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(joined(args, " "));
        const Result r = RunCli(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
        if (std::string(c.named) == "--cycles") {
            // The message for a bad --cycles value has to list the choices, each as key, name and
            // period. The last cycle is looked for, so a list cut short would fail.
            EXPECT_NE(r.err.find("spiritual/精神/53"), std::string::npos) << r.err;
        }
    }
    // Options where the subcommand has no use for them.
    const std::vector<std::vector<std::string>> misplaced = {
        {"values", "--birthday", "1990-10-02", "--kind", "single"},
        {"values", "--birthday", "1990-10-02", "--next"},
        {"export-ics", "--birthday", "1990-10-02", "--next"},
        {"match", "1990-10-02", "1985-03-15", "--at-least", "2"},
    };
    // Here only the code and the single line are checked, not which option the message names.
    for (const auto& args : misplaced) {
        SCOPED_TRACE(joined(args, " "));
        const Result r = RunCli(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

} // namespace

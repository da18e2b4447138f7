// SPDX-License-Identifier: MIT
// The command line over its longest range, 100 years for one person, each whole command run
// into a stream that discards what it is given, against the plainest code for the same work:
//   Values100Years        `wendrel values` in the text format;
//   FloorValues100Years   yardstick: one loop over the same days that evaluates the same three
//                         sines and prints the same lines with std::to_chars (counters for the
//                         date and the weekday, one write a line);
//   ValuesAll100Years     `wendrel values --cycles all`: seven cycles in the narrow cells;
//   FloorValuesAll100Years yardstick: the same plain loop with the seven sines and those cells;
//   Critical100Years      `wendrel critical` in the text format;
//   FloorSines100Years    yardstick: the loop over the same days evaluating the three sines;
//   NextToTheCalendarsEnd `wendrel critical --next` for a day that never comes (seven cycles
//                         meeting again after the birth), so the search runs from 0001-01-02
//                         to 9999-12-31: its goal is well under a second.
// The last lines give the ratios of the medians of rounds taken in turns, in elapsed and in
// thread CPU time (the second is what a busy machine moves least).
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "cli/CommandLine.h"
#include "model/DateText.h"
#include "support/BenchMain.h"
#include "support/Median.h"

namespace {

constexpr int FirstDaysLived = 3378; // 2000-01-01 lies 3378 days after 1990-10-02

std::vector<std::string> ArgumentsOf(const char* command)
{
    return {command,
            "--birthday",
            "1990-10-02",
            "--from",
            "2000-01-01",
            "--days",
            std::to_string(MaxRangeDays)};
}

// Takes everything and keeps nothing, so that neither side pays for a growing buffer.
class DiscardingBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

int RunCommand(const std::vector<std::string>& arguments)
{
    DiscardingBuffer discard;
    std::ostream out(&discard), err(&discard);
    return runCommandLine(arguments, out, err);
}

void RunValues()
{
    static const std::vector<std::string> arguments = ArgumentsOf("values");
    benchmark::DoNotOptimize(RunCommand(arguments));
}

void RunValuesAll()
{
    static const std::vector<std::string> arguments = [] {
        std::vector<std::string> all = ArgumentsOf("values");
        all.insert(all.end(), {"--cycles", "all"});
        return all;
    }();
    benchmark::DoNotOptimize(RunCommand(arguments));
}

void RunCritical()
{
    static const std::vector<std::string> arguments = ArgumentsOf("critical");
    benchmark::DoNotOptimize(RunCommand(arguments));
}

char* TwoDigits(char* p, int value)
{
    *p++ = static_cast<char>('0' + value / 10);
    *p++ = static_cast<char>('0' + value % 10);
    return p;
}

// Right-aligns what std::to_chars wrote at `start` (up to `end`) in `width` positions.
char* RightAlign(char* start, char* end, int width)
{
    const int length = static_cast<int>(end - start);
    if (length >= width)
        return end;
    std::char_traits<char>::move(start + (width - length), start, size_t(length));
    std::char_traits<char>::assign(start, size_t(width - length), ' ');
    return start + width;
}

// How the plain loop writes the lines of one table layout.
struct FloorTable {
    std::vector<int> periods;
    const char* heading;
    bool narrow; // seven columns: no brackets round the weekday, no ％ after the numbers
};

void FloorLines(const FloorTable& table)
{
    static const char* const weekdays[7] = {"日", "月", "火", "水", "木", "金", "土"};
    static const std::array<int, 12> monthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    DiscardingBuffer discard;
    std::ostream out(&discard);
    out << "1990-10-02 生まれ  2000-01-01 から " << MaxRangeDays << " 日間\n" << table.heading;
    int year = 2000, month = 1, day = 1, weekday = 6; // a Saturday
    for (int n = FirstDaysLived; n < FirstDaysLived + MaxRangeDays; ++n) {
        char line[160];
        char* p = std::to_chars(line, line + 4, year).ptr;
        *p++ = '-';
        p = TwoDigits(p, month);
        *p++ = '-';
        p = TwoDigits(p, day);
        *p++ = ' ';
        if (!table.narrow)
            *p++ = '(';
        for (const char* w = weekdays[weekday]; *w; ++w)
            *p++ = *w;
        if (!table.narrow)
            *p++ = ')';
        p = RightAlign(p, std::to_chars(p, line + sizeof line, n).ptr, table.narrow ? 10 : 11);
        for (int period : table.periods) {
            *p++ = ' ';
            *p++ = ' ';
            const double percent = std::sin(2 * M_PI * n / period) * 100;
            p = RightAlign(
                p, std::to_chars(p, line + sizeof line, percent, std::chars_format::fixed, 1).ptr,
                6);
            if (!table.narrow)
                for (const char* sign = "％"; *sign; ++sign)
                    *p++ = *sign;
        }
        *p++ = '\n';
        out.write(line, p - line);
        weekday = (weekday + 1) % 7;
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        if (++day > monthDays[size_t(month - 1)] + (month == 2 && leap ? 1 : 0)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

void FloorValues()
{
    static const FloorTable table = {
        {33, 28, 23}, "日付               生誕日数      知性      感情      身体\n", false};
    FloorLines(table);
}

// The lines of `values --cycles all`: the weekday without brackets, the days lived in ten
// positions, each percentage in eight without a sign.
void FloorValuesAll()
{
    static const FloorTable table = {
        {33, 28, 23, 38, 43, 48, 53},
        "日付           生誕日数   知性%   感情%   身体%   直感%   美的%   認識%   精神%\n",
        true};
    FloorLines(table);
}

void FloorSines()
{
    double sum = 0;
    for (int n = FirstDaysLived; n < FirstDaysLived + MaxRangeDays; ++n)
        for (int period : {33, 28, 23})
            sum += std::sin(2 * M_PI * n / period);
    benchmark::DoNotOptimize(sum);
}

void RunNextToTheEnd()
{
    static const std::vector<std::string> arguments = {
        "critical", "--birthday", "0001-01-01", "--from", "0001-01-02",
        "--next",   "--cycles",   "all",        "--kind", "septuple"};
    benchmark::DoNotOptimize(RunCommand(arguments));
}

void NextToTheCalendarsEnd(benchmark::State& state)
{
    for (auto _ : state)
        RunNextToTheEnd();
}
BENCHMARK(NextToTheCalendarsEnd)->Unit(benchmark::kMillisecond);

void Values100Years(benchmark::State& state)
{
    for (auto _ : state)
        RunValues();
}
BENCHMARK(Values100Years)->Unit(benchmark::kMillisecond);

void FloorValues100Years(benchmark::State& state)
{
    for (auto _ : state)
        FloorValues();
}
BENCHMARK(FloorValues100Years)->Unit(benchmark::kMillisecond);

void ValuesAll100Years(benchmark::State& state)
{
    for (auto _ : state)
        RunValuesAll();
}
BENCHMARK(ValuesAll100Years)->Unit(benchmark::kMillisecond);

void FloorValuesAll100Years(benchmark::State& state)
{
    for (auto _ : state)
        FloorValuesAll();
}
BENCHMARK(FloorValuesAll100Years)->Unit(benchmark::kMillisecond);

void Critical100Years(benchmark::State& state)
{
    for (auto _ : state)
        RunCritical();
}
BENCHMARK(Critical100Years)->Unit(benchmark::kMillisecond);

void FloorSines100Years(benchmark::State& state)
{
    for (auto _ : state)
        FloorSines();
}
BENCHMARK(FloorSines100Years)->Unit(benchmark::kMillisecond);

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Times {
    std::vector<double> elapsed, cpu;
};

void TimeOnce(void (*run)(), Times& times)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadSeconds();
    run();
    times.cpu.push_back(ThreadSeconds() - cpuStart);
    times.elapsed.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// The program and its floor in turns, so that both see the same load.
void PrintRatio(const char* what, void (*program)(), const char* floorName, void (*floor)())
{
    Times a, b;
    for (int round = 0; round < 21; ++round) {
        TimeOnce(program, a);
        TimeOnce(floor, b);
    }
    const double x = Median(a.elapsed), y = Median(b.elapsed);
    std::printf("%s: %.2f ms; %s: %.2f ms; ratio %.2f (thread CPU time %.2f ms / %.2f ms = "
                "%.2f)\n",
                what, x * 1e3, floorName, y * 1e3, x / y, Median(a.cpu) * 1e3, Median(b.cpu) * 1e3,
                Median(a.cpu) / Median(b.cpu));
}

} // namespace

int main(int argc, char** argv)
{
    const int code = BenchMain(argc, argv);
    PrintRatio("values, 100 years", RunValues, "the same lines from a plain loop", FloorValues);
    PrintRatio("values --cycles all, 100 years", RunValuesAll,
               "the same lines from a plain loop (goal: ratio <= 1.5)", FloorValuesAll);
    PrintRatio("critical, 100 years", RunCritical, "the sines alone", FloorSines);
    return code;
}

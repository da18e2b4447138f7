// SPDX-License-Identifier: MIT
// A 100-year `critical` range for one person, the whole command run into a discarded stream,
// against the plainest loop over the same days that only evaluates the three sines. The last
// line gives the ratio of the two.
#include <chrono>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "cli/CommandLine.h"
#include "model/DateText.h"
#include "support/BenchMain.h"

namespace {

const std::vector<std::string> Arguments = {"critical",
                                            "--birthday",
                                            "1990-10-02",
                                            "--from",
                                            "2000-01-01",
                                            "--days",
                                            std::to_string(MaxRangeDays)};

void Critical100Years(benchmark::State& state)
{
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(RunCommandLine(Arguments, out, err));
    }
}
BENCHMARK(Critical100Years)->Unit(benchmark::kMillisecond);

void FloorSines100Years(benchmark::State& state)
{
    const int first = 3378; // 2000-01-01 lies 3378 days after 1990-10-02
    for (auto _ : state) {
        double sum = 0;
        for (int n = first; n < first + MaxRangeDays; ++n)
            for (int period : {33, 28, 23})
                sum += std::sin(2 * M_PI * n / period);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(FloorSines100Years)->Unit(benchmark::kMillisecond);

// Times both once more, outside Google Benchmark, for the ratio line.
double SecondsOf(void (*run)(), int rounds)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

} // namespace

int main(int argc, char** argv)
{
    const int code = BenchMain(argc, argv);
    const double critical = SecondsOf(
        [] {
            std::ostringstream out, err;
            benchmark::DoNotOptimize(RunCommandLine(Arguments, out, err));
        },
        20);
    const double sines = SecondsOf(
        [] {
            double sum = 0;
            for (int n = 3378; n < 3378 + MaxRangeDays; ++n)
                for (int period : {33, 28, 23})
                    sum += std::sin(2 * M_PI * n / period);
            benchmark::DoNotOptimize(sum);
        },
        20);
    std::cout << "critical, 100 years: " << critical * 1e3
              << " ms; the sines alone: " << sines * 1e3 << " ms; ratio " << critical / sines
              << "\n";
    return code;
}

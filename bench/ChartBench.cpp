// SPDX-License-Identifier: MIT
// `wendrel chart` from the start of the process to the file written, against the least a Qt
// program does for a picture of the same kind, each started as a process of its own:
//   ChartAgainstFloor   each iteration starts bench_chart_floor (QGuiApplication, offscreen,
//                       three sine polylines and a few texts into a QImage of the window's size,
//                       saved as PNG), then `wendrel chart --birthday ... -o FILE` through the
//                       launcher of the build folder, which finds its programs beside it as an
//                       installed one finds them in libexec; both write a PNG.
// Figures: the medians of the wall times and their ratio (the goal is at most 1.5).
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "startup/FirstPaint.h"
#include "support/BenchMain.h"
#include "support/Median.h"

extern char** environ;

namespace {

// Wall milliseconds from the spawn to the end; a negative figure when it failed.
double SpawnAndWait(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const long long start = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const long long end = MonotonicNanoseconds();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(end - start) / 1e6;
}

const std::vector<std::string> FloorRun = {WENDREL_CHART_FLOOR, "floor.png"};
const std::vector<std::string> ChartRun = {
    WENDREL_LAUNCHER, "chart",      "--birthday", "1990-10-02",
    "--date",         "2024-10-02", "-o",         "chart.png"};

std::vector<double> chartWall, floorWall;

void ChartAgainstFloor(benchmark::State& state)
{
    // One untimed run of each fills the page cache and the font caches.
    if (SpawnAndWait(FloorRun) < 0 || SpawnAndWait(ChartRun) < 0) {
        state.SkipWithError("the chart or the floor program failed");
        return;
    }
    for (auto _ : state) {
        const double floorMs = SpawnAndWait(FloorRun);
        const double chartMs = SpawnAndWait(ChartRun);
        if (floorMs < 0 || chartMs < 0) {
            state.SkipWithError("the chart or the floor program failed");
            break;
        }
        floorWall.push_back(floorMs);
        chartWall.push_back(chartMs);
        state.SetIterationTime(chartMs / 1e3);
    }
    state.counters["chart_ms"] = Median(chartWall);
    state.counters["floor_ms"] = Median(floorWall);
    state.counters["ratio"] = Median(chartWall) / Median(floorWall);
}

BENCHMARK(ChartAgainstFloor)->Iterations(31)->UseManualTime()->Unit(benchmark::kMillisecond);

// The figures once more, as the last line of the run.
struct Summary {
    ~Summary()
    {
        if (chartWall.empty() || floorWall.empty())
            return;
        std::printf("chart to file written: wendrel chart %.1f ms  floor %.1f ms  ratio %.2f "
                    "(goal <= 1.5)\n",
                    Median(chartWall), Median(floorWall), Median(chartWall) / Median(floorWall));
    }
} summary;

} // namespace

WENDREL_BENCH_MAIN()

// SPDX-License-Identifier: MIT
// Start-up of the real program against the least a Qt Widgets program with one window and one
// Japanese label needs, each started as a process of its own:
//   StartupAgainstFloor   each iteration starts bench_startup_floor, then bench_startup_probe
//                         (the real program with a 512-person data file and a settings file),
//                         and waits for both to end. Both end right after their window's first
//                         completed paint and report when that was.
// Figures (medians over the iterations): time from process start to the first completed paint,
// wall time from start to exit, peak resident memory of each (wait4); the ratios program/floor.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "windows/MainWindow.h"
#include "model/SettingsPath.h"
#include "startup/FirstPaint.h"
#include "support/BenchMain.h"
#include "support/FullList.h"
#include "support/Median.h"

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double firstPaintMs = 0; // process start to the first completed paint
    double wallMs = 0;       // process start to its end
    double peakRssMb = 0;
};

// Starts `program` in the current directory with the current environment (offscreen platform,
// private HOME and XDG_CONFIG_HOME) and waits for it.
Run Spawn(const char* program)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    // The offscreen platform's notes ("does not support raise()") are no figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};

    const long long start = MonotonicNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long long end = MonotonicNanoseconds();
    char text[64] = {};
    const ssize_t got = read(out[0], text, sizeof text - 1);
    close(out[0]);
    const long long painted = got > 0 ? std::atoll(text) : 0;

    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > start;
    run.firstPaintMs = double(painted - start) / 1e6;
    run.wallMs = double(end - start) / 1e6;
    run.peakRssMb = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return run;
}

// 512 persons with Japanese names, and a settings file that moves the window and sets both
// options, where the probe (started in this directory and environment) will look for them.
void WriteStartFiles()
{
    WriteListFile(FullListLines());

    const QString settings = settingsFilePath();
    QDir().mkpath(QFileInfo(settings).absolutePath());
    QFile ini(settings);
    ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
    ini.write("[Wendrel]\r\nLeft=100\r\nTop=80\r\nSaveOption=1\r\nPosition=1\r\n");
}

struct Figures {
    std::vector<double> firstPaint, wall, rss;
    void Add(const Run& run)
    {
        firstPaint.push_back(run.firstPaintMs);
        wall.push_back(run.wallMs);
        rss.push_back(run.peakRssMb);
    }
};

Figures program, floorProgram;

void StartupAgainstFloor(benchmark::State& state)
{
    WriteStartFiles();
    // One untimed start of each fills the page cache and the font caches.
    for (const char* path : {WENDREL_STARTUP_FLOOR, WENDREL_STARTUP_PROBE})
        if (!Spawn(path).ok) {
            state.SkipWithError((std::string(path) + " did not paint and end").c_str());
            return;
        }
    for (auto _ : state) {
        const Run floorRun = Spawn(WENDREL_STARTUP_FLOOR);
        const Run run = Spawn(WENDREL_STARTUP_PROBE);
        if (!floorRun.ok || !run.ok) {
            state.SkipWithError("a start-up program did not paint and end");
            break;
        }
        floorProgram.Add(floorRun);
        program.Add(run);
        state.SetIterationTime(run.wallMs / 1e3);
    }
    state.counters["paint_ms"] = Median(program.firstPaint);
    state.counters["floor_paint_ms"] = Median(floorProgram.firstPaint);
    state.counters["paint_ratio"] = Median(program.firstPaint) / Median(floorProgram.firstPaint);
    state.counters["wall_ms"] = Median(program.wall);
    state.counters["floor_wall_ms"] = Median(floorProgram.wall);
    state.counters["wall_ratio"] = Median(program.wall) / Median(floorProgram.wall);
    state.counters["rss_MB"] = Median(program.rss);
    state.counters["floor_rss_MB"] = Median(floorProgram.rss);
    state.counters["rss_ratio"] = Median(program.rss) / Median(floorProgram.rss);
}

BENCHMARK(StartupAgainstFloor)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

// The figures once more, as the last lines of the run.
struct Summary {
    ~Summary()
    {
        if (program.wall.empty() || floorProgram.wall.empty())
            return;
        const auto line = [](const char* what, double a, double b, const char* unit) {
            std::printf("start-up %-22s program %7.1f %s  floor %7.1f %s  ratio %.2f\n", what, a,
                        unit, b, unit, a / b);
        };
        line("to first paint:", Median(program.firstPaint), Median(floorProgram.firstPaint), "ms");
        line("wall (start to exit):", Median(program.wall), Median(floorProgram.wall), "ms");
        line("peak resident memory:", Median(program.rss), Median(floorProgram.rss), "MB");
    }
} summary;

} // namespace

WENDREL_BENCH_MAIN()

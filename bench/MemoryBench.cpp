// SPDX-License-Identifier: MIT
// Memory over many redraws of the main window with a full person list: whatever a paint
// allocates must be given back, so that ten thousand paints leave the heap and the resident
// memory where they were.
//   RepaintsOfOneDay      10,000 synchronous repaints of the window (each runs the paint
//                         handler: labels, the whole chart, the blit), the same day shown;
//   StepsThroughTheDays   10,000 "→" clicks, each until its paint has completed: new dates,
//                         percentages and day counts on every one.
// Before counting, 1,000 of the same warm every cache up. Figures: heap in use (malloc's own
// count) and resident memory before and after, their growth per paint, and the C++
// allocations (operator new, in the program and in Qt) per paint; the heap is also sampled
// every 1,000 paints, and the spread of the samples shows whether it only moves or grows.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <new>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include "windows/MainWindow.h"
#include "support/BenchMain.h"
#include "support/FullList.h"
#include "support/PaintCounter.h"
#include "support/ProgramAccess.h"

namespace {
std::atomic<long long> allocations{0};
}

// Every operator new of the process (Qt's included) comes here and is counted.
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

constexpr int WarmUpPaints = 1000;
constexpr int CountedPaints = 10000;

struct Snapshot {
    long long heapBytes = 0;
    long long residentBytes = 0;
    long long news = 0;

    static Snapshot Take()
    {
        Snapshot s;
        const struct mallinfo2 info = mallinfo2();
        s.heapBytes = static_cast<long long>(info.uordblks + info.hblkhd);
        long pages = 0, resident = 0;
        std::ifstream statm("/proc/self/statm");
        statm >> pages >> resident;
        s.residentBytes = resident * sysconf(_SC_PAGESIZE);
        s.news = allocations.load();
        return s;
    }
};

struct Growth {
    double heapPerPaint = 0;
    long long heapBytes = 0;
    long long heapSpread = 0; // highest minus lowest of the samples taken every 1,000 paints
    long long residentBytes = 0;
    double newsPerPaint = 0;
};

Growth repaintGrowth, stepGrowth;

void Report(benchmark::State& state, const Snapshot& before, const Snapshot& after, Growth& growth)
{
    growth.heapBytes = after.heapBytes - before.heapBytes;
    growth.residentBytes = after.residentBytes - before.residentBytes;
    growth.heapPerPaint = double(growth.heapBytes) / CountedPaints;
    growth.newsPerPaint = double(after.news - before.news) / CountedPaints;
    state.counters["heap_before_kB"] = double(before.heapBytes) / 1024;
    state.counters["heap_growth_B"] = double(growth.heapBytes);
    state.counters["heap_spread_B"] = double(growth.heapSpread);
    state.counters["rss_before_kB"] = double(before.residentBytes) / 1024;
    state.counters["rss_growth_kB"] = double(growth.residentBytes) / 1024;
    state.counters["news_per_paint"] = growth.newsPerPaint;
}

// Paints `CountedPaints` times, sampling the heap every 1,000 paints.
template <typename Paint> void Measure(benchmark::State& state, Growth& growth, Paint paint)
{
    for (int i = 0; i < WarmUpPaints; ++i)
        paint();
    const Snapshot before = Snapshot::Take();
    long long lowest = before.heapBytes, highest = before.heapBytes;
    for (int i = 1; i <= CountedPaints; ++i) {
        paint();
        if (i % 1000 == 0) {
            const long long heap = Snapshot::Take().heapBytes;
            lowest = std::min(lowest, heap);
            highest = std::max(highest, heap);
        }
    }
    const Snapshot after = Snapshot::Take();
    growth.heapSpread = highest - lowest;
    Report(state, before, after, growth);
}

void RepaintsOfOneDay(benchmark::State& state)
{
    StartProgramWithFullList();
    for (auto _ : state)
        Measure(state, repaintGrowth, [] { theMainWindow()->repaint(); });
}

void StepsThroughTheDays(benchmark::State& state)
{
    StartProgramWithFullList();
    PaintCounter counter(theMainWindow());
    const auto step = [&] {
        const int seen = counter.paints;
        Control<QPushButton>(theMainWindow(), "nextDayButton")->click();
        return counter.WaitBeyond(seen);
    };
    bool painted = true;
    for (auto _ : state)
        Measure(state, stepGrowth, [&] { painted &= step(); });
    if (!painted)
        state.SkipWithError("a step was not painted");
}

BENCHMARK(RepaintsOfOneDay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StepsThroughTheDays)->Iterations(1)->Unit(benchmark::kMillisecond);

struct Summary {
    ~Summary()
    {
        const auto line = [](const char* what, const Growth& g) {
            std::printf("memory %-18s heap %+6lld B (%+.2f B/paint; samples within %lld B)  "
                        "resident %+lld kB  %.1f allocations/paint\n",
                        what, g.heapBytes, g.heapPerPaint, g.heapSpread, g.residentBytes / 1024,
                        g.newsPerPaint);
        };
        line("10,000 repaints:", repaintGrowth);
        line("10,000 day steps:", stepGrowth);
    }
} summary;

} // namespace

WENDREL_BENCH_MAIN()

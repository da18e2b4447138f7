// SPDX-License-Identifier: MIT
// "Everyone on this day" with a full list of 512 persons, each case timed until the table has
// painted what changed:
//   OpenEveryone             the window asked for until it is shown and painted;
//   StepDayWithEveryoneOpen  → on the main window, every row's values computed anew;
//   SortListWithEveryoneOpen the list sorted by Class (hundreds of exchanges, each announced by
//                            the list) while the window is open: `table_updates` counts how
//                            often the table was told of new rows, which must stay one.
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QTableView>

#include "support/BenchMain.h"
#include "support/FullList.h"
#include "support/PaintCounter.h"
#include "support/ProgramAccess.h"
#include "windows/EveryoneWindow.h"
#include "windows/MainWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

EveryoneWindow* openEveryone()
{
    emit theMainWindow()->everyoneRequested();
    ProcessEvents();
    return &theProgram().everyoneWindow();
}

void OpenEveryone(benchmark::State& state)
{
    StartProgramWithFullList();
    EveryoneWindow* window = &theProgram().everyoneWindow();
    auto* view = Control<QTableView>(window, "everyoneTable");
    PaintCounter counter(view->viewport());
    for (auto _ : state) {
        window->hide();
        ProcessEvents();
        const int seen = counter.paints;
        const Clock::time_point start = Clock::now();
        emit theMainWindow()->everyoneRequested();
        if (!window->isVisible() || !counter.WaitBeyond(seen)) {
            state.SkipWithError("the window was not shown and painted");
            break;
        }
        state.SetIterationTime(secondsSince(start));
    }
    state.counters["rows"] = view->model()->rowCount();
}

void StepDayWithEveryoneOpen(benchmark::State& state)
{
    StartProgramWithFullList();
    EveryoneWindow* window = openEveryone();
    PaintCounter counter(Control<QTableView>(window, "everyoneTable")->viewport());
    QPushButton* nextDay = Control<QPushButton>(theMainWindow(), "nextDayButton");
    for (auto _ : state) {
        ProcessEvents();
        const int seen = counter.paints;
        const Clock::time_point start = Clock::now();
        nextDay->click();
        if (!counter.WaitBeyond(seen)) {
            state.SkipWithError("the table never painted");
            break;
        }
        state.SetIterationTime(secondsSince(start));
    }
}

void SortListWithEveryoneOpen(benchmark::State& state)
{
    StartProgramWithFullList();
    EveryoneWindow* window = openEveryone();
    auto* view = Control<QTableView>(window, "everyoneTable");
    PaintCounter counter(view->viewport());
    int updates = 0;
    QObject connection;
    QObject::connect(view->model(), &QAbstractItemModel::dataChanged, &connection,
                     [&updates] { ++updates; });
    PersonList& persons = theProgram().persons();
    std::vector<std::string> lines = FullListLines();
    for (auto _ : state) {
        // The list back in its file order, unmeasured.
        for (int row = 0; row < persons.count(); ++row)
            persons.replace(row, lines[size_t(row)]);
        ProcessEvents();
        updates = 0;
        const int seen = counter.paints;
        const Clock::time_point start = Clock::now();
        persons.sortByClass();
        if (!counter.WaitBeyond(seen)) {
            state.SkipWithError("the table never painted");
            break;
        }
        state.SetIterationTime(secondsSince(start));
    }
    state.counters["table_updates"] = updates;
}

BENCHMARK(OpenEveryone)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StepDayWithEveryoneOpen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SortListWithEveryoneOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

WENDREL_BENCH_MAIN()

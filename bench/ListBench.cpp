// SPDX-License-Identifier: MIT
// The person list under load, each case timed until what it changed is painted:
//   SortThroughTheList      ソート on 512 records in reverse order, through the real dialog;
//   PlainTableExchanges     the same exchanges on a plain QTableWidget, one setText per cell,
//                           the yardstick the list's sort is measured against (a_over_b);
//   OpenListOnAFullTable    "データ" on the main window until the list is shown and painted.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "windows/MainWindow.h"
#include "model/ListSort.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "base/Cp932.h"
#include "support/BenchMain.h"
#include "support/FullList.h"
#include "support/PaintCounter.h"
#include "support/ProgramAccess.h"

namespace {

using Clock = std::chrono::steady_clock;

// 512 persons in exactly the reverse of the list's sort order: Classes and birthdays falling.
std::vector<Person> ReversedPersons()
{
    std::vector<Person> persons(MaxPersons);
    for (int i = 0; i < MaxPersons; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%04d/01/01,%d,P%03d", 2400 - i, MaxPersons - 1 - i, i);
        Person& p = persons[static_cast<size_t>(i)];
        p.line = line;
        p.birthText = p.line.substr(0, 10);
        p.classNo = MaxPersons - 1 - i;
        p.name = p.line.substr(p.line.rfind(',') + 1);
    }
    return persons;
}

// The exchanges the sort makes on ReversedPersons, as k of "k and k + 1".
const std::vector<int>& SortExchanges()
{
    static const std::vector<int> exchanges = [] {
        std::vector<Person> table = ReversedPersons();
        std::vector<int> made;
        sortRecordsByClass(
            MaxPersons, [&](int i) -> const Person& { return table[size_t(i)]; },
            [&](int k) {
                std::swap(table[size_t(k)], table[size_t(k) + 1]);
                made.push_back(k);
            });
        return made;
    }();
    return exchanges;
}

// The program as started by a user with ReversedPersons as its data file; created once and kept.
void StartProgramOnce()
{
    std::vector<std::string> lines;
    for (const Person& p : ReversedPersons())
        lines.push_back(p.line);
    StartProgramWithList(lines);
}

double sortSeconds = 0;  // mean of SortThroughTheList
double plainSeconds = 0; // mean of PlainTableExchanges

void SortThroughTheList(benchmark::State& state)
{
    StartProgramOnce();
    Control<QPushButton>(theMainWindow(), "personListButton")->click();
    ProcessEvents();
    PersonGrid* grid = Control<PersonGrid>(theListDialog(), "personGrid");
    PaintCounter counter(grid->viewport());
    // The rows reach the screen in the paint after the grid has announced its changed rows.
    int paintsAtChange = -1;
    QObject connection;
    QObject::connect(grid->cells(), &PersonListModel::dataChanged, &connection,
                     [&] { paintsAtChange = counter.paints; });
    QPushButton* sort = Control<QPushButton>(theListDialog(), "sortButton");
    double total = 0;
    for (auto _ : state) {
        const std::vector<Person> reversed = ReversedPersons();
        PersonList& persons = theProgram().persons();
        for (int row = 0; row < MaxPersons; ++row)
            persons.replace(row, reversed[size_t(row)].line);
        persons.markSortPending();
        theListDialog()->updateButtons();
        ProcessEvents();
        paintsAtChange = -1;

        const Clock::time_point start = Clock::now();
        sort->click();
        while (paintsAtChange < 0)
            QApplication::processEvents();
        if (!counter.WaitBeyond(paintsAtChange)) {
            state.SkipWithError("the grid never painted");
            break;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    if (theProgram().persons().sortPending() || theProgram().persons()[0].classNo != 0)
        state.SkipWithError("the table was not sorted");
    state.counters["exchanges"] = double(SortExchanges().size());
    sortSeconds = total / double(state.iterations());
}

void PlainTableExchanges(benchmark::State& state)
{
    QTableWidget table(MaxPersons, PersonListModel::ColumnCount);
    table.resize(240, 192);
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    table.horizontalHeader()->setDefaultSectionSize(86);
    table.verticalHeader()->setDefaultSectionSize(18);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.show();
    QApplication::setActiveWindow(&table);
    PaintCounter counter(table.viewport());
    const std::vector<int>& exchanges = SortExchanges();
    double total = 0;
    for (auto _ : state) {
        // The texts each row shows, as the list keeps them for its records.
        std::vector<std::array<QString, 3>> rows;
        for (const Person& p : ReversedPersons())
            rows.push_back(
                {cp932ToQString(p.name), cp932ToQString(p.birthText), QString::number(p.classNo)});
        for (int r = 0; r < MaxPersons; ++r)
            for (int c = 0; c < 3; ++c)
                table.setItem(r, c, new QTableWidgetItem(rows[size_t(r)][size_t(c)]));
        ProcessEvents();

        const Clock::time_point start = Clock::now();
        for (int k : exchanges) {
            std::swap(rows[size_t(k)], rows[size_t(k) + 1]);
            for (int r = k; r <= k + 1; ++r)
                for (int c = 0; c < 3; ++c)
                    table.item(r, c)->setText(rows[size_t(r)][size_t(c)]);
        }
        if (!counter.WaitBeyond(counter.paints)) {
            state.SkipWithError("the table never painted");
            break;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    plainSeconds = total / double(state.iterations());
    state.counters["exchanges"] = double(exchanges.size());
    if (sortSeconds > 0)
        state.counters["a_over_b"] = sortSeconds / plainSeconds;
}

void OpenListOnAFullTable(benchmark::State& state)
{
    StartProgramOnce();
    PaintCounter counter(Control<PersonGrid>(theListDialog(), "personGrid")->viewport());
    QPushButton* personList = Control<QPushButton>(theMainWindow(), "personListButton");
    for (auto _ : state) {
        theListDialog()->hide();
        theMainWindow()->showInFront();
        QApplication::setActiveWindow(theMainWindow());
        ProcessEvents();
        const int seen = counter.paints;

        const Clock::time_point start = Clock::now();
        personList->click();
        if (!theListDialog()->isVisible() || !counter.WaitBeyond(seen)) {
            state.SkipWithError("the list was not shown and painted");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["persons"] = theProgram().persons().count();
}

// Registered in this order: the ratio needs the sort's time first.
BENCHMARK(SortThroughTheList)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTableExchanges)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenListOnAFullTable)->UseManualTime()->Unit(benchmark::kMillisecond);

// The ratio once more, as the last line of the run.
struct RatioLine {
    ~RatioLine()
    {
        if (sortSeconds > 0 && plainSeconds > 0)
            std::printf("list sort / plain table exchanges (a/b): %.4f  (%.2f ms / %.2f ms)\n",
                        sortSeconds / plainSeconds, sortSeconds * 1e3, plainSeconds * 1e3);
    }
} ratioLine;

} // namespace

WENDREL_BENCH_MAIN()

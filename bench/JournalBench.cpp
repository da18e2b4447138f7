// SPDX-License-Identifier: MIT
// What the recovery journal costs each change of a full list: 512 persons whose lines are as
// long as a save writes (254 bytes, a name of 120 full-width characters), 130 KB a journal.
//   ChangeWithJournal     one exchange of two persons through PersonList, the journal written
//                         as the running program writes it (ListRecovery: the list's bytes,
//                         the atomic write, the flush of the file and of its folder);
//   ChangeWithoutJournal  yardstick: the same exchange with no one listening;
//   BytesOfTheList        the list's bytes alone, as the save and the journal make them.
// The journal lives in the benchmark's temporary home ($XDG_STATE_HOME under it), on the disk
// that holds /tmp (or $TMPDIR), so the flush to the disk is a real one.
#include <string>

#include <benchmark/benchmark.h>

#include "framework/UserDialogs.h"
#include "model/CurrentPerson.h"
#include "model/PersonLine.h"
#include "model/PersonList.h"
#include "model/PersonListFile.h"
#include "program/ListRecovery.h"
#include "support/BenchMain.h"

namespace {

void FillWithLongLines(PersonList& persons)
{
    // "あ" in CP932, two bytes each.
    const std::string fullWidthA = "\x82\xa0";
    for (int k = 0; k < MaxPersons; ++k) {
        std::string line = "1950/01/01," + std::to_string(k % 10) + ",";
        const std::string number = std::to_string(k);
        while (line.size() + fullWidthA.size() + number.size() <= MaxStoredLineBytes)
            line += fullWidthA;
        line += number;
        persons.appendFromFile(line);
    }
}

void ChangeWithJournal(benchmark::State& state)
{
    PersonList persons;
    FillWithLongLines(persons);
    CurrentPerson current;
    UserDialogs dialogs;
    ListRecovery recovery(dialogs, persons, current);
    recovery.startUp();
    for (auto _ : state)
        persons.swap(0, 1);
    state.counters["journal_bytes"] =
        static_cast<double>(PersonListFile::bytesToSave(persons).size());
    recovery.listSettled();
}
BENCHMARK(ChangeWithJournal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void ChangeWithoutJournal(benchmark::State& state)
{
    PersonList persons;
    FillWithLongLines(persons);
    for (auto _ : state)
        persons.swap(0, 1);
}
BENCHMARK(ChangeWithoutJournal)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BytesOfTheList(benchmark::State& state)
{
    PersonList persons;
    FillWithLongLines(persons);
    for (auto _ : state)
        benchmark::DoNotOptimize(PersonListFile::bytesToSave(persons));
}
BENCHMARK(BytesOfTheList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

WENDREL_BENCH_MAIN()

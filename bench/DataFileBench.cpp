// SPDX-License-Identifier: MIT
// The data file with 512 persons (Japanese names), read and written by the program and by the
// plainest code that moves the same bytes:
//   ReadDataFile          the file reader, lines as the table takes them;
//   LoadPersons           the start-up step: the reader, then every line parsed into a new list;
//   FloorRead             yardstick: std::ifstream, getline, CR dropped, lines into a vector;
//   SavePersons           the close step with a changed table: the atomic save (a temporary file
//                         beside the data file, written, flushed to the disk, renamed over it);
//   FloorWritePlain       yardstick: std::ofstream over the file, line and CR LF, close;
//   FloorWriteDurable     yardstick that also pays for durability: std::ofstream into a
//                         temporary file, fdatasync, rename over the file.
// The files live in the benchmark's temporary directory, on the disk that holds /tmp (or
// $TMPDIR), so the flush to the disk is a real one. The last lines give the ratios of the
// medians.
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>

#include "model/CurrentPerson.h"
#include "model/PersonList.h"
#include "model/DataFile.h"
#include "support/BenchMain.h"
#include "support/FullList.h"
#include "support/Median.h"
#include "model/PersonListFile.h"

namespace {

using Clock = std::chrono::steady_clock;

const PersonTable& Table()
{
    static const PersonTable table = [] {
        PersonTable persons;
        for (int i = 0; i < MaxPersons; ++i)
            persons[size_t(i)].line = FullListLines()[size_t(i)];
        return persons;
    }();
    return table;
}

std::string Path()
{
    return PersonListFile::path().toStdString();
}

void WriteFreshFile()
{
    WriteListFile(FullListLines());
}

// The times of one case's last run, for the ratios at the end: medians, which a busy machine
// moves less than means.
struct Samples {
    std::vector<double> seconds;
    double Median() const { return ::Median(seconds); }
};

Samples readFile, loadPersons, floorRead, savePersons, floorWritePlain, floorWriteDurable;

// Times `body` alone; `prepare` runs before it in every iteration, untimed.
template <typename P, typename F>
void Timed(benchmark::State& state, Samples& samples, P&& prepare, F&& body)
{
    samples.seconds.clear();
    for (auto _ : state) {
        prepare();
        const Clock::time_point start = Clock::now();
        body();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        samples.seconds.push_back(seconds);
    }
    state.counters["median_us"] = samples.Median() * 1e6;
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(QFile(PersonListFile::path()).size()));
}

template <typename F> void Timed(benchmark::State& state, Samples& samples, F&& body)
{
    Timed(
        state, samples, [] {}, std::forward<F>(body));
}

void ReadDataFile(benchmark::State& state)
{
    WriteFreshFile();
    const QString path = PersonListFile::path();
    size_t lines = 0;
    Timed(state, readFile, [&] {
        const DataFileContents contents = ::readDataFile(path);
        lines = contents.lines.size();
        benchmark::DoNotOptimize(contents.lines.data());
    });
    if (lines != size_t(MaxPersons))
        state.SkipWithError("the file did not give 512 lines");
}

void LoadPersons(benchmark::State& state)
{
    WriteFreshFile();
    PersonListFile file([](const QString&) {});
    // The program's list as start-up finds it: empty. Made, and the last one freed, untimed.
    std::unique_ptr<PersonList> persons;
    CurrentPerson person;
    Timed(
        state, loadPersons, [&] { persons = std::make_unique<PersonList>(); },
        [&] { file.load(*persons, person); });
    if (persons->count() != MaxPersons || (*persons)[MaxPersons - 1].name.empty())
        state.SkipWithError("the list was not loaded");
}

void FloorRead(benchmark::State& state)
{
    WriteFreshFile();
    const std::string path = Path();
    size_t lines = 0;
    Timed(state, floorRead, [&] {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> read;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            read.push_back(line);
        }
        lines = read.size();
        benchmark::DoNotOptimize(read.data());
    });
    if (lines != size_t(MaxPersons))
        state.SkipWithError("the file did not give 512 lines");
}

void SavePersons(benchmark::State& state)
{
    WriteFreshFile();
    PersonListFile file([](const QString&) {});
    PersonList persons;
    CurrentPerson person;
    file.load(persons, person);
    persons.markChanged();
    Timed(state, savePersons, [&] { file.save(persons); });
}

void FloorWritePlain(benchmark::State& state)
{
    const std::string path = Path();
    const PersonTable& table = Table();
    Timed(state, floorWritePlain, [&] {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (int i = 0; i < MaxPersons; ++i)
            out << table[size_t(i)].line << "\r\n";
    });
}

void FloorWriteDurable(benchmark::State& state)
{
    const std::string path = Path();
    const std::string temporary = path + ".new";
    const PersonTable& table = Table();
    bool failed = false;
    Timed(state, floorWriteDurable, [&] {
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            for (int i = 0; i < MaxPersons; ++i)
                out << table[size_t(i)].line << "\r\n";
        }
        const int fd = open(temporary.c_str(), O_WRONLY);
        failed |= fd < 0 || fdatasync(fd) != 0;
        close(fd);
        failed |= std::rename(temporary.c_str(), path.c_str()) != 0;
    });
    if (failed)
        state.SkipWithError("the durable floor could not write");
}

BENCHMARK(FloorRead)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadDataFile)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadPersons)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorWritePlain)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FloorWriteDurable)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SavePersons)->UseManualTime()->Unit(benchmark::kMicrosecond);

struct Summary {
    ~Summary()
    {
        const auto line = [](const char* what, const Samples& a, const char* floorName,
                             const Samples& b) {
            const double x = a.Median(), y = b.Median();
            if (x > 0 && y > 0)
                std::printf("data file %-14s %9.1f us  %-15s %9.1f us  ratio %.2f\n", what, x * 1e6,
                            floorName, y * 1e6, x / y);
        };
        line("ReadDataFile:", readFile, "floor read:", floorRead);
        line("LoadPersons:", loadPersons, "floor read:", floorRead);
        line("SavePersons:", savePersons, "plain floor:", floorWritePlain);
        line("SavePersons:", savePersons, "durable floor:", floorWriteDurable);
    }
} summary;

} // namespace

WENDREL_BENCH_MAIN()

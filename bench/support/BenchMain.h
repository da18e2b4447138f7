// SPDX-License-Identifier: MIT
#pragma once

// Benchmarks define their cases with BENCHMARK(...) and use this main: it starts an offscreen
// QApplication with HOME, the XDG folders and the working directory in a temporary directory,
// then runs Google Benchmark.
int BenchMain(int argc, char** argv);

#define WENDREL_BENCH_MAIN()                                                                       \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return BenchMain(argc, argv);                                                              \
    }

// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// Benchmarks define their cases with BENCHMARK(...) and use this main: it starts an offscreen
// QApplication with HOME, the XDG folders and the working directory in a temporary directory,
// then runs Google Benchmark.
int BenchMain(int argc, char** argv);

// A window's control by its objectName; looked up before a measured part, not inside it.
template <class T> T* Control(const QObject* window, const char* objectName)
{
    return window->findChild<T*>(QString::fromUtf8(objectName));
}

#define WENDREL_BENCH_MAIN()                                                                       \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return BenchMain(argc, argv);                                                              \
    }

// SPDX-License-Identifier: MIT
// The real program as a user starts it, which ends right after its main window's first paint
// has completed and been handed to the window system. It writes the monotonic clock at that
// moment (nanoseconds) to standard output, so that the benchmark can tell the time to the first
// picture apart from the time the process takes to exit.

#include <QApplication>

#include "program/Program.h"
#include "windows/MainWindow.h"

#include "FirstPaint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wendrel"));
    Program* running = nullptr;
    FirstPaint watcher(
        [&running](QObject* watched) { return running && watched == &running->mainWindow(); });
    return runProgram(nullptr, [&running](Program* program) { running = program; });
}

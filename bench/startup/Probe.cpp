// SPDX-License-Identifier: MIT
// The real program as a user starts it, which ends right after its main window's first paint
// has completed and been handed to the window system. It writes the monotonic clock at that
// moment (nanoseconds) to standard output, so that the benchmark can tell the time to the first
// picture apart from the time the process takes to exit.

#include <QApplication>

#include "app/Program.h"
#include "app/TForm1.h"

#include "FirstPaint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wendrel"));
    FirstPaint watcher([](QObject* watched) { return Form1 && watched == Form1; });
    return RunProgram();
}

// SPDX-License-Identifier: MIT
#include "support/FullList.h"

#include <cstdio>

#include <QApplication>
#include <QFile>

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "base/Cp932.h"
#include "support/PaintCounter.h"
#include "support/ProgramAccess.h"
#include "model/PersonListFile.h"

// Generates a fixed person list, writes it as the data file and starts the program on it. The file
// is written before the program is built, so the list is there from the start.
const std::vector<std::string>& FullListLines()
{
    static const std::vector<std::string> lines = [] {
        const std::string family = cp932FromUtf8("山田");
        const std::string given[4] = {cp932FromUtf8("太郎"), cp932FromUtf8("花子"),
                                      cp932FromUtf8("一郎"), cp932FromUtf8("さくら")};
        std::vector<std::string> made;
        for (int i = 0; i < MaxPersons; ++i) {
            char head[32];
            // Days stop at 28, so each date exists in its month. For i = 100 this gives
            // "1950/05/17,0,", and the line ends in 太郎100; the index keeps names distinct.
            std::snprintf(head, sizeof head, "%04d/%02d/%02d,%d,", 1930 + i % 80, 1 + i % 12,
                          1 + i % 28, i % 10);
            made.push_back(head + family + given[i % 4] + std::to_string(i));
        }
        return made;
    }();
    return lines;
}

void WriteListFile(const std::vector<std::string>& lines)
{
    QFile file(PersonListFile::path());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const std::string& line : lines) {
        file.write(line.data(), qint64(line.size()));
        file.write("\r\n", 2);
    }
}

void StartProgramWithList(const std::vector<std::string>& lines)
{
    // The first call decides the list: a later call with other lines neither rewrites the file nor
    // restarts the program.
    static bool started = false;
    if (started)
        return;
    started = true;
    WriteListFile(lines);
    buildProgram();
    theMainWindow()->showInFront();
    QApplication::setActiveWindow(theMainWindow());
    // Runs the queued activation and first repaints now, so they don't fall into what the caller
    // measures next.
    ProcessEvents();
}

void StartProgramWithFullList()
{
    StartProgramWithList(FullListLines());
}

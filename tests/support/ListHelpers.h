// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "support/AppFixture.h"
#include "support/ProgramAccess.h"

namespace testsupport {

// The bytes of a data file holding these person lines (UTF-8 in the test, CP932 on disk), each
// ended by CR LF.
std::string dataFile(std::initializer_list<const char*> utf8Lines);

// A data file of `count` persons named P000, P001, ... with birthdays one day apart from
// 1950/01/01 on and Class 1, already in sort order.
std::string numberedDataFile(int count);

// The program with its person list dialog: starting with a data file, opening the list with
// the main window's data button, selecting rows with the mouse, and reading the grid, the
// table and the buttons back as text.
class ListFixture : public AppFixture {
protected:
    // Puts the data file in place (none when `bytes` is empty) and starts the program.
    void startWith(const std::string& bytes);
    // "データ" on the main window, then the list is the active window, as the user sees it.
    void openList();
    // A mouse click on the row's first cell; the grid scrolls it into view first.
    void selectRow(int row);
    // Opens the list and moves its first person down with "↓": the list has changed.
    void moveFirstPersonDown();

    // Raises `signal` as soon as one of the program's modal boxes is open, as a desktop that
    // logs out while a question waits; `*boxSeen` tells that the box was there.
    static void raiseWhenABoxIsOpen(int signal, bool* boxSeen);

    // "name | birthday | Class" of grid row `row`, and of theProgram().persons()[index], in UTF-8.
    static std::string rowText(int row);
    static std::string recordText(int index);
    // rowText of rows 0 to count - 1, and recordText of records 0 to count - 1.
    static std::vector<std::string> gridRows(int count);
    static std::vector<std::string> tableRecords(int count);
    // The enabled buttons of the list in tab order, by role:
    // "Choose New Up Down Sort Delete Cancel".
    static std::string enabledButtons();
};

} // namespace testsupport

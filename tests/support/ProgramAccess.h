// SPDX-License-Identifier: MIT
#pragma once

// The running program as the tests reach it: its model objects and its five windows, built and
// destroyed as a user's start and close would.

#include "program/Program.h"
#include "program/SessionEnd.h"
#include "windows/DatePicker.h"
#include "windows/DeleteConfirmation.h"
#include "windows/PersonTextEdit.h"
#include "windows/MainWindow.h"
#include "windows/PersonEntryDialog.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/SettingsDialog.h"

// What answers the boxes of every program built or run here, in place of the user. The test
// support fails a test at any box it does not expect (see failUnexpectedReports).
DialogAnswers& testAnswers();

// Builds the program (model, start-up, windows; nothing shown) in place of any earlier one.
void buildProgram();
// Destroys the program's windows and model; nothing when none is built.
void destroyProgram();
// Runs the whole program as main() runs it, answered by testAnswers(), until it ends; what it
// returns. The accessors below reach it while it runs.
int runWholeProgram();

// The program built here or running in runWholeProgram, or nullptr.
Program* runningProgram();
// The same; a test that calls these without one fails with a null access.
Program& theProgram();
MainWindow* theMainWindow();
PersonListDialog* theListDialog();
PersonEntryDialog* theEntryDialog();
SettingsDialog* theSettingsDialog();
DeleteConfirmation* theDeleteConfirmation();

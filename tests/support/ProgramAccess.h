// SPDX-License-Identifier: MIT
#pragma once

// The running program as the tests reach it: its model objects and its five windows, built and
// destroyed as a user's start and close would.

#include "program/Program.h"
#include "windows/DeleteConfirmation.h"
#include "windows/EntryFields.h"
#include "windows/MainWindow.h"
#include "windows/PersonEntryDialog.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/SettingsDialog.h"

// Builds the program (model, start-up, windows; nothing shown) in place of any earlier one.
void BuildProgram();
// Destroys the program's windows and model; nothing when none is built.
void DestroyProgram();

// The program that runs now, built here or by RunProgram; a test that calls these without
// one fails with a null access.
Program& TheProgram();
MainWindow* TheMainWindow();
PersonListDialog* TheListDialog();
PersonEntryDialog* TheEntryDialog();
SettingsDialog* TheSettingsDialog();
DeleteConfirmation* TheDeleteConfirmation();

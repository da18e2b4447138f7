// SPDX-License-Identifier: MIT
#include "support/ProgramAccess.h"

namespace {
// A plain pointer: a program still built when the process exits is left alone, as the real
// one is, instead of having its windows destroyed after Qt has begun to shut down.
Program* built = nullptr;
} // namespace

void BuildProgram()
{
    DestroyProgram();
    built = new Program();
}

void DestroyProgram()
{
    delete built;
    built = nullptr;
}

Program& TheProgram()
{
    return *Program::running();
}

MainWindow* TheMainWindow()
{
    return Program::running() ? &Program::running()->mainWindow() : nullptr;
}

PersonListDialog* TheListDialog()
{
    return Program::running() ? &Program::running()->personListDialog() : nullptr;
}

PersonEntryDialog* TheEntryDialog()
{
    return Program::running() ? &Program::running()->personEntryDialog() : nullptr;
}

SettingsDialog* TheSettingsDialog()
{
    return Program::running() ? &Program::running()->settingsDialog() : nullptr;
}

DeleteConfirmation* TheDeleteConfirmation()
{
    return Program::running() ? &Program::running()->deleteConfirmation() : nullptr;
}

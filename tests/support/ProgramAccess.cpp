// SPDX-License-Identifier: MIT
#include "support/ProgramAccess.h"

namespace {
// A plain pointer: a program still built when the process exits is left alone, as the real
// one is, instead of having its windows destroyed after Qt has begun to shut down.
Program* built = nullptr;
// The program RunWholeProgram runs, while it runs.
Program* running = nullptr;
} // namespace

DialogAnswers& TestAnswers()
{
    static DialogAnswers answers;
    return answers;
}

void BuildProgram()
{
    DestroyProgram();
    built = new Program(&TestAnswers());
}

void DestroyProgram()
{
    delete built;
    built = nullptr;
}

int RunWholeProgram()
{
    return runProgram(&TestAnswers(), [](Program* program) { running = program; });
}

Program* RunningProgram()
{
    return running ? running : built;
}

Program& TheProgram()
{
    return *RunningProgram();
}

MainWindow* TheMainWindow()
{
    return RunningProgram() ? &RunningProgram()->mainWindow() : nullptr;
}

PersonListDialog* TheListDialog()
{
    return RunningProgram() ? &RunningProgram()->personListDialog() : nullptr;
}

PersonEntryDialog* TheEntryDialog()
{
    return RunningProgram() ? &RunningProgram()->personEntryDialog() : nullptr;
}

SettingsDialog* TheSettingsDialog()
{
    return RunningProgram() ? &RunningProgram()->settingsDialog() : nullptr;
}

DeleteConfirmation* TheDeleteConfirmation()
{
    return RunningProgram() ? &RunningProgram()->deleteConfirmation() : nullptr;
}

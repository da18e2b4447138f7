// SPDX-License-Identifier: MIT
#include "support/ProgramAccess.h"

namespace {
// A plain pointer: a program still built when the process exits is left alone, as the real
// one is, instead of having its windows destroyed after Qt has begun to shut down.
Program* built = nullptr;
// The program runWholeProgram runs, while it runs.
Program* running = nullptr;
} // namespace

DialogAnswers& testAnswers()
{
    static DialogAnswers answers;
    return answers;
}

void buildProgram()
{
    destroyProgram();
    built = new Program(&testAnswers());
}

void destroyProgram()
{
    delete built;
    built = nullptr;
}

int runWholeProgram()
{
    return runProgram(&testAnswers(), [](Program* program) { running = program; });
}

Program* runningProgram()
{
    return running ? running : built;
}

Program& theProgram()
{
    return *runningProgram();
}

MainWindow* theMainWindow()
{
    return runningProgram() ? &runningProgram()->mainWindow() : nullptr;
}

PersonListDialog* theListDialog()
{
    return runningProgram() ? &runningProgram()->personListDialog() : nullptr;
}

PersonEntryDialog* theEntryDialog()
{
    return runningProgram() ? &runningProgram()->personEntryDialog() : nullptr;
}

SettingsDialog* theSettingsDialog()
{
    return runningProgram() ? &runningProgram()->settingsDialog() : nullptr;
}

DeleteConfirmation* theDeleteConfirmation()
{
    return runningProgram() ? &runningProgram()->deleteConfirmation() : nullptr;
}

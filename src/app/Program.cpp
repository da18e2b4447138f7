// SPDX-License-Identifier: MIT
#include "app/Program.h"

#include <csignal>
#include <cstdlib>

#include <QCoreApplication>
#include <QThread>

#include "app/TForm1.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm5.h"
#include "framework/Application.h"
#include "framework/TerminationSignal.h"
#include "settings/TForm4.h"

void CreateForms()
{
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
}

void DestroyForms()
{
    Application->DestroyForms();
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
}

namespace {
void SaveListBeforeExit()
{
    // Only the GUI thread may touch the table, and only while the windows exist.
    if (Form1 && QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        Form1->SaveBeforeUnexpectedExit();
}
} // namespace

void SaveListWhenTheProcessEndsUnexpectedly()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Qt ends the process with exit() when the display connection breaks; the handlers
    // registered here still run then, on the GUI thread, with the windows' state intact.
    std::atexit(SaveListBeforeExit);
    // A write to a display connection that is gone must end in that orderly exit, not in a
    // SIGPIPE that kills the process before anything is saved.
    std::signal(SIGPIPE, SIG_IGN);
}

int RunProgram()
{
    try {
        Application->Initialize();
        CreateForms();
        // The end of the session saves the person list and the settings without asking; Ctrl+C in
        // the terminal is the user's close command.
        InstallTerminationHandler([](int signal) {
            if (!Form1)
                return;
            if (signal == SIGINT)
                Form1->CloseFromTerminal();
            else
                Form1->EndSession();
        });
        SaveListWhenTheProcessEndsUnexpectedly();
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    DestroyForms();
    return 0;
}

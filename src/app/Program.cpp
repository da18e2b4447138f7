#include "app/Program.h"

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

int RunProgram()
{
    try {
        Application->Initialize();
        CreateForms();
        // The end of the session saves the settings and the person list, as a close does.
        InstallTerminationHandler([] {
            if (Form1)
                Form1->EndSession();
        });
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
    DestroyForms();
    return 0;
}

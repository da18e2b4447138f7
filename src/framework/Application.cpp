#include "framework/Application.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include "framework/Cp932.h"
#include "framework/Exceptions.h"
#include "framework/Fonts.h"
#include "framework/Form.h"

namespace {
TApplication theApplication;
}

TApplication* Application = &theApplication;

void TApplication::Initialize()
{
    InstallFontSubstitutions();
    // Windows are hidden and shown by the program itself; only the main window's close ends it.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::Register(TForm* form)
{
    if (!mainForm_)
        mainForm_ = form;
    forms_.push_back(form);
    form->RunCreateHandler();
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::Terminate()
{
    for (TForm* form : forms_)
        form->hide();
    QApplication::quit();
}

void TApplication::DestroyForms()
{
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete *it;
    forms_.clear();
    mainForm_ = nullptr;
}

void TApplication::ShowException(const std::exception& error)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    ShowMessage(own ? own->Text() : QString::fromLocal8Bit(error.what()));
}

void TApplication::ShowMessage(const QString& message)
{
    if (reporter_) {
        reporter_(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Wendrel"), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

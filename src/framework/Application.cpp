// SPDX-License-Identifier: MIT
#include "framework/Application.h"

#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>

#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "framework/Fonts.h"
#include "framework/Window.h"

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

void TApplication::AddForm(Window* form)
{
    if (!mainForm_)
        mainForm_ = form;
    forms_.push_back(form);
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->showInFront();
    QApplication::exec();
}

void TApplication::Terminate()
{
    for (Window* form : forms_)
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

QString TApplication::MessageOf(const std::exception& error)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own ? own->Text() : QString::fromLocal8Bit(error.what());
}

void TApplication::ShowException(const std::exception& error)
{
    ShowMessage(MessageOf(error));
}

namespace {
void ToStandardError(const QString& message)
{
    std::fprintf(stderr, "wendrel: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Runs a box and notes it as open while it waits, so that SetUnattended can close it.
int RunBox(QMessageBox& box, std::vector<QPointer<QDialog>>& openBoxes)
{
    openBoxes.emplace_back(&box);
    const int result = box.exec();
    openBoxes.erase(std::remove(openBoxes.begin(), openBoxes.end(), QPointer<QDialog>(&box)),
                    openBoxes.end());
    return result;
}
} // namespace

void TApplication::ShowMessage(const QString& message)
{
    if (unattended_) {
        ToStandardError(message);
        return;
    }
    if (reporter_) {
        reporter_(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Wendrel"), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    RunBox(box, openBoxes_);
}

bool TApplication::Choose(const QString& message, const QString& stay, const QString& leave)
{
    // Nobody is there to answer: the question is not printed as if it had been asked; the
    // caller tells what went wrong.
    if (unattended_)
        return true;
    if (chooser_)
        return chooser_(message, stay, leave);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Wendrel"), message, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* stayButton = box.addButton(stay, QMessageBox::RejectRole);
    QPushButton* leaveButton = box.addButton(leave, QMessageBox::DestructiveRole);
    // Staying loses nothing, so it is what Enter and Escape choose.
    box.setDefaultButton(stayButton);
    box.setEscapeButton(stayButton);
    RunBox(box, openBoxes_);
    // A box closed because the session ends has no answer; the session end goes on.
    if (unattended_)
        return true;
    return box.clickedButton() == leaveButton;
}

void TApplication::CloseOpenBoxes()
{
    for (const QPointer<QDialog>& box : std::vector<QPointer<QDialog>>(openBoxes_))
        if (box)
            box->reject();
}

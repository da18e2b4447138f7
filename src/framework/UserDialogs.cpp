// SPDX-License-Identifier: MIT
#include "framework/UserDialogs.h"

#include <algorithm>

#include <QCoreApplication>
#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "base/Exceptions.h"
#include "language/TerminalText.h"
#include "base/Translation.h"

namespace {
const QString Title = QStringLiteral("Wendrel");

// A name from the list or a folder's name may hold control characters: they are shown, never
// sent to the terminal.
void toStandardError(const QString& message)
{
    writeToStandardError(message.toStdString());
}

// Qt's own texts of its file dialog (tool tips, column heads, its error boxes) in Japanese,
// from Qt's translations where they are installed; the labels and buttons the user reads first
// are set in the dialog in any case. Qt's texts are English already.
void loadQtTranslations()
{
    static bool tried = false;
    if (tried || QCoreApplication::instance() == nullptr || currentLanguage() == Language::English)
        return;
    tried = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

QString UserDialogs::messageOf(const std::exception& error)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own ? own->message() : QString::fromLocal8Bit(error.what());
}

void UserDialogs::showError(const std::exception& error)
{
    showMessage(messageOf(error));
}

int UserDialogs::runBox(QDialog& box)
{
    openBoxes_.emplace_back(&box);
    const int result = box.exec();
    openBoxes_.erase(std::remove(openBoxes_.begin(), openBoxes_.end(), QPointer<QDialog>(&box)),
                     openBoxes_.end());
    return result;
}

void UserDialogs::tell(const QString& message, bool error,
                       std::function<void(const QString&)> DialogAnswers::*answer)
{
    if (unattended_) {
        toStandardError(message);
        return;
    }
    if (answers_ && answers_->*answer) {
        (answers_->*answer)(message);
        return;
    }
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information, Title, message,
                    QMessageBox::Ok, QApplication::activeWindow());
    runBox(box);
}

void UserDialogs::showMessage(const QString& message)
{
    tell(message, true, &DialogAnswers::report);
}

bool UserDialogs::choose(const QString& message, const QString& stay, const QString& leave)
{
    // Nobody is there to answer: the question is not printed as if it had been asked; the
    // caller tells what went wrong.
    if (unattended_)
        return true;
    if (answers_ && answers_->choose)
        return answers_->choose(message, stay, leave);
    QMessageBox box(QMessageBox::Warning, Title, message, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* stayButton = box.addButton(stay, QMessageBox::RejectRole);
    QPushButton* leaveButton = box.addButton(leave, QMessageBox::DestructiveRole);
    // Staying loses nothing, so it is what Enter and Escape choose.
    box.setDefaultButton(stayButton);
    box.setEscapeButton(stayButton);
    runBox(box);
    // A box closed because the session ends has no answer; the session end goes on.
    if (unattended_)
        return true;
    return box.clickedButton() == leaveButton;
}

bool UserDialogs::confirm(const QString& question, const QString& goOnText)
{
    // Going on would start something (a file, a replacement) that nobody would see through.
    if (unattended_)
        return false;
    if (answers_ && answers_->confirm)
        return answers_->confirm(question);
    QMessageBox box(QMessageBox::Question, Title, question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* goOn = box.addButton(goOnText, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("UserDialogs", "キャンセル"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(goOn);
    box.setEscapeButton(cancel);
    runBox(box);
    return !unattended_ && box.clickedButton() == goOn;
}

QString UserDialogs::askSaveFileName(const QString& title, const QString& suggestedPath,
                                     const QString& filter, const QString& defaultSuffix)
{
    if (unattended_)
        return QString();
    if (answers_ && answers_->saveFileName)
        return answers_->saveFileName(suggestedPath);
    loadQtTranslations();
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    // With more than one file type to choose from, a name typed without a suffix gets the one
    // of the type chosen, not the first type's.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
            static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([^\\s;)]+)"));
            const QRegularExpressionMatch match = firstPattern.match(chosen);
            if (match.hasMatch())
                dialog.setDefaultSuffix(match.captured(1));
        });
    // Replacing a file is asked by the caller, in the program's words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    // Where the dialog is Qt's own, its texts are Japanese like the rest of the program.
    dialog.setLabelText(QFileDialog::LookIn,
                        QCoreApplication::translate("UserDialogs", "保存する場所:"));
    dialog.setLabelText(QFileDialog::FileName,
                        QCoreApplication::translate("UserDialogs", "ファイル名:"));
    dialog.setLabelText(QFileDialog::FileType,
                        QCoreApplication::translate("UserDialogs", "ファイルの種類:"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("UserDialogs", "保存"));
    dialog.setLabelText(QFileDialog::Reject,
                        QCoreApplication::translate("UserDialogs", "キャンセル"));
    if (runBox(dialog) != QDialog::Accepted || unattended_ || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void UserDialogs::inform(const QString& message)
{
    tell(message, false, &DialogAnswers::inform);
}

void UserDialogs::closeOpenBoxes()
{
    for (const QPointer<QDialog>& box : std::vector<QPointer<QDialog>>(openBoxes_))
        if (box)
            box->reject();
}

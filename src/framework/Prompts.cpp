// SPDX-License-Identifier: MIT
#include "framework/Prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace {
PromptAnswers& Answers()
{
    static PromptAnswers answers;
    return answers;
}

const QString Title = QStringLiteral("Wendrel");

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Qt's own texts of its file dialog (tool tips, column heads, its error boxes) in Japanese,
// from Qt's translations where they are installed; the labels and buttons the user reads first
// are set below in any case.
void LoadQtTranslations()
{
    static bool tried = false;
    if (tried || QCoreApplication::instance() == nullptr)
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

void SetPromptAnswers(PromptAnswers answers)
{
    Answers() = std::move(answers);
}

bool Confirm(const QString& question, const QString& goOnText)
{
    if (Answers().confirm)
        return Answers().confirm(question);
    QMessageBox box(QMessageBox::Question, Title, question, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* goOn = box.addButton(goOnText, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(Utf8("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(goOn);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == goOn;
}

QString AskSaveFileName(const QString& title, const QString& suggestedPath, const QString& filter,
                        const QString& defaultSuffix)
{
    if (Answers().saveFileName)
        return Answers().saveFileName(suggestedPath);
    LoadQtTranslations();
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    // Replacing a file is asked by the caller, in the program's words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    // Where the dialog is Qt's own, its texts are Japanese like the rest of the program.
    dialog.setLabelText(QFileDialog::LookIn, Utf8("保存する場所:"));
    dialog.setLabelText(QFileDialog::FileName, Utf8("ファイル名:"));
    dialog.setLabelText(QFileDialog::FileType, Utf8("ファイルの種類:"));
    dialog.setLabelText(QFileDialog::Accept, Utf8("保存"));
    dialog.setLabelText(QFileDialog::Reject, Utf8("キャンセル"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void Inform(const QString& message)
{
    if (Answers().inform) {
        Answers().inform(message);
        return;
    }
    QMessageBox box(QMessageBox::Information, Title, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

// SPDX-License-Identifier: MIT
#include "windows/PdfPrintout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/OutputFile.h"
#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "base/NativePath.h"
#include "base/Translation.h"
#include "framework/UserDialogs.h"
#include "model/PersonListFile.h"
#include "model/SettingsPath.h"

namespace {
// Longest file name, in bytes, that common file systems take.
constexpr int MaxFileNameBytes = 255;

// Characters no file name may hold on one system or another, and the sign of a byte that is
// not CP932.
bool unfitForFileName(QChar c)
{
    // Control characters are everything below U+0020, tab and line break included. A space passes
    // here, so the caller has to trim the ends itself.
    return c.unicode() < 0x20 || c == QChar::ReplacementCharacter ||
           QStringLiteral("/\\:*?\"<>|").contains(c);
}
} // namespace

// Builds the file name in two parts, a cleaned person name and a tail with month and suffix, then
// puts it in the home folder. Only the year and month of `month` count: "A/B" with any day of
// March 2024 gives "A_B_2024-03.pdf".
QString defaultPrintoutPath(const std::string& personName, const QDate& month,
                            const QString& suffix)
{
    QString name = cp932ToQString(personName);
    // Replaced one for one rather than dropped, so a name made only of such characters still gives
    // a non-empty file name.
    for (QChar& c : name)
        if (unfitForFileName(c))
            c = u'_';
    // Trimming comes before the dots are removed: in " .x" the leading space would otherwise hide
    // the dot from the loop below.
    name = name.trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // A name of nothing but spaces or dots is empty by now, and the file name would start with the
    // tail's underscore.
    if (name.isEmpty())
        name = QStringLiteral("Wendrel");
    const QString tail = QStringLiteral("_%1-%2.%3")
                             .arg(month.year(), 4, 10, QLatin1Char('0'))
                             .arg(month.month(), 2, 10, QLatin1Char('0'))
                             .arg(suffix);
    // The limit is in UTF-8 bytes, not characters: the tail "_2024-03.pdf" takes 12, which leaves
    // 243 for the name, or 81 kana of three bytes each. Only the name is shortened, so month and
    // suffix survive. A surrogate pair goes as a whole, since half of one is no valid character.
    while ((name + tail).toUtf8().size() > MaxFileNameBytes)
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
    // The home folder by its bytes: QDir::homePath() turns a name that is not valid UTF-8 into
    // U+FFFD, and the dialog would open in the working folder.
    return QDir(QDir::cleanPath(nameableFolder(homeFolderNativePath()))).filePath(name + tail);
}

QString askForPrintoutFile(UserDialogs& dialogs, const QString& suggestedPath)
{
    // Declining gives the same empty result as cancelling the file dialog later, so a caller
    // handles both as one case.
    if (!dialogs.confirm(QCoreApplication::translate("PdfPrintout",
                                                     "プリンタが設定されていません。\n"
                                                     "印刷する内容を PDF ファイルに保存しますか?"),
                         QCoreApplication::translate("PdfPrintout", "PDF に保存")))
        return QString();
    // The texts follow the field order of OutputFileTexts. Nearly every field could be swapped
    // with another without a compile error, as all are QString. The "%1" stays in them until
    // askForOutputFile fills in the path.
    return askForOutputFile(
        dialogs, suggestedPath,
        {QCoreApplication::translate("PdfPrintout", "PDF ファイルに保存"),
         QCoreApplication::translate("PdfPrintout", "PDF ファイル (*.pdf)"), QStringLiteral("pdf"),
         QCoreApplication::translate("PdfPrintout",
                                     "「%1」は Wendrel の人の一覧のファイルです。PDF で置き換え"
                                     "ると一覧が失われるため、保存できません。\n別のファイル名を"
                                     "選んでください。"),
         QCoreApplication::translate("PdfPrintout",
                                     "「%1」は Wendrel の設定ファイルです。PDF で置き換えると設定"
                                     "が失われるため、保存できません。\n別のファイル名を選んでく"
                                     "ださい。"),
         QCoreApplication::translate("PdfPrintout",
                                     "「%1」はすでにあります。\nPDF ファイルで置き換えますか?"),
         QCoreApplication::translate("PdfPrintout", "置き換える")});
}

QString askForOutputFile(UserDialogs& dialogs, const QString& suggestedPath,
                         const OutputFileTexts& texts)
{
    // The dialog opens again on the name the user gave until a file is chosen that may be
    // written, or the dialog is cancelled.
    QString startAt = suggestedPath;
    // Each `continue` below asks again; the loop ends only with a cancelled dialog, an accepted
    // path or an exception.
    for (;;) {
        const QString path =
            dialogs.askSaveFileName(texts.title, startAt, texts.filter, texts.defaultSuffix);
        if (path.isEmpty())
            return QString();
        // Taken over before the checks, so that after a refusal the dialog starts from the refused
        // name and not from the first suggestion.
        startAt = path;
        std::string shown;
        QString badChar;
        // Unlike the refusals below, a character outside CP932 ends the whole request by the
        // exception, and the dialog does not open again.
        if (!tryQStringToCp932(QDir::toNativeSeparators(path), shown, &badChar))
            throw EncodingError(withArguments(
                QCoreApplication::translate("PdfPrintout",
                                            "保存先の名前にある文字 %1 は Shift-JIS (CP932) で表せ"
                                            "ません。別の名前を付けてください。"),
                {codePointName(badChar)}));
        const QByteArray native = QFile::encodeName(path);
        // Both of the program's own files are ruled out before the question about replacing, so
        // the user is never offered to overwrite them.
        if (leadsToSameFile(native, QFile::encodeName(PersonListFile::path()))) {
            dialogs.inform(texts.listRefused.arg(QDir::toNativeSeparators(path)));
            continue;
        }
        if (leadsToSameFile(native, settingsFileNativePath())) {
            dialogs.inform(texts.settingsRefused.arg(QDir::toNativeSeparators(path)));
            continue;
        }
        // A new name or a folder does not count as an existing file here and is returned without a
        // question. Nothing is written in this function; that is left to the caller.
        if (QFileInfo(path).isFile() &&
            !dialogs.confirm(texts.replaceQuestion.arg(QDir::toNativeSeparators(path)),
                             texts.replaceButton))
            continue;
        return path;
    }
}

void reportPrintoutSaved(UserDialogs& dialogs, const QString& path)
{
    dialogs.inform(QCoreApplication::translate("PdfPrintout", "PDF ファイルに保存しました:\n%1")
                       .arg(QDir::toNativeSeparators(path)));
}

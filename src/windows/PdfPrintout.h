// SPDX-License-Identifier: MIT
#pragma once

// The print command's way out on a machine with no printer: the printout as a PDF file; and the
// choice of a file to save a result in, which the chart's picture shares.

#include <string>

#include <QDate>
#include <QString>

class UserDialogs;

// "<name>_<yyyy-mm>.pdf" in the home folder for the person `personName` (CP932) and the month
// of `month`: a name any file system takes, and never a hidden file. A home folder that Qt cannot
// name is replaced by the nearest one it can (base/nativePath.h). `suffix` replaces "pdf".
QString defaultPrintoutPath(const std::string& personName, const QDate& month,
                            const QString& suffix = QStringLiteral("pdf"));

// The words of one kind of output file in askForOutputFile's dialog and notices.
struct OutputFileTexts {
    QString title;
    QString filter;
    QString defaultSuffix;
    QString listRefused;     // "%1": the path of the person list's file
    QString settingsRefused; // "%1": the path of the settings file
    QString replaceQuestion; // "%1": the path of the existing file
    QString replaceButton;
};

// Asks for a file to save an output in, starting from `suggestedPath`, through `dialogs`. The
// person list's file and the settings file are refused with a notice, and replacing an existing
// file is asked first; either way the dialog opens again. The chosen path, or empty when the
// user cancelled. Raises EncodingError, naming the character, for a path with one that CP932
// cannot hold.
QString askForOutputFile(UserDialogs& dialogs, const QString& suggestedPath,
                         const OutputFileTexts& texts);

// Says that no printer is set up and offers to save the printout as a PDF file, starting from
// `suggestedPath`, through `dialogs` (askForOutputFile). The chosen path, or empty when the user
// declined or cancelled.
QString askForPrintoutFile(UserDialogs& dialogs, const QString& suggestedPath);

// Tells the user where the printout was saved.
void reportPrintoutSaved(UserDialogs& dialogs, const QString& path);

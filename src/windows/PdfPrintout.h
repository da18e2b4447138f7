// SPDX-License-Identifier: MIT
#pragma once

// The print command's way out on a machine with no printer: the printout as a PDF file.

#include <string>

#include <QDate>
#include <QString>

class UserDialogs;

// "<name>_<yyyy-mm>.pdf" in the home folder for the person `personName` (CP932) and the month
// of `month`: a name any file system takes, and never a hidden file. A home folder that Qt cannot
// name is replaced by the nearest one it can (base/nativePath.h).
QString defaultPrintoutPath(const std::string& personName, const QDate& month);

// Says that no printer is set up and offers to save the printout as a PDF file, starting from
// `suggestedPath`, through `dialogs`. The person list's file and the settings file are refused with
// a notice, and replacing an existing file is asked first; either way the dialog opens again. The
// chosen path, or empty when the user declined or cancelled. Raises EncodingError, naming the
// character, for a path with one that CP932 cannot hold.
QString askForPrintoutFile(UserDialogs& dialogs, const QString& suggestedPath);

// Tells the user where the printout was saved.
void reportPrintoutSaved(UserDialogs& dialogs, const QString& path);

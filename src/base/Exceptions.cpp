// SPDX-License-Identifier: MIT
#include "base/Exceptions.h"

#include <QCoreApplication>

#include "base/Translation.h"

// Builds the error messages that carry arguments: each method translates a fixed pattern first and
// only then has the text, path or reason put into it.
ConversionError ConversionError::notAnInteger(const QString& text)
{
    return ConversionError(withArguments(
        QCoreApplication::translate("Exceptions", "'%1' は整数ではありません"), {text}));
}

IniFileError IniFileError::cannotWrite(const QString& fileName, const QString& reason)
{
    // With an empty reason the longer pattern would end in a bare colon.
    if (reason.isEmpty())
        return IniFileError(withArguments(
            QCoreApplication::translate("Exceptions", "%1 に書き込めません"), {fileName}));
    return IniFileError(withArguments(
        QCoreApplication::translate("Exceptions", "%1 に書き込めません: %2"), {fileName, reason}));
}

IniFileNotUsable::IniFileNotUsable(const QString& fileName, const QString& reason)
    : IniFileError(cannotWrite(fileName, reason)), reason_(reason)
{
}

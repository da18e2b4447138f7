// SPDX-License-Identifier: MIT
#include "base/Exceptions.h"

#include <QCoreApplication>

#include "base/Cp932.h"
#include "base/Translation.h"

QString Exception::text() const
{
    return cp932ToQString(message_);
}

ConversionError ConversionError::notAnInteger(const std::string& text)
{
    return ConversionError(withArguments(
        cp932FromUtf8(
            QCoreApplication::translate("Exceptions", "'%1' は整数ではありません").toStdString()),
        {text}));
}

IniFileError IniFileError::cannotWrite(const QString& fileName, const QString& reason)
{
    const std::string name = cp932FromQStringLossy(fileName);
    if (reason.isEmpty())
        return IniFileError(withArguments(
            cp932FromUtf8(
                QCoreApplication::translate("Exceptions", "%1 に書き込めません").toStdString()),
            {name}));
    return IniFileError(withArguments(
        cp932FromUtf8(
            QCoreApplication::translate("Exceptions", "%1 に書き込めません: %2").toStdString()),
        {name, cp932FromQStringLossy(reason)}));
}

IniFileNotUsable::IniFileNotUsable(const QString& fileName, const QString& reason)
    : IniFileError(cannotWrite(fileName, reason)), reason_(reason)
{
}

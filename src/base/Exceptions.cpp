// SPDX-License-Identifier: MIT
#include "base/Exceptions.h"

#include <QCoreApplication>

#include "base/Cp932.h"
#include "base/Translation.h"

QString Exception::Text() const
{
    return Cp932ToQString(message_);
}

ConversionError ConversionError::NotAnInteger(const std::string& text)
{
    return ConversionError(withArguments(
        Cp932FromUtf8(
            QCoreApplication::translate("Exceptions", "'%1' は整数ではありません").toStdString()),
        {text}));
}

IniFileError IniFileError::CannotWrite(const QString& fileName, const QString& reason)
{
    const std::string name = Cp932FromQStringLossy(fileName);
    if (reason.isEmpty())
        return IniFileError(withArguments(
            Cp932FromUtf8(
                QCoreApplication::translate("Exceptions", "%1 に書き込めません").toStdString()),
            {name}));
    return IniFileError(withArguments(
        Cp932FromUtf8(
            QCoreApplication::translate("Exceptions", "%1 に書き込めません: %2").toStdString()),
        {name, Cp932FromQStringLossy(reason)}));
}

IniFileNotUsable::IniFileNotUsable(const QString& fileName, const QString& reason)
    : IniFileError(CannotWrite(fileName, reason)), reason_(reason)
{
}

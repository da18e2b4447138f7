// SPDX-License-Identifier: MIT
#include "base/Exceptions.h"

#include "base/Cp932.h"

QString Exception::Text() const
{
    return Cp932ToQString(message_);
}

ConversionError ConversionError::NotAnInteger(const std::string& text)
{
    return ConversionError("'" + text + "'" + Cp932FromUtf8(" は整数ではありません"));
}

IniFileError IniFileError::CannotWrite(const QString& fileName, const QString& reason)
{
    std::string message = Cp932FromQStringLossy(fileName) + Cp932FromUtf8(" に書き込めません");
    if (!reason.isEmpty())
        message += Cp932FromUtf8(": ") + Cp932FromQStringLossy(reason);
    return IniFileError(message);
}

IniFileNotUsable::IniFileNotUsable(const QString& fileName, const QString& reason)
    : IniFileError(CannotWrite(fileName, reason)), reason_(reason)
{
}

// SPDX-License-Identifier: MIT
#include "base/Exceptions.h"

#include "base/Cp932.h"

QString Exception::Text() const
{
    return Cp932ToQString(message_);
}

EConvertError EConvertError::NotAnInteger(const std::string& text)
{
    return EConvertError("'" + text + "'" + Cp932FromUtf8(" は整数ではありません"));
}

EIniFileException EIniFileException::CannotWrite(const QString& fileName, const QString& reason)
{
    std::string message = Cp932FromQStringLossy(fileName) + Cp932FromUtf8(" に書き込めません");
    if (!reason.isEmpty())
        message += Cp932FromUtf8(": ") + Cp932FromQStringLossy(reason);
    return EIniFileException(message);
}

EIniFileNotUsable::EIniFileNotUsable(const QString& fileName, const QString& reason)
    : EIniFileException(CannotWrite(fileName, reason)), reason_(reason)
{
}

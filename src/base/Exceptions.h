// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

#include <QByteArray>
#include <QString>

// The program's error family. The message is for people and shown as it stands; what() gives
// it in UTF-8 for whatever reads a std::exception.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message) : message_(message), utf8_(message.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A text that is not a number, or numbers that are not a date.
class ConversionError : public Exception {
public:
    using Exception::Exception;
    // "'%s' は整数ではありません" with the offending text.
    static ConversionError notAnInteger(const QString& text);
};

// A character that CP932 cannot hold, or a text the data file could not store.
class EncodingError : public Exception {
public:
    using Exception::Exception;
};

// The settings file could not be written: "%s に書き込めません", then ": " and the reason when
// one is known.
class IniFileError : public Exception {
public:
    using Exception::Exception;
    static IniFileError cannotWrite(const QString& fileName, const QString& reason = {});
};

// The settings file is in a form the program does not read (UTF-16 text, larger than the
// reading limit), or the write would make it too large to be read again: the file is left
// alone. The message is cannotWrite's; reason() gives the why on its own, for a notice.
class IniFileNotUsable : public IniFileError {
public:
    IniFileNotUsable(const QString& fileName, const QString& reason);
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// Reading or writing the person list failed.
class FileError : public Exception {
public:
    using Exception::Exception;
};

class PrinterError : public Exception {
public:
    using Exception::Exception;
};

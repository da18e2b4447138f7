// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include <QString>

// CP932 (Windows Shift-JIS) bytes are kept only where bytes are what is stored: the person
// record and its line (the data file is CP932 and its limits count bytes), and the command
// line's names as the user typed them. Every text for people is a QString; these are the only
// places where text changes encoding.

// Bytes to QString for display. Never fails: a byte sequence that is not CP932 shows as U+FFFD,
// while the bytes themselves stay untouched wherever they are stored.
QString cp932ToQString(std::string_view bytes);

// QString to bytes, strict: a character that CP932 cannot hold raises EncodingError naming it.
std::string qStringToCp932(const QString& text);

// Like qStringToCp932 but reports instead of raising; on failure `badChar` holds the first
// character that has no CP932 form.
bool tryQStringToCp932(const QString& text, std::string& out, QString* badChar = nullptr);

// "U+XXXX" for the first character of `character`, for messages about characters that have
// no CP932 form.
QString codePointName(const QString& character);

// For texts that are only shown (file names in messages): unconvertible characters become '?'.
std::string cp932FromQStringLossy(const QString& text);

// The CP932 bytes of a fixed text written as UTF-8 in the source, for a record or line made by
// the program itself (a test's or benchmark's list). Raises EncodingError for a character that
// CP932 cannot hold.
std::string cp932FromUtf8(std::string_view utf8);

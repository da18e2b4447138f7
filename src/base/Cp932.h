// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include <QString>

// The program keeps every text as CP932 (Windows Shift-JIS) bytes, because the data file is
// CP932 and its limits count bytes. These are the only places where text changes encoding.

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
std::string codePointName(const QString& character);

// For texts that are only shown (file names in messages): unconvertible characters become '?'.
std::string cp932FromQStringLossy(const QString& text);

// The program's own fixed texts are written as UTF-8 in the source; this gives their CP932 bytes.
std::string cp932FromUtf8(std::string_view utf8);

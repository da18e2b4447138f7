// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QDate>
#include <QString>

// The checks an entry passes before "決 定" changes anything. Every refusal is an exception
// with a message for the user; nothing here touches the table or the windows.

// The two typed fields, named in the messages.
enum class EntryField { Name, Class };

// The CP932 bytes of a typed text. Refuses with EncodingError, naming the field, the
// character's place (1-based, counted in characters) and its code point, when the text holds a
// control character (below U+0020, or U+007F: line breaks, tabs, end-of-file marks would break
// the data file's lines) or a character that CP932 has no code for.
std::string entryFieldBytes(const QString& text, EntryField field);

// The line the entry stores, refused with EncodingError when the data file could not give it
// back as one record (over MaxStoredLineBytes bytes).
std::string checkedEntryLine(const std::string& birthText, const std::string& classText,
                             const std::string& name);

// The birthday text of a line: yyyy/mm/dd.
std::string entryBirthText(const QDate& date);

// "一覧がいっぱい…": shown when an entry could not be added to a full table.
QString tableFullMessage();

// Told when the person being edited was deleted from the list before "決 定" and the entry was
// therefore added as a new person.
QString editedPersonDeletedMessage();

// Told when the person being edited was deleted from the list before "決 定" and nothing in the
// entry was changed, so nothing was stored.
QString untouchedPersonDeletedMessage();

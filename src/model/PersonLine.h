// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QDate>

#include "model/PersonRecord.h"

// A person line is "birthday,Class,name": the birthday as yyyy/mm/dd, the Class text as typed,
// then the name, which may hold further commas. The fields are taken apart in a line buffer of
// 256 bytes, so at most the first 255 bytes of a Line (and nothing after a NUL byte) count.

// Longest Line that the data file gives back as one record: the reader takes at most 255 bytes
// per line, its line feed included.
constexpr size_t MaxStoredLineBytes = 254;

// Sets BirthText, ClassNo and Name from record.line, in that order. A Class text that is not a
// whole number raises ConversionError; BirthText is then already set and ClassNo and Name keep
// their previous values.
// BirthText: the bytes before the first comma (the whole line without one).
// Class text: the bytes between the first and second comma (all after the first comma when
// there is one comma; the whole line without a comma).
// Name: all bytes after the second comma (all after the first comma when there is one comma;
// the whole line without a comma).
void parsePersonLine(Person& record);

// The three numbers of a birthday text as the file holds them: not yet a date, and not always
// one.
struct DateParts {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t day = 0;
};

inline bool operator==(const DateParts& a, const DateParts& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Sets parts.year, Month and Day, in that order, from record.birthText split at "/" the way
// the line is split at commas. Each number keeps its low 16 bits; nothing checks the range (an
// impossible date is refused where the parts are encoded). A part that is not a whole number
// raises ConversionError, with the parts before it already set.
void parseBirthText(const Person& record, DateParts& parts);

// The birthday of `record` as a date (a part that is not a whole number raises its conversion
// error, as parseBirthText does). A date that does not exist raises ConversionError
// "'<BirthText>' は正しい日付ではありません", the text as the file holds it; that includes a year
// outside 1..9999, also one whose low 16 bits alone would make a real date (65537 is not 1).
QDate birthDateOf(const Person& record);

// The line for a person: birthText + "," + classText + "," + name.
std::string composePersonLine(const std::string& birthText, const std::string& classText,
                              const std::string& name);

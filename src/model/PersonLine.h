// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

#include "model/PersonRecord.h"
#include "base/DateTime.h"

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
void ParsePersonLine(Person& record);

// Sets parts.year, Month and Day, in that order, from record.birthText split at "/" the way
// the line is split at commas. Each number keeps its low 16 bits; nothing checks the range (an
// impossible date is refused where the parts are encoded). A part that is not a whole number
// raises ConversionError, with the parts before it already set.
void ParseBirthText(const Person& record, DateParts& parts);

// The birthday of `record` as a date, with `parts` set as ParseBirthText sets them (a part that
// is not a whole number raises its conversion error). A date that does not exist raises
// ConversionError "'<BirthText>' は正しい日付ではありません", the text as the file holds it; that
// includes a year outside 1..9999 whose low 16 bits alone would make a real date (65537 is not 1).
DayNumber BirthDateOf(const Person& record, DateParts& parts);

// The line for a person: birthText + "," + classText + "," + name.
std::string ComposePersonLine(const std::string& birthText, const std::string& classText,
                              const std::string& name);

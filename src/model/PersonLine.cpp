// SPDX-License-Identifier: MIT
#include "model/PersonLine.h"

#include <cstdint>
#include <string_view>

#include <QCoreApplication>

#include "model/TextRoutines.h"
#include "base/Convert.h"
#include "base/Cp932.h"
#include "base/DayCount.h"
#include "base/Exceptions.h"
#include "base/Translation.h"

namespace {

// The line buffer holds 255 bytes and a terminator; a NUL byte ends the text early. The buffer
// is a view of the text, and each field a fresh view of the buffer, so nothing is copied but
// the fields kept.
constexpr size_t LineBufferBytes = 256;

std::string_view bufferText(std::string_view text)
{
    if (const size_t end = findChar(text, '\0'))
        cutAt(text, end - 1);
    cutAt(text, LineBufferBytes - 1);
    return text;
}

// Drops everything up to and including the first `separator`; leaves a text without one alone.
void dropThroughSeparator(std::string_view& field, char separator)
{
    const size_t at = findChar(field, separator);
    if (at > 0)
        keepLast(field, field.size() - at);
}

// The fields below are taken from `buffer`, the text as the line buffer holds it (bufferText).

// The bytes before the first `separator`; the whole text without one.
std::string_view firstField(std::string_view buffer, char separator)
{
    std::string_view field = buffer;
    const size_t at = findChar(field, separator);
    if (at > 0)
        cutAt(field, at - 1);
    return field;
}

// The bytes between the first and second `separator`; with one separator all bytes after it;
// without one the whole text.
std::string_view secondField(std::string_view buffer, char separator)
{
    std::string_view field = buffer;
    dropThroughSeparator(field, separator);
    return firstField(field, separator);
}

// All bytes after the second `separator`, later separators included; with one separator all
// bytes after it; without one the whole text.
std::string_view restAfterSecond(std::string_view buffer, char separator)
{
    std::string_view field = buffer;
    dropThroughSeparator(field, separator);
    dropThroughSeparator(field, separator);
    return field;
}

// The 16-bit date fields keep the low 16 bits of the number, as a plain assignment does.
uint16_t low16(int32_t value)
{
    return static_cast<uint16_t>(value);
}

} // namespace

void parsePersonLine(Person& record)
{
    const std::string_view buffer = bufferText(record.line);
    record.birthText.assign(firstField(buffer, ','));
    record.classNo = parseInteger(secondField(buffer, ','));
    record.name.assign(restAfterSecond(buffer, ','));
}

void parseBirthText(const Person& record, DateParts& parts)
{
    const std::string_view buffer = bufferText(record.birthText);
    parts.year = low16(parseInteger(firstField(buffer, '/')));
    parts.month = low16(parseInteger(secondField(buffer, '/')));
    parts.day = low16(parseInteger(restAfterSecond(buffer, '/')));
}

QDate birthDateOf(const Person& record)
{
    DateParts parts;
    parseBirthText(record, parts);
    // The parts are whole numbers now; the date is tested on them as written, not on their low
    // 16 bits.
    const std::string_view buffer = bufferText(record.birthText);
    const QDate date(parseInteger(firstField(buffer, '/')), parseInteger(secondField(buffer, '/')),
                     parseInteger(restAfterSecond(buffer, '/')));
    if (!isCalendarDate(date))
        throw ConversionError(withArguments(
            QCoreApplication::translate("PersonLine", "'%1' は正しい日付ではありません"),
            {cp932ToQString(record.birthText)}));
    return date;
}

std::string composePersonLine(const std::string& birthText, const std::string& classText,
                              const std::string& name)
{
    return birthText + "," + classText + "," + name;
}

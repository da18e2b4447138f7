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

std::string_view BufferText(std::string_view text)
{
    if (const size_t end = FindChar(text, '\0'))
        CutAt(text, end - 1);
    CutAt(text, LineBufferBytes - 1);
    return text;
}

// Drops everything up to and including the first `separator`; leaves a text without one alone.
void DropThroughSeparator(std::string_view& field, char separator)
{
    const size_t at = FindChar(field, separator);
    if (at > 0)
        KeepLast(field, field.size() - at);
}

// The fields below are taken from `buffer`, the text as the line buffer holds it (BufferText).

// The bytes before the first `separator`; the whole text without one.
std::string_view FirstField(std::string_view buffer, char separator)
{
    std::string_view field = buffer;
    const size_t at = FindChar(field, separator);
    if (at > 0)
        CutAt(field, at - 1);
    return field;
}

// The bytes between the first and second `separator`; with one separator all bytes after it;
// without one the whole text.
std::string_view SecondField(std::string_view buffer, char separator)
{
    std::string_view field = buffer;
    DropThroughSeparator(field, separator);
    return FirstField(field, separator);
}

// All bytes after the second `separator`, later separators included; with one separator all
// bytes after it; without one the whole text.
std::string_view RestAfterSecond(std::string_view buffer, char separator)
{
    std::string_view field = buffer;
    DropThroughSeparator(field, separator);
    DropThroughSeparator(field, separator);
    return field;
}

// The 16-bit date fields keep the low 16 bits of the number, as a plain assignment does.
uint16_t Low16(int32_t value)
{
    return static_cast<uint16_t>(value);
}

} // namespace

void ParsePersonLine(Person& record)
{
    const std::string_view buffer = BufferText(record.line);
    record.birthText.assign(FirstField(buffer, ','));
    record.classNo = parseInteger(SecondField(buffer, ','));
    record.name.assign(RestAfterSecond(buffer, ','));
}

void ParseBirthText(const Person& record, DateParts& parts)
{
    const std::string_view buffer = BufferText(record.birthText);
    parts.year = Low16(parseInteger(FirstField(buffer, '/')));
    parts.month = Low16(parseInteger(SecondField(buffer, '/')));
    parts.day = Low16(parseInteger(RestAfterSecond(buffer, '/')));
}

QDate BirthDateOf(const Person& record)
{
    DateParts parts;
    ParseBirthText(record, parts);
    // The parts are whole numbers now; the date is tested on them as written, not on their low
    // 16 bits.
    const std::string_view buffer = BufferText(record.birthText);
    const QDate date(parseInteger(FirstField(buffer, '/')), parseInteger(SecondField(buffer, '/')),
                     parseInteger(RestAfterSecond(buffer, '/')));
    if (!isCalendarDate(date))
        throw ConversionError(
            withArguments(Cp932FromUtf8(QCoreApplication::translate(
                                            "PersonLine", "'%1' は正しい日付ではありません")
                                            .toStdString()),
                          {record.birthText}));
    return date;
}

std::string ComposePersonLine(const std::string& birthText, const std::string& classText,
                              const std::string& name)
{
    return birthText + "," + classText + "," + name;
}

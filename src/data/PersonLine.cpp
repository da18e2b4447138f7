#include "data/PersonLine.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "framework/Convert.h"

namespace {

// The line buffer holds 255 bytes and a terminator; a NUL byte ends the text early. The fields
// are views into the line, so taking a line apart copies nothing but the fields kept.
constexpr size_t LineBufferBytes = 256;

std::string_view BufferView(std::string_view text)
{
    return text.substr(0, std::min(text.find('\0'), LineBufferBytes - 1));
}

// The bytes before the first `separator`; the whole text without one.
std::string_view FirstField(std::string_view text, char separator)
{
    text = BufferView(text);
    return text.substr(0, text.find(separator));
}

// Everything after the first `separator`; a text without one is left alone.
std::string_view DropThroughSeparator(std::string_view field, char separator)
{
    const size_t at = field.find(separator);
    return at == std::string_view::npos ? field : field.substr(at + 1);
}

// The bytes between the first and second `separator`; with one separator all bytes after it;
// without one the whole text.
std::string_view SecondField(std::string_view text, char separator)
{
    return FirstField(DropThroughSeparator(BufferView(text), separator), separator);
}

// All bytes after the second `separator`, later separators included; with one separator all
// bytes after it; without one the whole text.
std::string_view RestAfterSecond(std::string_view text, char separator)
{
    return DropThroughSeparator(DropThroughSeparator(BufferView(text), separator), separator);
}

// The 16-bit date fields keep the low 16 bits of the number, as a plain assignment does.
uint16_t Low16(int32_t value)
{
    return static_cast<uint16_t>(value);
}

} // namespace

void ParsePersonLine(TPersonRecord& record)
{
    record.BirthText.assign(FirstField(record.Line, ','));
    record.ClassNo = StrToInt(SecondField(record.Line, ','));
    record.Name.assign(RestAfterSecond(record.Line, ','));
}

void ParseBirthText(const TPersonRecord& record, TDateParts& parts)
{
    parts.Year = Low16(StrToInt(FirstField(record.BirthText, '/')));
    parts.Month = Low16(StrToInt(SecondField(record.BirthText, '/')));
    parts.Day = Low16(StrToInt(RestAfterSecond(record.BirthText, '/')));
}

std::string ComposePersonLine(const std::string& birthText, const std::string& classText,
                              const std::string& name)
{
    return birthText + "," + classText + "," + name;
}

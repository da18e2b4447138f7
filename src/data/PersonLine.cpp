#include "data/PersonLine.h"

#include <cstdint>

#include "data/TextRoutines.h"
#include "framework/Convert.h"

namespace {

// The line buffer holds 255 bytes and a terminator; a NUL byte ends the text early.
constexpr size_t LineBufferBytes = 256;

std::string BufferCopy(const std::string& text) {
    std::string copy = text.substr(0, text.find('\0'));
    CutAt(copy, LineBufferBytes - 1);
    return copy;
}

// The bytes before the first `separator`; the whole text without one.
std::string FirstField(const std::string& text, char separator) {
    std::string field = BufferCopy(text);
    const size_t at = FindChar(field, separator);
    if (at > 0)
        CutAt(field, at - 1);
    return field;
}

// Drops everything up to and including the first `separator`; leaves a text without one alone.
void DropThroughSeparator(std::string& field, char separator) {
    const size_t at = FindChar(field, separator);
    if (at > 0)
        KeepLast(field, field.size() - at);
}

// The bytes between the first and second `separator`; with one separator all bytes after it;
// without one the whole text.
std::string SecondField(const std::string& text, char separator) {
    std::string field = BufferCopy(text);
    if (FindChar(field, separator) == 0)
        return field;
    DropThroughSeparator(field, separator);
    const size_t at = FindChar(field, separator);
    if (at > 0)
        CutAt(field, at - 1);
    return field;
}

// All bytes after the second `separator`, later separators included; with one separator all
// bytes after it; without one the whole text.
std::string RestAfterSecond(const std::string& text, char separator) {
    std::string field = BufferCopy(text);
    if (FindChar(field, separator) == 0)
        return field;
    DropThroughSeparator(field, separator);
    DropThroughSeparator(field, separator);
    return field;
}

// The 16-bit date fields keep the low 16 bits of the number, as a plain assignment does.
uint16_t Low16(int32_t value) {
    return static_cast<uint16_t>(value);
}

} // namespace

void ParsePersonLine(TPersonRecord& record) {
    record.BirthText = FirstField(record.Line, ',');
    const int32_t classNo = StrToInt(SecondField(record.Line, ','));
    record.ClassNo = classNo;
    record.Name = RestAfterSecond(record.Line, ',');
}

void ParseBirthText(const TPersonRecord& record, TDateParts& parts) {
    parts.Year = Low16(StrToInt(FirstField(record.BirthText, '/')));
    parts.Month = Low16(StrToInt(SecondField(record.BirthText, '/')));
    parts.Day = Low16(StrToInt(RestAfterSecond(record.BirthText, '/')));
}

std::string ComposePersonLine(const std::string& birthText, const std::string& classText,
                              const std::string& name) {
    return birthText + "," + classText + "," + name;
}

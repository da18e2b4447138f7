// SPDX-License-Identifier: MIT
#include "cli/Reports.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/Biorhythm.h"
#include "base/Cp932.h"
#include "cli/DisplayText.h"
#include "model/Compatibility.h"
#include "model/DateText.h"
#include "model/DayValues.h"
#include "model/ICalendar.h"

namespace {

// Machine-readable names of the cycles, in the order of the cycle table.
const char* const CycleKeys[3] = {"intellectual", "emotional", "physical"};

std::string CycleName(size_t cycle)
{
    std::string name = Cycles[cycle].LegendUtf8;
    return name.substr(0, name.rfind("："));
}

std::string Utf8(const std::string& cp932)
{
    return Cp932ToQString(cp932).toStdString();
}

const char* Weekday(DayNumber date)
{
    return shortWeekdayUtf8(weekdayOf(date));
}

// Control characters are escaped, DEL and the C1 range too although JSON would allow them raw,
// so that a name cannot reach the terminal as an escape sequence when the JSON is only looked at.
std::string JsonString(const std::string& utf8)
{
    std::string quoted = "\"";
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        unsigned escaped = 0x100; // none
        if (byte < 0x20 || byte == 0x7F)
            escaped = byte;
        else if (byte == 0xC2 && i + 1 < utf8.size() &&
                 (static_cast<unsigned char>(utf8[i + 1]) & 0xE0) == 0x80)
            escaped = static_cast<unsigned char>(utf8[++i]);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (escaped < 0x100) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", escaped);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string JsonPerson(const ChosenPerson& person)
{
    return std::string("{\"name\": ") +
           (person.nameCp932.empty() ? "null" : JsonString(Utf8(person.nameCp932))) +
           ", \"birthday\": \"" + IsoDateText(person.birth) + "\"}";
}

// The person as the text format shows them, with any control character of the name made
// visible.
std::string Heading(const ChosenPerson& person)
{
    if (person.nameCp932.empty())
        return PersonLabel(person);
    return VisibleText(PersonLabel(person)) + "（誕生日 " + IsoDateText(person.birth) + "）";
}

std::string RangeText(DayNumber first, int dayCount)
{
    return IsoDateText(first) + " から " + std::to_string(dayCount) + " 日間";
}

// The columns of the text tables, in terminal columns: the date ("1999-10-02 (土)"), then, each
// with the two spaces before it, the days lived (up to "-3652058") and a legend text
// (" -61.8％"). A number's heading ends where its numbers end, a text's heading starts where its
// texts start.
constexpr int DateColumn = 15;
constexpr int LivedColumn = 11;
constexpr int PercentColumn = 10;
constexpr const char* Gap = "  ";

// The top level every JSON result starts with: the person and the range.
std::string JsonTop(const ChosenPerson& person, DayNumber first, int dayCount)
{
    return "{\"person\": " + JsonPerson(person) + ", \"from\": \"" + IsoDateText(first) +
           "\", \"days\": " + std::to_string(dayCount) + ",\n \"rows\": [";
}

// The key of a cycle's percentage, the same in the CSV header and in JSON.
std::string PercentKey(size_t cycle)
{
    return std::string(CycleKeys[cycle]) + "Percent";
}

// Rows are gathered here and handed to the stream in large pieces: a stream insertion for each
// cell cost more than the arithmetic behind it.
class RowBuffer {
public:
    explicit RowBuffer(std::ostream& out) : out_(out) { text_.reserve(Capacity + 512); }
    std::string& text() { return text_; }
    void endRow()
    {
        if (text_.size() >= Capacity)
            flush();
    }
    void flush()
    {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr size_t Capacity = 64 * 1024;
    std::ostream& out_;
    std::string text_;
};

// A whole number, right-aligned in `width` columns (its digits are one column each), written at
// `out`; returns its end. Needs max(width, 20) bytes of room.
char* WriteNumber(char* out, int64_t number, int width)
{
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto length = static_cast<int>(end - digits);
    if (length < width) {
        std::memset(out, ' ', size_t(width - length));
        out += width - length;
    }
    std::memcpy(out, digits, size_t(length));
    return out + length;
}

void AppendNumber(std::string& text, int64_t number, int width)
{
    char line[32];
    text.append(line, WriteNumber(line, number, width));
}

// "1999-10-02 (土)" written at `out` (40 bytes of room); returns its end.
char* WriteDateCell(char* out, DayNumber date)
{
    const auto parts = datePartsOf(date);
    out = writeIsoDate(out, parts.year, parts.month, parts.day);
    *out++ = ' ';
    *out++ = '(';
    for (const char* weekday = Weekday(date); *weekday; ++weekday)
        *out++ = *weekday;
    *out++ = ')';
    return out;
}

// What a row of `critical` says about its cycles, in each format, for one set of cycles.
struct CycleSetTexts {
    std::string text, csv, json;
};

// Bit c of the index stands for cycle c: only seven sets can occur, made once, not once a row.
std::array<CycleSetTexts, 8> CycleSets()
{
    static const char* const TextKinds[] = {"", "", "（二重）", "（三重）"};
    static const char* const Kinds[] = {"", "single", "double", "triple"};
    std::array<CycleSetTexts, 8> sets;
    for (unsigned set = 1; set < 8; ++set) {
        std::string names, keys, jsonKeys;
        int count = 0;
        for (size_t c = 0; c < 3; ++c) {
            if (!(set & (1u << c)))
                continue;
            ++count;
            names += (names.empty() ? "" : "・") + CycleName(c);
            keys += (keys.empty() ? "" : ";") + std::string(CycleKeys[c]);
            jsonKeys += (jsonKeys.empty() ? "\"" : ", \"") + std::string(CycleKeys[c]) + "\"";
        }
        sets[set].text = Gap + names + TextKinds[count] + "\n";
        sets[set].csv = "," + keys + "," + Kinds[count] + "\n";
        sets[set].json = ", \"cycles\": [" + jsonKeys + "], \"kind\": \"" + Kinds[count] + "\"}";
    }
    return sets;
}

} // namespace

void WriteValues(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                 DayNumber first, int dayCount)
{
    switch (format) {
    case OutputFormat::Text:
        out << Heading(person) << Gap << RangeText(first, dayCount) << "\n";
        out << PadRight("日付", DateColumn) << PadLeft("生誕日数", LivedColumn);
        for (size_t c = 0; c < 3; ++c)
            out << PadLeft(CycleName(c), PercentColumn);
        out << "\n";
        break;
    case OutputFormat::Csv:
        out << "date,daysLived";
        for (size_t c = 0; c < 3; ++c)
            out << "," << PercentKey(c);
        out << "\n";
        break;
    case OutputFormat::Json:
        out << JsonTop(person, first, dayCount);
        break;
    }
    static const std::string percentKeys[3] = {
        ", \"" + PercentKey(0) + "\": ", ", \"" + PercentKey(1) + "\": ",
        ", \"" + PercentKey(2) + "\": "};
    RowBuffer rows(out);
    std::string& row = rows.text();
    for (int i = 0; i < dayCount; ++i) {
        const DayNumber date = first + i;
        const DayValues values = ValuesOn(person.birth, date);
        switch (format) {
        case OutputFormat::Text: {
            // The line in one piece, then one append: a string append per cell cost as much.
            char line[128];
            char* end = WriteDateCell(line, date);
            end = WriteNumber(end, values.daysLived, LivedColumn);
            for (long double percent : values.percents) {
                *end++ = ' ';
                *end++ = ' ';
                end = writePercentTextUtf8(end, percent);
            }
            *end++ = '\n';
            row.append(line, end);
            break;
        }
        case OutputFormat::Csv:
            row += IsoDateText(date);
            row += ',';
            AppendNumber(row, values.daysLived, 0);
            for (long double percent : values.percents) {
                row += ',';
                row += PercentNumber(percent);
            }
            row += '\n';
            break;
        case OutputFormat::Json:
            row += i ? ",\n  {\"date\": \"" : "\n  {\"date\": \"";
            row += IsoDateText(date);
            row += "\", \"daysLived\": ";
            AppendNumber(row, values.daysLived, 0);
            for (size_t c = 0; c < 3; ++c) {
                row += percentKeys[c];
                row += PercentNumber(values.percents[c]);
            }
            row += '}';
            break;
        }
        rows.endRow();
    }
    if (format == OutputFormat::Json)
        row += dayCount ? "\n ]}\n" : "]}\n";
    rows.flush();
}

void WriteCriticalDays(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                       DayNumber first, int dayCount, const std::vector<CriticalDay>& days)
{
    switch (format) {
    case OutputFormat::Text:
        // The range on a line of its own: with a long name the two would not fit 80 columns.
        out << Heading(person) << "の要注意日\n" << RangeText(first, dayCount) << "\n";
        if (days.empty()) {
            out << "この範囲に要注意日はありません。\n";
            return;
        }
        out << PadRight("日付", DateColumn) << PadLeft("生誕日数", LivedColumn) << Gap << "周期\n";
        break;
    case OutputFormat::Csv:
        out << "date,daysLived,cycles,kind\n";
        break;
    case OutputFormat::Json:
        out << JsonTop(person, first, dayCount);
        break;
    }
    static const std::array<CycleSetTexts, 8> sets = CycleSets();
    RowBuffer rows(out);
    std::string& row = rows.text();
    for (size_t i = 0; i < days.size(); ++i) {
        const CriticalDay& day = days[i];
        const CycleSetTexts& set =
            sets[size_t(day.cycles[0]) | size_t(day.cycles[1]) << 1 | size_t(day.cycles[2]) << 2];
        switch (format) {
        case OutputFormat::Text: {
            char line[64];
            row.append(line,
                       WriteNumber(WriteDateCell(line, day.date), day.daysLived, LivedColumn));
            row += set.text;
            break;
        }
        case OutputFormat::Csv:
            row += IsoDateText(day.date);
            row += ',';
            AppendNumber(row, day.daysLived, 0);
            row += set.csv;
            break;
        case OutputFormat::Json:
            row += i ? ",\n  {\"date\": \"" : "\n  {\"date\": \"";
            row += IsoDateText(day.date);
            row += "\", \"daysLived\": ";
            AppendNumber(row, day.daysLived, 0);
            row += set.json;
            break;
        }
        rows.endRow();
    }
    if (format == OutputFormat::Json)
        row += days.empty() ? "]}\n" : "\n ]}\n";
    rows.flush();
}

void WriteMatch(std::ostream& out, OutputFormat format, const ChosenPerson& a,
                const ChosenPerson& b)
{
    const int64_t apart = static_cast<int64_t>(b.birth - a.birth);
    const int64_t daysApart = apart < 0 ? -apart : apart;
    long double percents[3];
    for (size_t c = 0; c < 3; ++c)
        percents[c] = CompatibilityPercent(apart, Cycles[c].Period);
    switch (format) {
    case OutputFormat::Text:
        // One line a person: two long names on one line would not fit 80 columns.
        out << Heading(a) << " と\n"
            << Heading(b) << " の相性\n"
            << "誕生日の差 " << daysApart << " 日\n";
        for (size_t c = 0; c < 3; ++c)
            out << CycleName(c) << Gap << Utf8(PercentText(percents[c])) << "\n";
        break;
    case OutputFormat::Csv:
        out << "cycle,period,compatibilityPercent\n";
        for (size_t c = 0; c < 3; ++c)
            out << CycleKeys[c] << "," << Cycles[c].Period << "," << PercentNumber(percents[c])
                << "\n";
        break;
    case OutputFormat::Json:
        out << "{\"persons\": [" << JsonPerson(a) << ", " << JsonPerson(b)
            << "], \"daysApart\": " << daysApart << ",\n \"rows\": [";
        for (size_t c = 0; c < 3; ++c)
            out << (c ? ",\n  " : "\n  ") << "{\"cycle\": \"" << CycleKeys[c]
                << "\", \"period\": " << Cycles[c].Period
                << ", \"compatibilityPercent\": " << PercentNumber(percents[c]) << "}";
        out << "\n ]}\n";
        break;
    }
}

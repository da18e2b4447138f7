// SPDX-License-Identifier: MIT
#include "cli/Reports.h"

#include <cstdio>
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

std::string Weekday(TDateTime date)
{
    return shortWeekdayUtf8(DayOfWeek(date));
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

std::string RangeText(TDateTime first, int dayCount)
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

std::string DateCell(TDateTime date)
{
    return IsoDateText(date) + " (" + Weekday(date) + ")";
}

// The top level every JSON result starts with: the person and the range.
std::string JsonTop(const ChosenPerson& person, TDateTime first, int dayCount)
{
    return "{\"person\": " + JsonPerson(person) + ", \"from\": \"" + IsoDateText(first) +
           "\", \"days\": " + std::to_string(dayCount) + ",\n \"rows\": [";
}

// The key of a cycle's percentage, the same in the CSV header and in JSON.
std::string PercentKey(size_t cycle)
{
    return std::string(CycleKeys[cycle]) + "Percent";
}

} // namespace

void WriteValues(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                 TDateTime first, int dayCount)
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
    for (int i = 0; i < dayCount; ++i) {
        const TDateTime date = first + i;
        const DayValues values = ValuesOn(person.birth, date);
        const std::string days = std::to_string(values.daysLived);
        switch (format) {
        case OutputFormat::Text:
            out << DateCell(date) << PadLeft(days, LivedColumn);
            for (long double percent : values.percents)
                out << Gap << percentTextUtf8(percent);
            out << "\n";
            break;
        case OutputFormat::Csv:
            out << IsoDateText(date) << "," << days;
            for (long double percent : values.percents)
                out << "," << PercentNumber(percent);
            out << "\n";
            break;
        case OutputFormat::Json:
            out << (i ? ",\n  " : "\n  ") << "{\"date\": \"" << IsoDateText(date)
                << "\", \"daysLived\": " << days;
            for (size_t c = 0; c < 3; ++c)
                out << ", \"" << PercentKey(c) << "\": " << PercentNumber(values.percents[c]);
            out << "}";
            break;
        }
    }
    if (format == OutputFormat::Json)
        out << (dayCount ? "\n ]}\n" : "]}\n");
}

void WriteCriticalDays(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                       TDateTime first, int dayCount, const std::vector<CriticalDay>& days)
{
    static const char* const TextKinds[] = {"", "", "（二重）", "（三重）"};
    static const char* const Kinds[] = {"", "single", "double", "triple"};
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
    for (size_t i = 0; i < days.size(); ++i) {
        const CriticalDay& day = days[i];
        std::string names, keys, jsonKeys;
        for (size_t c = 0; c < 3; ++c) {
            if (!day.cycles[c])
                continue;
            names += (names.empty() ? "" : "・") + CycleName(c);
            keys += (keys.empty() ? "" : ";") + std::string(CycleKeys[c]);
            jsonKeys += (jsonKeys.empty() ? "\"" : ", \"") + std::string(CycleKeys[c]) + "\"";
        }
        const std::string lived = std::to_string(day.daysLived);
        switch (format) {
        case OutputFormat::Text:
            out << DateCell(day.date) << PadLeft(lived, LivedColumn) << Gap << names
                << TextKinds[day.Count()] << "\n";
            break;
        case OutputFormat::Csv:
            out << IsoDateText(day.date) << "," << lived << "," << keys << "," << Kinds[day.Count()]
                << "\n";
            break;
        case OutputFormat::Json:
            out << (i ? ",\n  " : "\n  ") << "{\"date\": \"" << IsoDateText(day.date)
                << "\", \"daysLived\": " << lived << ", \"cycles\": [" << jsonKeys
                << "], \"kind\": \"" << Kinds[day.Count()] << "\"}";
            break;
        }
    }
    if (format == OutputFormat::Json)
        out << (days.empty() ? "]}\n" : "\n ]}\n");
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

// SPDX-License-Identifier: MIT
#include "cli/Reports.h"

#include <cstdio>
#include <string>

#include "model/Biorhythm.h"
#include "base/Cp932.h"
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

std::string RightAligned(const std::string& text, size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string JsonString(const std::string& utf8)
{
    std::string quoted = "\"";
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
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

std::string Heading(const ChosenPerson& person)
{
    if (person.nameCp932.empty())
        return PersonLabel(person);
    return PersonLabel(person) + "（誕生日 " + IsoDateText(person.birth) + "）";
}

std::string RangeText(TDateTime first, int dayCount)
{
    return IsoDateText(first) + " から " + std::to_string(dayCount) + " 日間";
}

} // namespace

void WriteValues(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                 TDateTime first, int dayCount)
{
    switch (format) {
    case OutputFormat::Text:
        out << Heading(person) << "  " << RangeText(first, dayCount) << "\n";
        out << "日付               生誕日数      知性      感情      身体\n";
        break;
    case OutputFormat::Csv:
        out << "date,days_lived,intellectual,emotional,physical\n";
        break;
    case OutputFormat::Json:
        out << "{\"person\": " << JsonPerson(person) << ",\n \"days\": [";
        break;
    }
    for (int i = 0; i < dayCount; ++i) {
        const TDateTime date = first + i;
        const DayValues values = ValuesOn(person.birth, date);
        const std::string days = std::to_string(values.daysLived);
        switch (format) {
        case OutputFormat::Text:
            out << IsoDateText(date) << " (" << Weekday(date) << ")" << RightAligned(days, 11);
            for (long double percent : values.percents)
                out << "  " << percentTextUtf8(percent);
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
                out << ", \"" << CycleKeys[c] << "\": " << PercentNumber(values.percents[c]);
            out << "}";
            break;
        }
    }
    if (format == OutputFormat::Json)
        out << "\n ]}\n";
}

void WriteCriticalDays(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                       TDateTime first, int dayCount, const std::vector<CriticalDay>& days)
{
    static const char* const TextKinds[] = {"", "", "（二重）", "（三重）"};
    static const char* const Kinds[] = {"", "single", "double", "triple"};
    switch (format) {
    case OutputFormat::Text:
        out << Heading(person) << "の要注意日  " << RangeText(first, dayCount) << "\n";
        if (days.empty()) {
            out << "この範囲に要注意日はありません。\n";
            return;
        }
        out << "日付               生誕日数  周期\n";
        break;
    case OutputFormat::Csv:
        out << "date,days_lived,cycles,kind\n";
        break;
    case OutputFormat::Json:
        out << "{\"person\": " << JsonPerson(person) << ", \"from\": \"" << IsoDateText(first)
            << "\", \"days\": " << dayCount << ",\n \"criticalDays\": [";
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
            out << IsoDateText(day.date) << " (" << Weekday(day.date) << ")"
                << RightAligned(lived, 11) << "  " << names << TextKinds[day.Count()] << "\n";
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
    long double percents[3];
    for (size_t c = 0; c < 3; ++c)
        percents[c] = CompatibilityPercent(apart, Cycles[c].Period);
    switch (format) {
    case OutputFormat::Text:
        out << Heading(a) << " と " << Heading(b) << " の相性  (誕生日の差 "
            << (apart < 0 ? -apart : apart) << " 日)\n";
        for (size_t c = 0; c < 3; ++c)
            out << CycleName(c) << "  " << Utf8(PercentText(percents[c])) << "\n";
        break;
    case OutputFormat::Csv:
        out << "cycle,period,compatibility\n";
        for (size_t c = 0; c < 3; ++c)
            out << CycleKeys[c] << "," << Cycles[c].Period << "," << PercentNumber(percents[c])
                << "\n";
        break;
    case OutputFormat::Json:
        out << "{\"a\": " << JsonPerson(a) << ", \"b\": " << JsonPerson(b)
            << ", \"daysApart\": " << (apart < 0 ? -apart : apart) << ",\n \"compatibility\": {";
        for (size_t c = 0; c < 3; ++c)
            out << (c ? ", \"" : "\"") << CycleKeys[c] << "\": " << PercentNumber(percents[c]);
        out << "}}\n";
        break;
    }
}

// SPDX-License-Identifier: MIT
#include "cli/Reports.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "model/Biorhythm.h"
#include "base/Cp932.h"
#include "base/DayCount.h"
#include "base/Translation.h"
#include "cli/DisplayText.h"
#include "model/Compatibility.h"
#include "model/DateText.h"
#include "model/DayValues.h"
#include "model/ICalendar.h"
#include "model/PersonListFile.h"

namespace {

std::string text(const char* source)
{
    return QCoreApplication::translate("Reports", source).toStdString();
}

const ContextMessages Message("Reports");

// A cycle's name or a crossing's word in one of the forms the cycle table's catalogue holds:
// within a sentence (no `form`), as a row label, as a table's column.
std::string cycleText(const char* japanese, const char* form = nullptr)
{
    return QCoreApplication::translate(CycleTextContext, japanese, form).toStdString();
}

std::string columnName(const CycleInfo& cycle)
{
    return cycleText(cycle.nameUtf8, CycleColumn);
}

// The weekdays in the current language, looked up once a table rather than once a row.
class Weekdays {
public:
    Weekdays()
    {
        for (int day = 1; day <= 7; ++day)
            names_[size_t(day - 1)] = shortWeekdayUtf8(day);
    }
    const std::string& of(const QDate& date) const { return names_[size_t(date.dayOfWeek() - 1)]; }
    // The columns a weekday takes: two for a Japanese one, three for "Sat".
    int width() const { return displayWidth(names_[0]); }

private:
    std::array<std::string, 7> names_;
};

// Control characters are escaped, DEL and the C1 range too although JSON would allow them raw,
// so that a name cannot reach the terminal as an escape sequence when the JSON is only looked at.
std::string jsonString(const std::string& utf8)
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

std::string jsonPerson(const ChosenPerson& person)
{
    return std::string("{\"name\": ") +
           (person.nameCp932.empty() ? "null" : jsonString(utf8FromCp932(person.nameCp932))) +
           ", \"birthday\": \"" + isoDateText(person.birth) + "\"}";
}

// The person as the text format shows them, with any control character of the name made
// visible.
std::string heading(const ChosenPerson& person)
{
    if (person.nameCp932.empty())
        return personLabel(person);
    return Message.utf8(QT_TRANSLATE_NOOP("Reports", "%1（誕生日 %2）"),
                        {visibleText(personLabel(person)), isoDateText(person.birth)});
}

std::string rangeText(const QDate& first, int dayCount)
{
    return Message.utf8(QT_TRANSLATE_NOOP("Reports", "%1 から %2 日間"),
                        {isoDateText(first), std::to_string(dayCount)});
}

// The columns of the text tables, in terminal columns: the date ("1999-10-02 (土)", with an
// English weekday one column more), then, each with the two spaces before it, the days lived (up
// to "-3652058") and a legend text (" -61.8％"). A number's heading ends where its numbers end, a
// text's heading starts where its texts start.
int dateColumn(const Weekdays& weekdays)
{
    return 13 + weekdays.width();
}
constexpr int LivedColumn = 11;
constexpr int PercentColumn = 10;
constexpr const char* Gap = "  ";

// The top level every JSON result starts with: the person and the range.
std::string jsonTop(const ChosenPerson& person, const QDate& first, int dayCount)
{
    return "{\"person\": " + jsonPerson(person) + ", \"from\": \"" + isoDateText(first) +
           "\", \"days\": " + std::to_string(dayCount) + ",\n \"rows\": [";
}

// The key of a cycle's percentage, the same in the CSV header and in JSON.
std::string percentKey(const CycleInfo& cycle)
{
    return std::string(cycle.key) + "Percent";
}

// Up to five cycles a value row keeps the legend's cells ("  -61.8％"); six or seven would not
// fit 80 columns that way, so their cells drop the sign (the headings carry it), the weekday
// loses its brackets ("1999-10-02 土") and the days lived one blank: 13 + 10 + 7 * 8 columns (an
// English weekday takes the last one).
constexpr size_t WideCellCycles = 5;
int narrowDateColumn(const Weekdays& weekdays)
{
    return 11 + weekdays.width();
}
constexpr int NarrowLivedColumn = 10;
constexpr int NarrowPercentColumn = 8;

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
char* writeNumber(char* out, int64_t number, int width)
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

void appendNumber(std::string& text, int64_t number, int width)
{
    char line[32];
    text.append(line, writeNumber(line, number, width));
}

// "1999-10-02 (土)" written at `out` (40 bytes of room); returns its end.
char* writeDateCell(char* out, const QDate& date, const Weekdays& weekdays, bool brackets = true)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    out = writeIsoDate(out, year, month, day);
    *out++ = ' ';
    if (brackets)
        *out++ = '(';
    for (char c : weekdays.of(date))
        *out++ = c;
    if (brackets)
        *out++ = ')';
    return out;
}

// The legend's six positions without the ％ after them, written at `out`; returns its end.
char* writeSignlessPercent(char* out, long double percent)
{
    char cell[16];
    writePercentTextUtf8(cell, percent);
    std::memcpy(out, cell, 6);
    return out + 6;
}

// What a row of `critical` says about its cycles, in each format, for one set of cycles.
struct CycleSetTexts {
    std::string text, csv, json;
};

CycleSetTexts textsOf(const CycleList& crossing)
{
    std::string names, keys, jsonKeys;
    for (size_t i = 0; i < crossing.size(); ++i) {
        const CycleInfo& cycle = crossing.cycle(i);
        names +=
            (names.empty() ? "" : text(QT_TRANSLATE_NOOP("Reports", "・"))) + columnName(cycle);
        keys += (keys.empty() ? "" : ";") + std::string(cycle.key);
        jsonKeys += (jsonKeys.empty() ? "\"" : ", \"") + std::string(cycle.key) + "\"";
    }
    const int count = int(crossing.size());
    const std::string multiple = multipleName(count);
    CycleSetTexts texts;
    texts.text = Gap + (multiple.empty() ? names
                                         : Message.utf8(QT_TRANSLATE_NOOP("Reports", "%1（%2）"),
                                                        {names, cycleText(multiple.c_str())}));
    texts.csv = "," + keys + "," + kindKey(count);
    texts.json = ", \"cycles\": [" + jsonKeys + "], \"kind\": \"" + kindKey(count) + "\"";
    return texts;
}

// The texts of each set of crossing cycles, made the first time the set occurs, not once a row.
// A set's order is the order the cycles were chosen in, the same for every day of one run.
class CycleSetCache {
public:
    const CycleSetTexts& of(const CycleList& crossing)
    {
        const unsigned mask = crossing.mask();
        if (!made_[mask]) {
            texts_[mask] = textsOf(crossing);
            made_[mask] = true;
        }
        return texts_[mask];
    }

private:
    std::array<CycleSetTexts, 1u << CycleCount> texts_;
    std::array<bool, 1u << CycleCount> made_{};
};

} // namespace

void writeValues(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                 const QDate& first, int dayCount, const CycleList& cycles)
{
    const bool wideCells = cycles.size() <= WideCellCycles;
    const Weekdays weekdays;
    switch (format) {
    case OutputFormat::Text:
        out << heading(person) << Gap << rangeText(first, dayCount) << "\n";
        out << padRight(text(QT_TRANSLATE_NOOP("Reports", "日付")),
                        wideCells ? dateColumn(weekdays) : narrowDateColumn(weekdays))
            << padLeft(text(QT_TRANSLATE_NOOP("Reports", "生誕日数")),
                       wideCells ? LivedColumn : NarrowLivedColumn);
        for (size_t i = 0; i < cycles.size(); ++i) {
            if (wideCells)
                out << padLeft(columnName(cycles.cycle(i)), PercentColumn);
            else
                out << padLeft(columnName(cycles.cycle(i)) + "%", NarrowPercentColumn);
        }
        out << "\n";
        break;
    case OutputFormat::Csv:
        out << "date,daysLived";
        for (size_t i = 0; i < cycles.size(); ++i)
            out << "," << percentKey(cycles.cycle(i));
        out << "\n";
        break;
    case OutputFormat::Json:
        out << jsonTop(person, first, dayCount);
        break;
    }
    std::array<std::string, CycleCount> percentKeys;
    for (size_t i = 0; i < cycles.size(); ++i)
        percentKeys[i] = ", \"" + percentKey(cycles.cycle(i)) + "\": ";
    RowBuffer rows(out);
    std::string& row = rows.text();
    CycleValuesWalk walk(person.birth, cycles);
    for (int i = 0; i < dayCount; ++i) {
        const QDate date = first.addDays(i);
        const CycleValues values = walk.on(date);
        switch (format) {
        case OutputFormat::Text: {
            // The line in one piece, then one append: a string append per cell cost as much.
            char line[192];
            char* end = writeDateCell(line, date, weekdays, wideCells);
            end = writeNumber(end, values.daysLived, wideCells ? LivedColumn : NarrowLivedColumn);
            for (size_t c = 0; c < cycles.size(); ++c) {
                if (wideCells) {
                    *end++ = ' ';
                    *end++ = ' ';
                    end = writePercentTextUtf8(end, values.percents[c]);
                } else {
                    *end++ = ' ';
                    *end++ = ' ';
                    end = writeSignlessPercent(end, values.percents[c]);
                }
            }
            *end++ = '\n';
            row.append(line, end);
            break;
        }
        case OutputFormat::Csv:
            row += isoDateText(date);
            row += ',';
            appendNumber(row, values.daysLived, 0);
            for (size_t c = 0; c < cycles.size(); ++c) {
                row += ',';
                row += percentNumber(values.percents[c]);
            }
            row += '\n';
            break;
        case OutputFormat::Json:
            row += i ? ",\n  {\"date\": \"" : "\n  {\"date\": \"";
            row += isoDateText(date);
            row += "\", \"daysLived\": ";
            appendNumber(row, values.daysLived, 0);
            for (size_t c = 0; c < cycles.size(); ++c) {
                row += percentKeys[c];
                row += percentNumber(values.percents[c]);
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

namespace {

// The critical days' rows after their heading, in `format`; `fromStart` adds how far each day
// lies after `first` (for --next).
void writeCriticalRows(std::ostream& out, OutputFormat format, const QDate& first,
                       const std::vector<CriticalDay>& days, bool fromStart)
{
    CycleSetCache sets;
    const Weekdays weekdays;
    RowBuffer rows(out);
    std::string& row = rows.text();
    for (size_t i = 0; i < days.size(); ++i) {
        const CriticalDay& day = days[i];
        const CycleSetTexts& set = sets.of(day.cycles);
        const int64_t after = daysBetween(first, day.date);
        switch (format) {
        case OutputFormat::Text: {
            char line[64];
            row.append(line, writeNumber(writeDateCell(line, day.date, weekdays), day.daysLived,
                                         LivedColumn));
            row += set.text;
            row += '\n';
            if (fromStart)
                row += Message.utf8(QT_TRANSLATE_NOOP("Reports", "%1 から %2 日後"),
                                    {isoDateText(first), std::to_string(after)}) +
                       "\n";
            break;
        }
        case OutputFormat::Csv:
            row += isoDateText(day.date);
            row += ',';
            appendNumber(row, day.daysLived, 0);
            row += set.csv;
            if (fromStart) {
                row += ',';
                appendNumber(row, after, 0);
            }
            row += '\n';
            break;
        case OutputFormat::Json:
            row += i ? ",\n  {\"date\": \"" : "\n  {\"date\": \"";
            row += isoDateText(day.date);
            row += "\", \"daysLived\": ";
            appendNumber(row, day.daysLived, 0);
            row += set.json;
            if (fromStart) {
                row += ", \"daysFromStart\": ";
                appendNumber(row, after, 0);
            }
            row += '}';
            break;
        }
        rows.endRow();
    }
    if (format == OutputFormat::Json)
        row += days.empty() ? "]}\n" : "\n ]}\n";
    rows.flush();
}

std::string criticalTableHeading()
{
    return padRight(text(QT_TRANSLATE_NOOP("Reports", "日付")), dateColumn(Weekdays())) +
           padLeft(text(QT_TRANSLATE_NOOP("Reports", "生誕日数")), LivedColumn) + Gap +
           text(QT_TRANSLATE_NOOP("Reports", "周期")) + "\n";
}

} // namespace

void writeCriticalDays(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                       const QDate& first, int dayCount, const std::vector<CriticalDay>& days)
{
    switch (format) {
    case OutputFormat::Text:
        // The range on a line of its own: with a long name the two would not fit 80 columns.
        out << Message.utf8(QT_TRANSLATE_NOOP("Reports", "%1の要注意日"), {heading(person)}) << "\n"
            << rangeText(first, dayCount) << "\n";
        if (days.empty()) {
            out << text(QT_TRANSLATE_NOOP("Reports", "この範囲に要注意日はありません。")) << "\n";
            return;
        }
        out << criticalTableHeading();
        break;
    case OutputFormat::Csv:
        out << "date,daysLived,cycles,kind\n";
        break;
    case OutputFormat::Json:
        out << jsonTop(person, first, dayCount);
        break;
    }
    writeCriticalRows(out, format, first, days, false);
}

void writeNextCriticalDay(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                          const QDate& first, const std::optional<CriticalDay>& day)
{
    switch (format) {
    case OutputFormat::Text:
        out << Message.utf8(QT_TRANSLATE_NOOP("Reports", "%1の次の要注意日"), {heading(person)})
            << "\n"
            << Message.utf8(QT_TRANSLATE_NOOP("Reports", "%1 から"), {isoDateText(first)}) << "\n";
        if (!day) {
            out << text(QT_TRANSLATE_NOOP("Reports", "9999-12-31 までに要注意日はありません。"))
                << "\n";
            return;
        }
        out << criticalTableHeading();
        break;
    case OutputFormat::Csv:
        out << "date,daysLived,cycles,kind,daysFromStart\n";
        break;
    case OutputFormat::Json:
        // No "days": the search runs to the end of the calendar.
        out << "{\"person\": " << jsonPerson(person) << ", \"from\": \"" << isoDateText(first)
            << "\",\n \"rows\": [";
        break;
    }
    std::vector<CriticalDay> days;
    if (day)
        days.push_back(*day);
    writeCriticalRows(out, format, first, days, true);
}

void writeMatch(std::ostream& out, OutputFormat format, const ChosenPerson& a,
                const ChosenPerson& b, const CycleList& cycles)
{
    const Compatibility match = compatibilityOf(a.birth, b.birth, cycles);
    const int64_t daysApart = match.daysApart;
    const std::vector<long double>& percents = match.percents;
    switch (format) {
    case OutputFormat::Text: {
        // One line a person: two long names on one line would not fit 80 columns.
        out << Message.utf8(QT_TRANSLATE_NOOP("Reports", "%1 と\n%2 の相性"),
                            {heading(a), heading(b)})
            << "\n"
            << daysApartText(daysApart).toStdString() << "\n";
        // The names as wide as the widest, so that the figures line up in any language.
        int nameWidth = 0;
        for (size_t c = 0; c < cycles.size(); ++c)
            nameWidth = std::max(nameWidth,
                                 displayWidth(cycleText(cycles.cycle(c).nameUtf8, CycleRowLabel)));
        for (size_t c = 0; c < cycles.size(); ++c)
            out << padRight(cycleText(cycles.cycle(c).nameUtf8, CycleRowLabel), nameWidth) << Gap
                << percentTextUtf8(percents[c]) << "\n";
        break;
    }
    case OutputFormat::Csv:
        out << "cycle,period,compatibilityPercent\n";
        for (size_t c = 0; c < cycles.size(); ++c)
            out << cycles.cycle(c).key << "," << cycles.cycle(c).period << ","
                << percentNumber(percents[c]) << "\n";
        break;
    case OutputFormat::Json:
        out << "{\"persons\": [" << jsonPerson(a) << ", " << jsonPerson(b)
            << "], \"daysApart\": " << daysApart << ",\n \"rows\": [";
        for (size_t c = 0; c < cycles.size(); ++c)
            out << (c ? ",\n  " : "\n  ") << "{\"cycle\": \"" << cycles.cycle(c).key
                << "\", \"period\": " << cycles.cycle(c).period
                << ", \"compatibilityPercent\": " << percentNumber(percents[c]) << "}";
        out << "\n ]}\n";
        break;
    }
}

namespace {

// The list's text table fills a line of 80 columns: the name takes what the other columns leave,
// and where that is less than MinNameColumns the percentages move to a second line of each
// person.
constexpr int ListLineColumns = 80;
constexpr int MinNameColumns = 12;
constexpr int SignlessPercentColumns = 6;
// Two ASCII dots rather than "…", which East Asian terminals draw one or two columns wide.
constexpr char CutMark[] = "..";

// `utf8` in its visible form within `width` columns, ending in the cut mark where anything had
// to go. Cut before it is made visible, so that no "^[" loses its half.
std::string visibleWithin(const std::string& utf8, int width)
{
    if (displayWidth(utf8) <= width)
        return visibleText(utf8);
    const int room = width - int(sizeof CutMark - 1);
    std::u32string kept;
    int used = 0;
    for (char32_t c : QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toStdU32String()) {
        used += characterWidth(c);
        if (used > room)
            break;
        kept += c;
    }
    return visibleText(QString::fromStdU32String(kept).toStdString()) + CutMark;
}

// One person's figures for the day.
struct ListRow {
    std::string nameUtf8;
    CycleValues values;
    int crossing = 0; // how many of the chosen cycles cross zero
};

std::vector<ListRow> listRows(const std::vector<ListedPerson>& persons, const QDate& day,
                              const CycleList& cycles)
{
    std::vector<ListRow> rows;
    rows.reserve(persons.size());
    for (const ListedPerson& listed : persons) {
        ListRow row;
        row.nameUtf8 = utf8FromCp932(listed.person.nameCp932);
        row.values = valuesOn(listed.person.birth, day, cycles);
        const std::vector<CriticalDay> critical =
            criticalDaysIn(listed.person.birth, day, 1, cycles);
        row.crossing = critical.empty() ? 0 : critical.front().count();
        rows.push_back(std::move(row));
    }
    return rows;
}

// The critical kind as CSV and JSON spell it, "none" on an ordinary day.
std::string listKindKey(int crossing)
{
    return crossing ? kindKey(crossing) : "none";
}

// The same for people: the crossings' words of the critical output, with a single crossing and
// none named too.
std::string listKindText(int crossing)
{
    if (crossing == 0)
        return text(QT_TRANSLATE_NOOP("Reports", "なし"));
    if (crossing == 1)
        return cycleText(QT_TRANSLATE_NOOP("Cycles", "一重"));
    return cycleText(multipleName(crossing));
}

// A CSV field, quoted where it holds a comma or a quote; names arrive with their control
// characters already made visible, so no field holds a line break.
std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void writeListTable(std::ostream& out, const std::vector<ListedPerson>& persons,
                    const std::vector<ListRow>& rows, const QDate& day, const CycleList& cycles,
                    bool moreInFile)
{
    const Weekdays weekdays;
    char dateCell[40];
    const std::string dayText(dateCell, writeDateCell(dateCell, day, weekdays));
    out << Message.utf8(QT_TRANSLATE_NOOP("Reports", "%1 の一覧（%2 人）"),
                        {dayText, std::to_string(persons.size())})
        << "\n";
    if (persons.empty()) {
        out << Message.utf8(QT_TRANSLATE_NOOP("Reports", "%1 に人が登録されていません。"),
                            {PersonListFile::path().toStdString()})
            << "\n";
        return;
    }
    const std::string nameHeading = text(QT_TRANSLATE_NOOP("Reports", "名前"));
    const std::string birthdayHeading = text(QT_TRANSLATE_NOOP("Reports", "誕生日"));
    const std::string classHeading = "Class";
    const std::string livedHeading = text(QT_TRANSLATE_NOOP("Reports", "生誕日数"));
    const std::string kindHeading = text(QT_TRANSLATE_NOOP("Reports", "要注意日"));

    std::vector<std::string> names, classes, lived, kinds;
    int nameWidth = displayWidth(nameHeading);
    int classWidth = displayWidth(classHeading);
    int livedWidth = displayWidth(livedHeading);
    int kindWidth = displayWidth(kindHeading);
    for (size_t i = 0; i < rows.size(); ++i) {
        names.push_back(rows[i].nameUtf8);
        classes.push_back(std::to_string(persons[i].classNo));
        lived.push_back(std::to_string(rows[i].values.daysLived));
        kinds.push_back(listKindText(rows[i].crossing));
        nameWidth = std::max(nameWidth, displayWidth(names.back()));
        classWidth = std::max(classWidth, displayWidth(classes.back()));
        livedWidth = std::max(livedWidth, displayWidth(lived.back()));
        kindWidth = std::max(kindWidth, displayWidth(kinds.back()));
    }
    const int birthdayWidth = std::max(10, displayWidth(birthdayHeading));
    const int cellsWidth = int(cycles.size()) * (2 + SignlessPercentColumns);
    const int restWidth = 2 + birthdayWidth + 2 + classWidth + 2 + livedWidth + 2 + kindWidth;
    const bool oneLine = ListLineColumns - restWidth - cellsWidth >= MinNameColumns;
    nameWidth = std::min(nameWidth, ListLineColumns - restWidth - (oneLine ? cellsWidth : 0));

    const auto line = [&](const std::string& name, const std::string& birthday,
                          const std::string& classNo, const std::string& daysLived,
                          const std::string& cells, const std::string& kind) {
        const std::string first = padRight(visibleWithin(name, nameWidth), nameWidth) + Gap +
                                  padRight(birthday, birthdayWidth) + Gap +
                                  padLeft(classNo, classWidth) + Gap +
                                  padLeft(daysLived, livedWidth);
        return oneLine ? first + cells + Gap + kind + "\n"
                       : first + Gap + kind + "\n" + cells + "\n";
    };
    std::string headingCells;
    for (size_t c = 0; c < cycles.size(); ++c)
        headingCells += Gap + padLeft(columnName(cycles.cycle(c)) + "%", SignlessPercentColumns);
    std::string table =
        line(nameHeading, birthdayHeading, classHeading, livedHeading, headingCells, kindHeading);
    for (size_t i = 0; i < rows.size(); ++i) {
        char cells[128];
        char* end = cells;
        for (size_t c = 0; c < cycles.size(); ++c) {
            *end++ = ' ';
            *end++ = ' ';
            end = writeSignlessPercent(end, rows[i].values.percents[c]);
        }
        table += line(names[i], isoDateText(persons[i].person.birth), classes[i], lived[i],
                      std::string(cells, end), kinds[i]);
    }
    out << table;
    if (moreInFile)
        out << Message.utf8(QT_TRANSLATE_NOOP("Reports",
                                              "%1 にはさらに人がいますが、一覧に読み込むのは"
                                              "最初の %2 人までです。"),
                            {PersonListFile::path().toStdString(), std::to_string(MaxPersons)})
            << "\n";
}

} // namespace

void writeList(std::ostream& out, OutputFormat format, const std::vector<ListedPerson>& persons,
               const QDate& day, const CycleList& cycles, bool moreInFile)
{
    const std::vector<ListRow> rows = listRows(persons, day, cycles);
    switch (format) {
    case OutputFormat::Text:
        writeListTable(out, persons, rows, day, cycles, moreInFile);
        return;
    case OutputFormat::Csv: {
        std::string csv = "name,birthday,class,daysLived";
        for (size_t c = 0; c < cycles.size(); ++c)
            csv += "," + percentKey(cycles.cycle(c));
        csv += ",kind\n";
        for (size_t i = 0; i < rows.size(); ++i) {
            csv += csvField(visibleText(rows[i].nameUtf8)) + "," +
                   isoDateText(persons[i].person.birth) + "," + std::to_string(persons[i].classNo) +
                   "," + std::to_string(rows[i].values.daysLived);
            for (size_t c = 0; c < cycles.size(); ++c)
                csv += "," + percentNumber(rows[i].values.percents[c]);
            csv += "," + listKindKey(rows[i].crossing) + "\n";
        }
        out << csv;
        return;
    }
    case OutputFormat::Json: {
        std::string json = "{\"date\": \"" + isoDateText(day) + "\",\n \"rows\": [";
        for (size_t i = 0; i < rows.size(); ++i) {
            json += (i ? ",\n  {\"name\": " : "\n  {\"name\": ") + jsonString(rows[i].nameUtf8) +
                    ", \"birthday\": \"" + isoDateText(persons[i].person.birth) +
                    "\", \"class\": " + std::to_string(persons[i].classNo) +
                    ", \"daysLived\": " + std::to_string(rows[i].values.daysLived);
            for (size_t c = 0; c < cycles.size(); ++c)
                json += ", \"" + percentKey(cycles.cycle(c)) +
                        "\": " + percentNumber(rows[i].values.percents[c]);
            json += ", \"kind\": \"" + listKindKey(rows[i].crossing) + "\"}";
        }
        json += rows.empty() ? "]}\n" : "\n ]}\n";
        out << json;
        return;
    }
    }
}

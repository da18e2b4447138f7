// SPDX-License-Identifier: MIT
#include "model/ICalendar.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include "base/Cp932.h"
#include "base/DayCount.h"
#include "base/Translation.h"
#include "language/Utf8.h"
#include "model/DateText.h"

namespace {

// Builds an iCalendar text with one all-day event for each critical day of a person.
// criticalDaysExportFile finds the days and hands them to criticalDaysCalendar, which writes the
// lines in order, with an alarm inside each event when a reminder is asked for. Free text is
// escaped first and the whole line folded afterwards, as folding adds line breaks that must not be
// escaped. Names arrive as CP932 and are put into the file as UTF-8, but the UID hashes their
// CP932 bytes.
constexpr size_t MaxLineOctets = 75;

// 64-bit FNV-1a: small, and the same on every machine and in every version.
uint64_t stableHash(std::string_view bytes)
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : bytes) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and
        // the hash would differ between machines.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string text(const char* source)
{
    return QCoreApplication::translate("ICalendar", source).toStdString();
}

// A cycle's name or a crossing's word ("二重") within a sentence.
std::string cycleText(const char* japanese)
{
    return QCoreApplication::translate(CycleTextContext, japanese).toStdString();
}

// "20240401": the ISO date without its hyphens.
std::string basicDate(const QDate& date)
{
    std::string text = isoDateText(date);
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return text;
}

} // namespace

// A person without a name is told apart by the birthday instead.
std::string personLabel(const CalendarPerson& person)
{
    if (person.nameCp932.empty())
        return withArguments(text(QT_TRANSLATE_NOOP("ICalendar", "%1 生まれ")),
                             {isoDateText(person.birth)});
    return withArguments(text(QT_TRANSLATE_NOOP("ICalendar", "%1 様")),
                         {cp932ToQString(person.nameCp932).toStdString()});
}

// Makes a text fit for one property value: "a,b" becomes "a\,b". A line break of any kind (CR LF,
// CR or LF) becomes the two characters "\n", and other control characters except the tab are
// dropped.
std::string escapeCalendarText(std::string_view text)
{
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            escaped += '\\';
            escaped += c;
            break;
        case '\r':
            // Skips the LF of a CR LF pair, which would otherwise give a second line break.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            escaped += "\\n";
            break;
        case '\n':
            escaped += "\\n";
            break;
        default:
            // TEXT allows a TAB among the control characters, and no other.
            if (c == '\t' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F))
                escaped += c;
        }
    }
    return escaped;
}

// Counts octets, not characters, and ends the result with CR LF, so callers pass the line without
// an end. A line of 80 ASCII characters becomes 75, then a blank and the last 5; one of exactly 75
// stays whole.
std::string foldCalendarLine(std::string_view line)
{
    std::string folded;
    size_t limit = MaxLineOctets; // the continuation lines' leading blank counts
    while (line.size() > limit) {
        size_t cut = limit;
        // Moves the cut back to the start of a character, so that no UTF-8 sequence is split.
        // After "SUMMARY:" (8 octets) with three-octet characters, octet 75 lies inside the 23rd
        // character, and the cut falls at 8 + 22 * 3 = 74.
        while (cut > 0 && isUtf8Continuation(line[cut]))
            --cut;
        folded.append(line.substr(0, cut));
        folded += "\r\n ";
        line.remove_prefix(cut);
        limit = MaxLineOctets - 1;
    }
    folded.append(line);
    folded += "\r\n";
    return folded;
}

// Depends on the day, the birthday and the name alone, so a repeated export gives an event the
// same UID even when other cycles or another reminder are chosen. A changed name or birthday gives
// new UIDs. Changing the hash or its input would make calendars take events already imported for
// different ones.
std::string criticalDayUid(const std::string& nameCp932, const QDate& birth, const QDate& day)
{
    char hash[24];
    std::snprintf(
        hash, sizeof hash, "%016llx",
        static_cast<unsigned long long>(stableHash(isoDateText(birth) + "," + nameCp932)));
    return basicDate(day) + "-" + hash + "@critical-days.wendrel";
}

std::string criticalDaySummary(const CalendarPerson& person, const CriticalDay& day)
{
    std::string cycles;
    for (size_t i = 0; i < day.cycles.size(); ++i) {
        if (!cycles.empty())
            cycles += text(QT_TRANSLATE_NOOP("ICalendar", "・"));
        cycles += cycleText(day.cycles.cycle(i).nameUtf8);
    }
    // Several cycles crossing on one day share a single event, whose summary adds the word for
    // their number.
    if (day.count() > 1)
        return withArguments(text(QT_TRANSLATE_NOOP("ICalendar", "%1 %2の要注意日（%3）")),
                             {personLabel(person), cycleText(multipleName(day.count())), cycles});
    return withArguments(text(QT_TRANSLATE_NOOP("ICalendar", "%1 要注意日（%2）")),
                         {personLabel(person), cycles});
}

// The alarm's distance from the event's start, which is midnight of the day. One day before at
// 20:00 is 1200 - 1440 = -240 minutes, "-PT4H"; two days before at 9:00 is 540 - 2880 = -2340,
// "-P1DT15H"; the day itself at 7:30 is "PT7H30M".
std::string reminderTrigger(const CalendarReminder& reminder)
{
    constexpr int MinutesADay = 24 * 60;
    const int offset = reminder.minuteOfDay - reminder.daysBefore * MinutesADay;
    // Midnight of the day itself has no part to write, and a bare "P" is no duration.
    if (offset == 0)
        return "PT0S";
    const int length = offset < 0 ? -offset : offset;
    const int days = length / MinutesADay;
    const int hours = length % MinutesADay / 60;
    const int minutes = length % 60;
    std::string text = offset < 0 ? "-P" : "P";
    if (days > 0)
        text += std::to_string(days) + "D";
    // The T belongs before a time part only: whole days read "-P1D".
    if (hours > 0 || minutes > 0)
        text += "T";
    if (hours > 0)
        text += std::to_string(hours) + "H";
    if (minutes > 0)
        text += std::to_string(minutes) + "M";
    return text;
}

std::string criticalDaysCalendar(const CalendarPerson& person, const std::vector<CriticalDay>& days,
                                 std::string_view stampUtc,
                                 const std::optional<CalendarReminder>& reminder)
{
    std::string file;
    // Every line goes through here, which gives it its folding and its CR LF.
    const auto add = [&file](std::string_view line) { file += foldCalendarLine(line); };
    add("BEGIN:VCALENDAR");
    add("VERSION:2.0");
    add("PRODID:-//Wendrel//Critical days//JA");
    add("CALSCALE:GREGORIAN");
    add("X-WR-CALNAME:" +
        escapeCalendarText(withArguments(text(QT_TRANSLATE_NOOP("ICalendar", "%1 の要注意日")),
                                         {personLabel(person)})));
    for (const CriticalDay& day : days) {
        add("BEGIN:VEVENT");
        add("UID:" + criticalDayUid(person.nameCp932, person.birth, day.date));
        add(std::string("DTSTAMP:").append(stampUtc));
        // A DATE value makes the event last all day. DTEND names the first day after it, so an
        // event on 20240401 ends with 20240402.
        add("DTSTART;VALUE=DATE:" + basicDate(day.date));
        // The last day the calendar knows has no day after it; an all-day event without an end
        // lasts that one day.
        if (day.date < lastCalendarDate())
            add("DTEND;VALUE=DATE:" + basicDate(day.date.addDays(1)));
        add("SUMMARY:" + escapeCalendarText(criticalDaySummary(person, day)));
        add("DESCRIPTION:" +
            escapeCalendarText(withArguments(
                text(QT_TRANSLATE_NOOP("ICalendar",
                                       "生誕 %1 日。バイオリズムの曲線が 0 の線を横切る日です。")),
                {std::to_string(day.daysLived)})));
        // Keeps the event from marking the day as busy.
        add("TRANSP:TRANSPARENT");
        if (reminder) {
            add("BEGIN:VALARM");
            add("ACTION:DISPLAY");
            add("DESCRIPTION:" + escapeCalendarText(criticalDaySummary(person, day)));
            add("TRIGGER:" + reminderTrigger(*reminder));
            add("END:VALARM");
        }
        add("END:VEVENT");
    }
    add("END:VCALENDAR");
    return file;
}

std::string calendarStamp(int64_t msecsSinceEpoch)
{
    // The moment must be held in UTC, because the Z in the format below is plain text and converts
    // nothing.
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, QTimeZone::utc());
    if (!isCalendarDate(moment.date()))
        return std::string();
    // 0 gives "19700101T000000Z"; milliseconds are dropped.
    return moment.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toStdString();
}

std::string criticalDaysExportFile(const CriticalDaysExport& request, std::string_view stampUtc)
{
    return criticalDaysCalendar(request.person,
                                criticalDaysIn(request.person.birth, request.first,
                                               request.dayCount, request.cycles, request.filter),
                                stampUtc, request.reminder);
}

// SPDX-License-Identifier: MIT
#include "model/DateText.h"

#include <cstdio>
#include <string>

#include <QCoreApplication>

#include "base/DayCount.h"
#include "base/Translation.h"

namespace {

// Digits only, at most `maxDigits` of them; anything else gives -1.
int numberOf(std::string_view digits, size_t maxDigits)
{
    if (digits.empty() || digits.size() > maxDigits)
        return -1;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

DateTextProblem parseDateText(std::string_view text, QDate& date)
{
    const size_t first = text.find_first_of("-/");
    if (first == std::string_view::npos)
        return DateTextProblem::NotADate;
    const char separator = text[first];
    const size_t second = text.find(separator, first + 1);
    if (second == std::string_view::npos ||
        text.find_first_of("-/", second + 1) != std::string_view::npos)
        return DateTextProblem::NotADate;
    const std::string_view yearText = text.substr(0, first);
    const int month = numberOf(text.substr(first + 1, second - first - 1), 2);
    const int day = numberOf(text.substr(second + 1), 2);
    // Any count of digits reads as a year, so that 10000 is told apart from a typing slip.
    const int year = numberOf(yearText, 9);
    if (year < 0 || month < 0 || day < 0)
        return DateTextProblem::NotADate;
    // The year alone first: a year outside the calendar is told as such, whatever the month
    // and day.
    if (!isCalendarDate(QDate(year, 1, 1)))
        return DateTextProblem::YearOutside;
    const QDate read(year, month, day);
    if (!read.isValid())
        return DateTextProblem::NoSuchDay;
    date = read;
    return DateTextProblem::None;
}

namespace {
char* writeDate(char* out, int year, int month, int day, char separator)
{
    // By hand: the command line writes one on each of up to 36,525 lines, where snprintf
    // would cost as much as the rest of the line.
    if (year < 0 || year > 9999 || month < 0 || day < 0) {
        const int length = std::snprintf(out, 32, "%04u%c%02u%c%02u", unsigned(year), separator,
                                         unsigned(month), separator, unsigned(day));
        return out + length;
    }
    auto digits = unsigned(year);
    for (int i = 3; i >= 0; --i, digits /= 10)
        out[i] = static_cast<char>('0' + digits % 10);
    out[4] = separator;
    out[5] = static_cast<char>('0' + month / 10 % 10);
    out[6] = static_cast<char>('0' + month % 10);
    out[7] = separator;
    out[8] = static_cast<char>('0' + day / 10 % 10);
    out[9] = static_cast<char>('0' + day % 10);
    return out + 10;
}

std::string dateText(const QDate& date, char separator)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    char text[32];
    return std::string(text, writeDate(text, year, month, day, separator));
}
} // namespace

char* writeIsoDate(char* out, int year, int month, int day)
{
    return writeDate(out, year, month, day, '-');
}

std::string isoDateText(const QDate& date)
{
    return dateText(date, '-');
}

std::string slashDateText(const QDate& date)
{
    return dateText(date, '/');
}

const char* shortWeekdayUtf8(int dayOfWeek)
{
    static const char* const names[7] = {
        QT_TRANSLATE_NOOP("Weekday", "月"), QT_TRANSLATE_NOOP("Weekday", "火"),
        QT_TRANSLATE_NOOP("Weekday", "水"), QT_TRANSLATE_NOOP("Weekday", "木"),
        QT_TRANSLATE_NOOP("Weekday", "金"), QT_TRANSLATE_NOOP("Weekday", "土"),
        QT_TRANSLATE_NOOP("Weekday", "日")};
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return "";
    if (currentLanguage() == Language::Japanese)
        return names[dayOfWeek - 1];
    // Looked up once per language: the command line asks for a weekday on every line.
    static Language cachedFor = Language::Japanese;
    static std::string translatedNames[7];
    if (cachedFor != currentLanguage() || translatedNames[0].empty()) {
        for (int i = 0; i < 7; ++i)
            translatedNames[i] = QCoreApplication::translate("Weekday", names[i]).toStdString();
        cachedFor = currentLanguage();
    }
    return translatedNames[dayOfWeek - 1].c_str();
}

RangeProblem checkRange(const QDate& first, int dayCount)
{
    if (dayCount < 1)
        return RangeProblem::NoDays;
    if (dayCount > MaxRangeDays)
        return RangeProblem::OverHundredYears;
    if (dayCount - 1 > daysBetween(first, lastCalendarDate()))
        return RangeProblem::PastLastDate;
    return RangeProblem::None;
}

QString dayWithWeekdayText(const QDate& date)
{
    return QCoreApplication::translate("DateText", "%1 [%2]")
        .arg(QString::fromStdString(slashDateText(date)),
             QString::fromUtf8(shortWeekdayUtf8(date.dayOfWeek())));
}

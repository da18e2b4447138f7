// SPDX-License-Identifier: MIT
#include "base/DateTime.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDateTime>

#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "base/Translation.h"

const int MonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

// Days from 0001-01-01 to 1899-12-30.
constexpr int64_t DateDelta = 693594;

std::function<DayNumber()>& Clock()
{
    static std::function<DayNumber()> clock;
    return clock;
}

std::function<int64_t()>& SystemClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

QDateTime SystemLocalTime()
{
    return QDateTime::fromMSecsSinceEpoch(systemMSecsSinceEpoch());
}

DayNumber SystemNow()
{
    return dayNumberFromLocal(SystemLocalTime());
}

} // namespace

int64_t systemMSecsSinceEpoch()
{
    return SystemClock() ? SystemClock()() : QDateTime::currentMSecsSinceEpoch();
}

DayNumber dayNumberFromLocal(const QDateTime& local)
{
    const QDate d = local.date();
    return dayNumberOf(d.year(), d.month(), d.day());
}

void setSystemClock(std::function<int64_t()> msecsSinceEpoch)
{
    SystemClock() = std::move(msecsSinceEpoch);
}

bool IsLeapYear(int year)
{
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int MonthLength(int year, int month)
{
    return MonthLengths[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool tryDayNumberOf(int year, int month, int day, DayNumber& result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > MonthLength(year, month))
        return false;
    int64_t days = day;
    for (int m = 1; m < month; ++m)
        days += MonthLength(year, m);
    const int64_t y = year - 1;
    days += y * 365 + y / 4 - y / 100 + y / 400;
    result = static_cast<DayNumber>(days - DateDelta);
    return true;
}

DayNumber dayNumberOf(int year, int month, int day)
{
    DayNumber result = 0;
    if (!tryDayNumberOf(year, month, day, result)) {
        char text[64];
        std::snprintf(text, sizeof text, "%d/%d/%d", year, month, day);
        throw ConversionError(withArguments(
            Cp932FromUtf8(QCoreApplication::translate("DateTime", "'%1' は正しい日付ではありません")
                              .toStdString()),
            {text}));
    }
    return result;
}

void splitDayNumber(DayNumber value, uint16_t& year, uint16_t& month, uint16_t& day)
{
    // Day number counted from 0001-01-01 (0 for that day).
    int64_t n = int64_t(value) + DateDelta - 1;
    if (n < 0) {
        year = month = day = 0;
        return;
    }
    constexpr int64_t D1 = 365, D4 = D1 * 4 + 1, D100 = D4 * 25 - 1, D400 = D100 * 4 + 1;
    int64_t y = 1;
    y += (n / D400) * 400;
    n %= D400;
    int64_t c = n / D100;
    if (c == 4)
        c = 3;
    y += c * 100;
    n -= c * D100;
    y += (n / D4) * 4;
    n %= D4;
    int64_t i = n / D1;
    if (i == 4)
        i = 3;
    y += i;
    n -= i * D1;
    // The lengths by hand rather than through MonthLength, which the compiler may not inline:
    // the command line decodes a date for every line it writes.
    const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    int m = 1;
    for (int length = MonthLengths[0]; n >= length;
         ++m, length = MonthLengths[m - 1] + (m == 2 && leap ? 1 : 0))
        n -= length;
    year = static_cast<uint16_t>(y);
    month = static_cast<uint16_t>(m);
    day = static_cast<uint16_t>(n + 1);
}

DateParts datePartsOf(DayNumber value)
{
    DateParts p;
    splitDayNumber(value, p.year, p.month, p.day);
    return p;
}

int weekdayOf(DayNumber value)
{
    // 1899-12-30 was a Saturday.
    const int64_t n = int64_t(value) + DateDelta;
    return static_cast<int>((n % 7 + 7) % 7) + 1;
}

DayNumber today()
{
    if (Clock())
        return Clock()();
    return SystemNow();
}

bool calendarToday(DayNumber& now)
{
    const DayNumber first = dayNumberOf(1, 1, 1);
    const DayNumber last = dayNumberOf(9999, 12, 31);
    if (!Clock()) {
        // Years before 1 and after 9999 have no date value to compare; the year tells.
        const int year = SystemLocalTime().date().year();
        if (year < 1 || year > 9999) {
            now = year < 1 ? first : last;
            return false;
        }
        now = SystemNow();
        return true;
    }
    now = Clock()();
    if (now < first || now > last) {
        now = now > last ? last : first;
        return false;
    }
    return true;
}

void setClock(std::function<DayNumber()> clock)
{
    Clock() = std::move(clock);
}

std::string formatDate(std::string_view format, DayNumber value)
{
    static const char* const shortDays[7] = {"日", "月", "火", "水", "木", "金", "土"};
    static const char* const longDays[7] = {"日曜日", "月曜日", "火曜日", "水曜日",
                                            "木曜日", "金曜日", "土曜日"};
    const DateParts p = datePartsOf(value);
    std::string out;
    char buf[16];
    size_t i = 0;
    auto run = [&](char c) {
        size_t n = 0;
        while (i + n < format.size() && (format[i + n] | 0x20) == c)
            ++n;
        return n;
    };
    while (i < format.size()) {
        const char c = format[i];
        const char lc = static_cast<char>(c | 0x20);
        if (c == '"' || c == '\'') {
            const size_t end = format.find(c, i + 1);
            const size_t stop = end == std::string_view::npos ? format.size() : end;
            out.append(format.substr(i + 1, stop - i - 1));
            i = stop == format.size() ? stop : stop + 1;
        } else if (lc == 'y') {
            const size_t n = run('y');
            if (n <= 2)
                std::snprintf(buf, sizeof buf, "%02d", p.year % 100);
            else
                std::snprintf(buf, sizeof buf, "%04d", p.year);
            out += buf;
            i += n;
        } else if (lc == 'm') {
            const size_t n = run('m');
            std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", p.month);
            out += buf;
            i += n;
        } else if (lc == 'd') {
            const size_t n = run('d');
            if (n >= 4)
                out += Cp932FromUtf8(longDays[weekdayOf(value) - 1]);
            else if (n == 3)
                out += Cp932FromUtf8(shortDays[weekdayOf(value) - 1]);
            else {
                std::snprintf(buf, sizeof buf, n == 2 ? "%02d" : "%d", p.day);
                out += buf;
            }
            i += n;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

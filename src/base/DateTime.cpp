// SPDX-License-Identifier: MIT
#include "base/DateTime.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDateTime>

#include "base/DayCount.h"
#include "base/Exceptions.h"
#include "base/Translation.h"

namespace {

std::function<QDate()>& chosenClock()
{
    static std::function<QDate()> clock;
    return clock;
}

std::function<int64_t()>& systemClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

QDate systemToday()
{
    return QDateTime::fromMSecsSinceEpoch(systemMSecsSinceEpoch()).date();
}

// The clock's day, whichever clock is set; it may lie outside the calendar or be invalid.
QDate clockToday()
{
    return chosenClock() ? chosenClock()() : systemToday();
}

} // namespace

int64_t systemMSecsSinceEpoch()
{
    return systemClock() ? systemClock()() : QDateTime::currentMSecsSinceEpoch();
}

void setSystemClock(std::function<int64_t()> msecsSinceEpoch)
{
    systemClock() = std::move(msecsSinceEpoch);
}

QDate today()
{
    const QDate now = clockToday();
    if (!isCalendarDate(now)) {
        char text[64];
        std::snprintf(text, sizeof text, "%d/%d/%d", now.year(), now.month(), now.day());
        throw ConversionError(withArguments(
            QCoreApplication::translate("DateTime", "'%1' は正しい日付ではありません"),
            {QString::fromLatin1(text)}));
    }
    return now;
}

bool calendarToday(QDate& now)
{
    now = clockToday();
    if (isCalendarDate(now))
        return true;
    // An invalid clock day has no side; it counts as before the calendar.
    now = now.isValid() && now > lastCalendarDate() ? lastCalendarDate() : firstCalendarDate();
    return false;
}

void setClock(std::function<QDate()> clock)
{
    chosenClock() = std::move(clock);
}

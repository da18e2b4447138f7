// SPDX-License-Identifier: MIT
#include "model/Calendar.h"

#include <algorithm>

namespace {
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;

// Parts that are no date (the zero parts left when the window's start-up ended early, or a day
// past its month's end) have no neighbours; refusing them keeps every month looked up in the
// table within 1 to 12.
bool IsDate(const DateParts& p)
{
    return p.year >= FirstYear && p.year <= LastYear && p.month >= 1 && p.month <= 12 &&
           p.day >= 1 && p.day <= MonthLength(p.year, p.month);
}

bool Make(int year, int month, int day, DateParts& to)
{
    if (year < FirstYear || year > LastYear)
        return false;
    to.year = static_cast<uint16_t>(year);
    to.month = static_cast<uint16_t>(month);
    to.day = static_cast<uint16_t>(std::min(day, MonthLength(year, month)));
    return true;
}
} // namespace

bool PreviousMonthTarget(const DateParts& from, DateParts& to)
{
    if (!IsDate(from))
        return false;
    if (from.month == 1)
        return Make(from.year - 1, 12, from.day, to);
    return Make(from.year, from.month - 1, from.day, to);
}

bool NextMonthTarget(const DateParts& from, DateParts& to)
{
    if (!IsDate(from))
        return false;
    if (from.month == 12)
        return Make(from.year + 1, 1, from.day, to);
    return Make(from.year, from.month + 1, from.day, to);
}

bool PreviousDayTarget(const DateParts& from, DateParts& to)
{
    if (!IsDate(from))
        return false;
    if (from.day != 1)
        return Make(from.year, from.month, from.day - 1, to);
    if (from.month == 1)
        return Make(from.year - 1, 12, 31, to);
    return Make(from.year, from.month - 1, MonthLength(from.year, from.month - 1), to);
}

bool NextDayTarget(const DateParts& from, DateParts& to)
{
    if (!IsDate(from))
        return false;
    if (from.day == MonthLength(from.year, from.month)) {
        if (from.month == 12)
            return Make(from.year + 1, 1, 1, to);
        return Make(from.year, from.month + 1, 1, to);
    }
    return Make(from.year, from.month, from.day + 1, to);
}

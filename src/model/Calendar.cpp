// SPDX-License-Identifier: MIT
#include "model/Calendar.h"

#include <algorithm>

namespace {
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;

// Parts that are no date (the zero parts left when the window's start-up ended early, or a day
// past its month's end) have no neighbours; refusing them keeps every month looked up in the
// table within 1 to 12.
bool IsDate(const TDateParts& p)
{
    return p.Year >= FirstYear && p.Year <= LastYear && p.Month >= 1 && p.Month <= 12 &&
           p.Day >= 1 && p.Day <= MonthLength(p.Year, p.Month);
}

bool Make(int year, int month, int day, TDateParts& to)
{
    if (year < FirstYear || year > LastYear)
        return false;
    to.Year = static_cast<uint16_t>(year);
    to.Month = static_cast<uint16_t>(month);
    to.Day = static_cast<uint16_t>(std::min(day, MonthLength(year, month)));
    return true;
}
} // namespace

bool PreviousMonthTarget(const TDateParts& from, TDateParts& to)
{
    if (!IsDate(from))
        return false;
    if (from.Month == 1)
        return Make(from.Year - 1, 12, from.Day, to);
    return Make(from.Year, from.Month - 1, from.Day, to);
}

bool NextMonthTarget(const TDateParts& from, TDateParts& to)
{
    if (!IsDate(from))
        return false;
    if (from.Month == 12)
        return Make(from.Year + 1, 1, from.Day, to);
    return Make(from.Year, from.Month + 1, from.Day, to);
}

bool PreviousDayTarget(const TDateParts& from, TDateParts& to)
{
    if (!IsDate(from))
        return false;
    if (from.Day != 1)
        return Make(from.Year, from.Month, from.Day - 1, to);
    if (from.Month == 1)
        return Make(from.Year - 1, 12, 31, to);
    return Make(from.Year, from.Month - 1, MonthLength(from.Year, from.Month - 1), to);
}

bool NextDayTarget(const TDateParts& from, TDateParts& to)
{
    if (!IsDate(from))
        return false;
    if (from.Day == MonthLength(from.Year, from.Month)) {
        if (from.Month == 12)
            return Make(from.Year + 1, 1, 1, to);
        return Make(from.Year, from.Month + 1, 1, to);
    }
    return Make(from.Year, from.Month, from.Day + 1, to);
}

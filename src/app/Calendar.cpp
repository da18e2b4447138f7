/*
 * Computes the date one month or one day away from a given one. Each step function handles the
 * turn of the year itself and hands the parts to Make. Make fills the result, or returns false and
 * leaves it untouched when the year falls outside 1 to 9999.
 */
#include "app/Calendar.h"

#include <algorithm>

namespace {
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;

bool Make(int year, int month, int day, TDateParts& to)
{
    if (year < FirstYear || year > LastYear)
        return false;
    to.Year = static_cast<uint16_t>(year);
    to.Month = static_cast<uint16_t>(month);
    // A month step keeps the day where it can: 31 May steps back to 30 April.
    to.Day = static_cast<uint16_t>(std::min(day, MonthLength(year, month)));
    return true;
}
} // namespace

bool PreviousMonthTarget(const TDateParts& from, TDateParts& to)
{
    if (from.Month == 1)
        return Make(from.Year - 1, 12, from.Day, to);
    return Make(from.Year, from.Month - 1, from.Day, to);
}

bool NextMonthTarget(const TDateParts& from, TDateParts& to)
{
    if (from.Month == 12)
        return Make(from.Year + 1, 1, from.Day, to);
    return Make(from.Year, from.Month + 1, from.Day, to);
}

bool PreviousDayTarget(const TDateParts& from, TDateParts& to)
{
    if (from.Day != 1)
        return Make(from.Year, from.Month, from.Day - 1, to);
    if (from.Month == 1)
        return Make(from.Year - 1, 12, 31, to);
    return Make(from.Year, from.Month - 1, MonthLength(from.Year, from.Month - 1), to);
}

bool NextDayTarget(const TDateParts& from, TDateParts& to)
{
    // From 31 December 9999 this asks for year 10000, which Make refuses.
    if (from.Day == MonthLength(from.Year, from.Month)) {
        if (from.Month == 12)
            return Make(from.Year + 1, 1, 1, to);
        return Make(from.Year, from.Month + 1, 1, to);
    }
    return Make(from.Year, from.Month, from.Day + 1, to);
}

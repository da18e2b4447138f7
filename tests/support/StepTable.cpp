// SPDX-License-Identifier: MIT
#include "support/StepTable.h"

#include <cstdio>

namespace testsupport {

// Holds the expected results of date steps, with the ways to print, compare and shorten the days
// in them. The rows are handed out by reference, so callers read one shared table. A row prints as
// a phrase such as "previous month from 2024-03-31 to 2024-02-29", ending in "nothing" when the
// step has no target.
std::ostream& operator<<(std::ostream& out, const StepRow& row)
{
    // Indexed by the value of Step, so the order must match the enum: PreviousMonth is 0, NextDay
    // is 3. A step added there needs a name here, or the lookup reads past the array.
    static const char* const names[] = {"previous month", "next month", "previous day", "next day"};
    out << names[static_cast<int>(row.Command)] << " from " << row.From << " to ";
    if (row.To)
        return out << *row.To;
    return out << "nothing";
}

const std::vector<StepRow>& stepRows()
{
    constexpr std::nullopt_t None = std::nullopt;
    // Built at the first call and kept until exit, so the reference stays valid. The days run from
    // 0001-01-01 to 9999-12-31, and a step past either end has no target; it is not held at the
    // edge. A month step keeps the day number where it fits: 9999-11-30 goes to 9999-12-30, not to
    // the month's last day.
    static const std::vector<StepRow> rows = {
        // The day is limited to the target month's length, with the target year's leap rule.
        {Step::PreviousMonth, {2024, 3, 31}, CalendarDay{2024, 2, 29}},
        {Step::PreviousMonth, {2023, 3, 31}, CalendarDay{2023, 2, 28}},
        {Step::PreviousMonth, {2100, 3, 31}, CalendarDay{2100, 2, 28}},
        {Step::PreviousMonth, {2000, 3, 31}, CalendarDay{2000, 2, 29}},
        {Step::PreviousMonth, {2024, 1, 15}, CalendarDay{2023, 12, 15}},
        {Step::PreviousMonth, {2024, 7, 31}, CalendarDay{2024, 6, 30}},
        {Step::PreviousMonth, {2024, 12, 31}, CalendarDay{2024, 11, 30}},
        {Step::PreviousMonth, {2, 1, 31}, CalendarDay{1, 12, 31}},
        {Step::PreviousMonth, {1, 2, 28}, CalendarDay{1, 1, 28}},
        {Step::PreviousMonth, {1, 1, 31}, None},
        {Step::PreviousMonth, {1, 1, 1}, None},
        {Step::PreviousMonth, {9999, 12, 31}, CalendarDay{9999, 11, 30}},
        {Step::NextMonth, {2023, 1, 31}, CalendarDay{2023, 2, 28}},
        {Step::NextMonth, {2024, 1, 31}, CalendarDay{2024, 2, 29}},
        {Step::NextMonth, {2024, 5, 31}, CalendarDay{2024, 6, 30}},
        {Step::NextMonth, {2023, 12, 31}, CalendarDay{2024, 1, 31}},
        {Step::NextMonth, {1, 1, 1}, CalendarDay{1, 2, 1}},
        {Step::NextMonth, {9998, 12, 31}, CalendarDay{9999, 1, 31}},
        {Step::NextMonth, {9999, 11, 30}, CalendarDay{9999, 12, 30}},
        {Step::NextMonth, {9999, 12, 1}, None},
        {Step::NextMonth, {9999, 12, 31}, None},
        {Step::PreviousDay, {2024, 3, 1}, CalendarDay{2024, 2, 29}},
        {Step::PreviousDay, {1900, 3, 1}, CalendarDay{1900, 2, 28}},
        {Step::PreviousDay, {2000, 3, 1}, CalendarDay{2000, 2, 29}},
        {Step::PreviousDay, {2024, 1, 1}, CalendarDay{2023, 12, 31}},
        {Step::PreviousDay, {2024, 5, 1}, CalendarDay{2024, 4, 30}},
        {Step::PreviousDay, {2024, 5, 17}, CalendarDay{2024, 5, 16}},
        {Step::PreviousDay, {2, 1, 1}, CalendarDay{1, 12, 31}},
        {Step::PreviousDay, {1, 1, 2}, CalendarDay{1, 1, 1}},
        {Step::PreviousDay, {1, 1, 1}, None},
        {Step::PreviousDay, {9999, 12, 31}, CalendarDay{9999, 12, 30}},
        {Step::NextDay, {2023, 2, 28}, CalendarDay{2023, 3, 1}},
        {Step::NextDay, {2024, 2, 28}, CalendarDay{2024, 2, 29}},
        {Step::NextDay, {2024, 2, 29}, CalendarDay{2024, 3, 1}},
        {Step::NextDay, {1900, 2, 28}, CalendarDay{1900, 3, 1}},
        {Step::NextDay, {2023, 12, 31}, CalendarDay{2024, 1, 1}},
        {Step::NextDay, {2024, 4, 30}, CalendarDay{2024, 5, 1}},
        {Step::NextDay, {1, 1, 1}, CalendarDay{1, 1, 2}},
        {Step::NextDay, {9998, 12, 31}, CalendarDay{9999, 1, 1}},
        {Step::NextDay, {9999, 12, 30}, CalendarDay{9999, 12, 31}},
        {Step::NextDay, {9999, 12, 31}, None},
    };
    return rows;
}

// Also what lets two std::optional<CalendarDay> be compared, as StepRow's target is.
bool operator==(const CalendarDay& a, const CalendarDay& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::ostream& operator<<(std::ostream& out, const CalendarDay& day)
{
    char text[32];
    // The padding gives year 1 as 0001-01-01. Extreme field values could need more than the buffer
    // holds; snprintf then cuts the text short.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return out << text;
}

std::string compact(const CalendarDay& day)
{
    char text[32];
    // With no separators, the padding keeps days apart: 2024-01-11 and 2024-11-01 would both read
    // 2024111 without it.
    std::snprintf(text, sizeof text, "%04d%02d%02d", day.year, day.month, day.day);
    return text;
}

} // namespace testsupport

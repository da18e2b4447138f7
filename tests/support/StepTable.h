// SPDX-License-Identifier: MIT
#pragma once

// Calendar days and the table of date steps, shared by the calendar's own tests and the main
// window's; Qt Core only.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// A calendar day for expectations. Everything expected of it (weekday, month
// length, day differences) is worked out with QDate, not with the program's own date code.
struct CalendarDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

bool operator==(const CalendarDay& a, const CalendarDay& b);
std::ostream& operator<<(std::ostream& out, const CalendarDay& day);
// "20240229", for test names.
std::string compact(const CalendarDay& day);

// The birthday of the person the program opens with when there is no data file.
constexpr CalendarDay DefaultBirthday{1990, 10, 2};

// The four step commands and where each goes from a day: the day the window selects and the
// target the calendar computes, or none where the step would leave the calendar. One table for
// the window's buttons and keys and for the calendar's own step targets.
enum class Step { PreviousMonth, NextMonth, PreviousDay, NextDay };
struct StepRow {
    Step Command;
    CalendarDay From;
    std::optional<CalendarDay> To;
};
std::ostream& operator<<(std::ostream& out, const StepRow& row);
const std::vector<StepRow>& stepRows();

} // namespace testsupport

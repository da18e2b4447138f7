// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QString>

#include "support/AppFixture.h"
#include "support/StepTable.h"

class QPushButton;

namespace testsupport {

// Ways of giving the main window's date commands, each as real input.
enum class Input {
    PreviousMonthButton, // click "↑"
    NextMonthButton,     // click "↓"
    PreviousDayButton,   // click "←"
    NextDayButton,       // click "→"
    TodayButton,         // click "今日"
    UpKey,
    DownKey,
    LeftKey,
    RightKey,
    ShiftUp,
    ShiftDown,
    ShiftLeft,
    ShiftRight,
    ShiftEnter,
};
std::string nameOf(Input input);

class NavigationFixture : public AppFixture {
protected:
    // Starts the program with the clock on `day`.
    void startOn(const CalendarDay& day);
    // Moves the clock to `day` and presses "今日", so that a running program shows that day.
    void jumpTo(const CalendarDay& day);
    void give(Input input);
    // Shift, then `qtKey`, released in the opposite order; the key events go to the main
    // window's focus at the time of each, as a real keyboard's would.
    static void keyWithShift(int qtKey);

    // Whether the main window shows `day` and agrees with itself everywhere: the selected and
    // the month-start fields, the days from the birthday, the month length, the date and
    // days-lived labels, and the chart's frame and day marker.
    ::testing::AssertionResult shows(const CalendarDay& day) const;
    // Whether the person labels still show the default person.
    ::testing::AssertionResult showsDefaultPerson() const;
};

} // namespace testsupport

// SPDX-License-Identifier: MIT
#pragma once

// Helpers for the reliability tests: the fault injection around the two files (a full disk, a
// save caught half-way) and the monkey that drives the real windows with random input.

#include <cstdint>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <QString>
#include "support/FileFaults.h"
#include "support/ProgramAccess.h"

class QWidget;

namespace testsupport {

// --- The monkey -----------------------------------------------------------------------------

// A seeded, reproducible stream of user input to the five windows: clicks on visible enabled
// buttons, clicks and double-clicks on grid rows, keys (arrows, Enter, Esc, Insert, Delete, Tab,
// Shift held and released), short texts typed into the edits (CP932 characters, characters that
// CP932 cannot hold, commas, blanks), check boxes toggled, date fields stepped and windows
// activated by a click. Everything goes through real Qt events; the main window's close box is
// never used, and the print button only when `allowPrint` is set.
class Monkey {
public:
    explicit Monkey(uint32_t seed, bool allowPrint = false);

    // One event; returns its description ("theListDialog() click 新 規", "theEntryDialog() type
    // 'ab,'"...).
    std::string step();

    // The last `count` event descriptions, oldest first: the way to a failure.
    std::string recent(size_t count = 20) const;

    // Releases a Shift key the monkey still holds, so the windows see no key stuck down.
    void releaseKeys();

private:
    int pick(int bound);
    bool chance(int percent);
    QWidget* pickWindow();
    std::string clickButton(QWidget* form);
    std::string clickGrid(bool twice);
    std::string pressKey(QWidget* form);
    std::string typeText(QWidget* form);
    std::string toggleCheckBox();
    std::string stepDate();
    QString randomText();

    std::mt19937 random_;
    bool allowPrint_;
    bool shiftHeld_ = false;
    QWidget* shiftForm_ = nullptr;
    std::vector<std::string> log_;
};

// True when running under AddressSanitizer or Valgrind, where every event costs many times
// more: the monkey then takes fewer steps to stay within the time a test may take.
bool slowInstrumentation();
// True under Valgrind alone, which is slower still: tens of times for a tight loop.
bool underValgrind();

} // namespace testsupport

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

    // One event; returns its description ("TheListDialog() click 新 規", "TheEntryDialog() type
    // 'ab,'"...).
    std::string Step();

    // The last `count` event descriptions, oldest first: the way to a failure.
    std::string Recent(size_t count = 20) const;

    // Releases a Shift key the monkey still holds, so the windows see no key stuck down.
    void ReleaseKeys();

private:
    int Pick(int bound);
    bool Chance(int percent);
    QWidget* PickWindow();
    std::string ClickButton(QWidget* form);
    std::string ClickGrid(bool twice);
    std::string PressKey(QWidget* form);
    std::string TypeText(QWidget* form);
    std::string ToggleCheckBox();
    std::string StepDate();
    QString RandomText();

    std::mt19937 random_;
    bool allowPrint_;
    bool shiftHeld_ = false;
    QWidget* shiftForm_ = nullptr;
    std::vector<std::string> log_;
};

// True when running under AddressSanitizer or Valgrind, where every event costs many times
// more: the monkey then takes fewer steps to stay within the time a test may take.
bool SlowInstrumentation();
// True under Valgrind alone, which is slower still: tens of times for a tight loop.
bool UnderValgrind();

} // namespace testsupport

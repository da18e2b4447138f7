// SPDX-License-Identifier: MIT
#pragma once

// The windows the main window's context menu opens, opened as the menu opens them and found
// once they are shown.

class CriticalDaysWindow;
class EveryoneWindow;

namespace testsupport {

// Asks for "Everyone on this day" as the menu item does; the window once it is shown.
EveryoneWindow* openEveryoneWindow();
// Asks for "Critical days…" as the menu item does; the window once it is shown.
CriticalDaysWindow* openCriticalDaysWindow();

} // namespace testsupport

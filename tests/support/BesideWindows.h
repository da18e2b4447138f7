// SPDX-License-Identifier: MIT
#pragma once

// The windows the main window's context menu opens, opened through the real menu and found
// once they are shown.

#include <gtest/gtest.h>

#include "base/Translation.h"

class CriticalDaysWindow;
class QDialog;
class EveryoneWindow;

namespace testsupport {

// `Fixture` with the English texts, and the Japanese ones back after it.
template <class Fixture> class InEnglish : public Fixture {
protected:
    void SetUp() override
    {
        useLanguage(Language::English);
        Fixture::SetUp();
    }
    void TearDown() override
    {
        Fixture::TearDown();
        useLanguage(Language::Japanese);
    }
};

// Whether `window` opened as the windows of the menu do: modeless, owned by the main window, to
// its right as far as the screen allows and whole on the screen.
::testing::AssertionResult opensBesideTheMainWindow(const QDialog* window);

// "Everyone on this day" chosen in the context menu; the window once it is shown.
EveryoneWindow* openEveryoneWindow();
// "Critical days…" chosen in the context menu; the window once it is shown.
CriticalDaysWindow* openCriticalDaysWindow();

} // namespace testsupport

// SPDX-License-Identifier: MIT
#include "support/BesideWindows.h"

#include <QMetaObject>

#include "support/BoxAnswerer.h"
#include "support/ProgramAccess.h"
#include "windows/CriticalDaysWindow.h"
#include "windows/EveryoneWindow.h"

namespace testsupport {

namespace {
template <class Opened> Opened* openWith(void (MainWindow::*request)(), Opened& window)
{
    // The signal the menu item emits.
    emit(TheMainWindow()->*request)();
    WaitUntil([&] { return window.isVisible(); }, "the window the menu asked for is shown");
    return &window;
}
} // namespace

EveryoneWindow* openEveryoneWindow()
{
    return openWith(&MainWindow::everyoneRequested, TheProgram().everyoneWindow());
}

CriticalDaysWindow* openCriticalDaysWindow()
{
    return openWith(&MainWindow::criticalDaysRequested, TheProgram().criticalDaysWindow());
}

} // namespace testsupport

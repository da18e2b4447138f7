// SPDX-License-Identifier: MIT
#include "support/BesideWindows.h"

#include <QDialog>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "support/AppFixture.h"
#include "support/BoxAnswerer.h"
#include "support/Child.h"
#include "support/ProgramAccess.h"
#include "windows/CriticalDaysWindow.h"
#include "windows/EveryoneWindow.h"

namespace testsupport {

namespace {
// The user opens the main window's context menu by the Menu key and picks the item by its
// accelerator; the window the item opens, once it is shown.
template <class Opened> Opened* openWith(Qt::Key accelerator, Opened& window)
{
    // The Menu key reaches the window that is active.
    QApplication::setActiveWindow(theMainWindow());
    QTest::keyClick(theMainWindow()->focusWidget() ? theMainWindow()->focusWidget()
                                                   : theMainWindow(),
                    Qt::Key_Menu);
    auto* menu = child<QMenu>(theMainWindow(), "contextMenu");
    if (!waitUntil([menu] { return menu->isVisible(); }, "the context menu is open"))
        return &window;
    QTest::keyClick(menu, accelerator);
    waitUntil([&] { return window.isVisible(); }, "the window of the menu item is shown");
    return &window;
}
} // namespace

::testing::AssertionResult opensBesideTheMainWindow(const QDialog* window)
{
    const QRect frame = window->frameGeometry();
    if (window->parentWidget() != theMainWindow() || window->isModal())
        return ::testing::AssertionFailure() << "not a modeless window of the main window";
    if (!window->screen()->availableGeometry().contains(frame))
        return ::testing::AssertionFailure()
               << "not whole on the screen: " << frame.x() << "," << frame.y() << " "
               << frame.width() << "x" << frame.height();
    if (frame.right() <= theMainWindow()->frameGeometry().right())
        return ::testing::AssertionFailure() << "not to the right of the main window";
    return ::testing::AssertionSuccess();
}

EveryoneWindow* openEveryoneWindow()
{
    return openWith(Qt::Key_E, theProgram().everyoneWindow());
}

CriticalDaysWindow* openCriticalDaysWindow()
{
    return openWith(Qt::Key_C, theProgram().criticalDaysWindow());
}

} // namespace testsupport

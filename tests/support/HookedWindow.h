// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QKeyEvent>

#include "framework/Window.h"

namespace testsupport {

// A bare window of either kind (Window or Dialog) whose hooks run what the test puts in them.
template <class Kind> class Hooked : public Kind {
public:
    using Kind::Kind;
    using Kind::nameControls;
    using Kind::setEnterAction;

    std::function<void()> onActivated;
    std::function<void(QKeyEvent*)> onKeyPressed;
    std::function<void(QKeyEvent*)> onKeyReleased;

protected:
    void activated() override
    {
        if (onActivated)
            onActivated();
    }
    void keyPressed(QKeyEvent* event) override
    {
        if (onKeyPressed)
            onKeyPressed(event);
    }
    void keyReleased(QKeyEvent* event) override
    {
        if (onKeyReleased)
            onKeyReleased(event);
    }
};

// The main window's kind, which may also be asked whether it closes.
class HookedWindow : public Hooked<Window> {
public:
    using Hooked::Hooked;

    std::function<bool()> onMayClose;

protected:
    bool mayClose() override { return onMayClose ? onMayClose() : true; }
};

// A dialog, whose Enter and Escape the test sets.
class HookedDialog : public Hooked<Dialog> {
public:
    using Dialog::setDialogKeys;
    using Hooked::Hooked;
};

} // namespace testsupport

// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QKeyEvent>

#include "framework/Window.h"

namespace testsupport {

// A bare window whose hooks run what the test puts in them.
class HookedWindow : public Window {
public:
    using Window::nameControls;
    using Window::setDialogKeys;
    using Window::Window;

    std::function<void()> onActivated;
    std::function<void(QKeyEvent*)> onKeyPressed;
    std::function<void(QKeyEvent*)> onKeyReleased;
    std::function<bool()> onMayClose;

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
    bool mayClose() override { return onMayClose ? onMayClose() : true; }
};

} // namespace testsupport

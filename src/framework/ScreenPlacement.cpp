// SPDX-License-Identifier: MIT
#include "framework/ScreenPlacement.h"

#include <algorithm>
#include <cstdint>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "framework/Window.h"

namespace {

int64_t overlapArea(const QRect& a, const QRect& b)
{
    const QRect overlap = a.intersected(b);
    return overlap.isEmpty() ? 0 : int64_t{overlap.width()} * overlap.height();
}

// The start of a span of `length` that lies within [first, first + room) if it fits, starting
// as near `wanted` as it can; a span longer than the room starts at `first`.
int fitSpan(int64_t wanted, int64_t length, int64_t first, int64_t room)
{
    const int64_t last = first + std::max<int64_t>(room - length, 0);
    return static_cast<int>(std::clamp(wanted, first, last));
}

} // namespace

QPoint positionOnScreen(const QRect& wanted)
{
    const QScreen* best = QGuiApplication::primaryScreen();
    int64_t bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const int64_t area = overlapArea(wanted, screen->geometry());
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (!best)
        return wanted.topLeft();
    const QRect room = best->availableGeometry();
    return {fitSpan(wanted.left(), wanted.width(), room.left(), room.width()),
            fitSpan(wanted.top(), wanted.height(), room.top(), room.height())};
}

void moveOnScreen(ProgramWindow* window, int left, int top)
{
    // Positions come from a file and may be any 32-bit number; the rectangle's far corner must
    // not overflow. Any screen lies well inside this range.
    constexpr int Far = 1 << 24;
    const QRect wanted(std::clamp(left, -Far, Far), std::clamp(top, -Far, Far),
                       window->outerWidth(), window->outerHeight());
    window->moveFrameTo(positionOnScreen(wanted));
}

void placeBeside(QWidget* window, const QWidget* anchor)
{
    const QRect frame = anchor->frameGeometry();
    window->move(positionOnScreen(
        QRect(QPoint(frame.right() + 1, frame.top()), window->frameGeometry().size())));
}

void showBeside(QWidget* window, const QWidget* anchor, bool& placedBefore)
{
    window->show();
    // Once shown, with the frame it has on the screen.
    if (!placedBefore) {
        placedBefore = true;
        placeBeside(window, anchor);
    }
    window->raise();
    window->activateWindow();
}

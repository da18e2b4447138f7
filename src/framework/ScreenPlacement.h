// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

class ProgramWindow;
class QWidget;

// Where a window asked for at `wanted` (outer frame, screen pixels) stands whole on a screen:
// the screen it overlaps most, or the primary screen when it overlaps none (a position saved
// on a larger or a missing screen). It moves as little as it must; a window larger than the
// screen keeps its top-left corner, and with it the title bar, on the screen.
QPoint positionOnScreen(const QRect& wanted);

// Moves `window` to left, top, or as near as keeps all of it reachable on a screen.
void moveOnScreen(ProgramWindow* window, int left, int top);

// Moves the top-level `window` to the right of `anchor`'s frame, tops aligned, or as near as
// keeps all of it on a screen.
void placeBeside(QWidget* window, const QWidget* anchor);
// Shows `window` in front and active: beside `anchor` the first time (`placedBefore` remembers
// it, and is set), where the user left it after that.
void showBeside(QWidget* window, const QWidget* anchor, bool& placedBefore);

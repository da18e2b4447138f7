// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

class ProgramWindow;

// Where a window asked for at `wanted` (outer frame, screen pixels) stands whole on a screen:
// the screen it overlaps most, or the primary screen when it overlaps none (a position saved
// on a larger or a missing screen). It moves as little as it must; a window larger than the
// screen keeps its top-left corner, and with it the title bar, on the screen.
QPoint positionOnScreen(const QRect& wanted);

// Moves `window` to left, top, or as near as keeps all of it reachable on a screen.
void moveOnScreen(ProgramWindow* window, int left, int top);

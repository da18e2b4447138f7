// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>

// Targets of the date commands. Each returns false, leaving `to` alone, when the target would
// leave the years 1 to 9999 that the calendar holds or when `from` is no day of them; the
// selection then stays where it is.

// The month before, the day limited to that month's length.
bool previousMonthTarget(const QDate& from, QDate& to);
// The month after, the day limited to that month's length.
bool nextMonthTarget(const QDate& from, QDate& to);
bool previousDayTarget(const QDate& from, QDate& to);
bool nextDayTarget(const QDate& from, QDate& to);

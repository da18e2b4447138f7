// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include <QDate>

// The current local date. Tests replace the clock; an empty function restores the system
// clock. A clock outside the years 1 to 9999 raises ConversionError.
QDate today();
// The same, for a caller that must go on whatever the clock says: false when the clock stands
// outside the years 1 to 9999, with `now` the calendar's nearest day (0001/01/01 or 9999/12/31).
bool calendarToday(QDate& now);
void setClock(std::function<QDate()> clock);

// The system's time as milliseconds since 1970-01-01 UTC, which today() reads while no clock is
// set. Tests put a fixed instant in its place; an empty function restores the system's.
void setSystemClock(std::function<int64_t()> msecsSinceEpoch);
// That time itself, for stamps that are not local dates.
int64_t systemMSecsSinceEpoch();

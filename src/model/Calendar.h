// SPDX-License-Identifier: MIT
#pragma once

#include "base/DateTime.h"

// Targets of the date commands. Each returns false, leaving `to` alone, when the target would
// leave the years 1 to 9999 that dates can hold or when `from` is no date; the selection then
// stays where it is.

// The month before, the day limited to that month's length.
bool PreviousMonthTarget(const DateParts& from, DateParts& to);
// The month after, the day limited to that month's length.
bool NextMonthTarget(const DateParts& from, DateParts& to);
bool PreviousDayTarget(const DateParts& from, DateParts& to);
bool NextDayTarget(const DateParts& from, DateParts& to);

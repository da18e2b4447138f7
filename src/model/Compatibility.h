// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// How well two persons' curves of one period go together: the correlation of the two sine
// curves over a whole period, cos(2*pi*d/P) for birthdays d days apart, taken from -1..1 onto
// 0..100 %. Equal birthdays (or d a whole number of periods) give exactly 100, curves in
// opposite phase 0, a quarter period apart 50. It does not depend on the day it is asked on.
long double compatibilityPercent(int64_t daysApart, int period);

// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include <QDate>
#include <QRgb>

class PixelCanvas;

// Where one drawing of the month chart put things, and from what: the next drawing paints over
// exactly this before it draws its own month.
struct MonthChartLayout {
    double left = 0.0;      // x of the frame's left edge
    double midY = 0.0;      // y of the zero line
    double amplitude = 0.0; // pixels from the zero line to a value of 1
    double dayWidth = 0.0;  // pixels per day
    int monthDays = 0;
    // The month drawn: days from the birthday to its first day, and the phase of each cycle
    // (intellectual, emotional, physical) at the frame's left edge.
    int32_t daysAtMonthStart = 0;
    std::array<double, 3> phases{};
};

// Draws the month of `shown` for a person born `daysAtMonthStart` days before its first day:
// frame, zero line, day axis, scale, legend with the selected day's percentages, the three
// curves and the marker of the selected day. The geometry comes from the window's outer size.
// First it paints over what `previous` drew, in `background`. Returns the new layout.
// With `markCriticalDays`, each critical day of the month also gets a mark under the day axis,
// inside the frame's top margin: one, two or three short bars for a single, double or triple
// critical day. Without it the drawing is the designed one, pixel for pixel.
MonthChartLayout drawMonthChart(PixelCanvas& canvas, QRgb background,
                                const MonthChartLayout& previous, int32_t daysAtMonthStart,
                                const QDate& shown, int outerWidth, int outerHeight,
                                bool markCriticalDays = false);

// The colour of the critical-day marks: none of the curves' colours, and warm like a warning.
constexpr QRgb CriticalMarkColor = qRgb(224, 112, 0);

// The topmost row a drawing for a window of outer height `outerHeight` touches: the top of the
// day axis's numbers. Nothing of the chart lies above it.
int monthChartTop(int outerHeight);

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include <QDate>
#include <QString>

// The biorhythm model: three sine cycles that start at the birthday. The arithmetic follows a
// fixed order on 80-bit extended intermediates (a division by a constant period is a
// multiplication by its extended reciprocal, results are rounded to double where stored), because
// the percentage texts must come out the same to the last digit near rounding boundaries.

// Stands for 2π everywhere; slightly smaller than 2π, and the texts depend on that.
constexpr double FullTurn = 6.2831852;

struct BiorhythmCycle {
    int period;
    const char* legendUtf8;
    uint32_t color;      // 0xAARRGGBB, as a QRgb; kept free of Qt Gui for the command line
    double legendFactor; // legend row, in amplitudes below the zero line
};

// Intellectual, emotional, physical: the order of every computation and drawing.
extern const BiorhythmCycle Cycles[3];

// Phase in radians at the chart's left edge, half a day before the middle of day 1, for a month
// whose first day lies `daysAtMonthStart` whole days after the birthday.
double phaseAtChartLeft(int32_t daysAtMonthStart, int period);

// Value times 100 of the cycle on `day` of the month, from the phase at the left edge.
long double dayPercent(int day, int period, double phase);

// "␣␣45.3％": the number right-aligned in six positions, then the full-width percent sign (in
// English the plain sign).
QString percentText(long double percent);
// The Japanese text in UTF-8 bytes, for the command line's output.
std::string percentTextUtf8(long double percent);
// The same written at `out` (16 bytes of room) without a string; returns its end.
char* writePercentTextUtf8(char* out, long double percent);

// Number of days of the month of `shown`.
int shownMonthDays(const QDate& shown);

// The legend's name of cycle 0..2 in the current language.
QString legendText(int cycle);

// The texts of the selected day, in the current language.
QString selectedDateText(const QDate& shown);
QString greetingText(const QDate& birth, const QDate& shown);
QString daysLivedText(int32_t daysAtMonthStart, int day);
// `name` is the record's CP932 bytes; bytes that are no CP932 show as U+FFFD.
QString personNameText(const std::string& name);
QString birthdayText(const QDate& birth);

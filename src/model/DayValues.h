// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QDate>

#include "cycles/CycleTable.h"

// The numbers the main window shows for a selected day, computed the way its chart computes
// them (the phase at the left edge of the day's month, then the day's column), so that every
// digit agrees with the legend.
struct DayValues {
    int64_t daysLived = 0;
    // Intellectual, emotional, physical: the percentage unrounded (percentText gives the
    // legend's text of it, percentTextUtf8 the command line's).
    std::array<long double, 3> percents{};
};

DayValues valuesOn(const QDate& birth, const QDate& day);

// The same for any chosen cycles: percents[i] belongs to cycles[i].
struct CycleValues {
    int64_t daysLived = 0;
    std::array<long double, CycleCount> percents{};
};

CycleValues valuesOn(const QDate& birth, const QDate& day, const CycleList& cycles);

// The same values day after day: the phase at a month's left edge is worked out once a month
// instead of once a day. Every number is the one valuesOn gives for the day.
class CycleValuesWalk {
public:
    CycleValuesWalk(const QDate& birth, const CycleList& cycles) : birth_(birth), cycles_(cycles) {}
    CycleValues on(const QDate& day);

private:
    QDate birth_;
    CycleList cycles_;
    bool started_ = false;
    QDate monthStart_;
    int32_t daysAtMonthStart_ = 0;
    std::array<double, CycleCount> phases_{};
};

// The legend's number alone ("-61.8"): one decimal, halves away from zero, never "-0.0".
std::string percentNumber(long double percent);

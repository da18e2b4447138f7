// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "arguments/Arguments.h"
#include "cli/PersonChoice.h"
#include "model/CriticalDays.h"

// The results of the command line as text (columns aligned in a terminal, names with their
// control characters shown), CSV (a header line, then one record a line) or JSON (one object:
// the person or persons, the range where there is one, then "rows", each row keyed by the CSV
// header's names). All UTF-8; the manual page's OUTPUT FORMATS describes every key.

void writeValues(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                 const QDate& first, int dayCount, const CycleList& cycles = CycleList::primary());

void writeCriticalDays(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                       const QDate& first, int dayCount, const std::vector<CriticalDay>& days);

// The first critical day from `first` (none when the calendar ends before one), with how many
// days after `first` it comes.
void writeNextCriticalDay(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                          const QDate& first, const std::optional<CriticalDay>& day);

void writeMatch(std::ostream& out, OutputFormat format, const ChosenPerson& a,
                const ChosenPerson& b, const CycleList& cycles = CycleList::primary());

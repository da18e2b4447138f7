// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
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

// One person of `list`: their name and birthday, and their Class.
struct ListedPerson {
    ChosenPerson person;
    int32_t classNo = 0;
};

// Every person in list order with the chosen cycles' values and the critical kind of `day`. The
// text keeps within 80 columns: a name longer than its column is cut and ends in "..", and where
// the cycles leave a name too little room, each person's percentages take a second line.
// `moreInFile`: the file holds persons past the MaxPersons the list takes, which the text says.
void writeList(std::ostream& out, OutputFormat format, const std::vector<ListedPerson>& persons,
               const QDate& day, const CycleList& cycles = CycleList::primary(),
               bool moreInFile = false);

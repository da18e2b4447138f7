// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <vector>

#include "cli/Arguments.h"
#include "cli/PersonChoice.h"
#include "model/CriticalDays.h"

// The results of the command line as text (aligned columns for reading), CSV (a header line,
// then one record a line) or JSON (one object). All UTF-8.

void WriteValues(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                 TDateTime first, int dayCount);

void WriteCriticalDays(std::ostream& out, OutputFormat format, const ChosenPerson& person,
                       TDateTime first, int dayCount, const std::vector<CriticalDay>& days);

void WriteMatch(std::ostream& out, OutputFormat format, const ChosenPerson& a,
                const ChosenPerson& b);

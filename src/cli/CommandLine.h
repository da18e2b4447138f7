// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/PersonChoice.h"

// The command line of Wendrel: values, critical, export-ics, match and list, built on the model
// alone (no window, no display). A person comes from Wendrel.dat in the current folder, which is
// only read; nothing else is read or written but an export file the user names.
//
// Runs the arguments after the program name. Results go to `out`, the one-line error message
// to `err`; returns the exit code (0 done, 1 the results could not be written, 2 an argument or
// the person list needs changing).
//
// `wendrel chart` draws with the windows, which this layer does not link: the chart program hands
// in the drawing as `makeChart`, and the person, the day and the output file are handled here as
// for the other commands. Without one, chart is refused.
struct ChartRequest {
    ChosenPerson person;
    bool fromList = true; // false: a bare --birthday, whose chart shows no name
    QDate day;
    bool pdf = false; // else PNG
    int scale = 1;
};
// The file's bytes; throws CommandLineError when the picture or page cannot be made.
using ChartMaker = std::function<std::string(const ChartRequest&)>;

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const ChartMaker& makeChart = ChartMaker());

// The text of --help.
std::string usageText();

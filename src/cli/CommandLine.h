// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

// The command line of Wendrel: values, critical, export-ics and match, built on the model alone
// (no window, no display). A person comes from Wendrel.dat in the current folder, which is
// only read; nothing else is read or written but an export file the user names.
//
// Runs the arguments after the program name. Results go to `out`, the one-line error message
// to `err`; returns the exit code (0 done, 1 the results could not be written, 2 an argument or
// the person list needs changing).
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of --help.
std::string UsageText();

// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cycles/CycleTable.h"

// The command line taken apart, GNU style (as getopt_long would): a subcommand, then options
// ("--from 2024-01-01", "--from=2024-01-01", "-o FILE", "-oFILE") and operands in any order;
// "--" ends the options. A long option may be shortened to any prefix that names one option
// alone ("--form" for "--format"). -h/--help and -V/--version answer wherever they stand, in
// front of the subcommand too.

enum class Command { Help, Version, Values, Critical, ExportIcs, Match, Chart, List };

enum class OutputFormat { Text, Csv, Json };

// A person named on the command line: an operand (a name, or in match a birthday when it reads
// as a date) or the value of --person (always a name).
struct PersonOperand {
    std::string text; // in the terminal's encoding
    bool nameOnly = false;

    bool operator==(const PersonOperand& other) const
    {
        return text == other.text && nameOnly == other.nameOnly;
    }
};

struct Arguments {
    Command command = Command::Help;
    std::vector<PersonOperand> operands; // in the order given
    std::optional<std::string> birthday;
    std::optional<std::string> from;
    std::optional<std::string> days;
    OutputFormat format = OutputFormat::Text;
    std::optional<std::string> output; // a file, or "-" for standard output
    // export-ics: the reminder's time of day (HH:MM) and how many days before the day it is
    std::optional<std::string> remind;
    std::optional<std::string> remindDays;
    CycleList cycles = CycleList::primary();
    int kind = 0;                       // --kind: exactly this many cycles cross; 0: any
    std::optional<std::string> atLeast; // --at-least, checked against the cycles chosen
    bool next = false;                  // --next: the first such day only
    std::optional<std::string> date;    // chart, list: the selected day
    int scale = 1;                      // chart: the picture's pixels per window pixel
};

// How the parser's messages reach the user's language: `translate` gets the context "Arguments"
// and the Japanese text. Without one (the launcher, which shows none of them) they stay Japanese.
using ArgumentsTranslation = std::string (*)(const char* context, const char* source);
void setArgumentsTranslation(ArgumentsTranslation translate);

// Whether `path` names the chart's PDF page rather than its PNG picture (by its extension).
bool isPdfName(const std::string& path);

// Throws CommandLineError (exit code 2) for an unknown subcommand or option, an ambiguous
// abbreviation, a missing or unknown value, an option the subcommand does not take, or the wrong
// number of persons (list takes none); for chart also a missing -o, an -o that names no .png or
// .pdf file, a
// --scale that is no whole number from 1 to 4, and a --scale above 1 with a PDF. Holds no Qt,
// so that the launcher can tell a chart from the other commands without loading any.
Arguments parseArguments(const std::vector<std::string>& args);

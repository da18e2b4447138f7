// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line taken apart, GNU style: a subcommand, then options ("--from 2024-01-01" or
// "--from=2024-01-01") and operands in any order; "--" ends the options.

enum class Command { Help, Version, Values, Critical, ExportIcs, Match };

enum class OutputFormat { Text, Csv, Json };

struct Arguments {
    Command command = Command::Help;
    std::vector<std::string> operands; // person names or birthdays, in the terminal's encoding
    std::optional<std::string> birthday;
    std::optional<std::string> from;
    std::optional<std::string> days;
    OutputFormat format = OutputFormat::Text;
    std::optional<std::string> output; // a file, or "-" for standard output
};

// Throws CommandLineError (exit code 2) for an unknown subcommand or option, a missing or
// unknown value, an option the subcommand does not take, or the wrong number of operands.
Arguments ParseArguments(const std::vector<std::string>& args);

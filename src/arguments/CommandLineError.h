// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

// Exit codes of the command line.
constexpr int ExitSuccess = 0;
constexpr int ExitWriteFailed = 1; // the results could not be written out
constexpr int ExitUsage = 2;       // an argument or the person list needs changing

// What the user has to change, as one line (UTF-8, without the program name), and the exit code.
class CommandLineError : public std::runtime_error {
public:
    explicit CommandLineError(const std::string& message, int exitCode = ExitUsage)
        : std::runtime_error(message), exitCode_(exitCode)
    {
    }
    int exitCode() const { return exitCode_; }

private:
    int exitCode_;
};

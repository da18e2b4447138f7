// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// What a program of Wendrel says on standard error, made harmless for the terminal that shows
// it. Without Qt: the launcher says things too.

// `text` as one line that does nothing to the terminal: a control character from an argument,
// a file or a name in the list shows as ^J or ^[ (C1 controls and line separators as <U+0085>),
// a byte that is no UTF-8 as \x82.
// Not cli/DisplayText.h's visibleText on purpose: a message on standard error shows every byte
// that is no UTF-8 as it stands and names C1 characters by number, while visibleText's form
// ("M-^[") sets the widths of the command line's tables, whose output must not change.
std::string visibleMessage(std::string_view text);

// Writes `message` to standard error as the programs' lines: each of its lines (split at '\n')
// made visible and led by `prefix`.
void writeToStandardError(std::string_view message, std::string_view prefix = "wendrel: ");

// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The 512 person lines (CP932, without line ends) of a full list: Japanese names, birthdays
// spread over eighty years, Classes 0 to 9.
const std::vector<std::string>& FullListLines();

// Writes `lines` as the data file of the working directory, each followed by CR LF.
void WriteListFile(const std::vector<std::string>& lines);

// The program as a user starts it with `lines` as its data file: the five windows created and
// the main window shown and active. Done once per process; later calls return at once.
void StartProgramWithList(const std::vector<std::string>& lines);
void StartProgramWithFullList();

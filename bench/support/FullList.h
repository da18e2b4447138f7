#pragma once

// The program as a user starts it with a full list: 512 persons with Japanese names in the data
// file of the working directory, the five windows created and the main window shown and
// active. Done once per process; later calls return at once.
void StartProgramWithFullList();

// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

// Capacity of the person table and the row count of the list grid.
constexpr int MaxPersons = 512;

// A number no record made before has had; never 0.
inline uint64_t nextPersonSerial()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// One person. `line` is the whole data-file line; the other three fields are derived from it by
// parsePersonLine and never set on their own.
struct Person {
    std::string line;
    std::string birthText;
    std::string name;
    int32_t classNo = 0;
    // Which person this is, wherever the table moves the record: exchanges, shifts and copies
    // carry it along, and every record made (a table slot, an emptied slot) gets a new one, so
    // a dialog can find the record it was opened for after the rows have changed under it.
    uint64_t serial = nextPersonSerial();
};

using PersonTable = std::array<Person, MaxPersons>;

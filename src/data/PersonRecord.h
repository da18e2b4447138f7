#pragma once

#include <array>
#include <cstdint>
#include <string>

// Capacity of the person table and the row count of the list grid.
constexpr int MaxPersons = 512;

// One person. Line is the whole data-file line; the other three fields are derived from it by
// ParsePersonLine and never set on their own.
struct TPersonRecord {
    std::string Line;
    std::string BirthText;
    std::string Name;
    int32_t ClassNo = 0;
};

using TPersonTable = std::array<TPersonRecord, MaxPersons>;

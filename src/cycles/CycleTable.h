// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Every cycle the command line knows: the three the chart draws, then the secondary ones. The
// outputs take their periods, machine keys and Japanese names from here alone.
struct CycleInfo {
    int period;
    const char* key;      // "intellectual": CSV and JSON build their names from it
    const char* nameUtf8; // "知性"
};

constexpr size_t CycleCount = 7;

inline constexpr CycleInfo CycleTable[CycleCount] = {
    {33, "intellectual", "知性"}, {28, "emotional", "感情"}, {23, "physical", "身体"},
    {38, "intuitive", "直感"},    {43, "aesthetic", "美的"}, {48, "awareness", "認識"},
    {53, "spiritual", "精神"},
};

// The cycles' names and the crossings' words ("二重" ..) are translated for people in this one
// context. A name within a sentence has no disambiguation; the tables' row labels and columns
// ask for their own forms (capitalised; short enough for seven columns in 80) with these.
inline constexpr char CycleTextContext[] = "Cycles";
inline constexpr char CycleRowLabel[] = "row label";
inline constexpr char CycleColumn[] = "column";

// The table entry a command-line word names: its key, its Japanese name or its period.
std::optional<size_t> cycleNamed(std::string_view word);

// "single" .. "septuple" for 1..7 cycles crossing on one day; "" outside.
const char* kindKey(int count);
// The Japanese "二重" .. "七重" for 2..7; "" otherwise.
const char* multipleName(int count);
// The count a kind key stands for, 0 for none.
int kindCount(std::string_view key);

// Some cycles of the table in a chosen order, each once. Fixed capacity, so that a day's work
// needs no allocation.
class CycleList {
public:
    static CycleList primary();
    static CycleList all();

    // False (and nothing added) when the cycle is already there.
    bool add(size_t tableIndex);
    bool contains(size_t tableIndex) const;
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The table index of the i-th chosen cycle.
    size_t operator[](size_t i) const { return indices_[i]; }
    const CycleInfo& cycle(size_t i) const { return CycleTable[indices_[i]]; }
    // Bit i set for table index i.
    unsigned mask() const;

    bool operator==(const CycleList& other) const
    {
        return size_ == other.size_ && indices_ == other.indices_;
    }
    bool operator!=(const CycleList& other) const { return !(*this == other); }

private:
    std::array<uint8_t, CycleCount> indices_{};
    uint8_t size_ = 0;
};

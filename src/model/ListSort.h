// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "model/PersonRecord.h"

// The list's sort, kept apart from the window so that its order and its exchanges can be
// checked on their own. The table is sorted in place, and only by exchanging neighbours, so
// that the caller can show every exchange in the rows it touches.

// Birthday texts compare byte by byte, each byte as an unsigned number; a text that is a
// proper prefix of the other is the smaller. A hand-written "1990/9/02" thus comes after
// "1990/10/02", and Shift-JIS lead bytes (0x81 and up) come after every digit.
bool birthTextGreater(const std::string& a, const std::string& b);

// The record now at position `index` of the table being sorted.
using RecordAt = std::function<const Person&(int index)>;
// Exchanges the records at positions k and k + 1.
using ExchangeWithNext = std::function<void(int k)>;

// Sorts positions 0 to count - 1 by ascending ClassNo (signed), and within one Class by
// ascending birthday text, keeping the previous order of records equal in both. Two stable
// insertion passes, the first by birthday, the second by Class: each record that stands below
// a greater one is rotated down, once, to just before the first greater record of the sorted
// part above it. A table already in order sees no exchange.
void sortRecordsByClass(int count, const RecordAt& at, const ExchangeWithNext& exchange);

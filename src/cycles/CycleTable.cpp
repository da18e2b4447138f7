// SPDX-License-Identifier: MIT
#include "cycles/CycleTable.h"

#include <string>

std::optional<size_t> CycleNamed(std::string_view word)
{
    for (size_t i = 0; i < CycleCount; ++i) {
        const CycleInfo& cycle = CycleTable[i];
        if (word == cycle.key || word == cycle.nameUtf8 || word == std::to_string(cycle.period))
            return i;
    }
    return std::nullopt;
}

namespace {
const char* const KindKeys[] = {"",          "single",    "double",   "triple",
                                "quadruple", "quintuple", "sextuple", "septuple"};
const char* const MultipleNames[] = {"", "", "二重", "三重", "四重", "五重", "六重", "七重"};
} // namespace

const char* KindKey(int count)
{
    return count >= 1 && count <= int(CycleCount) ? KindKeys[count] : "";
}

const char* MultipleName(int count)
{
    return count >= 2 && count <= int(CycleCount) ? MultipleNames[count] : "";
}

int KindCount(std::string_view key)
{
    for (int count = 1; count <= int(CycleCount); ++count)
        if (key == KindKeys[count])
            return count;
    return 0;
}

CycleList CycleList::primary()
{
    CycleList list;
    for (size_t i = 0; i < 3; ++i)
        list.add(i);
    return list;
}

CycleList CycleList::all()
{
    CycleList list;
    for (size_t i = 0; i < CycleCount; ++i)
        list.add(i);
    return list;
}

bool CycleList::add(size_t tableIndex)
{
    if (tableIndex >= CycleCount || contains(tableIndex))
        return false;
    indices_[size_++] = static_cast<uint8_t>(tableIndex);
    return true;
}

bool CycleList::contains(size_t tableIndex) const
{
    for (size_t i = 0; i < size_; ++i)
        if (indices_[i] == tableIndex)
            return true;
    return false;
}

unsigned CycleList::mask() const
{
    unsigned bits = 0;
    for (size_t i = 0; i < size_; ++i)
        bits |= 1u << indices_[i];
    return bits;
}

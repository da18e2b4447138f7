// SPDX-License-Identifier: MIT
#include "cycles/CycleTable.h"

#include <string>

// Turns words, counts and table positions into one another for the fixed cycle table. A
// command-line word becomes a table index here, by exact comparison with key, Japanese name or
// decimal period, so "33" gives 0 while "033" gives nothing. Such indices are what a CycleList
// stores, in the order they were added. The crossing words are looked up by count, and kindCount
// reverses kindKey.
std::optional<size_t> cycleNamed(std::string_view word)
{
    for (size_t i = 0; i < CycleCount; ++i) {
        const CycleInfo& cycle = CycleTable[i];
        if (word == cycle.key || word == cycle.nameUtf8 || word == std::to_string(cycle.period))
            return i;
    }
    return std::nullopt;
}

// The table stays free of Qt; lupdate reads the macros all the same.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
#ifndef QT_TRANSLATE_NOOP3
// Expands to a braced pair, so that each entry below initialises one NameForm.
#define QT_TRANSLATE_NOOP3(context, text, disambiguation)                                          \
    {                                                                                              \
        text, disambiguation                                                                       \
    }
#endif

namespace {
// For the catalogue: every name the table holds, in each form people see it.
[[maybe_unused]] const char* const SentenceNames[] = {
    QT_TRANSLATE_NOOP("Cycles", "知性"), QT_TRANSLATE_NOOP("Cycles", "感情"),
    QT_TRANSLATE_NOOP("Cycles", "身体"), QT_TRANSLATE_NOOP("Cycles", "直感"),
    QT_TRANSLATE_NOOP("Cycles", "美的"), QT_TRANSLATE_NOOP("Cycles", "認識"),
    QT_TRANSLATE_NOOP("Cycles", "精神"), QT_TRANSLATE_NOOP("Cycles", "二重"),
    QT_TRANSLATE_NOOP("Cycles", "三重"), QT_TRANSLATE_NOOP("Cycles", "四重"),
    QT_TRANSLATE_NOOP("Cycles", "五重"), QT_TRANSLATE_NOOP("Cycles", "六重"),
    QT_TRANSLATE_NOOP("Cycles", "七重"),
};
struct NameForm {
    const char* text;
    const char* disambiguation;
};
[[maybe_unused]] const NameForm RowLabels[] = {
    QT_TRANSLATE_NOOP3("Cycles", "知性", "row label"),
    QT_TRANSLATE_NOOP3("Cycles", "感情", "row label"),
    QT_TRANSLATE_NOOP3("Cycles", "身体", "row label"),
    QT_TRANSLATE_NOOP3("Cycles", "直感", "row label"),
    QT_TRANSLATE_NOOP3("Cycles", "美的", "row label"),
    QT_TRANSLATE_NOOP3("Cycles", "認識", "row label"),
    QT_TRANSLATE_NOOP3("Cycles", "精神", "row label"),
};
[[maybe_unused]] const NameForm Columns[] = {
    QT_TRANSLATE_NOOP3("Cycles", "知性", "column"), QT_TRANSLATE_NOOP3("Cycles", "感情", "column"),
    QT_TRANSLATE_NOOP3("Cycles", "身体", "column"), QT_TRANSLATE_NOOP3("Cycles", "直感", "column"),
    QT_TRANSLATE_NOOP3("Cycles", "美的", "column"), QT_TRANSLATE_NOOP3("Cycles", "認識", "column"),
    QT_TRANSLATE_NOOP3("Cycles", "精神", "column"),
};

// Indexed directly by count, with slot 0 as filler. The range checks below use CycleCount, so a
// longer cycle table needs longer arrays here too, or the lookups would read past the end.
const char* const KindKeys[] = {"",          "single",    "double",   "triple",
                                "quadruple", "quintuple", "sextuple", "septuple"};
const char* const MultipleNames[] = {"", "", "二重", "三重", "四重", "五重", "六重", "七重"};
} // namespace

const char* kindKey(int count)
{
    return count >= 1 && count <= int(CycleCount) ? KindKeys[count] : "";
}

const char* multipleName(int count)
{
    // A count of 1 gives "", since a single cycle has no such word.
    return count >= 2 && count <= int(CycleCount) ? MultipleNames[count] : "";
}

int kindCount(std::string_view key)
{
    // An empty key matches no slot from 1 up and so falls through to 0.
    for (int count = 1; count <= int(CycleCount); ++count)
        if (key == KindKeys[count])
            return count;
    return 0;
}

CycleList CycleList::primary()
{
    CycleList list;
    // Takes the first three table rows (periods 33, 28, 23), so reordering the table changes this
    // default.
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
    // Refusing duplicates as well as bad indices means size_ cannot pass CycleCount, which keeps
    // the write below in bounds.
    if (tableIndex >= CycleCount || contains(tableIndex))
        return false;
    indices_[size_++] = static_cast<uint8_t>(tableIndex);
    return true;
}

bool CycleList::contains(size_t tableIndex) const
{
    // Stops at size_ because unused slots hold 0, which would pass for table index 0.
    for (size_t i = 0; i < size_; ++i)
        if (indices_[i] == tableIndex)
            return true;
    return false;
}

unsigned CycleList::mask() const
{
    unsigned bits = 0;
    // Order is lost: indices 2, 0 and 0, 2 both give 5, though the lists compare unequal.
    for (size_t i = 0; i < size_; ++i)
        bits |= 1u << indices_[i];
    return bits;
}

// SPDX-License-Identifier: MIT
#include "model/ListSort.h"

#include <algorithm>
#include <cstring>

bool birthTextGreater(const std::string& a, const std::string& b)
{
    // memcmp compares bytes as unsigned char, whatever the signedness of char.
    const size_t common = std::min(a.size(), b.size());
    const int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
    return order != 0 ? order > 0 : a.size() > b.size();
}

namespace {

using Greater = bool (*)(const Person& a, const Person& b);

bool birthdayGreater(const Person& a, const Person& b)
{
    return birthTextGreater(a.birthText, b.birthText);
}

bool classGreater(const Person& a, const Person& b)
{
    return a.classNo > b.classNo;
}

void insertionPass(int count, const RecordAt& at, const ExchangeWithNext& exchange, Greater greater)
{
    // Positions 0..i are in order when record i + 1 is looked at.
    for (int i = 0; i < count - 1; ++i) {
        if (!greater(at(i), at(i + 1)))
            continue;
        // The first record of the sorted part that is greater than the newcomer is where it
        // belongs. After the rotation the record at i + 1 is the largest of the sorted part,
        // which no record above it exceeds, so the scan would find nothing more.
        for (int j = 0; j <= i; ++j) {
            if (greater(at(j), at(i + 1))) {
                for (int k = i; k >= j; --k)
                    exchange(k);
                break;
            }
        }
    }
}

} // namespace

void sortRecordsByClass(int count, const RecordAt& at, const ExchangeWithNext& exchange)
{
    insertionPass(count, at, exchange, birthdayGreater);
    insertionPass(count, at, exchange, classGreater);
}

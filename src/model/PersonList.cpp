// SPDX-License-Identifier: MIT
#include "model/PersonList.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "model/ListSort.h"
#include "model/PersonLine.h"

int PersonList::rowOf(uint64_t serial) const
{
    for (int row = 0; row < count_; ++row)
        if ((*this)[row].serial == serial)
            return row;
    return -1;
}

void PersonList::markEdited()
{
    changed_ = true;
    sortPending_ = true;
}

void PersonList::appendFromFile(std::string line)
{
    if (isFull())
        throw std::length_error("person list full");
    // Parsed in its slot, which holds no person yet: a refused line leaves it empty again.
    Person& slot = at(count_);
    // ParsePersonLine reads record.line, so the text must be in the slot before the call.
    slot.line = std::move(line);
    try {
        ParsePersonLine(slot);
    } catch (...) {
        // ParsePersonLine may already have set the birthday text when the Class fails, so the
        // whole slot is reset; its serial is carried across the reset.
        const uint64_t serial = slot.serial;
        slot = Person();
        slot.serial = serial;
        throw;
    }
    // Counted only once parsed, so a refused line never becomes a row.
    ++count_;
}

void PersonList::replace(int row, std::string line)
{
    // The copy carries the serial along, and a line that fails to parse leaves the stored record
    // whole.
    Person record = (*this)[row];
    record.line = std::move(line);
    ParsePersonLine(record);
    at(row) = std::move(record);
    changed_ = true;
    notify(row, row);
}

void PersonList::storeEntry(int row, const std::string& name, const std::string& birthText,
                            const std::string& classText)
{
    // A row equal to count_ appends, but only while a slot is left.
    if (row < 0 || row > count_ || row >= MaxPersons)
        throw std::out_of_range("no such row in the person list");
    // Parsed aside first, so that a refused line leaves the list as it was.
    Person record = (*this)[row];
    record.line = ComposePersonLine(birthText, classText, name);
    ParsePersonLine(record);
    at(row) = std::move(record);
    if (row == count_)
        ++count_;
    // Only rowEntered is told, not rowsChanged; changed_ and sortPending_ stay as they are, since
    // markEdited is what sets both.
    if (observer_.rowEntered)
        observer_.rowEntered(row, name, birthText, classText);
}

void PersonList::swap(int i, int j)
{
    // Ordered so that the observer gets first <= last whichever way round the rows come.
    const int lo = std::min(i, j);
    const int hi = std::max(i, j);
    std::swap(at(lo), at(hi));
    notify(lo, hi);
    changed_ = true;
    sortPending_ = true;
}

bool PersonList::moveUp(int row)
{
    if (row < 1 || row >= count_)
        return false;
    swap(row - 1, row);
    if (observer_.recordMoved)
        observer_.recordMoved(row, row - 1);
    return true;
}

bool PersonList::moveDown(int row)
{
    if (row < 0 || row >= count_ - 1)
        return false;
    swap(row, row + 1);
    if (observer_.recordMoved)
        observer_.recordMoved(row, row + 1);
    return true;
}

void PersonList::moveToTop(int row)
{
    for (int k = row; k >= 1; --k)
        moveUp(k);
}

void PersonList::remove(int row)
{
    if (row < 0 || row >= count_)
        return;
    const int last = count_ - 1;
    for (int k = row; k < last; ++k)
        at(k) = std::move(at(k + 1));
    at(last) = Person();
    count_ = last;
    changed_ = true;
    // The range takes in the emptied slot: removing row 1 of 4 leaves 3 records and reports rows
    // 1..3, row 3 now holding none.
    notify(row, last);
}

void PersonList::sortByClass()
{
    SortByClass(
        count_, [this](int i) -> const Person& { return (*this)[i]; },
        [this](int k) { swap(k, k + 1); });
    // Must follow the sort, because each swap sets sortPending_ again.
    sortPending_ = false;
}

void PersonList::removeAll()
{
    // Kept from before count_ drops to 0, so that the observer hears of every row that was
    // emptied.
    const int last = count_ - 1;
    for (int row = 0; row <= last; ++row)
        at(row) = Person();
    count_ = 0;
    changed_ = true;
    if (last >= 0)
        notify(0, last);
}

void PersonList::notify(int first, int last) const
{
    if (observer_.rowsChanged)
        observer_.rowsChanged(first, last);
}

// SPDX-License-Identifier: MIT
#include "model/PersonList.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "model/ListSort.h"
#include "model/PersonLine.h"

// Changes the person table in place and tells listeners which rows to redraw and when an operation
// has ended. An operation that may change records holds a ChangeScope, and scopes nest when one
// operation calls another, as storeEntry does down through moveToTop and moveUp to swap. Inner
// steps set recordsChanged_ and emit row signals at once, while listChanged waits for the
// outermost scope. Texts in typedClassTexts_ are keyed by row, not by record, so they must go
// whenever a row gets another record.
class PersonList::ChangeScope {
public:
    explicit ChangeScope(PersonList& list) : list_(list) { ++list_.changeDepth_; }
    ~ChangeScope()
    {
        if (--list_.changeDepth_ > 0 || !list_.recordsChanged_)
            return;
        // Cleared before the signal, so that a listener that changes the list in turn starts from
        // a fresh flag.
        list_.recordsChanged_ = false;
        emit list_.listChanged();
    }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

private:
    PersonList& list_;
};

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
    // parsePersonLine sets birthText before a bad Class can throw, so the slot may be half filled
    // when the catch block resets it.
    slot.line = std::move(line);
    try {
        parsePersonLine(slot);
    } catch (...) {
        const uint64_t serial = slot.serial;
        slot = Person();
        slot.serial = serial;
        throw;
    }
    ++count_;
}

void PersonList::replace(int row, std::string line)
{
    const ChangeScope scope(*this);
    // Parsed in a copy, which carries the serial along, so that a throw leaves the row untouched.
    Person record = (*this)[row];
    record.line = std::move(line);
    parsePersonLine(record);
    at(row) = std::move(record);
    changed_ = true;
    notify(row, row);
}

PersonList::StoreOutcome PersonList::storeEntry(const EntryToStore& entry)
{
    const ChangeScope scope(*this);
    // The edited record wherever it stands now; gone when the list deleted it meanwhile.
    int row = entry.newPerson ? -1 : rowOf(entry.serial);
    const bool personGone = !entry.newPerson && row < 0;
    // The deletion was the last word on a person the entry holds nothing new for: bringing the
    // person back would undo it.
    if (personGone && !entry.fieldsChanged)
        return {StoreOutcome::Kind::PersonGone, -1};
    if (!entry.fieldsChanged && !changed_)
        return {StoreOutcome::Kind::Unchanged, row};
    // A new person, and also an edit of a person deleted meanwhile, so that nothing typed is
    // lost, goes to the end of the list.
    const bool adds = row < 0;
    if (adds && isFull()) {
        if (entry.fieldsChanged)
            markEdited();
        return {StoreOutcome::Kind::ListFull, -1};
    }
    if (adds)
        row = count_;
    // Refuses a Class that is no number before anything changes.
    storeEntry(row, entry.name, entry.birthText, entry.classText);
    // Reached only when the store succeeded, so a ConversionError sets neither flag; listChanged,
    // still held back by the scope, comes after them.
    if (entry.fieldsChanged)
        markEdited();
    if (!adds)
        return {StoreOutcome::Kind::Stored, row};
    if (entry.newPersonsFirst) {
        moveToTop(row);
        row = 0;
    }
    return {personGone ? StoreOutcome::Kind::AddedAgain : StoreOutcome::Kind::Added, row};
}

void PersonList::storeEntry(int row, const std::string& name, const std::string& birthText,
                            const std::string& classText)
{
    const ChangeScope scope(*this);
    // A row equal to count_ appends; the last test refuses that once the table is full.
    if (row < 0 || row > count_ || row >= MaxPersons)
        throw std::out_of_range("no such row in the person list");
    // Parsed aside first, so that a refused line leaves the list as it was.
    auto record = (*this)[row];
    record.line = composePersonLine(birthText, classText, name);
    parsePersonLine(record);
    // "007" parses to 7, which reads back as "7", so the typed text is kept; a typed "7" needs no
    // entry.
    const bool typedOtherwise = classText != std::to_string(record.classNo);
    at(row) = std::move(record);
    // Counted before the signals, so that listeners find the new row inside the list.
    if (row == count_)
        ++count_;
    if (typedOtherwise)
        typedClassTexts_[row] = classText;
    else
        typedClassTexts_.erase(row);
    // Signalled directly, since notify would erase the typed Class text just kept.
    recordsChanged_ = true;
    emit rowsChanged(row, row);
    emit entryStored(row);
}

void PersonList::swap(int i, int j)
{
    const ChangeScope scope(*this);
    // notify needs its rows in ascending order, as its erase takes an iterator range.
    const int lo = std::min(i, j);
    const int hi = std::max(i, j);
    std::swap(at(lo), at(hi));
    notify(lo, hi);
    changed_ = true;
    sortPending_ = true;
}

bool PersonList::moveUp(int row)
{
    const ChangeScope scope(*this);
    if (row < 1 || row >= count_)
        return false;
    swap(row - 1, row);
    emit personMoved(row, row - 1);
    return true;
}

bool PersonList::moveDown(int row)
{
    const ChangeScope scope(*this);
    if (row < 0 || row >= count_ - 1)
        return false;
    swap(row, row + 1);
    emit personMoved(row, row + 1);
    return true;
}

void PersonList::moveToTop(int row)
{
    const ChangeScope scope(*this);
    // From row 3 the exchanges are 3-2, 2-1 and 1-0, each with its own personMoved.
    for (int k = row; k >= 1; --k)
        moveUp(k);
}

void PersonList::remove(int row)
{
    const ChangeScope scope(*this);
    if (row < 0 || row >= count_)
        return;
    const int last = count_ - 1;
    for (int k = row; k < last; ++k)
        at(k) = std::move(at(k + 1));
    at(last) = Person();
    count_ = last;
    changed_ = true;
    // Removing row 1 of 5 signals rows 1 to 4: three records moved up and row 4 is now empty.
    notify(row, last);
}

void PersonList::sortByClass()
{
    const ChangeScope scope(*this);
    sortRecordsByClass(
        count_, [this](int i) -> const Person& { return (*this)[i]; },
        [this](int k) { swap(k, k + 1); });
    // Cleared last, because every swap during the sort sets it again.
    sortPending_ = false;
}

void PersonList::removeAll()
{
    const ChangeScope scope(*this);
    const int last = count_ - 1;
    for (int row = 0; row <= last; ++row)
        at(row) = Person();
    count_ = 0;
    changed_ = true;
    // An empty list has last at -1 and no record to lose, so neither signal is sent.
    if (last >= 0)
        notify(0, last);
}

std::string PersonList::shownClassText(int row) const
{
    if (row < 0 || row >= count_)
        return {};
    const auto typed = typedClassTexts_.find(row);
    if (typed != typedClassTexts_.end())
        return typed->second;
    return std::to_string((*this)[row].classNo);
}

void PersonList::notify(int first, int last)
{
    // Both ends are included: for rows 2 to 3, texts at rows 1, 3 and 4 lose only the one at 3.
    typedClassTexts_.erase(typedClassTexts_.lower_bound(first), typedClassTexts_.upper_bound(last));
    recordsChanged_ = true;
    emit rowsChanged(first, last);
}

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "model/PersonRecord.h"

// The persons in the order the user keeps them, at most MaxPersons. The list owns its records
// and knows whether they differ from what the data file held (changed) and whether an edit may
// have put them out of Class order (sort pending). Every operation that changes rows tells the
// observer which rows now show other records, so the list window can keep its grid in step.
class PersonList {
public:
    // What the list tells the window that shows it.
    struct Observer {
        // Rows first..last hold other records now; rows at or past count() hold none.
        std::function<void(int first, int last)> rowsChanged;
        // A record stored from the entry: its row is shown with the texts exactly as typed,
        // which for the Class may differ from the number the record holds ("007" is Class 7).
        std::function<void(int row, const std::string& name, const std::string& birthText,
                           const std::string& classText)>
            rowEntered;
        // One record was moved by one row (after rowsChanged), so that a selection can go
        // with it.
        std::function<void(int from, int to)> recordMoved;
    };

    int count() const { return count_; }
    bool isFull() const { return count_ >= MaxPersons; }
    const Person& operator[](int row) const { return records_[static_cast<size_t>(row)]; }

    // Every slot, the count() records first, for writing them out.
    const PersonTable& records() const { return records_; }

    // The row of the record with this serial; -1 when no record in the list has it.
    int rowOf(uint64_t serial) const;

    bool changed() const { return changed_; }
    bool sortPending() const { return sortPending_; }
    // The user edited a person: the list differs from the file and may need a sort.
    void markEdited();
    // The list differs from the file.
    void markChanged() { changed_ = true; }
    // The order may no longer be the Class order.
    void markSortPending() { sortPending_ = true; }

    // Start-up: the records of the data file, appended in order without counting as a change.
    // A line whose Class is not a number raises ConversionError, a full list std::length_error;
    // the list is then unchanged.
    void appendFromFile(std::string line);

    // The record at `row` holds `line` now, keeping its identity; a line whose Class is not a
    // number raises ConversionError and leaves the record as it was.
    void replace(int row, std::string line);

    // Stores an entry's texts into the record at `row` (which keeps its identity), or as a new
    // record at the end when `row` is count() (std::out_of_range past that or in a full list).
    // A line whose Class is not a number raises ConversionError and changes nothing. The observer
    // shows the row as typed.
    void storeEntry(int row, const std::string& name, const std::string& birthText,
                    const std::string& classText);

    // Exchanges the records at rows i and j.
    void swap(int i, int j);
    // Moves the record at `row` one up or down; false, changing nothing, when it cannot move.
    bool moveUp(int row);
    bool moveDown(int row);
    // Brings the record at `row` to the top, one exchange at a time, keeping the order of the
    // records it passes.
    void moveToTop(int row);
    // Removes the record at `row`; the records below move up one row.
    void remove(int row);
    // Orders the records by Class, then birthday text (see SortByClass), and clears the
    // pending sort.
    void sortByClass();
    // Empties the list, as deleting every person does.
    void removeAll();

    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    Person& at(int row) { return records_[static_cast<size_t>(row)]; }
    void notify(int first, int last) const;

    PersonTable records_;
    int count_ = 0;
    bool changed_ = false;
    bool sortPending_ = false;
    Observer observer_;
};

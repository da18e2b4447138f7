// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <QObject>

#include "model/PersonRecord.h"

// What "決 定" in the person entry hands to the list: the checked fields, the person they are
// for, and whether they differ from the fields the entry was opened with.
struct EntryToStore {
    bool newPerson = false;
    uint64_t serial = 0; // the edited person's record; unused for a new person
    // The fields differ from those the entry was opened with.
    bool fieldsChanged = false;
    // A person added to the list goes to the top rather than staying at the end.
    bool newPersonsFirst = false;
    std::string name;      // CP932, as typed
    std::string birthText; // yyyy/mm/dd
    std::string classText; // as typed; a whole number
};

// The persons in the order the user keeps them, at most MaxPersons. The list owns its records
// and knows whether they differ from what the data file held (changed) and whether an edit may
// have put them out of Class order (sort pending). Every operation that changes rows says which
// rows now show other records (rowsChanged), so that the list window can keep its grid in step,
// and once when it ends that the records changed (listChanged), so that the recovery journal
// can follow. Any number of listeners may hear them; each is told synchronously, in the middle
// of the operation for the row signals, and must not throw.
class PersonList : public QObject {
    Q_OBJECT
public:
    explicit PersonList(QObject* parent = nullptr) : QObject(parent) {}

    // What became of an entry handed to storeEntry, and the row its person stands in now (-1
    // when the entry is in no row).
    struct StoreOutcome {
        enum class Kind {
            // The edited person holds the entry now.
            Stored,
            // Nothing to store: the fields are as the entry opened with them and the list is as
            // the data file holds it. The row is the edited person's (-1 for a new person).
            Unchanged,
            // A new person, at the end or, when new persons come first, at the top.
            Added,
            // The edited person was deleted meanwhile and the entry changed it: the entry went
            // in as a new person, so that nothing typed is lost.
            AddedAgain,
            // The entry was to go in as a new person and the list has no room; nothing stored.
            ListFull,
            // The edited person was deleted meanwhile and the entry changes nothing: the
            // deletion stands, nothing stored and no flag set.
            PersonGone,
        };
        Kind kind;
        int row;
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

    // "決 定" in the person entry: finds the edited person wherever the list has moved it,
    // stores the entry there or adds it as a new person, marks the list edited when the fields
    // changed, and brings an added person to the top when new persons come first. The list is
    // written into only once it differs from the data file, which a changed entry makes it.
    // A Class that is not a whole number raises ConversionError before the list changes.
    StoreOutcome storeEntry(const EntryToStore& entry);

    // Stores an entry's texts into the record at `row` (which keeps its identity), or as a new
    // record at the end when `row` is count() (std::out_of_range past that or in a full list).
    // A line whose Class is not a number raises ConversionError and changes nothing. The row
    // shows the Class as typed (see shownClassText). Neither flag changes.
    void storeEntry(int row, const std::string& name, const std::string& birthText,
                    const std::string& classText);

    // The Class as the list shows it at `row`: as typed when the row was last stored from the
    // entry ("007" stays "007" though the record holds Class 7) until the row shows a record
    // anew, the number otherwise; empty for a row past count().
    std::string shownClassText(int row) const;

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
    // Orders the records by Class, then birthday text (see sortRecordsByClass), and clears the
    // pending sort.
    void sortByClass();
    // Empties the list, as deleting every person does.
    void removeAll();

signals:
    // Rows first..last hold other records now, or show their Class otherwise (see
    // shownClassText); rows at or past count() hold none.
    void rowsChanged(int first, int last);
    // One person was moved by one row (after rowsChanged), so that a selection can go with it.
    void personMoved(int from, int to);
    // A record was stored from the entry at `row` (after rowsChanged), so that a selection can
    // go to it, and with it wherever the list moves it next.
    void entryStored(int row);
    // Once after each operation above that changed the records, however many rows it went
    // through (a sort is one change, not one per exchange), so that a copy of the list can
    // follow it; reading the file at start-up, an operation refused or one that moved nothing
    // is no change.
    void listChanged();

private:
    // Held by each operation that may change the records: the outermost one emits listChanged
    // when it ends.
    class ChangeScope;
    Person& at(int row) { return records_[static_cast<size_t>(row)]; }
    // Rows first..last show their records anew: the Class as the number, not as typed.
    void notify(int first, int last);

    PersonTable records_;
    int count_ = 0;
    bool changed_ = false;
    bool sortPending_ = false;
    // Rows stored from the entry whose Class was typed otherwise than the number reads (a
    // leading zero or sign, say), by row; few, and none after a sort has passed over them.
    std::map<int, std::string> typedClassTexts_;
    int changeDepth_ = 0;
    bool recordsChanged_ = false;
};

// SPDX-License-Identifier: MIT
// The person list on its own: which person each row holds after every kind of change, what the
// list then tells its window, and the two flags the close and the sort depend on.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "base/Exceptions.h"
#include "model/PersonList.h"

namespace {

// Four persons as the data file gives them: out of Class order, so that a sort moves them.
const char* const FileLines[] = {
    "1990/10/02,3,Anna",
    "1985/05/05,1,Bert",
    "1970/01/01,2,Carl",
    "1980/01/01,1,Dora",
};
// Kept by hand beside FileLines and used as the first free row after fill(), so adding or dropping
// a line there means changing this number and the expected rows in the case tables.
constexpr int FileCount = 4;

// Everything the list tells about its rows, in order, one text per signal.
class Recorder {
public:
    // Both numbers of a rows event are inclusive: a change to one row reads "rows 2-2". Texts
    // rather than structs let a test compare the whole sequence with one EXPECT_EQ, and a failure
    // then prints readable events.
    void listen(PersonList& list)
    {
        // The lambdas capture this, so the connections hang on context_ and not on the list: when
        // the Recorder dies, context_ dies with it and Qt drops them. Without a context object, a
        // later signal would write into a destroyed events vector.
        QObject::connect(&list, &PersonList::rowsChanged, &context_, [this](int first, int last) {
            events.push_back("rows " + std::to_string(first) + "-" + std::to_string(last));
        });
        QObject::connect(&list, &PersonList::personMoved, &context_, [this](int from, int to) {
            events.push_back("moved " + std::to_string(from) + ">" + std::to_string(to));
        });
        QObject::connect(&list, &PersonList::entryStored, &context_,
                         [this](int row) { events.push_back("stored " + std::to_string(row)); });
    }

    // Holds the signals of a listening Recorder in the order they were raised, so that a test can
    // check that "rows" comes before "moved" or "stored" and not merely that both were sent.
    std::vector<std::string> events;

private:
    // Declared after events and therefore destroyed before it, which cuts the connections while
    // the vector still exists. A QObject cannot be copied, so a Recorder cannot be either, and no
    // copy can leave a lambda pointing at the wrong object.
    QObject context_;
};

// Appends without clearing, so on a list that already holds persons the four follow them.
// Appending from the file sets neither flag, which is why tests can start from a filled list and
// still expect both flags to be false.
void fill(PersonList& list)
{
    for (const char* line : FileLines)
        list.appendFromFile(line);
}

// Taken before a change, this is the record of who was where: index n is the serial of the person
// in row n at that moment. Tests later look these up with rowOf() or compare the whole vector to
// prove that nobody moved or was swapped for another.
std::vector<uint64_t> serials(const PersonList& list)
{
    std::vector<uint64_t> serials;
    for (int row = 0; row < list.count(); ++row)
        serials.push_back(list[row].serial);
    return serials;
}

// Reads the rows up to count(), not the slots behind them, so a removed person must disappear from
// the result even though records() still has a slot there.
std::vector<std::string> namesIn(const PersonList& list)
{
    std::vector<std::string> names;
    for (int row = 0; row < list.count(); ++row)
        names.push_back(list[row].name);
    return names;
}

// One change to the four persons of the file, and everything it must leave behind.
struct ChangeCase {
    const char* what;
    // std::function calls for one signature, so cases around void operations return true
    // themselves. For those the result column says nothing about the list; names, events and flags
    // carry the check.
    std::function<bool(PersonList&)> change; // returns what the operation returns (true if void)
    bool result;
    // For each row afterwards, which of the four file records it holds (its identity).
    std::vector<int> fileRows;
    std::vector<std::string> names;
    std::vector<std::string> events;
    // The flag as it stands after the change, starting from false. The refused moves and removals
    // in the table leave it false, so a guarded call does not make the list look edited.
    bool changed;
    // Exchanges, moves and markEdited() set this; remove, replace and removeAll set changed alone,
    // since taking a person out does not disturb the order of the rest. A sort leaves it false.
    bool sortPending;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// ChangeCase. It makes a failing case print its description instead of the raw bytes of the
// struct.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.what;
}

// Defined ahead of the table on purpose: both are initialised at run time, in the order they stand
// in this source, and the cases copy this vector. Placed below the table, it would be copied
// before it was built.
const std::vector<std::string> Unmoved = {"Anna", "Bert", "Carl", "Dora"};

// clang-format off
const ChangeCase ChangeCases[] = {
    {"swap of the first and last", [](PersonList& l) { l.swap(0, 3); return true; }, true,
     {3, 1, 2, 0}, {"Dora", "Bert", "Carl", "Anna"}, {"rows 0-3"}, true, true},
    {"swap given the higher row first", [](PersonList& l) { l.swap(3, 1); return true; }, true,
     {0, 3, 2, 1}, {"Anna", "Dora", "Carl", "Bert"}, {"rows 1-3"}, true, true},
    {"move up", [](PersonList& l) { return l.moveUp(2); }, true, {0, 2, 1, 3},
     {"Anna", "Carl", "Bert", "Dora"}, {"rows 1-2", "moved 2>1"}, true, true},
    {"move up of the last row", [](PersonList& l) { return l.moveUp(3); }, true, {0, 1, 3, 2},
     {"Anna", "Bert", "Dora", "Carl"}, {"rows 2-3", "moved 3>2"}, true, true},
    {"move up of the top row", [](PersonList& l) { return l.moveUp(0); }, false, {0, 1, 2, 3},
     Unmoved, {}, false, false},
    {"move up of the row past the end", [](PersonList& l) { return l.moveUp(4); }, false,
     {0, 1, 2, 3}, Unmoved, {}, false, false},
    {"move up of row -1", [](PersonList& l) { return l.moveUp(-1); }, false, {0, 1, 2, 3},
     Unmoved, {}, false, false},
    {"move down", [](PersonList& l) { return l.moveDown(1); }, true, {0, 2, 1, 3},
     {"Anna", "Carl", "Bert", "Dora"}, {"rows 1-2", "moved 1>2"}, true, true},
    {"move down of the top row", [](PersonList& l) { return l.moveDown(0); }, true,
     {1, 0, 2, 3}, {"Bert", "Anna", "Carl", "Dora"}, {"rows 0-1", "moved 0>1"}, true, true},
    {"move down of the last row", [](PersonList& l) { return l.moveDown(3); }, false,
     {0, 1, 2, 3}, Unmoved, {}, false, false},
    {"move down of row -1", [](PersonList& l) { return l.moveDown(-1); }, false, {0, 1, 2, 3},
     Unmoved, {}, false, false},
    {"move to the top from the bottom", [](PersonList& l) { l.moveToTop(3); return true; },
     true, {3, 0, 1, 2}, {"Dora", "Anna", "Bert", "Carl"},
     {"rows 2-3", "moved 3>2", "rows 1-2", "moved 2>1", "rows 0-1", "moved 1>0"}, true, true},
    {"move to the top of the top row", [](PersonList& l) { l.moveToTop(0); return true; }, true,
     {0, 1, 2, 3}, Unmoved, {}, false, false},
    {"remove from the middle", [](PersonList& l) { l.remove(1); return true; }, true,
     {0, 2, 3}, {"Anna", "Carl", "Dora"}, {"rows 1-3"}, true, false},
    {"remove of the last row", [](PersonList& l) { l.remove(3); return true; }, true,
     {0, 1, 2}, {"Anna", "Bert", "Carl"}, {"rows 3-3"}, true, false},
    {"remove of row -1", [](PersonList& l) { l.remove(-1); return true; }, true, {0, 1, 2, 3},
     Unmoved, {}, false, false},
    {"remove of the row past the end", [](PersonList& l) { l.remove(4); return true; }, true,
     {0, 1, 2, 3}, Unmoved, {}, false, false},
    {"replace", [](PersonList& l) { l.replace(2, "1999/09/09,9,Zeno"); return true; }, true,
     {0, 1, 2, 3}, {"Anna", "Bert", "Zeno", "Dora"}, {"rows 2-2"}, true, false},
    {"remove all", [](PersonList& l) { l.removeAll(); return true; }, true, {}, {},
     {"rows 0-3"}, true, false},
    {"mark edited", [](PersonList& l) { l.markEdited(); return true; }, true, {0, 1, 2, 3},
     Unmoved, {}, true, true},
    // Class 1 by birthday (Dora 1980 before Bert 1985), then Class 2 and 3; every exchange is
    // shown as the two rows it touches.
    {"sort by Class", [](PersonList& l) { l.sortByClass(); return true; }, true, {3, 1, 2, 0},
     {"Dora", "Bert", "Carl", "Anna"},
     {"rows 0-1", "rows 1-2", "rows 0-1", "rows 2-3", "rows 1-2", "rows 0-1", "rows 1-2"}, true,
     false},
    {"sort after an exchange clears the pending sort",
     [](PersonList& l) {
         // The first "rows 0-1" below belongs to this exchange, not to the sort. With Bert already
         // ahead of Anna the birthday pass needs four exchanges instead of five, and the Class
         // pass two, so the total is seven again.
         l.swap(0, 1);
         l.sortByClass();
         return true;
     },
     true, {3, 1, 2, 0}, {"Dora", "Bert", "Carl", "Anna"},
     {"rows 0-1", "rows 1-2", "rows 0-1", "rows 2-3", "rows 1-2", "rows 0-1", "rows 1-2"}, true,
     false},
};
// clang-format on

class PersonListChange : public ::testing::TestWithParam<ChangeCase> {};

// Checks persons by serial as well as by name, because a change that copied the texts but gave a
// row another serial would look right on screen and still lose a dialog that holds the old serial.
TEST_P(PersonListChange, KeepsEachPersonsIdentityTellsTheRowsAndSetsTheFlags)
{
    const ChangeCase& c = GetParam();
    PersonList list;
    fill(list);
    // Must be read before the change runs; afterwards the serial of a removed person can no longer
    // be had from the rows, and the check that it is found nowhere would have nothing to look for.
    const std::vector<uint64_t> before = serials(list);
    // The cases state the flags as they are after one change to a clean start. If loading set
    // either of them, the expected values would prove nothing, so the test stops here.
    ASSERT_FALSE(list.changed());
    ASSERT_FALSE(list.sortPending());
    Recorder recorder;
    recorder.listen(list);

    EXPECT_EQ(c.change(list), c.result);

    EXPECT_EQ(namesIn(list), c.names);
    // Fatal because the loop below indexes fileRows by row: a list longer than expected would read
    // past its end.
    ASSERT_EQ(list.count(), static_cast<int>(c.fileRows.size()));
    for (int row = 0; row < list.count(); ++row) {
        // Goes from the row to the file record and on to its first serial. For "remove from the
        // middle" fileRows is {0, 2, 3}, so row 1 must hold before[2], the serial Carl was given
        // on loading.
        const uint64_t serial = before[static_cast<size_t>(c.fileRows[static_cast<size_t>(row)])];
        EXPECT_EQ(list[row].serial, serial) << "row " << row;
        // The opposite direction of the line above: the row must hold the serial, and looking up
        // the serial must lead back to the row. A lookup that was not kept up with a move would
        // pass the first check and fail this one.
        EXPECT_EQ(list.rowOf(serial), row) << "row " << row;
    }
    // A person no longer listed is found nowhere.
    for (int fileRow = 0; fileRow < FileCount; ++fileRow) {
        // Picks the file records the case no longer lists. After "remove all" these are all four,
        // after "remove from the middle" only record 1, and after a plain move none.
        if (std::find(c.fileRows.begin(), c.fileRows.end(), fileRow) == c.fileRows.end()) {
            EXPECT_EQ(list.rowOf(before[static_cast<size_t>(fileRow)]), -1) << fileRow;
        }
    }
    EXPECT_EQ(recorder.events, c.events);
    EXPECT_EQ(list.changed(), c.changed);
    EXPECT_EQ(list.sortPending(), c.sortPending);
}

// Runs the same table with nothing connected, so that no operation comes to depend on a window or
// other listener to finish its work or to set the flags.
TEST_P(PersonListChange, GivesTheSameResultWithoutAListener)
{
    const ChangeCase& c = GetParam();
    PersonList list;
    fill(list);
    EXPECT_EQ(c.change(list), c.result);
    EXPECT_EQ(namesIn(list), c.names);
    EXPECT_EQ(list.changed(), c.changed);
    EXPECT_EQ(list.sortPending(), c.sortPending);
}

// The empty prefix leaves the suite name as it is, and without a name generator the cases are
// numbered by their place in the table. A case inserted in the middle therefore renumbers the ones
// after it; adding at the end keeps existing test filters valid.
INSTANTIATE_TEST_SUITE_P(, PersonListChange, ::testing::ValuesIn(ChangeCases));

TEST(PersonList, SlotsLeftBehindHoldEmptyRecordsThatNoRemovedPersonsSerialReaches)
{
    PersonList list;
    fill(list);
    const uint64_t last = list[3].serial;
    const uint64_t second = list[1].serial;
    // The higher row goes first, so that row 1 is still Bert when the second removal runs. What
    // remains is Anna and Carl in slots 0 and 1.
    list.remove(3);
    list.remove(1);
    ASSERT_EQ(list.count(), 2);
    for (int slot = 2; slot < FileCount; ++slot) {
        // records() also reaches the slots behind count(), which the row functions do not show.
        // Each vacated slot must be blank and carry a serial of its own, since a leftover one
        // could later be given to a newcomer.
        const Person& empty = list.records()[static_cast<size_t>(slot)];
        EXPECT_EQ(empty.line, "") << slot;
        EXPECT_EQ(empty.name, "") << slot;
        EXPECT_NE(empty.serial, last) << slot;
        EXPECT_NE(empty.serial, second) << slot;
    }

    // New persons take the freed slots; a dialog still holding a removed person's serial must
    // not find one of them.
    list.storeEntry(list.count(), "Emil", "2001/01/01", "5");
    list.storeEntry(list.count(), "Fritz", "2002/02/02", "6");
    EXPECT_EQ(namesIn(list), (std::vector<std::string>{"Anna", "Carl", "Emil", "Fritz"}));
    EXPECT_EQ(list.rowOf(last), -1);
    EXPECT_EQ(list.rowOf(second), -1);
}

TEST(PersonList, RemoveAllForgetsEveryPersonAndALaterEntryIsNoneOfThem)
{
    PersonList list;
    fill(list);
    const std::vector<uint64_t> before = serials(list);
    list.removeAll();
    EXPECT_EQ(list.count(), 0);
    for (int slot = 0; slot < FileCount; ++slot)
        EXPECT_EQ(list.records()[static_cast<size_t>(slot)].line, "") << slot;
    // An empty list has count 0, so row 0 is the append position here. The texts go in as name,
    // birth date, Class, while a file line has birth date, Class, name; all three are strings, so
    // the compiler does not notice a mix-up.
    list.storeEntry(0, "Emil", "2001/01/01", "5");
    for (const uint64_t serial : before)
        EXPECT_EQ(list.rowOf(serial), -1);
    // Shows that the lookup works again for the new person, so the -1 results above mean "not
    // listed" and not a lookup that removeAll() left unable to find anyone.
    EXPECT_EQ(list.rowOf(list[0].serial), 0);
}

// There is no first and last row to name in an empty list; telling "rows 0--1" would hand
// listeners a range that does not exist.
TEST(PersonList, RemoveAllOfAnEmptyListTellsNoRows)
{
    PersonList list;
    Recorder recorder;
    recorder.listen(list);
    list.removeAll();
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(recorder.events.empty());
}

TEST(PersonList, RecordsFromTheFileAreTakenApartAndCountAsNoChange)
{
    PersonList list;
    Recorder recorder;
    recorder.listen(list);
    list.appendFromFile("2000/02/29,-12,Name, with, commas");
    list.appendFromFile("1990/10/02,007,Bond");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list[0].line, "2000/02/29,-12,Name, with, commas");
    EXPECT_EQ(list[0].birthText, "2000/02/29");
    EXPECT_EQ(list[0].classNo, -12);
    // Only the first two commas divide the line; whatever follows the second one is the name,
    // commas included.
    EXPECT_EQ(list[0].name, "Name, with, commas");
    EXPECT_EQ(list[1].classNo, 7);
    // The line is kept as read although its Class is held as the number 7, so the leading zeros
    // are not lost from the record.
    EXPECT_EQ(list[1].line, "1990/10/02,007,Bond");
    EXPECT_NE(list[0].serial, list[1].serial);
    EXPECT_FALSE(list.changed());
    EXPECT_FALSE(list.sortPending());
    EXPECT_TRUE(recorder.events.empty());
}

TEST(PersonList, ALineWhoseClassIsNoNumberIsRefusedAndTheListStaysAsItWas)
{
    // The four ways a Class fails here: a letter in front, a line with no fields at all, an empty
    // field, and a letter behind the digits. The last shows that the whole field must be a number,
    // not just its beginning.
    for (const char* bad : {"1970/01/01,x7,Bad", "", "1970/01/01,,Empty", "1970/01/01,7x,Bad"}) {
        SCOPED_TRACE(bad);
        PersonList list;
        fill(list);
        const std::vector<uint64_t> before = serials(list);
        // Read through records() because row FileCount is not in the list yet. The slot already
        // has a serial before anyone occupies it, and a refused line must leave even that alone.
        const uint64_t nextSlot = list.records()[FileCount].serial;
        EXPECT_THROW(list.appendFromFile(bad), ConversionError);
        EXPECT_EQ(list.count(), FileCount);
        EXPECT_EQ(serials(list), before);
        EXPECT_EQ(list.records()[FileCount].line, "");
        EXPECT_EQ(list.records()[FileCount].serial, nextSlot);
        EXPECT_FALSE(list.changed());

        // The next good line still goes right after the others.
        list.appendFromFile("2000/01/01,4,Late");
        EXPECT_EQ(list.count(), FileCount + 1);
        EXPECT_EQ(list[FileCount].name, "Late");
    }
}

TEST(PersonList, AReplacementWhoseClassIsNoNumberLeavesTheRecordAndTheFlags)
{
    PersonList list;
    fill(list);
    Recorder recorder;
    recorder.listen(list);
    // A copy, not a reference: a reference would show whatever replace() left in the row, and the
    // comparisons below would then hold however much it had changed.
    const Person before = list[2];
    EXPECT_THROW(list.replace(2, "1999/09/09,nine,Zeno"), ConversionError);
    EXPECT_EQ(list[2].line, before.line);
    EXPECT_EQ(list[2].birthText, before.birthText);
    EXPECT_EQ(list[2].name, before.name);
    EXPECT_EQ(list[2].classNo, before.classNo);
    EXPECT_EQ(list[2].serial, before.serial);
    EXPECT_FALSE(list.changed());
    EXPECT_TRUE(recorder.events.empty());
}

TEST(PersonList, AStoredEntryIsShownAsTypedAndKeepsThePersonsIdentity)
{
    PersonList list;
    fill(list);
    Recorder recorder;
    // Remembered from before the store, since the entry replaces name, birth date and line alike;
    // the serial is the one thing by which the row can still be recognised as the same person.
    const uint64_t bert = list[1].serial;

    // A listener reads the row while it is told of it.
    std::string classShownWhenTold;
    recorder.listen(list);
    // Calls back into the list from inside the signal, as a grid does when it redraws a row. It
    // expects "007", so the typed text has to be in place before rowsChanged is raised; set
    // afterwards, the listener would read "7".
    QObject::connect(&list, &PersonList::rowsChanged, &list,
                     [&](int first, int) { classShownWhenTold = list.shownClassText(first); });

    list.storeEntry(1, "Bertha", "1985/05/06", "007");

    EXPECT_EQ(list.count(), FileCount);
    EXPECT_EQ(list[1].line, "1985/05/06,007,Bertha");
    EXPECT_EQ(list[1].birthText, "1985/05/06");
    EXPECT_EQ(list[1].classNo, 7);
    EXPECT_EQ(list[1].name, "Bertha");
    EXPECT_EQ(list[1].serial, bert);
    EXPECT_EQ(list.rowOf(bert), 1);
    // One event for the row's contents and then one naming the row that was stored. The order is
    // part of the contract: the row is shown anew first.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"rows 1-1", "stored 1"}));
    EXPECT_EQ(list.shownClassText(1), "007");
    EXPECT_EQ(classShownWhenTold, "007");
    // Storing is not yet an edit: "決 定" decides that (see PersonListStore).
    EXPECT_FALSE(list.changed());
    EXPECT_FALSE(list.sortPending());
}

TEST(PersonList, AnEntryStoredAtTheCountIsAppendedAsANewPerson)
{
    PersonList list;
    fill(list);
    Recorder recorder;
    recorder.listen(list);
    const std::vector<uint64_t> before = serials(list);

    // Row FileCount equals the count, the one position behind the last row that storeEntry()
    // takes, and it means "add". The comma in the name and the plus sign in the Class must both
    // survive into the line, while the number becomes 5.
    list.storeEntry(FileCount, "Emil, Jr.", "2001/01/01", "+5");

    ASSERT_EQ(list.count(), FileCount + 1);
    EXPECT_EQ(list[FileCount].line, "2001/01/01,+5,Emil, Jr.");
    EXPECT_EQ(list[FileCount].name, "Emil, Jr.");
    EXPECT_EQ(list[FileCount].classNo, 5);
    for (int row = 0; row < FileCount; ++row) {
        EXPECT_EQ(list[row].serial, before[static_cast<size_t>(row)]);
        EXPECT_NE(list[FileCount].serial, before[static_cast<size_t>(row)]);
    }
    EXPECT_EQ(list.rowOf(list[FileCount].serial), FileCount);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"rows 4-4", "stored 4"}));
    EXPECT_EQ(list.shownClassText(FileCount), "+5");
}

TEST(PersonList, ANewEntryBroughtToTheTopKeepsTheOthersInOrder)
{
    PersonList list;
    fill(list);
    list.storeEntry(list.count(), "Emil", "2001/01/01", "5");
    const uint64_t emil = list[FileCount].serial;
    // Climbing from row 4 by neighbouring exchanges pushes each of the others down by one. A
    // single exchange of rows 0 and 4 would give Emil, Bert, Carl, Dora, Anna and lose their
    // order.
    list.moveToTop(FileCount);
    EXPECT_EQ(namesIn(list), (std::vector<std::string>{"Emil", "Anna", "Bert", "Carl", "Dora"}));
    EXPECT_EQ(list.rowOf(emil), 0);
}

// In order by birthday as well as by Class: neither pass exchanges anything. (A list in Class
// order whose later Class holds an earlier birthday is exchanged there and back, and changed.)
TEST(PersonList, ASortOfAListAlreadyInOrderMovesNothingAndChangesNothing)
{
    PersonList list;
    list.appendFromFile("1980/01/01,1,Dora");
    list.appendFromFile("1985/05/05,1,Bert");
    list.appendFromFile("1990/01/01,2,Carl");
    // Gives the sort something to clear. The flag must go down even though no row is exchanged,
    // while changed stays false because the rows are as they were.
    list.markSortPending();
    Recorder recorder;
    recorder.listen(list);
    list.sortByClass();
    EXPECT_EQ(namesIn(list), (std::vector<std::string>{"Dora", "Bert", "Carl"}));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(list.changed());
    EXPECT_FALSE(list.sortPending());
}

TEST(PersonList, TheFlagsAreSetOnTheirOwnAndStaySet)
{
    PersonList list;
    fill(list);
    list.markChanged();
    EXPECT_TRUE(list.changed());
    EXPECT_FALSE(list.sortPending());
    list.markSortPending();
    EXPECT_TRUE(list.sortPending());
    // The sort settles the pending sort but not the pending save: of the two flags it takes back
    // sortPending alone.
    list.sortByClass();
    EXPECT_TRUE(list.changed());
    EXPECT_FALSE(list.sortPending());
    // Neither a guarded move nor a guarded removal clears what was set.
    list.moveUp(0);
    list.remove(-1);
    EXPECT_TRUE(list.changed());
}

TEST(PersonList, IsFullAtItsCapacity)
{
    PersonList list;
    EXPECT_FALSE(list.isFull());
    // Stops one short of the capacity, so that the boundary is seen from both sides: not full with
    // one free row, full after the next person.
    for (int k = 0; k < MaxPersons - 1; ++k)
        list.appendFromFile("2000/01/01," + std::to_string(k) + ",P" + std::to_string(k));
    EXPECT_FALSE(list.isFull());
    list.storeEntry(list.count(), "Last", "2000/01/01", "1");
    EXPECT_EQ(list.count(), MaxPersons);
    EXPECT_TRUE(list.isFull());
    EXPECT_EQ(list[MaxPersons - 1].name, "Last");
    // The last row the list can have must be found like the others; a search that ended one slot
    // early would return -1 here.
    EXPECT_EQ(list.rowOf(list[MaxPersons - 1].serial), MaxPersons - 1);

    // Removing from a full list shifts the rows with no free slot behind the last one. P1 must
    // arrive in row 0 and Last in row MaxPersons - 2, which shows that the final slot was moved up
    // too.
    list.remove(0);
    EXPECT_FALSE(list.isFull());
    EXPECT_EQ(list[0].name, "P1");
    EXPECT_EQ(list[MaxPersons - 2].name, "Last");
}

// Whatever a caller hands in, a refused store or append leaves every row, the count, the flags
// and the window showing the list as they were.
TEST(PersonList, ARefusedEntryOrAppendChangesNothing)
{
    PersonList list;
    fill(list);
    Recorder recorder;
    recorder.listen(list);
    const std::vector<uint64_t> before = serials(list);
    const int count = list.count();

    // Tried both as an append and as an overwrite of row 1: in either place the Class has to be
    // converted before the record, the count or a serial is touched.
    EXPECT_THROW(list.storeEntry(count, "Emil", "2001/01/01", "five"), ConversionError);
    EXPECT_THROW(list.storeEntry(1, "Emil", "2001/01/01", "five"), ConversionError);
    // The count itself would be accepted as an append; one row further would leave a gap, and -1
    // is before the first row.
    EXPECT_THROW(list.storeEntry(count + 1, "Emil", "2001/01/01", "5"), std::out_of_range);
    EXPECT_THROW(list.storeEntry(-1, "Emil", "2001/01/01", "5"), std::out_of_range);
    EXPECT_EQ(list.count(), count);
    EXPECT_EQ(serials(list), before);
    EXPECT_EQ(list[1].line, FileLines[1]);
    EXPECT_FALSE(list.changed());
    EXPECT_TRUE(recorder.events.empty());

    PersonList full;
    for (int i = 0; i < MaxPersons; ++i)
        full.appendFromFile("2000/01/01,1,P");
    EXPECT_THROW(full.appendFromFile("2000/01/01,1,Q"), std::length_error);
    // In a full list the count is no longer an append position, so the row is out of range.
    // appendFromFile() is given no row and reports the same situation as a length_error.
    EXPECT_THROW(full.storeEntry(MaxPersons, "Q", "2000/01/01", "1"), std::out_of_range);
    EXPECT_EQ(full.count(), MaxPersons);
    EXPECT_EQ(full[MaxPersons - 1].name, "P");
}

TEST(PersonList, TheClassIsShownAsTypedUntilTheRowShowsItsRecordAnew)
{
    PersonList list;
    list.appendFromFile("1990/10/02,007,Bond");
    fill(list);
    // From the file, the number the record holds.
    EXPECT_EQ(list.shownClassText(0), "7");
    // With Bond and the four of the file the rows run from 0 to 4, so this asks for the row past
    // the end. A row outside the list gives an empty text instead of an exception.
    EXPECT_EQ(list.shownClassText(FileCount + 1), "");
    EXPECT_EQ(list.shownClassText(-1), "");

    list.storeEntry(0, "Bond", "1990/10/02", "007");
    list.storeEntry(2, "Bert", "1985/05/05", " +1");
    list.storeEntry(4, "Dora", "1980/01/01", "1");
    EXPECT_EQ(list.shownClassText(0), "007");
    EXPECT_EQ(list.shownClassText(2), " +1");
    EXPECT_EQ(list.shownClassText(4), "1");

    // Rows told of anew show the number, whether or not their record moved; others keep what
    // was typed.
    list.swap(2, 4);
    // The exchange tells of rows 2 to 4, so typed texts within that range give way to the numbers:
    // " +1" is gone from the list altogether. Row 0 is outside the range and keeps "007".
    EXPECT_EQ(list.shownClassText(0), "007");
    EXPECT_EQ(list.shownClassText(2), "1");
    EXPECT_EQ(list.shownClassText(4), "1");
    list.storeEntry(3, "Carl", "1970/01/01", "02");
    // Moves Carl from row 3 to row 2 along with the others behind Anna. His "02" belongs to how
    // the row was shown, not to the person, so he arrives as "2".
    list.remove(1);
    EXPECT_EQ(list.shownClassText(0), "007");
    EXPECT_EQ(list.shownClassText(2), "2");

    // A row stored again as the number reads shows the number.
    list.storeEntry(0, "Bond", "1990/10/02", "7");
    EXPECT_EQ(list.shownClassText(0), "7");
    // Leaves a typed text behind in row 0 for removeAll() to drop. If it stayed, the person read
    // next into that row would be shown with "-0" instead of 5.
    list.storeEntry(0, "Bond", "1990/10/02", "-0");
    list.removeAll();
    list.appendFromFile("1990/10/02,5,Late");
    EXPECT_EQ(list.shownClassText(0), "5");
}

// "決 定" in the entry, on the four persons of the file, Bert (row 1) being the person edited.
using Outcome = PersonList::StoreOutcome::Kind;

struct StoreCase {
    const char* what;
    // What the list went through while the entry was open.
    std::function<void(PersonList&)> meanwhile;
    bool newPerson;
    bool fieldsChanged;
    bool newPersonsFirst;
    Outcome kind;
    // Where the person stands once everything is done, after any climb to the top, or -1 when
    // there is no row to show. An unchanged edit still names its row; an unchanged new person has
    // none.
    int row;
    std::vector<std::string> names;
    bool changed;
    bool sortPending;
};

void PrintTo(const StoreCase& c, std::ostream* os)
{
    *os << c.what;
}

// SetUp() calls meanwhile in every case, and an empty std::function would throw there, so cases
// without a change in between pass this.
void nothing(PersonList&) {}

// clang-format off
const StoreCase StoreCases[] = {
    {"changed edit", nothing, false, true, false, Outcome::Stored, 1,
     {"Anna", "Emil", "Carl", "Dora"}, true, true},
    {"changed edit of a person moved meanwhile", [](PersonList& l) { l.moveDown(1); }, false,
     true, false, Outcome::Stored, 2, {"Anna", "Carl", "Emil", "Dora"}, true, true},
    {"changed edit with new persons first stays in its row", nothing, false, true, true,
     Outcome::Stored, 1, {"Anna", "Emil", "Carl", "Dora"}, true, true},
    {"untouched edit of the list as read", nothing, false, false, false, Outcome::Unchanged, 1,
     Unmoved, false, false},
    {"untouched edit of a changed list", [](PersonList& l) { l.markChanged(); }, false, false,
     false, Outcome::Stored, 1, {"Anna", "Emil", "Carl", "Dora"}, true, false},
    {"changed new person", nothing, true, true, false, Outcome::Added, 4,
     {"Anna", "Bert", "Carl", "Dora", "Emil"}, true, true},
    {"changed new person with new persons first", nothing, true, true, true, Outcome::Added, 0,
     {"Emil", "Anna", "Bert", "Carl", "Dora"}, true, true},
    {"untouched new person on the list as read", nothing, true, false, false,
     Outcome::Unchanged, -1, Unmoved, false, false},
    {"untouched new person on a changed list", [](PersonList& l) { l.markChanged(); }, true,
     false, false, Outcome::Added, 4, {"Anna", "Bert", "Carl", "Dora", "Emil"}, true, false},
    {"untouched edit of a person deleted meanwhile", [](PersonList& l) { l.remove(1); }, false,
     false, false, Outcome::PersonGone, -1, {"Anna", "Carl", "Dora"}, true, false},
    {"untouched edit of a person deleted meanwhile, new persons first",
     [](PersonList& l) { l.remove(1); }, false, false, true, Outcome::PersonGone, -1,
     {"Anna", "Carl", "Dora"}, true, false},
    {"changed edit of a person deleted meanwhile", [](PersonList& l) { l.remove(1); }, false,
     true, false, Outcome::AddedAgain, 3, {"Anna", "Carl", "Dora", "Emil"}, true, true},
    {"changed edit of a person deleted meanwhile, new persons first",
     [](PersonList& l) { l.remove(1); }, false, true, true, Outcome::AddedAgain, 0,
     {"Emil", "Anna", "Carl", "Dora"}, true, true},
    {"changed edit of a person deleted with every other", [](PersonList& l) { l.removeAll(); },
     false, true, false, Outcome::AddedAgain, 0, {"Emil"}, true, true},
};
// clang-format on

EntryToStore entryFor(const StoreCase& c, uint64_t bert)
{
    // Carries the same texts in every case, even where fieldsChanged is false: on a list already
    // changed, an untouched edit is still stored, and the row then has to read Emil. "05" is
    // chosen so that the typed text can be told from the number 5.
    EntryToStore entry;
    entry.newPerson = c.newPerson;
    entry.serial = c.newPerson ? 0 : bert;
    entry.fieldsChanged = c.fieldsChanged;
    entry.newPersonsFirst = c.newPersonsFirst;
    entry.name = "Emil";
    entry.birthText = "2001/01/01";
    entry.classText = "05";
    return entry;
}

// The list of four read from the file, changed by the case's "meanwhile", then watched.
class PersonListStore : public ::testing::TestWithParam<StoreCase> {
protected:
    // The order matters: the serial is taken while Bert is still in row 1, then the case alters
    // the list, and only then do the snapshot and the listeners start. What they hold afterwards
    // comes from the store alone.
    void SetUp() override
    {
        fill(list_);
        bert_ = list_[1].serial;
        GetParam().meanwhile(list_);
        before_ = serials(list_);
        recorder_.listen(list_);
        listChanges_ = std::make_unique<QSignalSpy>(&list_, &PersonList::listChanged);
    }

    PersonList list_;
    uint64_t bert_ = 0; // the person the entry edits
    std::vector<uint64_t> before_;
    Recorder recorder_;
    // A spy needs the list and the signal when it is built, and building it in SetUp() keeps the
    // signals of meanwhile out of its count. Declared after list_, it is gone before the list is.
    std::unique_ptr<QSignalSpy> listChanges_;
};

// Two questions decide the outcome: whether the fields or the list have changed at all, and
// whether the person is still listed. Only changed fields make a sort pending, so an untouched
// edit of a changed list is stored with sortPending left false. A deleted person comes back, with
// a new serial, only if the fields were changed.
TEST_P(PersonListStore, DecidesWhereTheEntryGoesAndSetsTheFlags)
{
    const StoreCase& c = GetParam();
    const PersonList::StoreOutcome outcome = list_.storeEntry(entryFor(c, bert_));

    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.row, c.row);
    EXPECT_EQ(namesIn(list_), c.names);
    EXPECT_EQ(list_.changed(), c.changed);
    EXPECT_EQ(list_.sortPending(), c.sortPending);
    if (c.row < 0) {
        // Nothing stored: every person where it was, nothing to show, nothing to journal.
        EXPECT_EQ(serials(list_), before_);
        EXPECT_TRUE(recorder_.events.empty());
        EXPECT_EQ(listChanges_->count(), 0);
        return;
    }
    const Person& stored = list_[c.row];
    // Reached by the untouched edit of a list as read: it reports row 1, yet the record must still
    // be Bert's file line and not the texts the entry carried.
    if (c.kind == Outcome::Unchanged) {
        EXPECT_EQ(stored.serial, bert_);
        EXPECT_EQ(stored.line, FileLines[1]);
        EXPECT_TRUE(recorder_.events.empty());
        EXPECT_EQ(listChanges_->count(), 0);
        return;
    }
    // One change however many rows the person climbed.
    EXPECT_EQ(listChanges_->count(), 1);
    EXPECT_EQ(stored.line, "2001/01/01,05,Emil");
    EXPECT_EQ(stored.classNo, 5);
    EXPECT_EQ(list_.rowOf(stored.serial), c.row);
    // An edit keeps the person's identity; an addition is a person none of the others are.
    const bool added = c.kind == Outcome::Added || c.kind == Outcome::AddedAgain;
    if (added) {
        EXPECT_EQ(std::count(before_.begin(), before_.end(), stored.serial), 0);
    } else {
        EXPECT_EQ(stored.serial, bert_);
    }
    // Shown as typed and selected where stored; an added person then climbs to the top one
    // exchange at a time, each row then showing the Class as the number.
    const int storedRow = added ? static_cast<int>(before_.size()) : c.row;
    std::vector<std::string> events = {"rows " + std::to_string(storedRow) + "-" +
                                           std::to_string(storedRow),
                                       "stored " + std::to_string(storedRow)};
    // With four persons and the new one going first, the steps are "rows 3-4", "moved 4>3" and so
    // on down to "rows 0-1", "moved 1>0": eight events after the two of the store. When the stored
    // row is the final one, the loop adds nothing.
    for (int k = storedRow; k > c.row; --k) {
        events.push_back("rows " + std::to_string(k - 1) + "-" + std::to_string(k));
        events.push_back("moved " + std::to_string(k) + ">" + std::to_string(k - 1));
    }
    EXPECT_EQ(recorder_.events, events);
    EXPECT_EQ(list_.shownClassText(c.row), storedRow == c.row ? "05" : "5");
}

// The conversion has to come before the flags as well as before the rows: even an entry with
// changed fields must not mark the list as changed when its Class is refused.
TEST_P(PersonListStore, RefusesAClassThatIsNoNumberBeforeAnythingChanges)
{
    const StoreCase& c = GetParam();
    const std::vector<std::string> names = namesIn(list_);
    const bool changed = list_.changed();
    const bool sortPending = list_.sortPending();

    EntryToStore entry = entryFor(c, bert_);
    entry.classText = "five";
    // Whatever would store nothing does not look at the Class.
    if (c.kind == Outcome::Unchanged || c.kind == Outcome::PersonGone) {
        EXPECT_EQ(list_.storeEntry(entry).kind, c.kind);
    } else {
        EXPECT_THROW(list_.storeEntry(entry), ConversionError);
    }
    EXPECT_EQ(serials(list_), before_);
    EXPECT_EQ(namesIn(list_), names);
    EXPECT_EQ(list_.changed(), changed);
    EXPECT_EQ(list_.sortPending(), sortPending);
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_EQ(listChanges_->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(, PersonListStore, ::testing::ValuesIn(StoreCases));

// A full list has no room for an entry that would go in as a new person; what the entry
// changed still counts as an edit.
TEST(PersonListStoreFull, StoresNothingThatWouldNeedANewRow)
{
    struct Case {
        const char* what;
        bool newPerson;
        bool fieldsChanged;
        // Stands for two preparations. For a new person the list is merely marked as changed; for
        // an edit the person is deleted and the row filled again, which changes the list as a side
        // effect.
        bool changedBefore;
        Outcome kind;
        int row;
        bool changed;
        bool sortPending;
    };
    // Whether there is anything to store is asked before whether there is room, so an untouched
    // new person is Unchanged and not ListFull. An edit of a listed person needs no new row and
    // goes in as usual.
    const Case cases[] = {
        {"changed new person", true, true, false, Outcome::ListFull, -1, true, true},
        {"untouched new person on a changed list", true, false, true, Outcome::ListFull, -1, true,
         false},
        {"untouched new person on the list as read", true, false, false, Outcome::Unchanged, -1,
         false, false},
        {"changed edit of a person deleted meanwhile", false, true, true, Outcome::ListFull, -1,
         true, true},
        {"changed edit of a person still listed", false, true, false, Outcome::Stored, 5, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PersonList list;
        for (int k = 0; k < MaxPersons; ++k)
            list.appendFromFile("2000/01/01," + std::to_string(k) + ",P" + std::to_string(k));
        const uint64_t serial = list[5].serial;
        if (!c.newPerson && c.changedBefore) {
            // Deleted, and its row taken by a newcomer: the list is full again.
            list.remove(5);
            list.storeEntry(list.count(), "Late", "2000/01/01", "1");
        } else if (c.changedBefore) {
            list.markChanged();
        }
        const std::vector<uint64_t> before = serials(list);
        // Read after the preparation, because a removal of row 5 moves P6 into it; the name
        // expected there is P6 in that case and P5 in the others.
        const std::string atFive = list[5].name;
        EntryToStore entry;
        entry.newPerson = c.newPerson;
        entry.serial = c.newPerson ? 0 : serial;
        entry.fieldsChanged = c.fieldsChanged;
        // Set for all cases to show that it has no effect here: nothing refused may push the rows
        // down, and the edit of a listed person must stay in row 5.
        entry.newPersonsFirst = true;
        entry.name = "Emil";
        entry.birthText = "2001/01/01";
        entry.classText = "5";
        const QSignalSpy listChanges(&list, &PersonList::listChanged);
        const QSignalSpy rowsChanges(&list, &PersonList::rowsChanged);

        const PersonList::StoreOutcome outcome = list.storeEntry(entry);

        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.row, c.row);
        EXPECT_EQ(list.count(), MaxPersons);
        EXPECT_EQ(serials(list), before);
        // ListFull with changed fields raises both flags although no row changes and listChanged
        // is not sent. A caller therefore has to read the flags and cannot rely on the signal to
        // learn of this edit.
        EXPECT_EQ(list.changed(), c.changed);
        EXPECT_EQ(list.sortPending(), c.sortPending);
        EXPECT_EQ(list[5].name, c.kind == Outcome::Stored ? "Emil" : atFive);
        // A refused entry is no change for the grid or the journal.
        EXPECT_EQ(listChanges.count(), c.kind == Outcome::Stored ? 1 : 0);
        EXPECT_EQ(rowsChanges.count(), c.kind == Outcome::Stored ? 1 : 0);
    }
}

// The grid and the journal listen at the same time: each hears every signal, and the one change
// of an operation comes after all its rows, when the list is as the operation leaves it.
TEST(PersonListListeners, EachHearsEveryRowAndTheOneChangeAtTheEnd)
{
    PersonList list;
    fill(list);
    // Raised beforehand so that the check inside the listener can pass only after the sort has
    // taken the flag down again.
    list.markSortPending();
    Recorder grid, other;
    grid.listen(list);
    other.listen(list);
    std::vector<std::string> namesWhenChanged;
    size_t rowEventsWhenChanged = 0;
    // Records the state at the moment of the signal and compares it at the end: names equal to the
    // final ones show that no row moved later, and the same number of row events shows that none
    // were told later.
    QObject::connect(&list, &PersonList::listChanged, &list, [&] {
        namesWhenChanged = namesIn(list);
        rowEventsWhenChanged = grid.events.size();
        EXPECT_FALSE(list.sortPending()) << "told before the operation ended";
    });
    const QSignalSpy journal(&list, &PersonList::listChanged);
    const QSignalSpy secondJournal(&list, &PersonList::listChanged);

    list.sortByClass();

    // Five exchanges put the four in order of birthday and two more in order of Class, as in the
    // table of changes.
    EXPECT_EQ(grid.events.size(), 7u);
    EXPECT_EQ(other.events, grid.events);
    EXPECT_EQ(journal.count(), 1);
    EXPECT_EQ(secondJournal.count(), 1);
    EXPECT_EQ(namesWhenChanged, namesIn(list));
    EXPECT_EQ(namesWhenChanged, (std::vector<std::string>{"Dora", "Bert", "Carl", "Anna"}));
    EXPECT_EQ(rowEventsWhenChanged, grid.events.size());
}

// A listener that goes before the list hears nothing more; the others still do.
TEST(PersonListListeners, OneGoneLeavesTheOthersListening)
{
    PersonList list;
    fill(list);
    Recorder staying;
    staying.listen(list);
    auto leaving = std::make_unique<Recorder>();
    leaving->listen(list);
    // Destroys the Recorder with its context object while the list lives on. The exchange below
    // would otherwise call a lambda whose this is gone.
    leaving.reset();
    const QSignalSpy changes(&list, &PersonList::listChanged);

    EXPECT_TRUE(list.moveDown(0));

    EXPECT_EQ(staying.events, (std::vector<std::string>{"rows 0-1", "moved 0>1"}));
    EXPECT_EQ(changes.count(), 1);
}

} // namespace

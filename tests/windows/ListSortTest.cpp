// SPDX-License-Identifier: MIT
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QPushButton>

#include "windows/MainWindow.h"
#include "model/ListSort.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "support/ListHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using namespace testsupport;

namespace {

// Checks the order in which the person list is sorted: by class number, then by the bytes of the
// birthday text, with equal records left in their order. The sort reaches its records only through
// two callbacks, one that reads record i and one that exchanges k with k + 1, so it can run here
// on a plain vector and have its exchanges written down. The later tests press the list's sort
// button instead and compare the grid with the table. That button must first be enabled, either by
// a move or by setting the flag and activating the list again.
struct SortInput {
    int classNo;
    const char* birth;
    const char* name;
};

// Sorts the persons the way the list does and returns the names in their new order, with the
// exchanges made (as k of "k and k + 1").
std::vector<std::string> sortedNames(std::vector<SortInput> persons, std::vector<int>* exchanges)
{
    std::vector<::Person> table;
    for (const SortInput& p : persons) {
        ::Person r;
        // Class and birthday decide the order; the name only tells the records apart afterwards.
        r.classNo = p.classNo;
        r.birthText = p.birth;
        r.name = p.name;
        table.push_back(r);
    }
    // Both callbacks work on the same vector by reference, so the sort sees each exchange at its
    // next read. The number of records is fixed at the start, which holds because exchanging never
    // adds or removes one.
    sortRecordsByClass(
        static_cast<int>(table.size()),
        [&](int i) -> const ::Person& { return table[static_cast<size_t>(i)]; },
        [&](int k) {
            // Needs k + 1 to be a valid index, so k may be at most the size less 2. Whole records
            // change places, not just the compared fields.
            std::swap(table[static_cast<size_t>(k)], table[static_cast<size_t>(k) + 1]);
            // Callers that care only for the final order pass null.
            if (exchanges)
                exchanges->push_back(k);
        });
    std::vector<std::string> names;
    for (const ::Person& r : table)
        names.push_back(r.name);
    return names;
}

} // namespace

// The comparison is strict: equal texts are not greater in either direction, and the sort relies
// on this to leave ties alone. Unequal pairs appear in both directions as well.
TEST(BirthTextOrder, ComparesBytesAsUnsignedNumbersWithAPrefixSmaller)
{
    struct Case {
        std::string a, b;
        bool aGreater;
    };
    // Byte 0x82 counts as 130, above '9' with 57. Compared as signed characters it would be
    // negative and come before the digits.
    const Case cases[] = {
        {"1990/10/02", "1990/10/02", false},
        {"1990/10/03", "1990/10/02", true},
        {"1990/9/02", "1990/10/02", true}, // '9' > '1' at the sixth byte
        {"1990/10/02", "1990/9/02", false},
        {"1990/10/02", "1990/10/0", true}, // a proper prefix is the smaller
        {"1990/10/0", "1990/10/02", false},
        {"", "1", false},
        {"1", "", true},
        {"", "", false},
        {"\x82\x50", "9999/12/31", true}, // a Shift-JIS lead byte is above every digit
        {"9999/12/31", "\x82\x50", false},
        {"\x82\x50", "\x82\x4f", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(birthTextGreater(c.a, c.b), c.aGreater) << "'" << c.a << "' > '" << c.b << "'";
}

namespace {

// Records in their starting order and the names in the order expected after sorting.
struct SortCase {
    const char* name;
    std::vector<SortInput> persons;
    std::vector<std::string> sortedNames;
};

void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class ListSortOrder : public ::testing::TestWithParam<SortCase> {};

// Looks only at the final order; the way there is tested by ListSortExchanges.
TEST_P(ListSortOrder, PutsClassFirstThenBirthdayAndKeepsTiesInTheirOrder)
{
    EXPECT_EQ(sortedNames(GetParam().persons, nullptr), GetParam().sortedNames);
}

// In the first case class 1 comes first with c (1970) before b (1990), then class 2 with d (1960)
// before a (1980). The lowest class is written as -2147483647 - 1 because 2147483648 does not fit
// an int; comparing classes by subtraction would overflow on it. In EqualRecordsKeepTheirOrder the
// birthdays are all the same, so the numbers in the names show whether records of one class have
// overtaken each other.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListSortOrder,
    ::testing::Values(SortCase{"ClassThenBirthday",
                               {{2, "1980/01/01", "a"},
                                {1, "1990/05/05", "b"},
                                {1, "1970/03/03", "c"},
                                {2, "1960/12/12", "d"}},
                               {"c", "b", "d", "a"}},
                      SortCase{
                          "HandWrittenBirthdaysByBytes",
                          {{1, "1990/9/02", "a"}, {1, "1990/10/02", "b"}, {1, "1990/1/02", "c"}},
                          {"c", "b", "a"}},
                      SortCase{"NegativeClassesFirst",
                               {{0, "1990/01/01", "zero"},
                                {-1, "1990/01/01", "minus"},
                                {3, "1980/01/01", "three"},
                                {-2147483647 - 1, "2000/01/01", "lowest"}},
                               {"lowest", "minus", "zero", "three"}},
                      SortCase{"EqualRecordsKeepTheirOrder",
                               {{2, "1990/01/01", "x1"},
                                {1, "1990/01/01", "y1"},
                                {2, "1990/01/01", "x2"},
                                {1, "1990/01/01", "y2"},
                                {2, "1990/01/01", "x3"}},
                               {"y1", "y2", "x1", "x2", "x3"}},
                      SortCase{"EmptyTable", {}, {}},
                      SortCase{"OneRecord", {{5, "1990/01/01", "only"}}, {"only"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fixes the exact sequence of exchanges, not just the result. Both passes, birthday and then
// class, take the records from the top down and carry each one up, neighbour by neighbour, to just
// before the first record greater than it.
TEST(ListSortExchanges, RotateEachOutOfPlaceRecordOnceFromBelowToJustBeforeTheFirstGreater)
{
    struct Case {
        std::vector<SortInput> persons;
        std::vector<int> exchanges;
    };
    // With c, a, b the record a first climbs over c by exchange 0, giving a, c, b; then b climbs
    // over c by exchange 1. In the fifth case the birthday pass puts a before b and the class pass
    // turns them round again, so 0 appears twice though the order ends as it began.
    const Case cases[] = {
        // c moves to the top by 1,0; nothing else is out of place.
        {{{1, "2", "b"}, {1, "3", "c2"}, {1, "1", "a"}}, {1, 0}},
        {{{1, "3", "c"}, {1, "1", "a"}, {1, "2", "b"}}, {0, 1}},
        // Reversed: each newcomer climbs over the whole sorted part.
        {{{1, "4", "d"}, {1, "3", "c"}, {1, "2", "b"}, {1, "1", "a"}}, {0, 1, 0, 2, 1, 0}},
        // The Class pass starts from the birthday order the first pass left.
        {{{2, "1", "a"}, {1, "2", "b"}}, {0}},
        {{{1, "2", "b"}, {2, "1", "a"}}, {0, 0}},
        {{{1, "1", "a"}, {1, "2", "b"}, {2, "3", "c"}}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> exchanges;
        // The names are not needed here; only the recorded exchanges count.
        sortedNames(c.persons, &exchanges);
        EXPECT_EQ(exchanges, c.exchanges) << "first " << c.persons.front().name;
    }
}

// Sorting through the list's ソート button: the grid rows and the table.
namespace {

// A data file, the rows expected after pressing the sort button, and whether the data then counts
// as changed.
struct DialogSortCase {
    const char* name;
    std::string dataFile;
    // Also gives the number of records, so each record of the file needs its row here.
    std::vector<std::string> sortedRows;
    // True if any exchange was made, even when the final order equals the first one.
    bool changes;
};

void PrintTo(const DialogSortCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class ListSortButton : public ListFixture, public ::testing::WithParamInterface<DialogSortCase> {};

// Runs the whole way from the file through the button to the grid and the table. Each case has at
// least three records, so row 1 has neighbours on both sides and the buttons expected at the end
// are the same for all.
TEST_P(ListSortButton, SortsTheTableAndTheGridRowsAndThenDisablesItself)
{
    const DialogSortCase& c = GetParam();
    const int count = static_cast<int>(c.sortedRows.size());
    startWith(c.dataFile);
    openList();
    selectRow(1);
    // Sorting is offered once the order may have changed; here the flag is set by hand, so
    // that the table is exactly the one in the file.
    theProgram().persons().markSortPending();
    // The flag is read when the list becomes active, so the list has to lose and regain that place
    // before its button can change.
    activate(theMainWindow());
    activate(theListDialog());
    // A click on a disabled button does nothing, and the checks below would then fail for a
    // misleading reason.
    ASSERT_TRUE(child<QPushButton>(theListDialog(), "sortButton")->isEnabled());

    click(child<QPushButton>(theListDialog(), "sortButton"));

    // One row beyond the records is read too, and it must still be empty after the sort.
    EXPECT_EQ(gridRows(count + 1), [&] {
        auto rows = c.sortedRows;
        rows.push_back(" |  | ");
        return rows;
    }());
    EXPECT_EQ(tableRecords(count), c.sortedRows);
    EXPECT_EQ(theProgram().persons().count(), count);
    // Cleared even when the records were in order already and nothing moved.
    EXPECT_EQ(theProgram().persons().sortPending(), 0);
    EXPECT_EQ(theProgram().persons().changed(), c.changes ? 1 : 0);
    // The selection stays on its row and does not follow the record that was there.
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 1);
    EXPECT_EQ(enabledButtons(), "Choose New Up Down Delete Cancel");
    EXPECT_TRUE(reports.empty());
}

// In InOrderByClassButNotByBirthdayAlone C has the earliest birthday, so the first pass lifts it
// over B and A to give C, A, B. The class pass then lifts A and B over C again. Four exchanges
// lead back to the starting order, and the data counts as changed. AlreadySorted needs none in
// either pass and stays unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListSortButton,
    ::testing::Values(
        DialogSortCase{
            "ClassThenBirthday",
            dataFile({"1980/01/01,2,甲", "1990/05/05,1,乙", "1970/03/03,1,丙", "1960/12/12,2,丁"}),
            {"丙 | 1970/03/03 | 1", "乙 | 1990/05/05 | 1", "丁 | 1960/12/12 | 2",
             "甲 | 1980/01/01 | 2"},
            true},
        DialogSortCase{"HandWrittenBirthdayAfterTheTwoDigitMonth",
                       dataFile({"1990/9/02,1,A", "1990/10/02,1,B", "1950/01/01,2,C"}),
                       {"B | 1990/10/02 | 1", "A | 1990/9/02 | 1", "C | 1950/01/01 | 2"},
                       true},
        // The Class column shows the number: " -3" and "007" become -3 and 7.
        DialogSortCase{"NegativeClassBeforeZero",
                       dataFile({"1990/01/01,007,A", "1990/01/01,0,B", "1990/01/01, -3,C"}),
                       {"C | 1990/01/01 | -3", "B | 1990/01/01 | 0", "A | 1990/01/01 | 7"},
                       true},
        DialogSortCase{"AlreadySorted",
                       dataFile({"1960/01/01,1,A", "1970/01/01,1,B", "1980/01/01,2,C"}),
                       {"A | 1960/01/01 | 1", "B | 1970/01/01 | 1", "C | 1980/01/01 | 2"},
                       false},
        // The birthday pass moves C up and the Class pass moves it back: the order is kept,
        // but exchanges were made.
        DialogSortCase{"InOrderByClassButNotByBirthdayAlone",
                       dataFile({"1970/01/01,1,A", "1980/01/01,1,B", "1960/01/01,2,C"}),
                       {"A | 1970/01/01 | 1", "B | 1980/01/01 | 1", "C | 1960/01/01 | 2"},
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the parameterised fixture as a plain one, so GetParam() must not be called here.
TEST_F(ListSortButton, BecomesAvailableByAMoveAndSortsTheMovedRecordBack)
{
    startWith(numberedDataFile(4));
    openList();
    selectRow(2);
    ASSERT_FALSE(child<QPushButton>(theListDialog(), "sortButton")->isEnabled());
    // P002 goes above P001. The move sets the flag itself, and the button comes on without the
    // list having to be activated again.
    click(child<QPushButton>(theListDialog(), "moveUpButton"));
    ASSERT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 1);
    ASSERT_TRUE(child<QPushButton>(theListDialog(), "sortButton")->isEnabled());

    click(child<QPushButton>(theListDialog(), "sortButton"));

    EXPECT_EQ(gridRows(4),
              (std::vector<std::string>{"P000 | 1950/01/01 | 1", "P001 | 1950/01/02 | 1",
                                        "P002 | 1950/01/03 | 1", "P003 | 1950/01/04 | 1"}));
    // The records are back where the file has them, but the mark of a change is not taken back.
    EXPECT_EQ(theProgram().persons().changed(), 1);
    EXPECT_EQ(theProgram().persons().sortPending(), 0);
    EXPECT_FALSE(child<QPushButton>(theListDialog(), "sortButton")->isEnabled());
    // The clicked button is disabled; the focus has gone on to the grid.
    EXPECT_EQ(theListDialog()->focusWidget(), child<PersonGrid>(theListDialog(), "personGrid"));
}

TEST_F(ListSortButton, SortsAFullTableAndEveryGridRowShowsItsRecord)
{
    // Birthdays descending, Classes 0, 1, 2 repeating: both passes have records to move.
    std::string bytes;
    // The years run from 2400 downwards, one for each record, and keep four digits, so the order
    // of the texts is the order of the years.
    for (int i = 0; i < MaxPersons; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%04d/01/01,%d,P%03d\r\n", 2400 - i, i % 3, i);
        bytes += line;
    }
    startWith(bytes);
    openList();
    theProgram().persons().markSortPending();
    activate(theMainWindow());
    activate(theListDialog());

    click(child<QPushButton>(theListDialog(), "sortButton"));

    // Class 0 holds the records whose number divides by 3. The highest of these, 510, has the
    // earliest year, 2400 - 510 = 1890. At the other end class 2 closes with its latest year, that
    // of record 2: 2400 - 2 = 2398.
    EXPECT_EQ(recordText(0), "P510 | 1890/01/01 | 0");
    EXPECT_EQ(recordText(MaxPersons - 1), "P002 | 2398/01/01 | 2");
    // Comparing neighbours is enough: if no pair is out of order, the whole table is sorted.
    for (int row = 1; row < MaxPersons; ++row) {
        const ::Person& a = theProgram().persons()[row - 1];
        const ::Person& b = theProgram().persons()[row];
        ASSERT_TRUE(a.classNo < b.classNo ||
                    (a.classNo == b.classNo && !birthTextGreater(a.birthText, b.birthText)))
            << row;
    }
    // With so many exchanges, a single one not passed on to the grid would leave a row showing
    // another person's data.
    for (int row = 0; row < MaxPersons; ++row)
        ASSERT_EQ(rowText(row), recordText(row)) << row;
}

// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include <QApplication>
#include <QPushButton>

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/DeleteConfirmation.h"
#include "framework/CaptionLabel.h"
#include "support/Fixtures.h"
#include "support/ListHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using namespace testsupport;

namespace {

// Each line holds birth date, class and name in that order. 太郎 stands first, and the first record
// is the person current after a start, which the test about the current person depends on.
const std::string ThreePersons =
    dataFile({"1990/10/02,1,太郎", "1985/03/15,2,花子", "1970/12/31,3,次郎"});
// The rows as gridRows() and tableRecords() give them: name, birth date and class joined by " | ",
// so not in the order of the data file.
const char* const Taro = "太郎 | 1990/10/02 | 1";
const char* const Hanako = "花子 | 1985/03/15 | 2";
const char* const Jiro = "次郎 | 1970/12/31 | 3";
// An emptied row still has its three fields, each empty, so what remains is the two separators.
const char* const Blank = " |  | ";

} // namespace

// Fixture for deleting through the real list and its confirmation. The confirmation does not block
// the list, so tests can switch between the two windows, and the deletion happens when the
// confirmation's own button is pressed, not when it is asked for.
class Delete : public ListFixture {
protected:
    // Selects the row in the list and asks for its deletion with the list's "削 除".
    void askToDelete(int row)
    {
        // Selecting comes first because the button follows the selected row. On a blank row it is
        // disabled, so this helper suits filled rows; the test for an empty row uses the Delete
        // key instead.
        selectRow(row);
        click(child<QPushButton>(theListDialog(), "deleteButton"));
    }
};

// Fixes the layout in pixels, the texts and the initial focus, and checks that opening the
// confirmation leaves the table untouched.
TEST_F(Delete, ConfirmationOpensBelowTheListWithItsDesignedLayoutAndDeleteFocused)
{
    startWith(ThreePersons);
    openList();
    askToDelete(1);

    ASSERT_TRUE(theDeleteConfirmation()->isVisible());
    EXPECT_TRUE(theListDialog()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), theDeleteConfirmation());
    EXPECT_EQ(theDeleteConfirmation()->windowTitle(), QString::fromUtf8("Wendrel : 確認"));
    EXPECT_EQ(theDeleteConfirmation()->size(), QSize(170, 65));
    // The place is relative to the list: with the list at (100, 100) the confirmation opens at
    // (170, 180).
    EXPECT_EQ(theDeleteConfirmation()->pos(), theListDialog()->pos() + QPoint(70, 80));
    EXPECT_EQ(child<CaptionLabel>(theDeleteConfirmation(), "questionLabel")->caption(),
              QString::fromUtf8("削除します。よろしいですか？"));
    EXPECT_EQ(child<CaptionLabel>(theDeleteConfirmation(), "questionLabel")->pos(), QPoint(8, 8));
    EXPECT_EQ(child<QPushButton>(theDeleteConfirmation(), "deleteButton")->geometry(),
              QRect(16, 32, 65, 25));
    EXPECT_EQ(child<QPushButton>(theDeleteConfirmation(), "cancelButton")->geometry(),
              QRect(88, 32, 65, 25));
    EXPECT_EQ(child<QPushButton>(theDeleteConfirmation(), "deleteButton")->text(),
              QString::fromUtf8("削 除"));
    EXPECT_EQ(child<QPushButton>(theDeleteConfirmation(), "cancelButton")->text(),
              QString::fromUtf8("中 止"));
    EXPECT_TRUE(child<QPushButton>(theDeleteConfirmation(), "deleteButton")->toolTip().isEmpty());
    EXPECT_TRUE(child<QPushButton>(theDeleteConfirmation(), "cancelButton")->toolTip().isEmpty());
    // With the focus here, Enter deletes straight away; the key cases further down build on this.
    EXPECT_EQ(QApplication::focusWidget(),
              child<QPushButton>(theDeleteConfirmation(), "deleteButton"));
    // Asking changes nothing yet.
    EXPECT_EQ(theProgram().persons().count(), 3);
    EXPECT_EQ(theProgram().persons().changed(), 0);
}

// Deleting row 0 moves 花子 from row 1 to 0 and 次郎 from row 2 to 1, and leaves row 2 blank.
TEST_F(Delete, FirstOfThreeMovesTheOthersUpAndKeepsTheSelection)
{
    startWith(ThreePersons);
    openList();
    askToDelete(0);

    click(child<QPushButton>(theDeleteConfirmation(), "deleteButton"));

    EXPECT_FALSE(theDeleteConfirmation()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), theListDialog());
    // The list's grid and the table of persons are compared with the same rows, so a deletion that
    // updated one and not the other would fail here.
    EXPECT_EQ(gridRows(3), (std::vector<std::string>{Hanako, Jiro, Blank}));
    EXPECT_EQ(tableRecords(3), (std::vector<std::string>{Hanako, Jiro, Blank}));
    // The stored line of the vacated slot has to be empty too, not just the fields built from it.
    EXPECT_EQ(theProgram().persons()[2].line, "");
    EXPECT_EQ(theProgram().persons().count(), 2);
    EXPECT_EQ(theProgram().persons().changed(), 1);
    // Closing the gap keeps the remaining records in their relative order, so a deletion asks for
    // no sorting, unlike adding a person.
    EXPECT_EQ(theProgram().persons().sortPending(), 0);
    // The selection keeps its row number, not its person: row 0 now holds 花子.
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 0);
    // "Up" is missing because the selected row is the top one; "Down" stays because 次郎 is still
    // below it.
    EXPECT_EQ(enabledButtons(), "Choose New Down Delete Cancel");
}

// Calls the list's operation directly, without the confirmation, so that the button state between
// the deletion and the list's next activation can be seen.
TEST_F(Delete, LastRecordLeavesTheSelectionOnItsNowBlankRow)
{
    startWith(ThreePersons);
    openList();
    selectRow(2);

    // The operation itself turns off what can no longer apply to that row ...
    theListDialog()->deleteSelectedPerson();
    EXPECT_EQ(enabledButtons(), "New Up Cancel");
    // ... and the list's own rules, applied when it is active again, the rest.
    activate(theMainWindow());
    // The main window was activated just before so that the list really goes from inactive to
    // active, which is when it works out its buttons again.
    activate(theListDialog());
    // "Up" was still on after the deletion itself; the list's rules turn it off for a blank row.
    EXPECT_EQ(enabledButtons(), "New Cancel");

    EXPECT_EQ(gridRows(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(theProgram().persons().count(), 2);
    // The selection does not fall back to the last filled row, 1.
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 2);
}

// The same deletion as above by the user's route. Closing the confirmation activates the list
// again, so the buttons are already in their final state, without the passing "New Up Cancel".
TEST_F(Delete, LastFilledRowThroughTheConfirmation)
{
    startWith(ThreePersons);
    openList();
    askToDelete(2);

    click(child<QPushButton>(theDeleteConfirmation(), "deleteButton"));

    EXPECT_EQ(gridRows(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(tableRecords(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(theProgram().persons().count(), 2);
    EXPECT_EQ(theProgram().persons().changed(), 1);
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 2);
    EXPECT_EQ(enabledButtons(), "New Cancel");
}

// The parameter is the row to delete from a table filled to MaxPersons.
class DeleteInFullTable : public Delete, public ::testing::WithParamInterface<int> {};

// Deleting row r has to move the MaxPersons - 1 - r records after it up by one, in the table and
// in the grid alike.
TEST_P(DeleteInFullTable, MovesTheLaterRecordsUpAndEmptiesTheLastSlot)
{
    const int row = GetParam();
    startWith(numberedDataFile(MaxPersons));
    openList();
    // Taken before the deletion and then changed as the deletion should change it: one entry
    // erased, a blank one appended, so the length stays MaxPersons.
    std::vector<std::string> expected = tableRecords(MaxPersons);
    expected.erase(expected.begin() + row);
    expected.push_back(Blank);

    askToDelete(row);
    click(child<QPushButton>(theDeleteConfirmation(), "deleteButton"));

    EXPECT_EQ(theProgram().persons().count(), MaxPersons - 1);
    EXPECT_EQ(tableRecords(MaxPersons), expected);
    EXPECT_EQ(gridRows(MaxPersons), expected);
    // In a full table no blank record follows the last one and could move up into its place, so
    // the last slot has to be emptied in its own right.
    EXPECT_EQ(theProgram().persons()[MaxPersons - 1].line, "");
    // The row number is kept even when the deleted row was the last one and is now blank.
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), row);
}

// The values run from a deletion that moves all the other records to ones near the end. Each must
// be below MaxPersons, because the test erases that index from a vector of MaxPersons entries.
INSTANTIATE_TEST_SUITE_P(Rows, DeleteInFullTable, ::testing::Values(0, 100, 510, 511));

// The confirmation does not remember the row it was opened for. The row is read from the list when
// the button is pressed, so changing the selection in between changes who is deleted.
TEST_F(Delete, ActsOnTheRowSelectedWhenDeleteIsPressed)
{
    startWith(ThreePersons);
    openList();
    askToDelete(0);
    // The list can be activated and its selection moved while the confirmation stays open.
    activate(theListDialog());
    selectRow(2);
    activate(theDeleteConfirmation());

    click(child<QPushButton>(theDeleteConfirmation(), "deleteButton"));

    // 次郎 from row 2 is gone, while 太郎, for whom the question was asked, is still there.
    EXPECT_EQ(gridRows(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(theProgram().persons().count(), 2);
}

// Confirming on a blank row must be harmless: no record moves, and the table is not marked as
// changed.
TEST_F(Delete, OfAnEmptyRowDeletesNothingAndChangesNoFlag)
{
    startWith(ThreePersons);
    openList();
    // Rows 0 to 2 are filled, so row 4 is blank and has a blank row above it.
    selectRow(4);
    ASSERT_FALSE(child<QPushButton>(theListDialog(), "deleteButton")->isEnabled());

    // The Delete key asks whatever the buttons say.
    key(theListDialog(), Qt::Key_Delete);
    ASSERT_TRUE(theDeleteConfirmation()->isVisible());
    click(child<QPushButton>(theDeleteConfirmation(), "deleteButton"));

    EXPECT_FALSE(theDeleteConfirmation()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), theListDialog());
    // Four rows are compared, so that the first blank row is seen to stay blank as well.
    EXPECT_EQ(gridRows(4), (std::vector<std::string>{Taro, Hanako, Jiro, Blank}));
    EXPECT_EQ(theProgram().persons().count(), 3);
    EXPECT_EQ(theProgram().persons().changed(), 0);
    EXPECT_EQ(theProgram().persons().sortPending(), 0);
}

// Deletion by keyboard alone: Delete in the list asks, and Return presses the confirmation's
// focused delete button.
TEST_F(Delete, KeyWithTheGridFocusedAsksForTheSelectedRow)
{
    startWith(ThreePersons);
    openList();
    selectRow(1);

    key(theListDialog(), Qt::Key_Delete);
    key(theDeleteConfirmation(), Qt::Key_Return);

    EXPECT_EQ(gridRows(3), (std::vector<std::string>{Taro, Jiro, Blank}));
}

namespace {

// One key press in the confirmation: where the focus is, which key is pressed and whether the
// record is gone afterwards.
struct ConfirmKeyCase {
    // Also becomes part of the test's name, so it must be unique among the cases and made of
    // letters and digits.
    const char* name;
    bool focusOnCancel; // moved there with the arrow key, as a user would
    int qtKey;
    bool deletes;
};

// GoogleTest finds this overload by its name and prints the case with it, rather than as raw
// bytes.
void PrintTo(const ConfirmKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

// Joins the askToDelete() helper with the key cases as parameters.
class DeleteConfirmKeys : public Delete, public ::testing::WithParamInterface<ConfirmKeyCase> {};

TEST_P(DeleteConfirmKeys, EnterPressesTheFocusedButtonAndEscapeAlwaysCancels)
{
    const ConfirmKeyCase& c = GetParam();
    startWith(ThreePersons);
    openList();
    askToDelete(1);
    // The confirmation opens with the focus on its delete button, so one Right reaches the cancel
    // button.
    if (c.focusOnCancel)
        key(theDeleteConfirmation(), Qt::Key_Right);
    // Asserted rather than expected: with the focus elsewhere, the result of the key would say
    // nothing about this case.
    ASSERT_EQ(QApplication::focusWidget(),
              c.focusOnCancel ? child<QPushButton>(theDeleteConfirmation(), "cancelButton")
                              : child<QPushButton>(theDeleteConfirmation(), "deleteButton"));

    key(theDeleteConfirmation(), c.qtKey);

    EXPECT_FALSE(theDeleteConfirmation()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), theListDialog());
    // Row 1 was asked for, so a deletion leaves two records and sets the changed flag; a cancel
    // leaves all three and the flag at 0.
    EXPECT_EQ(theProgram().persons().count(), c.deletes ? 2 : 3);
    EXPECT_EQ(theProgram().persons().changed(), c.deletes ? 1 : 0);
    EXPECT_EQ(gridRows(3), c.deletes ? (std::vector<std::string>{Taro, Jiro, Blank})
                                     : (std::vector<std::string>{Taro, Hanako, Jiro}));
}

// The last argument names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Keys, DeleteConfirmKeys,
    ::testing::Values(ConfirmKeyCase{"EnterOnDelete", false, Qt::Key_Return, true},
                      ConfirmKeyCase{"EnterOnCancel", true, Qt::Key_Return, false},
                      ConfirmKeyCase{"EscapeOnDelete", false, Qt::Key_Escape, false},
                      ConfirmKeyCase{"EscapeOnCancel", true, Qt::Key_Escape, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ways of declining are tried in one run; the rows, count and flag checked at the end cover
// the two together.
TEST_F(Delete, CancelButtonAndCloseBoxChangeNothing)
{
    startWith(ThreePersons);
    openList();
    askToDelete(1);
    click(child<QPushButton>(theDeleteConfirmation(), "cancelButton"));
    EXPECT_FALSE(theDeleteConfirmation()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), theListDialog());

    // Row 1 is still selected after the cancel, so the button can be pressed again without
    // selecting anew.
    click(child<QPushButton>(theListDialog(), "deleteButton"));
    ASSERT_TRUE(theDeleteConfirmation()->isVisible());
    theDeleteConfirmation()->close();
    pump();
    EXPECT_FALSE(theDeleteConfirmation()->isVisible());
    EXPECT_TRUE(theListDialog()->isVisible());

    EXPECT_EQ(gridRows(3), (std::vector<std::string>{Taro, Hanako, Jiro}));
    EXPECT_EQ(theProgram().persons().count(), 3);
    EXPECT_EQ(theProgram().persons().changed(), 0);
}

// The confirmation keeps its focus from one opening to the next; the delete button has it on the
// first opening only if nothing moved it before.
TEST_F(Delete, LaterOpeningsReturnTheFocusToTheButtonThatHadItLast)
{
    startWith(ThreePersons);
    openList();
    askToDelete(1);
    key(theDeleteConfirmation(), Qt::Key_Right);
    key(theDeleteConfirmation(), Qt::Key_Escape);

    click(child<QPushButton>(theListDialog(), "deleteButton"));
    EXPECT_EQ(QApplication::focusWidget(),
              child<QPushButton>(theDeleteConfirmation(), "cancelButton"));
    // Return now presses the cancel button, so all three persons remain.
    key(theDeleteConfirmation(), Qt::Key_Return);
    EXPECT_EQ(theProgram().persons().count(), 3);
}

// The position is worked out again on each return to the confirmation, not just when it opens.
TEST_F(Delete, ReactivationPutsTheConfirmationBackBelowTheList)
{
    startWith(ThreePersons);
    openList();
    askToDelete(1);
    // Both windows are moved, so neither the old position nor the one given here can match the
    // expected place by chance.
    theDeleteConfirmation()->move(5, 5);
    theListDialog()->move(theListDialog()->left() + 30, theListDialog()->top() + 40);
    activate(theListDialog());

    activate(theDeleteConfirmation());

    // The same offsets, 70 and 80, as at the first opening, now measured from the moved list.
    EXPECT_EQ(theDeleteConfirmation()->left(), theListDialog()->left() + 70);
    EXPECT_EQ(theDeleteConfirmation()->top(), theListDialog()->top() + 80);
}

// The charted person is held apart from the table, so deleting its record leaves the chart as it
// was.
TEST_F(Delete, OfTheCurrentPersonLeavesTheCurrentPersonAndTheChart)
{
    startWith(ThreePersons);
    // The captions are read before the deletion, to be compared with those after the return to the
    // main window.
    const QString nameLabel = child<CaptionLabel>(theMainWindow(), "personNameLabel")->caption();
    const QString birthLabel = child<CaptionLabel>(theMainWindow(), "birthdayLabel")->caption();
    ASSERT_EQ(theProgram().currentPerson().name, sj("太郎"));
    openList();
    askToDelete(0);
    click(child<QPushButton>(theDeleteConfirmation(), "deleteButton"));
    ASSERT_EQ(theProgram().persons().count(), 2);

    key(theListDialog(), Qt::Key_Escape);

    EXPECT_EQ(QApplication::activeWindow(), theMainWindow());
    EXPECT_EQ(theProgram().currentPerson().name, sj("太郎"));
    EXPECT_EQ(theProgram().currentPerson().classText, "1");
    EXPECT_EQ(theProgram().currentPerson().birthDate, QDate(1990, 10, 2));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->caption(), nameLabel);
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "birthdayLabel")->caption(), birthLabel);
}

// Follows a deletion from memory to the file and back through a second start.
TEST_F(Delete, ReachesTheDataFileAtCloseAndTheNextStartShowsTheShorterList)
{
    startWith(ThreePersons);
    openList();
    askToDelete(1);
    click(child<QPushButton>(theDeleteConfirmation(), "deleteButton"));
    EXPECT_EQ(readBytes(dataPath()), ThreePersons) << "written only at close";

    ASSERT_TRUE(closeMainWindow());
    // The whole file is compared, so the two remaining lines must come out byte for byte as they
    // went in.
    EXPECT_EQ(readBytes(dataPath()), dataFile({"1990/10/02,1,太郎", "1970/12/31,3,次郎"}));

    // The program is destroyed and started anew so that the list is read from the file, not left
    // over in memory.
    destroyProgram();
    startProgram();
    openList();
    EXPECT_EQ(theProgram().persons().count(), 2);
    EXPECT_EQ(gridRows(3), (std::vector<std::string>{Taro, Jiro, Blank}));
}

// An empty list leaves no data file behind, rather than an empty one.
TEST_F(Delete, OfEveryPersonRemovesTheDataFileAtClose)
{
    startWith(ThreePersons);
    openList();
    for (int i = 0; i < 3; ++i) {
        // Row 0 each time, because the remaining records move up after every deletion.
        askToDelete(0);
        click(child<QPushButton>(theDeleteConfirmation(), "deleteButton"));
    }
    EXPECT_EQ(theProgram().persons().count(), 0);
    EXPECT_EQ(gridRows(3), (std::vector<std::string>{Blank, Blank, Blank}));
    EXPECT_EQ(enabledButtons(), "New Cancel");

    ASSERT_TRUE(closeMainWindow());
    // "<missing>" is what readBytes() gives for a file that does not exist.
    EXPECT_EQ(readBytes(dataPath()), "<missing>");
}

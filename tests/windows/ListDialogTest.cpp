// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "framework/CaptionLabel.h"
#include "support/Fixtures.h"
#include "support/ListHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using namespace testsupport;

namespace {

// Five persons whose rows tell apart by every cell.
const std::string FivePersons = dataFile(
    {"1990/01/01,1,A", "1981/02/02,2,B", "1972/03/03,3,C", "1963/04/04,4,D", "1954/05/05,5,E"});
// The FivePersons records as gridRows() and tableRecords() give them back: name, birthday and
// class joined by " | ". Element i belongs to record i of the data file, so a change to one list
// needs the same change in the other.
const std::vector<std::string> FiveRows = {"A | 1990/01/01 | 1", "B | 1981/02/02 | 2",
                                           "C | 1972/03/03 | 3", "D | 1963/04/04 | 4",
                                           "E | 1954/05/05 | 5"};

// Builds the expected rows from indexes into FiveRows: {0, 1, 3, 2, 4} gives A, B, D, C, E. The
// indexes are not checked, so they have to stay within 0 to 4.
std::vector<std::string> reordered(std::initializer_list<int> order)
{
    std::vector<std::string> rows;
    for (int i : order)
        rows.push_back(FiveRows[static_cast<size_t>(i)]);
    return rows;
}

} // namespace

class ListDialog : public ListFixture {};

// Loads two records, so that the third grid row shows how a row without a record looks. The first
// has class "1" and the second "007", which tells a number from the file's own text.
TEST_F(ListDialog, OpensBesideTheMainWindowWithTheTableAndItsDesignedLayout)
{
    startWith(dataFile({"1990/10/02,1,太郎", "1985/03/15,007,花子"}));
    openList();

    ASSERT_TRUE(theListDialog()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), theListDialog());
    EXPECT_EQ(theListDialog()->windowTitle(), QString::fromUtf8("Wendrel : データ選択"));
    EXPECT_EQ(theListDialog()->size(), QSize(316, 213));
    // The offset is a quarter of the dialog's own outer size, taken by integer division. It is
    // worked out from the live windows rather than written as a number, so the check does not
    // depend on where the main window stands.
    EXPECT_EQ(theListDialog()->left(), theMainWindow()->left() + theListDialog()->outerWidth() / 4);
    EXPECT_EQ(theListDialog()->top(), theMainWindow()->top() + theListDialog()->outerHeight() / 4);
    EXPECT_EQ(child<CaptionLabel>(theListDialog(), "headingLabel")->caption(),
              QString::fromUtf8("氏　名　　　　　 誕生日　　　　　Class"));
    EXPECT_EQ(child<CaptionLabel>(theListDialog(), "headingLabel")->pos(), QPoint(16, 4));

    PersonGrid* grid = child<PersonGrid>(theListDialog(), "personGrid");
    EXPECT_EQ(grid->geometry(), QRect(0, 20, 240, 192));
    EXPECT_EQ(grid->toolTip(), QString::fromUtf8("ダブルクリックで決定できます"));
    // The grid has all its rows from the start, however few records are loaded; here two of the
    // 512 are filled. Row 511 below is therefore the last one.
    EXPECT_EQ(grid->model()->rowCount(), 512);
    EXPECT_EQ(grid->model()->columnCount(), 3);
    EXPECT_EQ(grid->columnWidth(2), 86);
    EXPECT_EQ(grid->rowHeight(511), 18);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The Class column shows the number, not the text as it stands in the file.
    EXPECT_EQ(gridRows(3), (std::vector<std::string>{"太郎 | 1990/10/02 | 1",
                                                     "花子 | 1985/03/15 | 7", " |  | "}));
    // No row was selected by the test, so this is the row the list chooses by itself on its first
    // opening.
    EXPECT_EQ(grid->row(), 0);
    EXPECT_EQ(QApplication::focusWidget(), grid);

    struct Expected {
        const char* button; // its objectName
        QRect geometry;
        const char* caption;
        const char* hint;
    };
    const Expected buttons[] = {
        {"chooseButton", {248, 20, 65, 25}, "決 定", "選択データを取得します"},
        {"newButton", {248, 52, 65, 25}, "新 規", "新規データを入力します"},
        {"moveUpButton", {252, 84, 30, 25}, "↑", "上に移動します"},
        {"moveDownButton", {280, 84, 30, 25}, "↓", "下に移動します"},
        {"sortButton", {248, 116, 65, 25}, "ソート", "Classごとに並べ替えます"},
        {"deleteButton", {248, 148, 65, 25}, "削 除", "選択データを削除します"},
        {"cancelButton", {248, 180, 65, 25}, "中 止", "キャンセルします"}};
    // Filled in the order of the table above, which therefore serves twice: for the look of each
    // button and for the tab order. Moving an entry changes the expected tab order.
    std::vector<QWidget*> designedOrder;
    for (const Expected& e : buttons) {
        QPushButton* button = child<QPushButton>(theListDialog(), e.button);
        designedOrder.push_back(button);
        EXPECT_EQ(button->geometry(), e.geometry) << e.caption;
        EXPECT_EQ(button->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(e.hint)) << e.caption;
    }
    // The tab order runs from the grid through the buttons as listed.
    std::vector<QWidget*> tabOrder;
    // Qt's focus chain is a ring through the widgets of the window, so the walk ends when it is
    // back at the grid. It also passes widgets that are no buttons, such as labels, and the cast
    // leaves those out.
    for (QWidget* w = grid->nextInFocusChain(); w != grid; w = w->nextInFocusChain()) {
        if (qobject_cast<QPushButton*>(w))
            tabOrder.push_back(w);
    }
    EXPECT_EQ(tabOrder, designedOrder);
    EXPECT_TRUE(reports.empty());
}

namespace {

// One state of the list and the buttons that must be enabled in it.
struct EnablingCase {
    const char* name;
    // How many records the generated data file holds; 0 gives an empty table.
    int records;
    // The grid row to select, counted from 0. It may lie beyond the last record, on an empty row.
    int row;
    bool sortPending;
    // The enabled buttons by short name, separated by blanks, in the order enabledButtons()
    // reports them. The comparison is of whole strings, so a button too many fails as well as one
    // missing.
    const char* enabled;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of its type. Without it a failing case would be printed as raw bytes.
void PrintTo(const EnablingCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class ListEnabling : public ListFixture, public ::testing::WithParamInterface<EnablingCase> {};

// Choose and Delete need a record in the selected row, Up needs another record above it and Down
// another below it. Sort depends on the flag alone, while New and Cancel stay enabled throughout
// the cases.
TEST_P(ListEnabling, FollowsTheSelectionTheTableAndTheSortFlag)
{
    const EnablingCase& c = GetParam();
    startWith(numberedDataFile(c.records));
    openList();
    selectRow(c.row);
    if (c.sortPending) {
        // The flag is read again whenever the list becomes the active window.
        theProgram().persons().markSortPending();
        // The list is already the active window after openList(), so it must first lose that
        // place. Otherwise the next call would bring no change of active window and the flag would
        // not be read again.
        activate(theMainWindow());
        activate(theListDialog());
    }
    // Switching windows must not disturb the selection, or the buttons below would be judged for
    // another row.
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), c.row);
    EXPECT_EQ(enabledButtons(), c.enabled);
}

// SortPending uses the same records and row as MiddleOfThree, so the flag is the only difference
// between the two. In EmptyRowAfterThree the records fill rows 0 to 2 and row 5 is empty. In the
// full table row 511 holds a record with none below, so Down is off there too. The lambda makes
// the case name part of the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListEnabling,
    ::testing::Values(
        EnablingCase{"EmptyTable", 0, 0, false, "New Cancel"},
        EnablingCase{"FirstOfThree", 3, 0, false, "Choose New Down Delete Cancel"},
        EnablingCase{"LastOfThree", 3, 2, false, "Choose New Up Delete Cancel"},
        EnablingCase{"EmptyRowAfterThree", 3, 5, false, "New Cancel"},
        EnablingCase{"MiddleOfThree", 3, 1, false, "Choose New Up Down Delete Cancel"},
        EnablingCase{"SortPending", 3, 1, true, "Choose New Up Down Sort Delete Cancel"},
        EnablingCase{"LastRowOfAFullTable", 512, 511, false, "Choose New Up Delete Cancel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListDialog, UpButtonExchangesTheRecordWithTheOneAboveAndTheSelectionFollowsIt)
{
    startWith(FivePersons);
    openList();
    selectRow(3);
    // Sort is still off here, which makes its appearance in the last check an effect of the move.
    ASSERT_EQ(enabledButtons(), "Choose New Up Down Delete Cancel");

    click(child<QPushButton>(theListDialog(), "moveUpButton"));

    // The grid rows and the table are read separately, so an exchange carried out in only one of
    // them is noticed.
    EXPECT_EQ(gridRows(5), reordered({0, 1, 3, 2, 4}));
    EXPECT_EQ(tableRecords(5), reordered({0, 1, 3, 2, 4}));
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 2);
    // A move marks the data as changed, which matters for saving, and as possibly unsorted, which
    // switches Sort on.
    EXPECT_EQ(theProgram().persons().changed(), 1);
    EXPECT_EQ(theProgram().persons().sortPending(), 1);
    EXPECT_EQ(enabledButtons(), "Choose New Up Down Sort Delete Cancel");
}

TEST_F(ListDialog, DownButtonExchangesTheRecordWithTheOneBelowAndTheSelectionFollowsIt)
{
    startWith(FivePersons);
    openList();
    // Row 3 holds D, the last record that still has one below it. After one step it lies in row 4
    // and Down must go off.
    selectRow(3);

    click(child<QPushButton>(theListDialog(), "moveDownButton"));

    EXPECT_EQ(gridRows(5), reordered({0, 1, 2, 4, 3}));
    EXPECT_EQ(tableRecords(5), reordered({0, 1, 2, 4, 3}));
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 4);
    // The moved record is now the last one: it can go up, no further down.
    EXPECT_EQ(enabledButtons(), "Choose New Up Sort Delete Cancel");
}

namespace {

// One arrow key pressed in the grid, with the order of records and the selected row it must leave
// behind.
struct KeyMoveCase {
    const char* name;
    int startRow;
    int qtKey;
    bool withShift;
    // The expected order as indexes into FiveRows; {0, 1, 2, 3, 4} stands for no move at all.
    std::vector<int> order;
    // The selected row afterwards, whether it got there with its record or by the grid's own arrow
    // handling. A successful move shifts it by one row, not by two.
    int rowAfter;
};

void PrintTo(const KeyMoveCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class ListKeyMoves : public ListFixture, public ::testing::WithParamInterface<KeyMoveCase> {};

// Each case must leave the grid, the table, the selection and both flags in agreement, whether or
// not a record could move.
TEST_P(ListKeyMoves, WithTheGridFocusedMoveTheRecordOnlyWithShift)
{
    const KeyMoveCase& c = GetParam();
    startWith(FivePersons);
    openList();
    selectRow(c.startRow);
    // The grid must have the focus, because the same keys on a button move the focus and leave the
    // records alone.
    ASSERT_EQ(QApplication::focusWidget(), child<PersonGrid>(theListDialog(), "personGrid"));

    if (c.withShift) {
        // Shift goes down and up as key events of its own, as on a keyboard, and the arrow in
        // between carries the modifier as well. The dialog keeps its own note of Shift,
        // shiftHeld(), which the last check reads.
        keyDown(theListDialog(), Qt::Key_Shift, Qt::ShiftModifier);
        key(theListDialog(), c.qtKey, Qt::ShiftModifier);
        keyUp(theListDialog(), Qt::Key_Shift);
    } else {
        key(theListDialog(), c.qtKey);
    }

    std::vector<std::string> expected;
    for (int i : c.order)
        expected.push_back(FiveRows[static_cast<size_t>(i)]);
    EXPECT_EQ(gridRows(5), expected);
    EXPECT_EQ(tableRecords(5), expected);
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), c.rowAfter);
    // Derived from the expected order: if it is the starting order, nothing was exchanged and
    // neither flag may be set.
    const bool moved = c.order != std::vector<int>{0, 1, 2, 3, 4};
    EXPECT_EQ(theProgram().persons().changed(), moved ? 1 : 0);
    EXPECT_EQ(theProgram().persons().sortPending(), moved ? 1 : 0);
    // Shift has been released or was never pressed, so no trace of it may remain for the next
    // arrow key.
    EXPECT_EQ(theListDialog()->shiftHeld(), 0);
}

// In ShiftDownOnRow1 B changes places with C, giving {0, 2, 1, 3, 4}, and the selection goes with
// B to row 2. In ShiftUpOnAnEmptyRow there is no record in row 5, so only the selection goes up,
// to row 4. ShiftUpOnRow0 has nowhere to go, and both the order and the row stay.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListKeyMoves,
    ::testing::Values(
        KeyMoveCase{"ShiftDownOnRow1", 1, Qt::Key_Down, true, {0, 2, 1, 3, 4}, 2},
        KeyMoveCase{"ShiftUpOnRow3", 3, Qt::Key_Up, true, {0, 1, 3, 2, 4}, 2},
        KeyMoveCase{"ShiftUpOnTheLastRecord", 4, Qt::Key_Up, true, {0, 1, 2, 4, 3}, 3},
        // Only the grid's own move is left where the record cannot go.
        KeyMoveCase{"ShiftDownOnTheLastRecord", 4, Qt::Key_Down, true, {0, 1, 2, 3, 4}, 5},
        KeyMoveCase{"ShiftUpOnRow0", 0, Qt::Key_Up, true, {0, 1, 2, 3, 4}, 0},
        KeyMoveCase{"ShiftUpOnAnEmptyRow", 5, Qt::Key_Up, true, {0, 1, 2, 3, 4}, 4},
        KeyMoveCase{"DownWithoutShift", 1, Qt::Key_Down, false, {0, 1, 2, 3, 4}, 2},
        KeyMoveCase{"UpWithoutShift", 3, Qt::Key_Up, false, {0, 1, 2, 3, 4}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListDialog, RepeatedShiftDownCarriesOneRecordDownTheList)
{
    startWith(FivePersons);
    openList();
    selectRow(0);
    // Shift is pressed once and held over all the arrow keys, so its state has to survive each
    // single move.
    keyDown(theListDialog(), Qt::Key_Shift, Qt::ShiftModifier);
    for (int i = 0; i < 6; ++i)
        key(theListDialog(), Qt::Key_Down, Qt::ShiftModifier);
    keyUp(theListDialog(), Qt::Key_Shift);

    // Four moves take A to the end; the fifth key only moves the selection onto the empty row
    // below, and the sixth finds no record to move.
    EXPECT_EQ(gridRows(6), (std::vector<std::string>{FiveRows[1], FiveRows[2], FiveRows[3],
                                                     FiveRows[4], FiveRows[0], " |  | "}));
    // Four rows together with the record and two without it make row 6.
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 6);
}

TEST_F(ListDialog, ArrowKeysOnAFocusedButtonMoveTheFocusAndNoRecord)
{
    startWith(FivePersons);
    openList();
    // The record in row 2 has neighbours on both sides, so a move in either direction would be
    // possible and would show.
    selectRow(2);
    child<QPushButton>(theListDialog(), "moveDownButton")->setFocus();
    // Lets the focus change take effect before any key is sent.
    pump();

    keyDown(theListDialog(), Qt::Key_Shift, Qt::ShiftModifier);
    key(theListDialog(), Qt::Key_Down, Qt::ShiftModifier);
    keyUp(theListDialog(), Qt::Key_Shift);

    // The disabled ソート is passed over.
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(theListDialog(), "deleteButton"));
    EXPECT_EQ(gridRows(5), FiveRows);
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 2);
    EXPECT_EQ(theProgram().persons().changed(), 0);
}

// The effect is one that only Up can have here: C climbs from row 2 to row 1. Had Enter reached
// the grid or another button, the order below would not come about.
TEST_F(ListDialog, EnterOnAFocusedButtonPressesThatButton)
{
    startWith(FivePersons);
    openList();
    selectRow(2);
    child<QPushButton>(theListDialog(), "moveUpButton")->setFocus();
    pump();

    key(theListDialog(), Qt::Key_Return);

    EXPECT_EQ(gridRows(5), reordered({0, 2, 1, 3, 4}));
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 1);
}

// Sends a Shift press and on purpose no release, then checks that the dialog has forgotten the key
// by the time it is active again.
TEST_F(ListDialog, AShiftReleasedWhileTheListIsInactiveDoesNotTurnLaterArrowsIntoMoves)
{
    startWith(FivePersons);
    openList();
    selectRow(2);
    keyDown(theListDialog(), Qt::Key_Shift, Qt::ShiftModifier);
    // Another application takes over and gets the Shift release.
    QApplication::setActiveWindow(nullptr);
    pump();
    activate(theListDialog());

    // Sent without the Shift modifier, so only a remembered Shift could turn it into a move.
    key(theListDialog(), Qt::Key_Up);

    // This is the deciding check. A move and a plain arrow would both end in row 1, but a move
    // would also have exchanged C with B.
    EXPECT_EQ(gridRows(5), FiveRows);
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 1);
}

namespace {

// One way of leaving the list without choosing a person.
struct LeaveCase {
    const char* name;
    int qtKey;        // 0: click 中 止
    bool buttonFocus; // the key is pressed while a button has the focus
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class ListLeaving : public ListFixture, public ::testing::WithParamInterface<LeaveCase> {};

// Leaves from row 3, then opens the list again in the same program run, so the selection must have
// outlived the hiding of the dialog.
TEST_P(ListLeaving, ReturnsToTheMainWindowAndKeepsTheSelectionForTheNextOpening)
{
    const LeaveCase& c = GetParam();
    startWith(FivePersons);
    openList();
    selectRow(3);
    if (c.buttonFocus) {
        // This button is enabled whatever row is selected, so it can take the focus.
        child<QPushButton>(theListDialog(), "newButton")->setFocus();
        pump();
    }

    if (c.qtKey)
        key(theListDialog(), c.qtKey);
    else
        click(child<QPushButton>(theListDialog(), "cancelButton"));

    EXPECT_FALSE(theListDialog()->isVisible());
    EXPECT_TRUE(theMainWindow()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), theMainWindow());
    EXPECT_EQ(gridRows(5), FiveRows);
    EXPECT_EQ(theProgram().persons().changed(), 0);

    // No row is selected after this opening; row 3 and the buttons that suit it must come from the
    // time before.
    openList();
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 3);
    EXPECT_EQ(enabledButtons(), "Choose New Up Down Delete Cancel");
}

INSTANTIATE_TEST_SUITE_P(Ways, ListLeaving,
                         ::testing::Values(LeaveCase{"CancelButton", 0, false},
                                           LeaveCase{"EscapeInTheGrid", Qt::Key_Escape, false},
                                           LeaveCase{"EscapeOnAButton", Qt::Key_Escape, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListDialog, DataButtonWhileOpenBringsTheListBackBesideTheMainWindow)
{
    startWith(FivePersons);
    openList();
    // Puts the list somewhere else, so that the position checked below can only come from the
    // second press of the data button.
    theListDialog()->move(10, 10);
    activate(theMainWindow());

    openList();

    EXPECT_EQ(theListDialog()->left(), theMainWindow()->left() + theListDialog()->outerWidth() / 4);
    EXPECT_EQ(theListDialog()->top(), theMainWindow()->top() + theListDialog()->outerHeight() / 4);
    EXPECT_EQ(QApplication::activeWindow(), theListDialog());
}

TEST_F(ListDialog, AMoveReachesTheDataFileOnlyAtClose)
{
    startWith(FivePersons);
    openList();
    selectRow(2);
    click(child<QPushButton>(theListDialog(), "moveUpButton"));
    // The table has already changed at this point, but the file must still hold its first bytes.
    EXPECT_EQ(readBytes(dataPath()), FivePersons);

    // Closing writes the file. The rest of the test reads it, so there is no point in going on if
    // the window stays open.
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), dataFile({"1990/01/01,1,A", "1972/03/03,3,C", "1981/02/02,2,B",
                                               "1963/04/04,4,D", "1954/05/05,5,E"}));

    // The old program has to be gone before the new one starts; the new one then knows only what
    // the file tells it.
    destroyProgram();
    startProgram();
    openList();
    EXPECT_EQ(gridRows(5), reordered({0, 2, 1, 3, 4}));
    // The classes now run 1, 3, 2, 4, 5, yet Sort is off: the flag tells of moves made in this run
    // and is not worked out from the order.
    ASSERT_FALSE(child<QPushButton>(theListDialog(), "sortButton")->isEnabled())
        << "a new start has nothing to sort";
}

// Calls the table directly with rows just outside what each operation accepts: row 0 has nothing
// above it, row 4 nothing below it, row 5 is the first empty one, and -1 and MaxPersons lie
// outside the table. Each call must return without any effect.
TEST_F(ListDialog, TableOperationsLeaveRowsTheyCannotApplyToAlone)
{
    startWith(FivePersons);
    openList();
    selectRow(2);

    theProgram().persons().moveUp(0);
    theProgram().persons().moveUp(5);
    theProgram().persons().moveDown(4);
    theProgram().persons().moveDown(-1);
    theProgram().persons().remove(5);
    theProgram().persons().remove(-1);
    theProgram().persons().remove(MaxPersons);

    // Reads one row more than there are records, so that something written into the first empty
    // row would be seen.
    EXPECT_EQ(gridRows(6), [] {
        auto rows = FiveRows;
        rows.push_back(" |  | ");
        return rows;
    }());
    EXPECT_EQ(tableRecords(5), FiveRows);
    EXPECT_EQ(theProgram().persons().count(), 5);
    // A call that did nothing must not mark the data as changed either.
    EXPECT_EQ(theProgram().persons().changed(), 0);
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 2);
}

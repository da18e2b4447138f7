// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include <QApplication>
#include <QPushButton>

#include "app/Program.h"
#include "app/TForm1.h"
#include "dialogs/PersonGrid.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm5.h"
#include "framework/Controls.h"
#include "support/Fixtures.h"
#include "support/ListHelpers.h"

using namespace testsupport;

namespace {

// The file's lines hold date, number and name, while the rows compared below read name, date,
// number. A record's position in this list is also its row, so 太郎 is row 0 and 次郎 is row 2.
const std::string ThreePersons =
    DataFile({"1990/10/02,1,太郎", "1985/03/15,2,花子", "1970/12/31,3,次郎"});
const char* const Taro = "太郎 | 1990/10/02 | 1";
const char* const Hanako = "花子 | 1985/03/15 | 2";
const char* const Jiro = "次郎 | 1970/12/31 | 3";
// An unused row still has its three fields, all empty, so only the separators remain.
const char* const Blank = " |  | ";

} // namespace

// Each test loads a data file, opens the list and then asks for a deletion. Asking only opens the
// confirmation, Form5; the record goes when Form5's Button1 is pressed.
class Delete : public ListFixture {
protected:
    // Selects the row in the list and asks for its deletion with the list's "削 除".
    void AskToDelete(int row)
    {
        // Selecting comes first because the list's delete button is enabled by the selected row:
        // it is off on an empty one.
        SelectRow(row);
        Click(Form2->Button5);
    }
};

TEST_F(Delete, ConfirmationOpensBelowTheListWithItsDesignedLayoutAndDeleteFocused)
{
    StartWith(ThreePersons);
    OpenList();
    AskToDelete(1);

    ASSERT_TRUE(Form5->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), Form5);
    EXPECT_EQ(Form5->windowTitle(), QString::fromUtf8("Wendrel : 確認"));
    EXPECT_EQ(Form5->size(), QSize(170, 65));
    // The position is relative to the list window, so it holds wherever the list opens.
    EXPECT_EQ(Form5->pos(), Form2->pos() + QPoint(70, 80));
    EXPECT_EQ(Form5->Label1->Caption(), Sj("削除します。よろしいですか？"));
    EXPECT_EQ(Form5->Label1->pos(), QPoint(8, 8));
    EXPECT_EQ(Form5->Button1->geometry(), QRect(16, 32, 65, 25));
    EXPECT_EQ(Form5->Button2->geometry(), QRect(88, 32, 65, 25));
    EXPECT_EQ(Form5->Button1->text(), QString::fromUtf8("削 除"));
    EXPECT_EQ(Form5->Button2->text(), QString::fromUtf8("中 止"));
    EXPECT_TRUE(Form5->Button1->toolTip().isEmpty());
    EXPECT_TRUE(Form5->Button2->toolTip().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Form5->Button1);
    // Asking changes nothing yet.
    EXPECT_EQ(Form1->PersonCount, 3);
    // The flag stays 0 until a record is really removed; cancelling must leave it so too.
    EXPECT_EQ(Form1->DataChanged, 0);
}

TEST_F(Delete, FirstOfThreeMovesTheOthersUpAndKeepsTheSelection)
{
    StartWith(ThreePersons);
    OpenList();
    AskToDelete(0);

    Click(Form5->Button1);

    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), Form2);
    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Hanako, Jiro, Blank}));
    EXPECT_EQ(TableRecords(3), (std::vector<std::string>{Hanako, Jiro, Blank}));
    // The slot that the last record moved out of must be cleared, or 次郎 would remain in the table
    // twice, at 1 and at 2.
    EXPECT_EQ(Form1->Persons[2].Line, "");
    EXPECT_EQ(Form1->PersonCount, 2);
    EXPECT_EQ(Form1->DataChanged, 1);
    EXPECT_EQ(Form1->SortPending, 0);
    // The selection keeps its row number, not its person: row 0 now shows 花子. Being the first row,
    // it offers Down but not Up.
    EXPECT_EQ(Form2->StringGrid1->Row(), 0);
    EXPECT_EQ(EnabledButtons(), "Choose New Down Delete Cancel");
}

// Calls the deletion directly, without the confirmation, so that the button states can be seen
// before the list is activated again.
TEST_F(Delete, LastRecordLeavesTheSelectionOnItsNowBlankRow)
{
    StartWith(ThreePersons);
    OpenList();
    SelectRow(2);

    // The operation itself turns off what can no longer apply to that row ...
    Form2->DeletePerson(2);
    EXPECT_EQ(EnabledButtons(), "New Up Cancel");
    // ... and the list's own rules, applied when it is active again, the rest.
    Activate(Form1);
    // The main window was activated in between, so this is a real change of the active window and
    // the list applies its rules anew. Up goes off as well, since the selected row 2 is blank.
    Activate(Form2);
    EXPECT_EQ(EnabledButtons(), "New Cancel");

    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(Form1->PersonCount, 2);
    EXPECT_EQ(Form2->StringGrid1->Row(), 2);
}

// Same deletion by the user's way. Closing the confirmation makes the list active again, so its
// buttons are already in their final state here, with no intermediate "New Up Cancel".
TEST_F(Delete, LastFilledRowThroughTheConfirmation)
{
    StartWith(ThreePersons);
    OpenList();
    AskToDelete(2);

    Click(Form5->Button1);

    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(TableRecords(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(Form1->PersonCount, 2);
    EXPECT_EQ(Form1->DataChanged, 1);
    EXPECT_EQ(Form2->StringGrid1->Row(), 2);
    EXPECT_EQ(EnabledButtons(), "New Cancel");
}

// Takes the row to delete as its parameter, in a table with no free slot at the start.
class DeleteInFullTable : public Delete, public ::testing::WithParamInterface<int> {};

TEST_P(DeleteInFullTable, MovesTheLaterRecordsUpAndEmptiesTheLastSlot)
{
    const int row = GetParam();
    StartWith(NumberedDataFile(MaxPersons));
    OpenList();
    // The expected table is built from the one before the deletion: take out the row, then add a
    // blank at the end to keep the size. For row 100, old record 101 lands at 100, old 511 at 510,
    // and slot 511 becomes blank.
    std::vector<std::string> expected = TableRecords(MaxPersons);
    expected.erase(expected.begin() + row);
    expected.push_back(Blank);

    AskToDelete(row);
    Click(Form5->Button1);

    EXPECT_EQ(Form1->PersonCount, MaxPersons - 1);
    EXPECT_EQ(TableRecords(MaxPersons), expected);
    EXPECT_EQ(GridRows(MaxPersons), expected);
    EXPECT_EQ(Form1->Persons[MaxPersons - 1].Line, "");
    EXPECT_EQ(Form2->StringGrid1->Row(), row);
}

// With 512 slots these are the first row, one in the middle, the last but one, where a single
// record moves up, and the last, where none moves and only the slot is emptied.
INSTANTIATE_TEST_SUITE_P(Rows, DeleteInFullTable, ::testing::Values(0, 100, 510, 511));

// The confirmation does not remember the row it was opened for. It is opened for 太郎 at row 0, the
// selection then moves to row 2 while it is still open, and pressing the button deletes 次郎.
TEST_F(Delete, ActsOnTheRowSelectedWhenDeleteIsPressed)
{
    StartWith(ThreePersons);
    OpenList();
    AskToDelete(0);
    Activate(Form2);
    SelectRow(2);
    Activate(Form5);

    Click(Form5->Button1);

    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(Form1->PersonCount, 2);
}

TEST_F(Delete, OfAnEmptyRowDeletesNothingAndChangesNoFlag)
{
    StartWith(ThreePersons);
    OpenList();
    // Three records fill rows 0 to 2, so row 4 lies past them all.
    SelectRow(4);
    ASSERT_FALSE(Form2->Button5->isEnabled());

    // The Delete key asks whatever the buttons say.
    Key(Form2, Qt::Key_Delete);
    ASSERT_TRUE(Form5->isVisible());
    Click(Form5->Button1);

    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), Form2);
    EXPECT_EQ(GridRows(4), (std::vector<std::string>{Taro, Hanako, Jiro, Blank}));
    EXPECT_EQ(Form1->PersonCount, 3);
    // Nothing was removed, so the data must not be marked as changed, although the deletion was
    // confirmed.
    EXPECT_EQ(Form1->DataChanged, 0);
    EXPECT_EQ(Form1->SortPending, 0);
}

TEST_F(Delete, KeyWithTheGridFocusedAsksForTheSelectedRow)
{
    StartWith(ThreePersons);
    OpenList();
    SelectRow(1);

    Key(Form2, Qt::Key_Delete);
    // Return confirms because the delete button has the focus at the first opening.
    Key(Form5, Qt::Key_Return);

    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Jiro, Blank}));
}

namespace {

// One key press in the confirmation, with the button focused beforehand and whether the record
// should then be gone.
struct ConfirmKeyCase {
    const char* name;
    bool focusOnCancel; // moved there with the arrow key, as a user would
    int qtKey;
    bool deletes;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const ConfirmKeyCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class DeleteConfirmKeys : public Delete, public ::testing::WithParamInterface<ConfirmKeyCase> {};

TEST_P(DeleteConfirmKeys, EnterPressesTheFocusedButtonAndEscapeAlwaysCancels)
{
    const ConfirmKeyCase& c = GetParam();
    StartWith(ThreePersons);
    OpenList();
    AskToDelete(1);
    if (c.focusOnCancel)
        Key(Form5, Qt::Key_Right);
    // Checks the starting point, so that a failed arrow key is not mistaken for a wrong effect of
    // Enter or Escape.
    ASSERT_EQ(QApplication::focusWidget(), c.focusOnCancel ? Form5->Button2 : Form5->Button1);

    Key(Form5, c.qtKey);

    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), Form2);
    EXPECT_EQ(Form1->PersonCount, c.deletes ? 2 : 3);
    EXPECT_EQ(Form1->DataChanged, c.deletes ? 1 : 0);
    EXPECT_EQ(GridRows(3), c.deletes ? (std::vector<std::string>{Taro, Jiro, Blank})
                                     : (std::vector<std::string>{Taro, Hanako, Jiro}));
}

// Only Enter on the delete button deletes. The case names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, DeleteConfirmKeys,
    ::testing::Values(ConfirmKeyCase{"EnterOnDelete", false, Qt::Key_Return, true},
                      ConfirmKeyCase{"EnterOnCancel", true, Qt::Key_Return, false},
                      ConfirmKeyCase{"EscapeOnDelete", false, Qt::Key_Escape, false},
                      ConfirmKeyCase{"EscapeOnCancel", true, Qt::Key_Escape, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Delete, CancelButtonAndCloseBoxChangeNothing)
{
    StartWith(ThreePersons);
    OpenList();
    AskToDelete(1);
    Click(Form5->Button2);
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), Form2);

    // No row is selected again: cancelling left the selection on row 1 and the button enabled.
    Click(Form2->Button5);
    ASSERT_TRUE(Form5->isVisible());
    Form5->close();
    Pump();
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_TRUE(Form2->isVisible());

    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Hanako, Jiro}));
    EXPECT_EQ(Form1->PersonCount, 3);
    EXPECT_EQ(Form1->DataChanged, 0);
}

// The first opening focuses the delete button, but the arrow key moves the focus to the cancel
// button before Escape closes the window. The next opening keeps it there, so Return now cancels
// and all three persons remain.
TEST_F(Delete, LaterOpeningsReturnTheFocusToTheButtonThatHadItLast)
{
    StartWith(ThreePersons);
    OpenList();
    AskToDelete(1);
    Key(Form5, Qt::Key_Right);
    Key(Form5, Qt::Key_Escape);

    Click(Form2->Button5);
    EXPECT_EQ(QApplication::focusWidget(), Form5->Button2);
    Key(Form5, Qt::Key_Return);
    EXPECT_EQ(Form1->PersonCount, 3);
}

TEST_F(Delete, ReactivationPutsTheConfirmationBackBelowTheList)
{
    StartWith(ThreePersons);
    OpenList();
    AskToDelete(1);
    Form5->move(5, 5);
    Form2->move(Form2->Left() + 30, Form2->Top() + 40);
    // The list is activated first so that activating the confirmation afterwards is a real change,
    // which is what places it again.
    Activate(Form2);

    Activate(Form5);

    EXPECT_EQ(Form5->Left(), Form2->Left() + 70);
    EXPECT_EQ(Form5->Top(), Form2->Top() + 80);
}

// The current person is kept apart from the table: deleting its record at row 0 leaves the name,
// number, birth date and labels of the main window as they were.
TEST_F(Delete, OfTheCurrentPersonLeavesTheCurrentPersonAndTheChart)
{
    StartWith(ThreePersons);
    // Taken before the deletion, to compare with the captions after the return to the main window.
    const std::string nameLabel = Form1->Label1->Caption();
    const std::string birthLabel = Form1->Label2->Caption();
    ASSERT_EQ(Form1->CurName, Sj("太郎"));
    OpenList();
    AskToDelete(0);
    Click(Form5->Button1);
    ASSERT_EQ(Form1->PersonCount, 2);

    Key(Form2, Qt::Key_Escape);

    EXPECT_EQ(QApplication::activeWindow(), Form1);
    EXPECT_EQ(Form1->CurName, Sj("太郎"));
    EXPECT_EQ(Form1->CurClass, "1");
    EXPECT_EQ(Form1->BirthDate, EncodeDate(1990, 10, 2));
    EXPECT_EQ(Form1->Label1->Caption(), nameLabel);
    EXPECT_EQ(Form1->Label2->Caption(), birthLabel);
}

TEST_F(Delete, ReachesTheDataFileAtCloseAndTheNextStartShowsTheShorterList)
{
    StartWith(ThreePersons);
    OpenList();
    AskToDelete(1);
    Click(Form5->Button1);
    EXPECT_EQ(ReadBytes(DataPath()), ThreePersons) << "written only at close";

    ASSERT_TRUE(CloseMainWindow());
    EXPECT_EQ(ReadBytes(DataPath()), DataFile({"1990/10/02,1,太郎", "1970/12/31,3,次郎"}));

    // The forms are discarded and built again, so the list below can only come from the file just
    // written.
    DestroyForms();
    StartProgram();
    OpenList();
    EXPECT_EQ(Form1->PersonCount, 2);
    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Jiro, Blank}));
}

TEST_F(Delete, OfEveryPersonRemovesTheDataFileAtClose)
{
    StartWith(ThreePersons);
    OpenList();
    for (int i = 0; i < 3; ++i) {
        // Row 0 each time, because the remaining records move up: it holds 太郎, then 花子, then 次郎.
        AskToDelete(0);
        Click(Form5->Button1);
    }
    EXPECT_EQ(Form1->PersonCount, 0);
    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Blank, Blank, Blank}));
    EXPECT_EQ(EnabledButtons(), "New Cancel");

    ASSERT_TRUE(CloseMainWindow());
    // Closing with no records leaves no file at all, not an empty one.
    EXPECT_EQ(ReadBytes(DataPath()), "<missing>");
}

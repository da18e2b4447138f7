// SPDX-License-Identifier: MIT
// The entry dialog at the edges of the table: empty, full, and a list selection that has moved
// past the last record.
#include <string>
#include <vector>

#include <QPushButton>

#include "app/TForm1.h"
#include "dialogs/PersonGrid.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3.h"
#include "framework/DateTime.h"
#include "support/EntryHelpers.h"
#include "support/Fixtures.h"

using testsupport::EntryFixture;
using testsupport::GridRow;
using testsupport::ReadBytes;
using testsupport::Sj;

namespace {

// EntryMode tells the two uses of the dialog apart: 1 when it adds a person, 0 when it edits the
// chosen record.
class EntryEdges : public EntryFixture {
protected:
    // The new-mode dialog, filled with the default person of a missing data file.
    static void ExpectNewEntryForTheDefaultPerson()
    {
        // A failed ASSERT leaves only this helper, not the calling test, so the tests call it
        // last.
        ASSERT_TRUE(Form3->isVisible());
        EXPECT_EQ(Form2->EntryMode, 1);
        EXPECT_EQ(Form3->Edit1->text(), QStringLiteral("Wendrel"));
        EXPECT_EQ(Form3->DateTimePicker1->Date(), EncodeDate(1990, 10, 2));
        EXPECT_EQ(Form3->Edit2->text(), QStringLiteral("1"));
    }
};

TEST_F(EntryEdges, DoubleClickOnTheEmptyTableOpensANewEntry)
{
    StartProgram();
    OpenList();
    // With no data file every row is empty, so there is no record to choose and the double click
    // falls back to a new entry.
    DoubleClickRow(3);
    ExpectNewEntryForTheDefaultPerson();
}

TEST_F(EntryEdges, EnterInTheEmptyListOpensANewEntry)
{
    StartProgram();
    OpenList();
    Form2->StringGrid1->setFocus();
    Key(Form2, Qt::Key_Return);
    ExpectNewEntryForTheDefaultPerson();
}

TEST_F(EntryEdges, EnterInTheListChoosesAndInsertAddsTheSelectedOrCurrentPerson)
{
    WriteData({Sj("1990/10/02,1,太郎"), Sj("1985/03/15,2,花子")});
    StartProgram();
    OpenList();
    ClickRow(1);
    // The key has to reach the grid, not a button that may hold the focus.
    Form2->StringGrid1->setFocus();
    Key(Form2, Qt::Key_Return);
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_EQ(Form2->EntryMode, 0);
    EXPECT_EQ(Form3->Edit1->text(), QString::fromUtf8("花子"));

    Key(Form3, Qt::Key_Escape);
    ASSERT_TRUE(Form2->isVisible());
    Form2->StringGrid1->setFocus();
    Key(Form2, Qt::Key_Insert);
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_EQ(Form2->EntryMode, 1);
    // The new entry starts from 太郎, although 花子 was the one opened before: leaving that dialog
    // with Escape did not make her current.
    EXPECT_EQ(Form3->Edit1->text(), QString::fromUtf8("太郎"));
}

TEST_F(EntryEdges, AddingToAFullTableSaysSoAndStillMakesThePersonCurrent)
{
    std::vector<std::string> lines;
    // Fills every slot, P0 to P511, so the new person has nowhere to go.
    for (int i = 0; i < MaxPersons; ++i)
        lines.push_back("2000/01/01,1,P" + std::to_string(i));
    WriteData(lines);
    StartProgram();
    Form1->NewFirst = 1;
    OpenList();
    // Kept to show later that the new person did not overwrite the last record.
    const GridRow lastRow = Grid(MaxPersons - 1);
    ClickNew();
    Type(Form3->Edit1, QString::fromUtf8("満員"));
    ClickConfirm();

    EXPECT_EQ(reports,
              std::vector<QString>{QString::fromUtf8(
                  "一覧がいっぱいです (最大 512 人)。この人は一覧に追加されませんでした。")});
    EXPECT_EQ(Form1->PersonCount, MaxPersons);
    EXPECT_EQ(TableLines(), lines);
    EXPECT_EQ(Grid(MaxPersons - 1), lastRow);
    // Only the list refuses the person. The main window still takes it over and both dialogs
    // close, but it is not in the file written at close.
    EXPECT_EQ(Form1->CurName, Sj("満員"));
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_FALSE(Form2->isVisible());

    ASSERT_TRUE(CloseMainWindow());
    EXPECT_EQ(ReadBytes(DataPath()), FileBytes(lines));
}

// The dialog is opened for row 0, then the selection moves to the empty row 5 while it is open.
// The edit must follow the record it was opened for, not the row selected at the time of
// confirming.
TEST_F(EntryEdges, AnEditStoredWhileTheListSelectsAnEmptyRowLandsOnItsPerson)
{
    const std::vector<std::string> two = {Sj("1990/10/02,1,太郎"), Sj("1985/03/15,2,花子")};
    WriteData(two);
    StartProgram();
    Form1->NewFirst = 1;
    OpenList();
    DoubleClickRow(0);
    ASSERT_EQ(Form2->EntryMode, 0);
    Activate(Form2);
    ClickRow(5);
    ASSERT_EQ(Form2->StringGrid1->Row(), 5);
    Activate(Form3);
    Type(Form3->Edit1, QString::fromUtf8("三郎"));
    ClickConfirm();

    const std::string edited = Sj("1990/10/02,1,三郎");
    EXPECT_EQ(TableLines(), (std::vector<std::string>{edited, two[1]}));
    EXPECT_EQ(Grid(0), (GridRow{Sj("三郎"), "1990/10/02", "1"}));
    // Row 2 is the first free one, where an appended record would show, and row 5 is the selected
    // one. Both must stay empty.
    EXPECT_EQ(Grid(2), GridRow{});
    EXPECT_EQ(Grid(5), GridRow{});
    EXPECT_EQ(Form1->Persons[5].Line, "");
    // Storing brings the selection back from row 5 to the edited record.
    EXPECT_EQ(Form2->StringGrid1->Row(), 0);
    EXPECT_EQ(Form1->CurName, Sj("三郎"));
    EXPECT_TRUE(reports.empty());

    ASSERT_TRUE(CloseMainWindow());
    EXPECT_EQ(ReadBytes(DataPath()), FileBytes({edited, two[1]}));
}

} // namespace

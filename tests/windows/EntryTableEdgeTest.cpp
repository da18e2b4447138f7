// SPDX-License-Identifier: MIT
// The entry dialog at the edges of the table: empty, full, and a list selection that has moved
// past the last record.
#include <string>
#include <vector>

#include <QPushButton>

#include "windows/MainWindow.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "base/DateTime.h"
#include "support/EntryHelpers.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::EntryFixture;
using testsupport::GridRow;
using testsupport::readBytes;
using testsupport::sj;

namespace {

// Exercises the entry dialog where a row and a record do not match up: no records at all, no room
// for another, or an empty row selected during an edit. Tests write the data file if they need
// one, start the program, open the list and reach the entry dialog by mouse or key. The shared
// helper checks the new-entry state for an empty table. The two tests that confirm an entry also
// close the program and compare the file, so table, grid and disk must agree.
class EntryEdges : public EntryFixture {
protected:
    // The new-mode dialog, filled with the default person of a missing data file.
    static void expectNewEntryForTheDefaultPerson()
    {
        // A failure here ends the helper, not the calling test; both callers have it as their last
        // step for that reason or lose nothing by it.
        ASSERT_TRUE(theEntryDialog()->isVisible());
        EXPECT_EQ(theEntryDialog()->editsNewPerson(), true);
        EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "nameEdit")->text(),
                  QStringLiteral("Wendrel"));
        EXPECT_EQ(child<DatePicker>(theEntryDialog(), "birthdayPicker")->date(),
                  QDate(1990, 10, 2));
        EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "classEdit")->text(),
                  QStringLiteral("1"));
    }
};

TEST_F(EntryEdges, DoubleClickOnTheEmptyTableOpensANewEntry)
{
    startProgram();
    openList();
    // Row 3 has no record behind it, so the double click cannot mean editing.
    doubleClickRow(3);
    expectNewEntryForTheDefaultPerson();
}

TEST_F(EntryEdges, EnterInTheEmptyListOpensANewEntry)
{
    startProgram();
    openList();
    child<PersonGrid>(theListDialog(), "personGrid")->setFocus();
    key(theListDialog(), Qt::Key_Return);
    expectNewEntryForTheDefaultPerson();
}

TEST_F(EntryEdges, EnterInTheListChoosesAndInsertAddsTheSelectedOrCurrentPerson)
{
    writeData({sj("1990/10/02,1,太郎"), sj("1985/03/15,2,花子")});
    startProgram();
    openList();
    clickRow(1);
    child<PersonGrid>(theListDialog(), "personGrid")->setFocus();
    key(theListDialog(), Qt::Key_Return);
    ASSERT_TRUE(theEntryDialog()->isVisible());
    EXPECT_EQ(theEntryDialog()->editsNewPerson(), false);
    EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "nameEdit")->text(),
              QString::fromUtf8("花子"));

    key(theEntryDialog(), Qt::Key_Escape);
    ASSERT_TRUE(theListDialog()->isVisible());
    child<PersonGrid>(theListDialog(), "personGrid")->setFocus();
    key(theListDialog(), Qt::Key_Insert);
    ASSERT_TRUE(theEntryDialog()->isVisible());
    EXPECT_EQ(theEntryDialog()->editsNewPerson(), true);
    // Row 1 was opened before, but Escape cancelled that, so the new entry is filled from 太郎, the
    // current person.
    EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "nameEdit")->text(),
              QString::fromUtf8("太郎"));
}

TEST_F(EntryEdges, AddingToAFullTableSaysSoAndStillMakesThePersonCurrent)
{
    // The numbered names P0, P1 and so on make the lines distinct, so a shifted or overwritten
    // record would show in the comparison.
    std::vector<std::string> lines;
    for (int i = 0; i < MaxPersons; ++i)
        lines.push_back("2000/01/01,1,P" + std::to_string(i));
    writeData(lines);
    startProgram();
    theProgram().settings().newPersonsFirst = true;
    openList();
    // Remembered because an insertion into the full table would push out or replace this row.
    const GridRow lastRow = grid(MaxPersons - 1);
    clickNew();
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QString::fromUtf8("満員"));
    clickConfirm();

    EXPECT_EQ(reports,
              std::vector<QString>{QString::fromUtf8(
                  "一覧がいっぱいです (最大 512 人)。この人は一覧に追加されませんでした。")});
    EXPECT_EQ(theProgram().persons().count(), MaxPersons);
    EXPECT_EQ(tableLines(), lines);
    EXPECT_EQ(grid(MaxPersons - 1), lastRow);
    EXPECT_EQ(theProgram().currentPerson().name, sj("満員"));
    // Unlike a refused input, the full table does not hold the dialog open: the message appears,
    // the person becomes current, and both windows close.
    EXPECT_FALSE(theEntryDialog()->isVisible());
    EXPECT_FALSE(theListDialog()->isVisible());

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), fileBytes(lines));
}

TEST_F(EntryEdges, AnEditStoredWhileTheListSelectsAnEmptyRowLandsOnItsPerson)
{
    const std::vector<std::string> two = {sj("1990/10/02,1,太郎"), sj("1985/03/15,2,花子")};
    writeData(two);
    startProgram();
    theProgram().settings().newPersonsFirst = true;
    openList();
    doubleClickRow(0);
    ASSERT_EQ(theEntryDialog()->editsNewPerson(), false);
    // The list stays usable while the entry dialog is open, which lets the selection move away
    // from the person being edited.
    activate(theListDialog());
    clickRow(5);
    ASSERT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 5);
    activate(theEntryDialog());
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QString::fromUtf8("三郎"));
    clickConfirm();

    const std::string edited = sj("1990/10/02,1,三郎");
    // The edit must go to the record that was opened, row 0, and not to row 5, which is selected
    // when it is confirmed.
    EXPECT_EQ(tableLines(), (std::vector<std::string>{edited, two[1]}));
    EXPECT_EQ(grid(0), (GridRow{sj("三郎"), "1990/10/02", "1"}));
    // Row 2 is where an appended person would appear, row 5 where one stored by selection would.
    EXPECT_EQ(grid(2), GridRow{});
    EXPECT_EQ(grid(5), GridRow{});
    // Index 5 lies beyond the two records but can still be read, and its line is empty.
    EXPECT_EQ(theProgram().persons()[5].line, "");
    // Storing moves the selection back to the edited person.
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 0);
    EXPECT_EQ(theProgram().currentPerson().name, sj("三郎"));
    EXPECT_TRUE(reports.empty());

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), fileBytes({edited, two[1]}));
}

} // namespace

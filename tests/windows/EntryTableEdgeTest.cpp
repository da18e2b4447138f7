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
using testsupport::ReadBytes;
using testsupport::Sj;

namespace {

class EntryEdges : public EntryFixture {
protected:
    // The new-mode dialog, filled with the default person of a missing data file.
    static void expectNewEntryForTheDefaultPerson()
    {
        ASSERT_TRUE(TheEntryDialog()->isVisible());
        EXPECT_EQ(TheEntryDialog()->editsNewPerson(), true);
        EXPECT_EQ(Child<PersonTextEdit>(TheEntryDialog(), "nameEdit")->text(),
                  QStringLiteral("Wendrel"));
        EXPECT_EQ(Child<DatePicker>(TheEntryDialog(), "birthdayPicker")->date(),
                  QDate(1990, 10, 2));
        EXPECT_EQ(Child<PersonTextEdit>(TheEntryDialog(), "classEdit")->text(),
                  QStringLiteral("1"));
    }
};

TEST_F(EntryEdges, DoubleClickOnTheEmptyTableOpensANewEntry)
{
    StartProgram();
    OpenList();
    DoubleClickRow(3);
    expectNewEntryForTheDefaultPerson();
}

TEST_F(EntryEdges, EnterInTheEmptyListOpensANewEntry)
{
    StartProgram();
    OpenList();
    Child<PersonGrid>(TheListDialog(), "personGrid")->setFocus();
    Key(TheListDialog(), Qt::Key_Return);
    expectNewEntryForTheDefaultPerson();
}

TEST_F(EntryEdges, EnterInTheListChoosesAndInsertAddsTheSelectedOrCurrentPerson)
{
    WriteData({Sj("1990/10/02,1,太郎"), Sj("1985/03/15,2,花子")});
    StartProgram();
    OpenList();
    ClickRow(1);
    Child<PersonGrid>(TheListDialog(), "personGrid")->setFocus();
    Key(TheListDialog(), Qt::Key_Return);
    ASSERT_TRUE(TheEntryDialog()->isVisible());
    EXPECT_EQ(TheEntryDialog()->editsNewPerson(), false);
    EXPECT_EQ(Child<PersonTextEdit>(TheEntryDialog(), "nameEdit")->text(),
              QString::fromUtf8("花子"));

    Key(TheEntryDialog(), Qt::Key_Escape);
    ASSERT_TRUE(TheListDialog()->isVisible());
    Child<PersonGrid>(TheListDialog(), "personGrid")->setFocus();
    Key(TheListDialog(), Qt::Key_Insert);
    ASSERT_TRUE(TheEntryDialog()->isVisible());
    EXPECT_EQ(TheEntryDialog()->editsNewPerson(), true);
    EXPECT_EQ(Child<PersonTextEdit>(TheEntryDialog(), "nameEdit")->text(),
              QString::fromUtf8("太郎"));
}

TEST_F(EntryEdges, AddingToAFullTableSaysSoAndStillMakesThePersonCurrent)
{
    std::vector<std::string> lines;
    for (int i = 0; i < MaxPersons; ++i)
        lines.push_back("2000/01/01,1,P" + std::to_string(i));
    WriteData(lines);
    StartProgram();
    TheProgram().settings().newPersonsFirst = true;
    OpenList();
    const GridRow lastRow = Grid(MaxPersons - 1);
    ClickNew();
    Type(Child<PersonTextEdit>(TheEntryDialog(), "nameEdit"), QString::fromUtf8("満員"));
    ClickConfirm();

    EXPECT_EQ(reports,
              std::vector<QString>{QString::fromUtf8(
                  "一覧がいっぱいです (最大 512 人)。この人は一覧に追加されませんでした。")});
    EXPECT_EQ(TheProgram().persons().count(), MaxPersons);
    EXPECT_EQ(TableLines(), lines);
    EXPECT_EQ(Grid(MaxPersons - 1), lastRow);
    EXPECT_EQ(TheProgram().currentPerson().name, Sj("満員"));
    EXPECT_FALSE(TheEntryDialog()->isVisible());
    EXPECT_FALSE(TheListDialog()->isVisible());

    ASSERT_TRUE(CloseMainWindow());
    EXPECT_EQ(ReadBytes(DataPath()), FileBytes(lines));
}

TEST_F(EntryEdges, AnEditStoredWhileTheListSelectsAnEmptyRowLandsOnItsPerson)
{
    const std::vector<std::string> two = {Sj("1990/10/02,1,太郎"), Sj("1985/03/15,2,花子")};
    WriteData(two);
    StartProgram();
    TheProgram().settings().newPersonsFirst = true;
    OpenList();
    DoubleClickRow(0);
    ASSERT_EQ(TheEntryDialog()->editsNewPerson(), false);
    Activate(TheListDialog());
    ClickRow(5);
    ASSERT_EQ(Child<PersonGrid>(TheListDialog(), "personGrid")->row(), 5);
    Activate(TheEntryDialog());
    Type(Child<PersonTextEdit>(TheEntryDialog(), "nameEdit"), QString::fromUtf8("三郎"));
    ClickConfirm();

    const std::string edited = Sj("1990/10/02,1,三郎");
    EXPECT_EQ(TableLines(), (std::vector<std::string>{edited, two[1]}));
    EXPECT_EQ(Grid(0), (GridRow{Sj("三郎"), "1990/10/02", "1"}));
    EXPECT_EQ(Grid(2), GridRow{});
    EXPECT_EQ(Grid(5), GridRow{});
    EXPECT_EQ(TheProgram().persons()[5].line, "");
    EXPECT_EQ(Child<PersonGrid>(TheListDialog(), "personGrid")->row(), 0);
    EXPECT_EQ(TheProgram().currentPerson().name, Sj("三郎"));
    EXPECT_TRUE(reports.empty());

    ASSERT_TRUE(CloseMainWindow());
    EXPECT_EQ(ReadBytes(DataPath()), FileBytes({edited, two[1]}));
}

} // namespace

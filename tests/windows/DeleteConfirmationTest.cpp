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

const std::string ThreePersons =
    DataFile({"1990/10/02,1,太郎", "1985/03/15,2,花子", "1970/12/31,3,次郎"});
const char* const Taro = "太郎 | 1990/10/02 | 1";
const char* const Hanako = "花子 | 1985/03/15 | 2";
const char* const Jiro = "次郎 | 1970/12/31 | 3";
const char* const Blank = " |  | ";

} // namespace

class Delete : public ListFixture {
protected:
    // Selects the row in the list and asks for its deletion with the list's "削 除".
    void askToDelete(int row)
    {
        SelectRow(row);
        Click(Child<QPushButton>(TheListDialog(), "deleteButton"));
    }
};

TEST_F(Delete, ConfirmationOpensBelowTheListWithItsDesignedLayoutAndDeleteFocused)
{
    StartWith(ThreePersons);
    OpenList();
    askToDelete(1);

    ASSERT_TRUE(TheDeleteConfirmation()->isVisible());
    EXPECT_TRUE(TheListDialog()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), TheDeleteConfirmation());
    EXPECT_EQ(TheDeleteConfirmation()->windowTitle(), QString::fromUtf8("Wendrel : 確認"));
    EXPECT_EQ(TheDeleteConfirmation()->size(), QSize(170, 65));
    EXPECT_EQ(TheDeleteConfirmation()->pos(), TheListDialog()->pos() + QPoint(70, 80));
    EXPECT_EQ(Child<CaptionLabel>(TheDeleteConfirmation(), "questionLabel")->caption(),
              QString::fromUtf8("削除します。よろしいですか？"));
    EXPECT_EQ(Child<CaptionLabel>(TheDeleteConfirmation(), "questionLabel")->pos(), QPoint(8, 8));
    EXPECT_EQ(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton")->geometry(),
              QRect(16, 32, 65, 25));
    EXPECT_EQ(Child<QPushButton>(TheDeleteConfirmation(), "cancelButton")->geometry(),
              QRect(88, 32, 65, 25));
    EXPECT_EQ(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton")->text(),
              QString::fromUtf8("削 除"));
    EXPECT_EQ(Child<QPushButton>(TheDeleteConfirmation(), "cancelButton")->text(),
              QString::fromUtf8("中 止"));
    EXPECT_TRUE(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton")->toolTip().isEmpty());
    EXPECT_TRUE(Child<QPushButton>(TheDeleteConfirmation(), "cancelButton")->toolTip().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(),
              Child<QPushButton>(TheDeleteConfirmation(), "deleteButton"));
    // Asking changes nothing yet.
    EXPECT_EQ(TheProgram().persons().count(), 3);
    EXPECT_EQ(TheProgram().persons().changed(), 0);
}

TEST_F(Delete, FirstOfThreeMovesTheOthersUpAndKeepsTheSelection)
{
    StartWith(ThreePersons);
    OpenList();
    askToDelete(0);

    Click(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton"));

    EXPECT_FALSE(TheDeleteConfirmation()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), TheListDialog());
    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Hanako, Jiro, Blank}));
    EXPECT_EQ(TableRecords(3), (std::vector<std::string>{Hanako, Jiro, Blank}));
    EXPECT_EQ(TheProgram().persons()[2].line, "");
    EXPECT_EQ(TheProgram().persons().count(), 2);
    EXPECT_EQ(TheProgram().persons().changed(), 1);
    EXPECT_EQ(TheProgram().persons().sortPending(), 0);
    EXPECT_EQ(Child<PersonGrid>(TheListDialog(), "personGrid")->row(), 0);
    EXPECT_EQ(EnabledButtons(), "Choose New Down Delete Cancel");
}

TEST_F(Delete, LastRecordLeavesTheSelectionOnItsNowBlankRow)
{
    StartWith(ThreePersons);
    OpenList();
    SelectRow(2);

    // The operation itself turns off what can no longer apply to that row ...
    TheListDialog()->deleteSelectedPerson();
    EXPECT_EQ(EnabledButtons(), "New Up Cancel");
    // ... and the list's own rules, applied when it is active again, the rest.
    Activate(TheMainWindow());
    Activate(TheListDialog());
    EXPECT_EQ(EnabledButtons(), "New Cancel");

    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(TheProgram().persons().count(), 2);
    EXPECT_EQ(Child<PersonGrid>(TheListDialog(), "personGrid")->row(), 2);
}

TEST_F(Delete, LastFilledRowThroughTheConfirmation)
{
    StartWith(ThreePersons);
    OpenList();
    askToDelete(2);

    Click(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton"));

    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(TableRecords(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(TheProgram().persons().count(), 2);
    EXPECT_EQ(TheProgram().persons().changed(), 1);
    EXPECT_EQ(Child<PersonGrid>(TheListDialog(), "personGrid")->row(), 2);
    EXPECT_EQ(EnabledButtons(), "New Cancel");
}

class DeleteInFullTable : public Delete, public ::testing::WithParamInterface<int> {};

TEST_P(DeleteInFullTable, MovesTheLaterRecordsUpAndEmptiesTheLastSlot)
{
    const int row = GetParam();
    StartWith(NumberedDataFile(MaxPersons));
    OpenList();
    std::vector<std::string> expected = TableRecords(MaxPersons);
    expected.erase(expected.begin() + row);
    expected.push_back(Blank);

    askToDelete(row);
    Click(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton"));

    EXPECT_EQ(TheProgram().persons().count(), MaxPersons - 1);
    EXPECT_EQ(TableRecords(MaxPersons), expected);
    EXPECT_EQ(GridRows(MaxPersons), expected);
    EXPECT_EQ(TheProgram().persons()[MaxPersons - 1].line, "");
    EXPECT_EQ(Child<PersonGrid>(TheListDialog(), "personGrid")->row(), row);
}

INSTANTIATE_TEST_SUITE_P(Rows, DeleteInFullTable, ::testing::Values(0, 100, 510, 511));

TEST_F(Delete, ActsOnTheRowSelectedWhenDeleteIsPressed)
{
    StartWith(ThreePersons);
    OpenList();
    askToDelete(0);
    Activate(TheListDialog());
    SelectRow(2);
    Activate(TheDeleteConfirmation());

    Click(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton"));

    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Hanako, Blank}));
    EXPECT_EQ(TheProgram().persons().count(), 2);
}

TEST_F(Delete, OfAnEmptyRowDeletesNothingAndChangesNoFlag)
{
    StartWith(ThreePersons);
    OpenList();
    SelectRow(4);
    ASSERT_FALSE(Child<QPushButton>(TheListDialog(), "deleteButton")->isEnabled());

    // The Delete key asks whatever the buttons say.
    Key(TheListDialog(), Qt::Key_Delete);
    ASSERT_TRUE(TheDeleteConfirmation()->isVisible());
    Click(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton"));

    EXPECT_FALSE(TheDeleteConfirmation()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), TheListDialog());
    EXPECT_EQ(GridRows(4), (std::vector<std::string>{Taro, Hanako, Jiro, Blank}));
    EXPECT_EQ(TheProgram().persons().count(), 3);
    EXPECT_EQ(TheProgram().persons().changed(), 0);
    EXPECT_EQ(TheProgram().persons().sortPending(), 0);
}

TEST_F(Delete, KeyWithTheGridFocusedAsksForTheSelectedRow)
{
    StartWith(ThreePersons);
    OpenList();
    SelectRow(1);

    Key(TheListDialog(), Qt::Key_Delete);
    Key(TheDeleteConfirmation(), Qt::Key_Return);

    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Jiro, Blank}));
}

namespace {

struct ConfirmKeyCase {
    const char* name;
    bool focusOnCancel; // moved there with the arrow key, as a user would
    int qtKey;
    bool deletes;
};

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
    askToDelete(1);
    if (c.focusOnCancel)
        Key(TheDeleteConfirmation(), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(),
              c.focusOnCancel ? Child<QPushButton>(TheDeleteConfirmation(), "cancelButton")
                              : Child<QPushButton>(TheDeleteConfirmation(), "deleteButton"));

    Key(TheDeleteConfirmation(), c.qtKey);

    EXPECT_FALSE(TheDeleteConfirmation()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), TheListDialog());
    EXPECT_EQ(TheProgram().persons().count(), c.deletes ? 2 : 3);
    EXPECT_EQ(TheProgram().persons().changed(), c.deletes ? 1 : 0);
    EXPECT_EQ(GridRows(3), c.deletes ? (std::vector<std::string>{Taro, Jiro, Blank})
                                     : (std::vector<std::string>{Taro, Hanako, Jiro}));
}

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
    askToDelete(1);
    Click(Child<QPushButton>(TheDeleteConfirmation(), "cancelButton"));
    EXPECT_FALSE(TheDeleteConfirmation()->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), TheListDialog());

    Click(Child<QPushButton>(TheListDialog(), "deleteButton"));
    ASSERT_TRUE(TheDeleteConfirmation()->isVisible());
    TheDeleteConfirmation()->close();
    Pump();
    EXPECT_FALSE(TheDeleteConfirmation()->isVisible());
    EXPECT_TRUE(TheListDialog()->isVisible());

    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Hanako, Jiro}));
    EXPECT_EQ(TheProgram().persons().count(), 3);
    EXPECT_EQ(TheProgram().persons().changed(), 0);
}

TEST_F(Delete, LaterOpeningsReturnTheFocusToTheButtonThatHadItLast)
{
    StartWith(ThreePersons);
    OpenList();
    askToDelete(1);
    Key(TheDeleteConfirmation(), Qt::Key_Right);
    Key(TheDeleteConfirmation(), Qt::Key_Escape);

    Click(Child<QPushButton>(TheListDialog(), "deleteButton"));
    EXPECT_EQ(QApplication::focusWidget(),
              Child<QPushButton>(TheDeleteConfirmation(), "cancelButton"));
    Key(TheDeleteConfirmation(), Qt::Key_Return);
    EXPECT_EQ(TheProgram().persons().count(), 3);
}

TEST_F(Delete, ReactivationPutsTheConfirmationBackBelowTheList)
{
    StartWith(ThreePersons);
    OpenList();
    askToDelete(1);
    TheDeleteConfirmation()->move(5, 5);
    TheListDialog()->move(TheListDialog()->left() + 30, TheListDialog()->top() + 40);
    Activate(TheListDialog());

    Activate(TheDeleteConfirmation());

    EXPECT_EQ(TheDeleteConfirmation()->left(), TheListDialog()->left() + 70);
    EXPECT_EQ(TheDeleteConfirmation()->top(), TheListDialog()->top() + 80);
}

TEST_F(Delete, OfTheCurrentPersonLeavesTheCurrentPersonAndTheChart)
{
    StartWith(ThreePersons);
    const QString nameLabel = Child<CaptionLabel>(TheMainWindow(), "personNameLabel")->caption();
    const QString birthLabel = Child<CaptionLabel>(TheMainWindow(), "birthdayLabel")->caption();
    ASSERT_EQ(TheProgram().currentPerson().name, Sj("太郎"));
    OpenList();
    askToDelete(0);
    Click(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton"));
    ASSERT_EQ(TheProgram().persons().count(), 2);

    Key(TheListDialog(), Qt::Key_Escape);

    EXPECT_EQ(QApplication::activeWindow(), TheMainWindow());
    EXPECT_EQ(TheProgram().currentPerson().name, Sj("太郎"));
    EXPECT_EQ(TheProgram().currentPerson().classText, "1");
    EXPECT_EQ(TheProgram().currentPerson().birthDate, QDate(1990, 10, 2));
    EXPECT_EQ(Child<CaptionLabel>(TheMainWindow(), "personNameLabel")->caption(), nameLabel);
    EXPECT_EQ(Child<CaptionLabel>(TheMainWindow(), "birthdayLabel")->caption(), birthLabel);
}

TEST_F(Delete, ReachesTheDataFileAtCloseAndTheNextStartShowsTheShorterList)
{
    StartWith(ThreePersons);
    OpenList();
    askToDelete(1);
    Click(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton"));
    EXPECT_EQ(ReadBytes(DataPath()), ThreePersons) << "written only at close";

    ASSERT_TRUE(CloseMainWindow());
    EXPECT_EQ(ReadBytes(DataPath()), DataFile({"1990/10/02,1,太郎", "1970/12/31,3,次郎"}));

    DestroyProgram();
    StartProgram();
    OpenList();
    EXPECT_EQ(TheProgram().persons().count(), 2);
    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Taro, Jiro, Blank}));
}

TEST_F(Delete, OfEveryPersonRemovesTheDataFileAtClose)
{
    StartWith(ThreePersons);
    OpenList();
    for (int i = 0; i < 3; ++i) {
        askToDelete(0);
        Click(Child<QPushButton>(TheDeleteConfirmation(), "deleteButton"));
    }
    EXPECT_EQ(TheProgram().persons().count(), 0);
    EXPECT_EQ(GridRows(3), (std::vector<std::string>{Blank, Blank, Blank}));
    EXPECT_EQ(EnabledButtons(), "New Cancel");

    ASSERT_TRUE(CloseMainWindow());
    EXPECT_EQ(ReadBytes(DataPath()), "<missing>");
}

// SPDX-License-Identifier: MIT
// Which record "決 定" stores into while the list changes under the open entry dialog, what counts
// as changed after visits to other windows, the delete confirmation left behind by the list, and
// names from the data file that hold control characters. Each through the real windows, with the
// data file's bytes read back after the close.
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <QPushButton>

#include "windows/MainWindow.h"
#include "model/EntryValidation.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "windows/DeleteConfirmation.h"
#include "support/EntryHelpers.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::EntryFixture;
using testsupport::GridRow;
using testsupport::readBytes;
using testsupport::sj;

namespace {

// Classes chosen so that a sort reorders all three: Carl, Anna, Ben.
const std::string Anna = "1990/10/02,2,Anna";
const std::string Ben = "1985/03/15,3,Ben";
const std::string Carl = "1970/12/31,1,Carl";
const std::string Bert = "1985/03/15,3,Bert"; // Ben as the entry dialog stores him, renamed

// One thing the user does in the list while the entry dialog stays open.
struct ListStep {
    enum What { ClickRow, UpButton, DownButton, ShiftUp, ShiftDown, SortButton, DeleteSelected };
    What what;
    int row = 0;
};

enum class Typed { Bert, Nothing };                  // over "Ben", before going to the list
enum class NewPersons { Last, First };               // the option for new persons
enum class Told { Nothing, EditedPersonWasDeleted }; // the message after "決 定"

struct TargetCase {
    const char* name;
    Typed typed;
    NewPersons newPersons;
    std::vector<ListStep> steps;
    std::vector<std::string> linesAfter;
    int selectedAfter;
    Told told;
};

void PrintTo(const TargetCase& c, std::ostream* out)
{
    *out << c.name;
}

class ListSteps : public EntryFixture {
protected:
    void Do(const ListStep& step)
    {
        switch (step.what) {
        case ListStep::ClickRow:
            clickRow(step.row);
            break;
        case ListStep::UpButton:
            click(child<QPushButton>(theListDialog(), "moveUpButton"));
            break;
        case ListStep::DownButton:
            click(child<QPushButton>(theListDialog(), "moveDownButton"));
            break;
        case ListStep::ShiftUp:
        case ListStep::ShiftDown:
            // The keys go to the grid, which the user clicks first.
            clickRow(child<PersonGrid>(theListDialog(), "personGrid")->row());
            keyDown(theListDialog(), Qt::Key_Shift, Qt::ShiftModifier);
            key(theListDialog(), step.what == ListStep::ShiftUp ? Qt::Key_Up : Qt::Key_Down,
                Qt::ShiftModifier);
            keyUp(theListDialog(), Qt::Key_Shift);
            break;
        case ListStep::SortButton:
            ASSERT_TRUE(child<QPushButton>(theListDialog(), "sortButton")->isEnabled());
            click(child<QPushButton>(theListDialog(), "sortButton"));
            break;
        case ListStep::DeleteSelected:
            click(child<QPushButton>(theListDialog(), "deleteButton"));
            ASSERT_TRUE(theDeleteConfirmation()->isVisible());
            click(child<QPushButton>(theDeleteConfirmation(), "deleteButton"));
            break;
        }
    }

    // Anna, Ben and Carl in the list, new persons placed as `newPersons` says, and Ben's entry
    // opened from the list by a double-click; whether the entry dialog is shown.
    bool openBensEntry(NewPersons newPersons)
    {
        writeData({Anna, Ben, Carl});
        startProgram();
        theProgram().settings().newPersonsFirst = newPersons == NewPersons::First ? 1 : 0;
        openList();
        doubleClickRow(1);
        return theEntryDialog()->isVisible();
    }
};

class EntryTarget : public ListSteps, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(EntryTarget, StoresIntoTheRecordTheDialogWasOpenedFor)
{
    const TargetCase& c = GetParam();
    ASSERT_TRUE(openBensEntry(c.newPersons));
    ASSERT_EQ(child<PersonTextEdit>(theEntryDialog(), "nameEdit")->text(), QStringLiteral("Ben"));
    if (c.typed == Typed::Bert)
        type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QStringLiteral("Bert"));

    activate(theListDialog());
    for (const ListStep& step : c.steps)
        Do(step);
    activate(theEntryDialog());
    clickConfirm();

    EXPECT_FALSE(theEntryDialog()->isVisible());
    EXPECT_FALSE(theListDialog()->isVisible());
    EXPECT_EQ(tableLines(), c.linesAfter);
    const std::string stored = c.typed == Typed::Bert ? "Bert" : "Ben";
    EXPECT_EQ(grid(c.selectedAfter), (GridRow{stored, "1985/03/15", "3"}));
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), c.selectedAfter);
    EXPECT_EQ(theProgram().currentPerson().name, stored);
    if (c.told == Told::EditedPersonWasDeleted)
        EXPECT_EQ(reports, std::vector<QString>{editedPersonDeletedMessage()});
    else
        EXPECT_TRUE(reports.empty());

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), fileBytes(c.linesAfter));
}

using S = ListStep;
constexpr Typed Renamed = Typed::Bert;
constexpr Typed AsOpened = Typed::Nothing;
constexpr NewPersons Last = NewPersons::Last;
constexpr NewPersons First = NewPersons::First;
constexpr Told Silent = Told::Nothing;
constexpr Told Deleted = Told::EditedPersonWasDeleted;

// Ben (row 1) is open in the entry dialog while the user does the steps in the list.
// clang-format off
const TargetCase TargetCases[] = {
    {"DeleteTheEditedPerson", Renamed, Last, {{S::DeleteSelected}}, {Anna, Carl, Bert}, 2, Deleted},
    {"DeleteTheEditedPersonWithNewPersonsFirst", Renamed, First, {{S::DeleteSelected}},
     {Bert, Anna, Carl}, 0, Deleted},
    {"MoveThenDeleteTheEditedPerson", Renamed, Last,
     {{S::UpButton}, {S::ClickRow, 0}, {S::DeleteSelected}}, {Anna, Carl, Bert}, 2, Deleted},
    {"DeleteThePersonAbove", Renamed, Last, {{S::ClickRow, 0}, {S::DeleteSelected}}, {Bert, Carl},
     0, Silent},
    {"UpButton", Renamed, Last, {{S::UpButton}}, {Bert, Anna, Carl}, 0, Silent},
    {"DownButton", Renamed, Last, {{S::DownButton}}, {Anna, Carl, Bert}, 2, Silent},
    {"ShiftUp", Renamed, Last, {{S::ShiftUp}}, {Bert, Anna, Carl}, 0, Silent},
    {"ShiftDown", Renamed, Last, {{S::ShiftDown}}, {Anna, Carl, Bert}, 2, Silent},
    {"MoveAnotherThenSort", Renamed, Last, {{S::ClickRow, 0}, {S::DownButton}, {S::SortButton}},
     {Carl, Anna, Bert}, 2, Silent},
    {"ClickAnotherPerson", Renamed, Last, {{S::ClickRow, 2}}, {Anna, Bert, Carl}, 1, Silent},
    {"ClickAnEmptyRow", Renamed, Last, {{S::ClickRow, 5}}, {Anna, Bert, Carl}, 1, Silent},
    // Unchanged, but the table has changed: the record is rewritten where it now stands.
    {"UnchangedAfterAMoveAndAClick", AsOpened, Last, {{S::DownButton}, {S::ClickRow, 0}},
     {Anna, Carl, Ben}, 2, Silent},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ListChanges, EntryTarget, ::testing::ValuesIn(TargetCases),
                         [](const ::testing::TestParamInfo<TargetCase>& info) {
                             return std::string(info.param.name);
                         });

// Ben is open in the entry dialog, then deleted in the list. An entry that holds what it was
// opened with stores nothing: the deletion stands, the user is told, and the entry goes back to
// the list as "中 止" would. Anything changed in it brings Ben back as a new person.
struct DeletedCase {
    const char* name;
    QString typedName;  // over "Ben" before going to the list; nothing typed when empty
    QString typedClass; // over "3"
    NewPersons newPersons;
    std::vector<ListStep> steps;
    std::vector<std::string> linesAfter; // Ben's line when stored back, else nothing
};

void PrintTo(const DeletedCase& c, std::ostream* out)
{
    *out << c.name;
}

class EntryOfADeletedPerson : public ListSteps,
                              public ::testing::WithParamInterface<DeletedCase> {};

TEST_P(EntryOfADeletedPerson, IsStoredBackOnlyWhenChanged)
{
    const DeletedCase& c = GetParam();
    ASSERT_TRUE(openBensEntry(c.newPersons));
    if (!c.typedName.isEmpty())
        type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), c.typedName);
    if (!c.typedClass.isEmpty())
        type(child<PersonTextEdit>(theEntryDialog(), "classEdit"), c.typedClass);

    activate(theListDialog());
    for (const ListStep& step : c.steps)
        Do(step);
    activate(theEntryDialog());
    clickConfirm();

    EXPECT_EQ(tableLines(), c.linesAfter);
    const bool storedBack = c.linesAfter.size() == 3;
    if (storedBack) {
        EXPECT_EQ(reports, std::vector<QString>{editedPersonDeletedMessage()});
        EXPECT_FALSE(theEntryDialog()->isVisible());
        EXPECT_FALSE(theListDialog()->isVisible());
        EXPECT_EQ(theProgram().currentPerson().name, "Ben");
    } else {
        EXPECT_EQ(reports, std::vector<QString>{untouchedPersonDeletedMessage()});
        // Back in the list, with the person shown before.
        EXPECT_FALSE(theEntryDialog()->isVisible());
        EXPECT_TRUE(theListDialog()->isVisible());
        EXPECT_EQ(theProgram().currentPerson().name, "Anna");
        for (int row = 0; row < 3; ++row)
            EXPECT_NE(grid(row).name, "Ben") << row;
    }

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), fileBytes(c.linesAfter));
}

const QString NoTyping;

// clang-format off
const DeletedCase DeletedCases[] = {
    {"Untouched", NoTyping, NoTyping, Last, {{S::DeleteSelected}}, {Anna, Carl}},
    {"UntouchedWithNewPersonsFirst", NoTyping, NoTyping, First, {{S::DeleteSelected}},
     {Anna, Carl}},
    {"UntouchedMovedThenDeleted", NoTyping, NoTyping, Last,
     {{S::UpButton}, {S::ClickRow, 0}, {S::DeleteSelected}}, {Anna, Carl}},
    {"TypedOverWithTheSameName", QStringLiteral("Ben"), NoTyping, Last, {{S::DeleteSelected}},
     {Anna, Carl}},
    {"ClassChanged", NoTyping, QStringLiteral("7"), Last, {{S::DeleteSelected}},
     {Anna, Carl, "1985/03/15,7,Ben"}},
    {"ClassChangedWithNewPersonsFirst", NoTyping, QStringLiteral("7"), First,
     {{S::DeleteSelected}}, {"1985/03/15,7,Ben", Anna, Carl}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ListChanges, EntryOfADeletedPerson, ::testing::ValuesIn(DeletedCases),
                         [](const ::testing::TestParamInfo<DeletedCase>& info) {
                             return std::string(info.param.name);
                         });

// What was typed counts as typed whatever windows the user visited before "決 定".
enum class Visit { ClickIntoTheList, TheMainWindow, TheDeleteConfirmationCancelled };
using VisitWhileEditingOrAdding = std::tuple<Visit, bool>;

class EntryAfterVisit : public EntryFixture,
                        public ::testing::WithParamInterface<VisitWhileEditingOrAdding> {
protected:
    void go(Visit visit)
    {
        switch (visit) {
        case Visit::ClickIntoTheList:
            activate(theListDialog());
            clickRow(2);
            break;
        case Visit::TheMainWindow:
            activate(theMainWindow());
            break;
        case Visit::TheDeleteConfirmationCancelled:
            activate(theListDialog());
            click(child<QPushButton>(theListDialog(), "deleteButton"));
            ASSERT_TRUE(theDeleteConfirmation()->isVisible());
            click(child<QPushButton>(theDeleteConfirmation(), "cancelButton"));
            break;
        }
    }
};

std::string visitCaseName(const ::testing::TestParamInfo<VisitWhileEditingOrAdding>& info)
{
    const char* const names[] = {"ClickIntoTheList", "TheMainWindow",
                                 "TheDeleteConfirmationCancelled"};
    return std::string(names[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) ? "WhenAdding" : "WhenEditing");
}

TEST_P(EntryAfterVisit, StoresWhatWasTypedBefore)
{
    const auto& [visit, adding] = GetParam();
    writeData({Anna, Ben, Carl});
    startProgram();
    openList();
    if (adding)
        clickNew();
    else
        doubleClickRow(1);
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QStringLiteral("Bert"));
    go(visit);
    activate(theEntryDialog());
    EXPECT_EQ(theEntryDialog()->focusWidget(), child<PersonTextEdit>(theEntryDialog(), "nameEdit"));
    clickConfirm();

    // Adding starts from the current person, Anna.
    const std::vector<std::string> expected =
        adding ? std::vector<std::string>{Anna, Ben, Carl, "1990/10/02,2,Bert"}
               : std::vector<std::string>{Anna, Bert, Carl};
    EXPECT_EQ(tableLines(), expected);
    EXPECT_EQ(theProgram().currentPerson().name, "Bert");
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), fileBytes(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EntryAfterVisit,
    ::testing::Combine(::testing::Values(Visit::ClickIntoTheList, Visit::TheMainWindow,
                                         Visit::TheDeleteConfirmationCancelled),
                       ::testing::Bool()),
    visitCaseName);

// The confirmation deletes the list's selected row, so it closes with the list, whichever way
// the list is left.
enum class LeaveList { Escape, CancelButton, CloseBox, EntryConfirmed };

class ConfirmationWithTheList : public EntryFixture,
                                public ::testing::WithParamInterface<LeaveList> {};

std::string leaveListName(const ::testing::TestParamInfo<LeaveList>& info)
{
    const char* const names[] = {"Escape", "CancelButton", "CloseBox", "EntryConfirmed"};
    return names[static_cast<int>(info.param)];
}

TEST_P(ConfirmationWithTheList, ClosesWhenTheListIsLeft)
{
    const LeaveList leave = GetParam();
    writeData({Anna, Ben, Carl});
    startProgram();
    openList();
    if (leave == LeaveList::EntryConfirmed) {
        doubleClickRow(0);
        activate(theListDialog());
    }
    clickRow(1);
    click(child<QPushButton>(theListDialog(), "deleteButton"));
    ASSERT_TRUE(theDeleteConfirmation()->isVisible());

    switch (leave) {
    case LeaveList::Escape:
        activate(theListDialog());
        key(theListDialog(), Qt::Key_Escape);
        break;
    case LeaveList::CancelButton:
        click(child<QPushButton>(theListDialog(), "cancelButton"));
        break;
    case LeaveList::CloseBox:
        theListDialog()->close();
        pump();
        break;
    case LeaveList::EntryConfirmed:
        activate(theEntryDialog());
        clickConfirm();
        break;
    }

    EXPECT_FALSE(theListDialog()->isVisible());
    EXPECT_FALSE(theDeleteConfirmation()->isVisible());
    openList();
    EXPECT_TRUE(theListDialog()->isVisible());
    EXPECT_FALSE(theDeleteConfirmation()->isVisible());
    EXPECT_EQ(tableLines(), (std::vector<std::string>{Anna, Ben, Carl}));
    EXPECT_EQ(theProgram().persons().changed(), 0);

    // Asked again, it deletes as usual.
    clickRow(2);
    click(child<QPushButton>(theListDialog(), "deleteButton"));
    click(child<QPushButton>(theDeleteConfirmation(), "deleteButton"));
    EXPECT_TRUE(theListDialog()->isVisible());
    EXPECT_EQ(tableLines(), (std::vector<std::string>{Anna, Ben}));
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), fileBytes({Anna, Ben}));
}

INSTANTIATE_TEST_SUITE_P(Ways, ConfirmationWithTheList,
                         ::testing::Values(LeaveList::Escape, LeaveList::CancelButton,
                                           LeaveList::CloseBox, LeaveList::EntryConfirmed),
                         leaveListName);

// A control character the data file can carry in a name: the person can be chosen and edited
// without retyping the name, and the name's bytes stay as they were.
class FileNameWithControl : public EntryFixture, public ::testing::WithParamInterface<char> {};

TEST_P(FileNameWithControl, IsAcceptedUntouchedAndKeepsItsBytes)
{
    const std::string name = std::string("Ta") + GetParam() + "ro";
    const std::vector<std::string> before = {"1990/10/02,1," + name, Ben};
    writeData(before);
    startProgram();
    ASSERT_EQ(tableLines(), before);

    // Chosen unchanged: becomes the current person, nothing is stored.
    openList();
    doubleClickRow(0);
    clickConfirm();
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(theEntryDialog()->isVisible());
    EXPECT_EQ(theProgram().currentPerson().name, name);
    EXPECT_EQ(theProgram().persons().changed(), 0);

    // Only the Class changed: the name goes back byte for byte.
    openList();
    doubleClickRow(0);
    type(child<PersonTextEdit>(theEntryDialog(), "classEdit"), QStringLiteral("5"));
    clickConfirm();
    EXPECT_TRUE(reports.empty());
    const std::vector<std::string> after = {"1990/10/02,5," + name, Ben};
    EXPECT_EQ(tableLines(), after);
    EXPECT_EQ(theProgram().currentPerson().name, name);

    // A name the user edits is checked as typed: the control character is pointed out.
    openList();
    doubleClickRow(0);
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"),
         child<PersonTextEdit>(theEntryDialog(), "nameEdit")->text() + QStringLiteral("x"));
    clickConfirm();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(QString::fromUtf8("氏名の 3 文字目に制御文字 U+00")))
        << reports[0].toStdString();
    EXPECT_TRUE(theEntryDialog()->isVisible());
    clickCancel();
    EXPECT_EQ(tableLines(), after);

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), fileBytes(after));
}

INSTANTIATE_TEST_SUITE_P(Bytes, FileNameWithControl,
                         ::testing::Values('\t', '\x01', '\x1b', '\x1f', '\x7f'),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return "Byte" + std::to_string(static_cast<int>(info.param));
                         });

} // namespace

// SPDX-License-Identifier: MIT
// The entry dialog as the list opens it: choosing, adding, editing and the keys, each through
// the real windows.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

#include "windows/MainWindow.h"
#include "model/Biorhythm.h"
#include "model/EntryValidation.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "framework/CaptionLabel.h"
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

// Three persons; the second has the Class text 007, which the grid and the entry show as 7, so a
// rewrite of its line is visible.
const std::vector<std::string> ThreePersons = {
    sj("1990/10/02,1,太郎"),
    sj("1985/03/15,007,花子"),
    sj("1970/12/31,2,Smith, John"),
};

// Fixture for tests that go from the list into the entry dialog and back. A test starts with
// startWith(), acts through the windows, and then compares the table, the grid and the current
// person, which can differ from one another in how they hold the class.
class Entry : public EntryFixture {
protected:
    // The lines are written before the program starts, because it reads the data file at its
    // start. The list is left open.
    void startWith(const std::vector<std::string>& lines)
    {
        writeData(lines);
        startProgram();
        openList();
    }

    // The person theMainWindow() shows, as the main window's labels and fields have it.
    void expectCurrentPerson(const std::string& name, int year, int month, int day,
                             const std::string& cls)
    {
        // The program's state is checked first and then the main window's captions, so a failure
        // shows whether the person itself or its display is wrong.
        const QDate birth = QDate(year, month, day);
        EXPECT_EQ(theProgram().currentPerson().name, name);
        EXPECT_EQ(theProgram().currentPerson().birthDate, birth);
        // The current person's class is the number without leading zeros: for the line with 007
        // the tests pass "7".
        EXPECT_EQ(theProgram().currentPerson().classText, cls);
        activate(theMainWindow());
        // The expected captions come from the text helpers, so this checks which person is shown
        // and not the wording.
        EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->caption(),
                  personNameText(name));
        EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "birthdayLabel")->caption(),
                  birthdayText(birth));
    }

    // "決 定" handed control back to the main window.
    static void expectBackAtMainWindow()
    {
        // Confirming closes the list together with the entry dialog, whereas cancelling returns to
        // the list.
        EXPECT_FALSE(theEntryDialog()->isVisible());
        EXPECT_FALSE(theListDialog()->isVisible());
        EXPECT_TRUE(theMainWindow()->isVisible());
    }

    // Records each step of the list selection while the test runs.
    void watchSelection()
    {
        // The selection model is also the context object of the connection, so the recording ends
        // when the model is destroyed.
        QObject::connect(child<PersonGrid>(theListDialog(), "personGrid")->selectionModel(),
                         &QItemSelectionModel::currentRowChanged,
                         child<PersonGrid>(theListDialog(), "personGrid")->selectionModel(),
                         [this](const QModelIndex& now, const QModelIndex& before) {
                             // Stored as the row left and the row entered; Qt gives -1 for an
                             // index that is no row.
                             selectionSteps_.emplace_back(before.row(), now.row());
                         });
    }
    // Counts the moves to the row directly above, which is how a new record's climb shows in the
    // selection.
    int stepsUp() const
    {
        int n = 0;
        // A step from 3 to 2 counts, a jump from 0 to 3 does not.
        for (const auto& [from, to] : selectionSteps_)
            n += to == from - 1 ? 1 : 0;
        return n;
    }
    // Pairs of (row before, row after), empty until watchSelection() is called.
    std::vector<std::pair<int, int>> selectionSteps_;
};

// Opening for an existing person fills the three fields from its record and puts the focus on the
// name.
TEST_F(Entry, OpensFilledWithTheDoubleClickedPersonBesideTheList)
{
    startWith(ThreePersons);
    doubleClickRow(1);
    ASSERT_TRUE(theEntryDialog()->isVisible());
    EXPECT_TRUE(theListDialog()->isVisible());
    EXPECT_EQ(theEntryDialog()->editsNewPerson(), false);
    EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "nameEdit")->text(),
              QString::fromUtf8("花子"));
    EXPECT_EQ(child<DatePicker>(theEntryDialog(), "birthdayPicker")->date(), QDate(1985, 3, 15));
    EXPECT_EQ(child<DatePicker>(theEntryDialog(), "birthdayPicker")->text(),
              QString::fromUtf8("1985年3月15日"));
    // The file has 007, but the field shows the number without its zeros. This matters for the
    // unchanged case below, where a rewrite stores what the field shows.
    EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "classEdit")->text(), QStringLiteral("7"));
    // The offset comes from the entry dialog's own outer size, an eighth of its width and a
    // quarter of its height, in whole pixels: a width of 300 gives 37.
    EXPECT_EQ(theEntryDialog()->left(),
              theListDialog()->left() + theEntryDialog()->outerWidth() / 8);
    EXPECT_EQ(theEntryDialog()->top(),
              theListDialog()->top() + theEntryDialog()->outerHeight() / 4);
    EXPECT_EQ(theEntryDialog()->focusWidget(), child<PersonTextEdit>(theEntryDialog(), "nameEdit"));
    EXPECT_TRUE(reports.empty());
}

// Uses the person whose name contains a comma: in "1970/12/31,2,Smith, John" just the first two
// commas separate fields, and the rest is the name.
TEST_F(Entry, TheListsChooseButtonOpensTheSelectedPerson)
{
    startWith(ThreePersons);
    clickRow(2);
    clickChoose();
    ASSERT_TRUE(theEntryDialog()->isVisible());
    EXPECT_EQ(theEntryDialog()->editsNewPerson(), false);
    EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "nameEdit")->text(),
              QStringLiteral("Smith, John"));
    EXPECT_EQ(child<DatePicker>(theEntryDialog(), "birthdayPicker")->date(), QDate(1970, 12, 31));
    EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "classEdit")->text(), QStringLiteral("2"));
    clickConfirm();
    expectBackAtMainWindow();
    expectCurrentPerson("Smith, John", 1970, 12, 31, "2");
}

// A record with month 13 is still loaded and listed; it is refused when chosen, before the entry
// dialog opens.
TEST_F(Entry, ChoosingAPersonWhoseBirthdayIsNoDateReportsItAndOpensNothing)
{
    startWith({sj("1990/10/02,1,太郎"), sj("1990/13/01,1,月なし")});
    doubleClickRow(1);
    EXPECT_FALSE(theEntryDialog()->isVisible());
    // Comparing the whole vector also proves that the fault is reported exactly once, with the
    // date quoted as it stands in the file.
    EXPECT_EQ(reports,
              std::vector<QString>{QString::fromUtf8("'1990/13/01' は正しい日付ではありません")});
}

// Confirming an unchanged person only makes it current, unless the table has already changed,
// in which case the row is rewritten from what the dialog shows.
struct UnchangedChoice {
    // The changed flag before the confirm, 0 or 1. Confirming an unchanged person must leave it at
    // that value.
    int dataChanged;
    // The stored line of row 1 afterwards, the one record whose text differs from what the dialog
    // shows.
    std::string expectedLine1;
};

// Names the case by its flag in GoogleTest's messages.
void PrintTo(const UnchangedChoice& c, std::ostream* out)
{
    *out << "DataChanged " << c.dataChanged;
}

// Runs the same choice with an untouched and with an already changed table.
class ChoosingUnchanged : public Entry, public ::testing::WithParamInterface<UnchangedChoice> {};

TEST_P(ChoosingUnchanged, MakesThePersonCurrentAndRewritesOnlyAChangedTable)
{
    startWith(ThreePersons);
    // markChanged() sets the flag without touching a record, so a line that differs afterwards was
    // rewritten by the confirm.
    if (GetParam().dataChanged)
        theProgram().persons().markChanged();
    const std::vector<GridRow> gridBefore = gridRows(4);
    doubleClickRow(1);
    clickConfirm();

    expectBackAtMainWindow();
    expectCurrentPerson(sj("花子"), 1985, 3, 15, "7");
    // The neighbouring lines must stay as they were in both cases; only the chosen row may be
    // rewritten.
    EXPECT_EQ(tableLines(), (std::vector<std::string>{ThreePersons[0], GetParam().expectedLine1,
                                                      ThreePersons[2]}));
    // The grid looks the same either way, because 007 and 7 are both shown as 7; the difference is
    // visible in the stored line alone.
    EXPECT_EQ(gridRows(4), gridBefore);
    EXPECT_EQ(theProgram().persons()[1].classNo, 7);
    EXPECT_EQ(theProgram().persons().changed(), GetParam().dataChanged);
    // Even a rewritten row asks for no sorting.
    EXPECT_EQ(theProgram().persons().sortPending(), 0);
    EXPECT_TRUE(reports.empty());
}

// With the flag at 0 the line keeps its 007; with 1 it is rebuilt from the dialog and becomes 7.
INSTANTIATE_TEST_SUITE_P(DataChangedBefore, ChoosingUnchanged,
                         ::testing::Values(UnchangedChoice{0, ThreePersons[1]},
                                           UnchangedChoice{1, sj("1985/03/15,7,花子")}));

// "新 規" is filled with the current person; confirming it unchanged adds a copy only when the
// table has already changed.
class NewUnchanged : public Entry, public ::testing::WithParamInterface<int> {};

// Confirming "新 規" without typing makes the shown person current in both cases, but the number of
// records grows only when the flag was set.
TEST_P(NewUnchanged, AddsACopyOfTheCurrentPersonOnlyToAChangedTable)
{
    const int dataChanged = GetParam();
    startWith(ThreePersons);
    if (dataChanged)
        theProgram().persons().markChanged();
    clickNew();
    ASSERT_TRUE(theEntryDialog()->isVisible());
    EXPECT_EQ(theEntryDialog()->editsNewPerson(), true);
    // 太郎 is the first record and so the current person after the start.
    EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "nameEdit")->text(),
              QString::fromUtf8("太郎"));
    EXPECT_EQ(child<DatePicker>(theEntryDialog(), "birthdayPicker")->date(), QDate(1990, 10, 2));
    EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "classEdit")->text(), QStringLiteral("1"));
    clickConfirm();

    expectBackAtMainWindow();
    expectCurrentPerson(sj("太郎"), 1990, 10, 2, "1");
    // The copy goes to the end. Its line equals the original's because class 1 has no leading
    // zeros to lose.
    std::vector<std::string> expected = ThreePersons;
    if (dataChanged == 1)
        expected.push_back(ThreePersons[0]);
    EXPECT_EQ(tableLines(), expected);
    // Row 3 follows the three loaded records: it holds the copy, or stays blank when nothing was
    // added.
    EXPECT_EQ(grid(3), dataChanged == 1 ? (GridRow{sj("太郎"), "1990/10/02", "1"}) : GridRow{});
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(DataChangedBefore, NewUnchanged, ::testing::Values(0, 1));

// With "new persons first" a new record climbs to the top by one exchange per record above it.
class AddingFirst : public Entry, public ::testing::WithParamInterface<int> {};

// The new record starts below the n others and changes places with the one above until it reaches
// row 0. Both the final order and the number of exchanges are checked.
TEST_P(AddingFirst, PutsTheNewPersonOnTopAfterExactlyOneExchangePerRecord)
{
    const int n = GetParam();
    std::vector<std::string> lines;
    std::vector<GridRow> rows;
    // Builds the file's lines and the matching grid rows side by side: i = 0 gives
    // "2000/01/01,1,P1". The day is a fixed 0 and one digit, so n must not exceed 9.
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i + 1);
        lines.push_back("2000/01/0" + k + "," + k + ",P" + k);
        rows.push_back({"P" + k, "2000/01/0" + k, k});
    }
    // Without records no data file is written, and the program starts with its default person.
    if (n > 0)
        writeData(lines);
    startProgram();
    // Set after the start and before the confirm, which is when the new record is placed.
    theProgram().settings().newPersonsFirst = true;
    openList();
    clickNew();
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QString::fromUtf8("新人"));
    // Recording starts just before the confirm, so earlier selection moves are not counted.
    watchSelection();
    clickConfirm();

    // Filled with the current person: the first record, or the default person.
    const std::string birth = n > 0 ? "2000/01/01" : "1990/10/02";
    // Only the name was typed; the birth date and the class 1 come from the person the dialog was
    // filled with.
    lines.insert(lines.begin(), birth + ",1," + sj("新人"));
    rows.insert(rows.begin(), GridRow{sj("新人"), birth, "1"});
    EXPECT_EQ(tableLines(), lines);
    EXPECT_EQ(gridRows(n + 1), rows);
    // With 3 records above, the selection goes 3 to 2, 2 to 1 and 1 to 0: three steps up. With
    // none there is no step.
    EXPECT_EQ(stepsUp(), n);
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 0);
    EXPECT_EQ(theProgram().persons().changed(), 1);
    // An added person leaves a sort pending even though it has already been put on top.
    EXPECT_EQ(theProgram().persons().sortPending(), 1);
    expectBackAtMainWindow();
    if (n > 0)
        expectCurrentPerson(sj("新人"), 2000, 1, 1, "1");
    else
        expectCurrentPerson(sj("新人"), 1990, 10, 2, "1");
}

// 0 covers the start without a data file, and 1 the shortest climb.
INSTANTIATE_TEST_SUITE_P(RecordsBefore, AddingFirst, ::testing::Values(0, 1, 3, 7));

// The counterpart of the test above, with the setting at its initial value 0: the new record stays
// in row 3, where it was added.
TEST_F(Entry, AddingWithNewPersonsLastKeepsTheNewPersonAtTheEnd)
{
    startWith(ThreePersons);
    ASSERT_EQ(theProgram().settings().newPersonsFirst, 0);
    clickNew();
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QString::fromUtf8("四郎"));
    clickConfirm();

    std::vector<std::string> expected = ThreePersons;
    // The name is new, while the birth date and class are still those of 太郎, with whom the dialog
    // was filled.
    expected.push_back("1990/10/02,1," + sj("四郎"));
    EXPECT_EQ(tableLines(), expected);
    EXPECT_EQ(grid(3), (GridRow{sj("四郎"), "1990/10/02", "1"}));
    EXPECT_EQ(theProgram().persons().changed(), 1);
    EXPECT_EQ(theProgram().persons().sortPending(), 1);
}

// The setting concerns new persons. An edited record keeps its row, although it is written again
// like a new one.
TEST_F(Entry, EditingWithNewPersonsFirstLeavesTheRecordInItsRow)
{
    startWith(ThreePersons);
    theProgram().settings().newPersonsFirst = true;
    doubleClickRow(2);
    // The new name also has a comma, which must reach both the stored line and the name unharmed.
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QString::fromUtf8("Smith, Jane"));
    clickConfirm();

    EXPECT_EQ(tableLines(), (std::vector<std::string>{ThreePersons[0], ThreePersons[1],
                                                      "1970/12/31,2,Smith, Jane"}));
    EXPECT_EQ(theProgram().persons()[2].name, "Smith, Jane");
    EXPECT_EQ(grid(2), (GridRow{"Smith, Jane", "1970/12/31", "2"}));
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->row(), 2);
    expectCurrentPerson("Smith, Jane", 1970, 12, 31, "2");
}

// The class is compared as text, so "03" differs from "3" although the number is the same.
TEST_F(Entry, AClassRetypedWithALeadingZeroIsAChangeKeptAsTyped)
{
    startWith({sj("1990/10/02,3,太郎")});
    doubleClickRow(0);
    type(child<PersonTextEdit>(theEntryDialog(), "classEdit"), QStringLiteral("03"));
    clickConfirm();

    EXPECT_EQ(theProgram().persons().changed(), 1);
    // The typed text is kept in the line and in the grid, while classNo and the current person
    // hold the plain number 3.
    EXPECT_EQ(tableLines(), std::vector<std::string>{sj("1990/10/02,03,太郎")});
    EXPECT_EQ(grid(0).cls, "03");
    EXPECT_EQ(theProgram().persons()[0].classNo, 3);
    EXPECT_EQ(theProgram().currentPerson().classText, "3");
}

// A date changed by key in the picker must arrive in the stored line, the grid and the main
// window.
TEST_F(Entry, ADateChangedWithTheCursorKeysIsStored)
{
    startWith(ThreePersons);
    doubleClickRow(0);
    // The picker starts at its year when it gets the focus, so the Up key that follows turns 1990
    // into 1991.
    child<DatePicker>(theEntryDialog(), "birthdayPicker")->setFocus();
    key(theEntryDialog(), Qt::Key_Up); // the year field
    EXPECT_EQ(child<DatePicker>(theEntryDialog(), "birthdayPicker")->text(),
              QString::fromUtf8("1991年10月2日"));
    clickConfirm();

    EXPECT_EQ(theProgram().persons()[0].line, sj("1991/10/02,1,太郎"));
    EXPECT_EQ(grid(0).birth, "1991/10/02");
    expectCurrentPerson(sj("太郎"), 1991, 10, 2, "1");
}

// The snapshot that a confirm compares with is taken when the dialog opens, not each time it
// becomes active.
TEST_F(Entry, ComingBackToTheDialogKeepsTheSnapshotOfItsOpening)
{
    startWith(ThreePersons);
    doubleClickRow(0);
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QString::fromUtf8("次郎"));
    activate(theListDialog());
    activate(theEntryDialog());
    // Had the return taken a new snapshot, it would hold 次郎, the confirm would find no difference,
    // and the edit would be lost.
    EXPECT_EQ(theEntryDialog()->snapshotName(), sj("太郎"));
    EXPECT_EQ(theEntryDialog()->focusWidget(), child<PersonTextEdit>(theEntryDialog(), "nameEdit"));
    clickConfirm();

    EXPECT_EQ(theProgram().persons().changed(), 1);
    EXPECT_EQ(tableLines(), (std::vector<std::string>{sj("1990/10/02,1,次郎"), ThreePersons[1],
                                                      ThreePersons[2]}));
    EXPECT_EQ(grid(0).name, sj("次郎"));
    expectBackAtMainWindow();
    expectCurrentPerson(sj("次郎"), 1990, 10, 2, "1");
}

// Cancelling drops the typed name: the table, the flag and the current person stay as they were.
TEST_F(Entry, CancelGoesBackToTheListAndChangesNothing)
{
    startWith(ThreePersons);
    doubleClickRow(1);
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QString::fromUtf8("別人"));
    clickCancel();

    EXPECT_FALSE(theEntryDialog()->isVisible());
    EXPECT_TRUE(theListDialog()->isVisible());
    EXPECT_EQ(tableLines(), ThreePersons);
    EXPECT_EQ(theProgram().persons().changed(), 0);
    EXPECT_EQ(theProgram().currentPerson().name, sj("太郎"));
    // The hidden dialog still holds the dropped text; a cancel does not reset its fields.
    EXPECT_EQ(child<PersonTextEdit>(theEntryDialog(), "nameEdit")->text(),
              QString::fromUtf8("別人"));
}

// Enter confirms wherever the focus is in the entry fields, and presses a focused button;
// Escape cancels from everywhere.
struct KeyCase {
    // Also used as the test's name, so it must be unique and made of letters and digits.
    const char* what;
    // A function instead of a widget, because the cases are built before any dialog exists; it is
    // called once the dialog is open.
    QWidget* (*focus)();
    Qt::Key key;
    // True when the key should store the edit and return to the main window, false when it should
    // go back to the list.
    bool confirms;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.what;
}

// Runs one key press from one focused control per case.
class EntryKeys : public Entry, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EntryKeys, ConfirmOrCancelFromTheFocusedControl)
{
    const KeyCase& c = GetParam();
    startWith(ThreePersons);
    doubleClickRow(0);
    // The name is changed first, so that a confirm and a cancel leave different names in the
    // table.
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QString::fromUtf8("三郎"));
    c.focus()->setFocus();
    // Stops here if the control did not take the focus, since the key would then test another
    // case.
    ASSERT_EQ(theEntryDialog()->focusWidget(), c.focus());
    key(theEntryDialog(), c.key);

    EXPECT_FALSE(theEntryDialog()->isVisible());
    // The entry dialog closes either way; whether the list is still open tells a cancel from a
    // confirm.
    EXPECT_EQ(theListDialog()->isVisible(), !c.confirms);
    EXPECT_EQ(theProgram().currentPerson().name, c.confirms ? sj("三郎") : sj("太郎"));
    EXPECT_EQ(theProgram().persons()[0].name, c.confirms ? sj("三郎") : sj("太郎"));
    EXPECT_EQ(theProgram().persons().changed(), c.confirms ? 1 : 0);
    EXPECT_TRUE(reports.empty());
}

// This and the four functions below look their control up at each call, in the dialog open at that
// moment, and serve as the focus entries of the cases.
QWidget* nameEdit()
{
    return child<PersonTextEdit>(theEntryDialog(), "nameEdit");
}
QWidget* picker()
{
    return child<DatePicker>(theEntryDialog(), "birthdayPicker");
}
QWidget* classEdit()
{
    return child<PersonTextEdit>(theEntryDialog(), "classEdit");
}
QWidget* confirmButton()
{
    return child<QPushButton>(theEntryDialog(), "confirmButton");
}
QWidget* cancelButton()
{
    return child<QPushButton>(theEntryDialog(), "cancelButton");
}

// Return on the cancel button is the one case where Enter does not confirm: a focused button is
// pressed instead.
INSTANTIATE_TEST_SUITE_P(
    Keys, EntryKeys,
    ::testing::Values(KeyCase{"EnterInName", nameEdit, Qt::Key_Return, true},
                      KeyCase{"EnterInPicker", picker, Qt::Key_Return, true},
                      KeyCase{"EnterInClass", classEdit, Qt::Key_Return, true},
                      KeyCase{"EnterOnConfirm", confirmButton, Qt::Key_Return, true},
                      KeyCase{"EnterOnCancel", cancelButton, Qt::Key_Return, false},
                      KeyCase{"EscapeInName", nameEdit, Qt::Key_Escape, false},
                      KeyCase{"EscapeInPicker", picker, Qt::Key_Escape, false},
                      KeyCase{"EscapeInClass", classEdit, Qt::Key_Escape, false},
                      KeyCase{"EscapeOnConfirm", confirmButton, Qt::Key_Escape, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.what; });

} // namespace

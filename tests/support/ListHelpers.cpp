// SPDX-License-Identifier: MIT
#include "support/ListHelpers.h"

#include <csignal>
#include <cstdio>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "windows/MainWindow.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "base/Convert.h"
#include "base/Cp932.h"
#include "support/BoxAnswerer.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

namespace testsupport {

// Builds data files in their disk format, then drives the person list dialog through clicks and
// reads its state back as text. startWith comes first and openList next, since selectRow, rowText
// and enabledButtons look their widgets up in theListDialog(). recordText needs the running
// program but not the dialog, as it reads the table behind the grid. Grid rows and table records
// come back in the same UTF-8 form, so that a test can compare one with the other.
std::string dataFile(std::initializer_list<const char*> utf8Lines)
{
    std::string bytes;
    for (const char* line : utf8Lines)
        bytes += sj(line) + "\r\n";
    return bytes;
}

std::string numberedDataFile(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        // Adding days through QDate carries over month ends: i = 31 gives the line
        // "1950/02/01,1,P031".
        const QDate birth = QDate(1950, 1, 1).addDays(i);
        char line[64];
        std::snprintf(line, sizeof line, "%04d/%02d/%02d,1,P%03d\r\n", birth.year(), birth.month(),
                      birth.day(), i);
        bytes += line;
    }
    return bytes;
}

void ListFixture::startWith(const std::string& bytes)
{
    // The file has to be on disk before startProgram(). Empty bytes write nothing, not even an
    // empty file.
    if (!bytes.empty())
        writeBytes(dataPath(), bytes);
    startProgram();
}

void ListFixture::openList()
{
    click(child<QPushButton>(theMainWindow(), "personListButton"));
    activate(theListDialog());
}

void ListFixture::selectRow(int row)
{
    PersonGrid* grid = child<PersonGrid>(theListDialog(), "personGrid");
    const QModelIndex index = grid->cells()->index(row, 0);
    // The row's rectangle is taken after scrolling and pumping, because visualRect() depends on
    // the scroll position. It is in viewport coordinates, so the click goes to the viewport and
    // not to the grid.
    grid->scrollTo(index);
    pump();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(index).center());
    pump();
}

void ListFixture::moveFirstPersonDown()
{
    openList();
    selectRow(0);
    click(child<QPushButton>(theListDialog(), "moveDownButton"));
}

void ListFixture::raiseWhenABoxIsOpen(int signal, bool* boxSeen)
{
    // The callbacks run after this function has returned, hence the captures by value; `boxSeen`
    // has to point to something that lives until then.
    auto* answerer = new BoxAnswerer(
        1,
        [signal, boxSeen](QWidget* box) {
            if (!box->isVisible())
                return false;
            *boxSeen = true;
            // The flag is set before the signal is raised, so it holds whatever the signal's
            // handler does.
            std::raise(signal);
            return true;
        },
        QCoreApplication::instance());
    // Without the box the program would wait for nobody: the session ends all the same.
    answerer->setGiveUp([signal] { std::raise(signal); });
    answerer->deleteWhenDone();
}

static std::string utf8(const std::string& cp932)
{
    return cp932ToQString(cp932).toStdString();
}

std::string ListFixture::rowText(int row)
{
    const PersonGrid* grid = child<PersonGrid>(theListDialog(), "personGrid");
    // cell() takes the column first and the row second, the reverse of the model's index(row,
    // column).
    return utf8(grid->cell(0, row)) + " | " + utf8(grid->cell(1, row)) + " | " +
           utf8(grid->cell(2, row));
}

std::string ListFixture::recordText(int index)
{
    const Person& record = theProgram().persons()[index];
    // A wholly empty record reads like a grid row with three blank cells. A record with a name and
    // Class 0 skips this branch and ends in "| 0".
    if (record.name.empty() && record.birthText.empty() && record.classNo == 0 &&
        record.line.empty())
        return " |  | ";
    return utf8(record.name) + " | " + utf8(record.birthText) + " | " + integerText(record.classNo);
}

std::vector<std::string> ListFixture::gridRows(int count)
{
    std::vector<std::string> rows;
    for (int row = 0; row < count; ++row)
        rows.push_back(rowText(row));
    return rows;
}

std::vector<std::string> ListFixture::tableRecords(int count)
{
    std::vector<std::string> records;
    for (int index = 0; index < count; ++index)
        records.push_back(recordText(index));
    return records;
}

std::string ListFixture::enabledButtons()
{
    // The order of this array is the order of the words in the result.
    const std::pair<QPushButton*, const char*> buttons[] = {
        {child<QPushButton>(theListDialog(), "chooseButton"), "Choose"},
        {child<QPushButton>(theListDialog(), "newButton"), "New"},
        {child<QPushButton>(theListDialog(), "moveUpButton"), "Up"},
        {child<QPushButton>(theListDialog(), "moveDownButton"), "Down"},
        {child<QPushButton>(theListDialog(), "sortButton"), "Sort"},
        {child<QPushButton>(theListDialog(), "deleteButton"), "Delete"},
        {child<QPushButton>(theListDialog(), "cancelButton"), "Cancel"}};
    std::string names;
    for (const auto& [button, name] : buttons) {
        if (!button->isEnabled())
            continue;
        // The blank goes between names only: with just New and Cancel enabled the result is "New
        // Cancel".
        if (!names.empty())
            names += ' ';
        names += name;
    }
    return names;
}

} // namespace testsupport

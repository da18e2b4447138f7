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

std::string DataFile(std::initializer_list<const char*> utf8Lines)
{
    std::string bytes;
    for (const char* line : utf8Lines)
        bytes += Sj(line) + "\r\n";
    return bytes;
}

std::string NumberedDataFile(int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        const QDate birth = QDate(1950, 1, 1).addDays(i);
        char line[64];
        std::snprintf(line, sizeof line, "%04d/%02d/%02d,1,P%03d\r\n", birth.year(), birth.month(),
                      birth.day(), i);
        bytes += line;
    }
    return bytes;
}

void ListFixture::StartWith(const std::string& bytes)
{
    if (!bytes.empty())
        WriteBytes(DataPath(), bytes);
    StartProgram();
}

void ListFixture::OpenList()
{
    Click(Child<QPushButton>(TheMainWindow(), "personListButton"));
    Activate(TheListDialog());
}

void ListFixture::SelectRow(int row)
{
    PersonGrid* grid = Child<PersonGrid>(TheListDialog(), "personGrid");
    const QModelIndex index = grid->cells()->index(row, 0);
    grid->scrollTo(index);
    Pump();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(index).center());
    Pump();
}

void ListFixture::MoveFirstPersonDown()
{
    OpenList();
    SelectRow(0);
    Click(Child<QPushButton>(TheListDialog(), "moveDownButton"));
}

void ListFixture::RaiseWhenABoxIsOpen(int signal, bool* boxSeen)
{
    auto* answerer = new BoxAnswerer(
        1,
        [signal, boxSeen](QWidget* box) {
            if (!box->isVisible())
                return false;
            *boxSeen = true;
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

std::string ListFixture::RowText(int row)
{
    const PersonGrid* grid = Child<PersonGrid>(TheListDialog(), "personGrid");
    return utf8(grid->cell(0, row)) + " | " + utf8(grid->cell(1, row)) + " | " +
           utf8(grid->cell(2, row));
}

std::string ListFixture::RecordText(int index)
{
    const Person& record = TheProgram().persons()[index];
    if (record.name.empty() && record.birthText.empty() && record.classNo == 0 &&
        record.line.empty())
        return " |  | ";
    return utf8(record.name) + " | " + utf8(record.birthText) + " | " + integerText(record.classNo);
}

std::vector<std::string> ListFixture::GridRows(int count)
{
    std::vector<std::string> rows;
    for (int row = 0; row < count; ++row)
        rows.push_back(RowText(row));
    return rows;
}

std::vector<std::string> ListFixture::TableRecords(int count)
{
    std::vector<std::string> records;
    for (int index = 0; index < count; ++index)
        records.push_back(RecordText(index));
    return records;
}

std::string ListFixture::EnabledButtons()
{
    const std::pair<QPushButton*, const char*> buttons[] = {
        {Child<QPushButton>(TheListDialog(), "chooseButton"), "Choose"},
        {Child<QPushButton>(TheListDialog(), "newButton"), "New"},
        {Child<QPushButton>(TheListDialog(), "moveUpButton"), "Up"},
        {Child<QPushButton>(TheListDialog(), "moveDownButton"), "Down"},
        {Child<QPushButton>(TheListDialog(), "sortButton"), "Sort"},
        {Child<QPushButton>(TheListDialog(), "deleteButton"), "Delete"},
        {Child<QPushButton>(TheListDialog(), "cancelButton"), "Cancel"}};
    std::string names;
    for (const auto& [button, name] : buttons) {
        if (!button->isEnabled())
            continue;
        if (!names.empty())
            names += ' ';
        names += name;
    }
    return names;
}

} // namespace testsupport

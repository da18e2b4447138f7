// SPDX-License-Identifier: MIT
#include "support/ListHelpers.h"

#include <cstdio>

#include <QPushButton>
#include <QTest>

#include "app/TForm1.h"
#include "dialogs/PersonGrid.h"
#include "dialogs/TForm2.h"
#include "framework/Convert.h"
#include "framework/Cp932.h"
#include "support/Fixtures.h"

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
        const TDateParts birth = DecodeDateParts(EncodeDate(1950, 1, 1) + i);
        char line[64];
        std::snprintf(line, sizeof line, "%04d/%02d/%02d,1,P%03d\r\n", birth.Year, birth.Month,
                      birth.Day, i);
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
    Click(Form1->Button1);
    Activate(Form2);
}

void ListFixture::SelectRow(int row)
{
    TStringGrid* grid = Form2->StringGrid1;
    const QModelIndex index = grid->Cells()->index(row, 0);
    grid->scrollTo(index);
    Pump();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(index).center());
    Pump();
}

static std::string Utf8(const std::string& cp932)
{
    return Cp932ToQString(cp932).toStdString();
}

std::string ListFixture::RowText(int row)
{
    const TStringGrid* grid = Form2->StringGrid1;
    return Utf8(grid->Cell(0, row)) + " | " + Utf8(grid->Cell(1, row)) + " | " +
           Utf8(grid->Cell(2, row));
}

std::string ListFixture::RecordText(int index)
{
    const TPersonRecord& record = Form1->Persons[index];
    if (record.Name.empty() && record.BirthText.empty() && record.ClassNo == 0 &&
        record.Line.empty())
        return " |  | ";
    return Utf8(record.Name) + " | " + Utf8(record.BirthText) + " | " + IntToStr(record.ClassNo);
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
        {Form2->Button1, "Choose"}, {Form2->Button2, "New"},  {Form2->Button3, "Up"},
        {Form2->Button4, "Down"},   {Form2->Button7, "Sort"}, {Form2->Button5, "Delete"},
        {Form2->Button6, "Cancel"}};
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

// SPDX-License-Identifier: MIT
#include "support/EntryHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "windows/MainWindow.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

namespace testsupport {

void PrintTo(const GridRow& row, std::ostream* out)
{
    *out << "{" << ::testing::PrintToString(row.name) << ", " << ::testing::PrintToString(row.birth)
         << ", " << ::testing::PrintToString(row.cls) << "}";
}

std::string EntryFixture::FileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

void EntryFixture::WriteData(const std::vector<std::string>& lines)
{
    WriteBytes(DataPath(), FileBytes(lines));
}

void EntryFixture::OpenList()
{
    Click(Child<QPushButton>(TheMainWindow(), "personListButton"));
}

static QPoint rowCenter(int row)
{
    PersonGrid* grid = Child<PersonGrid>(TheListDialog(), "personGrid");
    const QModelIndex index = grid->cells()->index(row, 0);
    grid->scrollTo(index);
    return grid->visualRect(index).center();
}

void EntryFixture::DoubleClickRow(int row)
{
    // What a double-click delivers: press and release, then the double-click and its release.
    QWidget* viewport = Child<PersonGrid>(TheListDialog(), "personGrid")->viewport();
    const QPoint at = rowCenter(row);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    Pump();
}

void EntryFixture::ClickRow(int row)
{
    const QPoint at = rowCenter(row);
    QTest::mouseClick(Child<PersonGrid>(TheListDialog(), "personGrid")->viewport(), Qt::LeftButton,
                      Qt::NoModifier, at);
    Pump();
}

void EntryFixture::ClickChoose()
{
    Click(Child<QPushButton>(TheListDialog(), "chooseButton"));
}
void EntryFixture::ClickNew()
{
    Click(Child<QPushButton>(TheListDialog(), "newButton"));
}
void EntryFixture::ClickConfirm()
{
    Click(Child<QPushButton>(TheEntryDialog(), "confirmButton"));
}
void EntryFixture::ClickCancel()
{
    Click(Child<QPushButton>(TheEntryDialog(), "cancelButton"));
}

void EntryFixture::Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    if (!text.isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    }
    Pump();
}

void EntryFixture::Paste(QLineEdit* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    Pump();
}

std::vector<std::string> EntryFixture::TableLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < TheProgram().persons().count(); ++i)
        lines.push_back(TheProgram().persons()[i].line);
    return lines;
}

GridRow EntryFixture::Grid(int row)
{
    const PersonGrid* grid = Child<PersonGrid>(TheListDialog(), "personGrid");
    return {grid->cell(0, row), grid->cell(1, row), grid->cell(2, row)};
}

std::vector<GridRow> EntryFixture::GridRows(int count)
{
    std::vector<GridRow> rows;
    for (int r = 0; r < count; ++r)
        rows.push_back(Grid(r));
    return rows;
}

} // namespace testsupport

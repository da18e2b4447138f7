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

// Drives the list and entry dialogs with synthetic mouse, key and input method events, and reads
// the grid and the program's records back as plain values for expectations. Controls are looked up
// by object name on every call through child(), which fails the test and throws when one is
// absent, so a dialog has to be open before its helpers are used.
void PrintTo(const GridRow& row, std::ostream* out)
{
    *out << "{" << ::testing::PrintToString(row.name) << ", " << ::testing::PrintToString(row.birth)
         << ", " << ::testing::PrintToString(row.cls) << "}";
}

// The last line gets its CR LF too: {"a", "b"} gives six bytes, and an empty list gives an empty
// file.
std::string EntryFixture::fileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

void EntryFixture::writeData(const std::vector<std::string>& lines)
{
    writeBytes(dataPath(), fileBytes(lines));
}

void EntryFixture::openList()
{
    click(child<QPushButton>(theMainWindow(), "personListButton"));
}

static QPoint rowCenter(int row)
{
    // visualRect() is relative to the viewport and shifts with scrolling, so the scroll comes
    // first. The point is then valid for events sent to the grid's viewport, not to the grid
    // itself.
    PersonGrid* grid = child<PersonGrid>(theListDialog(), "personGrid");
    const QModelIndex index = grid->cells()->index(row, 0);
    grid->scrollTo(index);
    return grid->visualRect(index).center();
}

void EntryFixture::doubleClickRow(int row)
{
    // What a double-click delivers: press and release, then the double-click and its release.
    QWidget* viewport = child<PersonGrid>(theListDialog(), "personGrid")->viewport();
    const QPoint at = rowCenter(row);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    pump();
}

void EntryFixture::clickRow(int row)
{
    const QPoint at = rowCenter(row);
    QTest::mouseClick(child<PersonGrid>(theListDialog(), "personGrid")->viewport(), Qt::LeftButton,
                      Qt::NoModifier, at);
    pump();
}

void EntryFixture::clickChoose()
{
    click(child<QPushButton>(theListDialog(), "chooseButton"));
}
void EntryFixture::clickNew()
{
    click(child<QPushButton>(theListDialog(), "newButton"));
}
void EntryFixture::clickConfirm()
{
    click(child<QPushButton>(theEntryDialog(), "confirmButton"));
}
void EntryFixture::clickCancel()
{
    click(child<QPushButton>(theEntryDialog(), "cancelButton"));
}

void EntryFixture::type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // The whole text arrives as one commit, with no key press per character. For an empty text the
    // Delete above has already done the work.
    if (!text.isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    }
    pump();
}

void EntryFixture::paste(QLineEdit* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    // Emptied before the paste, so that what the field holds afterwards comes from the clipboard
    // alone.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    pump();
}

std::vector<std::string> EntryFixture::tableLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < theProgram().persons().count(); ++i)
        lines.push_back(theProgram().persons()[i].line);
    return lines;
}

GridRow EntryFixture::grid(int row)
{
    const PersonGrid* grid = child<PersonGrid>(theListDialog(), "personGrid");
    // cell() takes the column first and the row second, the reverse of index(row, 0) in rowCenter.
    return {grid->cell(0, row), grid->cell(1, row), grid->cell(2, row)};
}

std::vector<GridRow> EntryFixture::gridRows(int count)
{
    std::vector<GridRow> rows;
    for (int r = 0; r < count; ++r)
        rows.push_back(grid(r));
    return rows;
}

} // namespace testsupport

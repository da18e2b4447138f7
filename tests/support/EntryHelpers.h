// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <QString>

#include "support/AppFixture.h"

class QLineEdit;

namespace testsupport {

// One row of the list grid: name, birthday text, Class text (CP932).
struct GridRow {
    std::string name;
    std::string birth;
    std::string cls;
    bool operator==(const GridRow& other) const
    {
        return name == other.name && birth == other.birth && cls == other.cls;
    }
};
void PrintTo(const GridRow& row, std::ostream* out);

// The program with the list and entry dialogs driven through real clicks, double-clicks, typing
// and keys.
class EntryFixture : public AppFixture {
protected:
    // Writes the data file: each line followed by CR LF.
    void writeData(const std::vector<std::string>& lines);
    static std::string fileBytes(const std::vector<std::string>& lines);

    // The main window's data button.
    void openList();
    // A double-click on row `row` of the list grid, scrolled into view first.
    void doubleClickRow(int row);
    // A single click on row `row` of the list grid.
    void clickRow(int row);

    // The list's "決 定" and "新 規", the entry's "決 定" and "中 止".
    void clickChoose();
    void clickNew();
    void clickConfirm();
    void clickCancel();

    // Replaces the text of `edit`: selects all, deletes it with the Delete key, then commits
    // `text` the way an input method does.
    static void type(QLineEdit* edit, const QString& text);
    // Replaces the text of `edit` by pasting `text` from the clipboard (Ctrl+V); unlike typing,
    // this brings control characters in.
    static void paste(QLineEdit* edit, const QString& text);

    // The lines of the records in use, and the first `count` rows of the grid.
    static std::vector<std::string> tableLines();
    static std::vector<GridRow> gridRows(int count);
    static GridRow grid(int row);
};

} // namespace testsupport

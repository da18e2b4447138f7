// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include <QAbstractTableModel>
#include <QTableView>

#include "model/PersonRecord.h"

// The cells of the person grid: MaxPersons rows of name, birthday text and Class text, each a
// CP932 string. The grid keeps its own texts (a row shows what was last written into it, which
// after an entry is the Class exactly as typed), so it is a store of its own, not a view of the
// list. Writing a cell marks its row; the view repaints the marked rows once, when control
// returns to the event loop, so that a sort of thousands of exchanges costs no more than the
// string copies.
class PersonGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 3;

    explicit PersonGridModel(QObject* parent = nullptr);

    const std::string& Cell(int column, int row) const { return cells_[row][column]; }
    void SetCell(int column, int row, const std::string& text);
    // Writes row `row`'s three cells from a record: name, birthday text, Class as decimal.
    void ShowRecord(int row, const Person& record);
    void ClearRow(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Emits the pending change of the marked rows now (the event loop does it otherwise).
    void Flush();

private:
    void MarkRow(int row);

    std::array<std::array<std::string, ColumnCount>, MaxPersons> cells_;
    int dirtyFirst_ = -1;
    int dirtyLast_ = -1;
    bool flushQueued_ = false;
};

// The grid control: whole-row selection, no editing, a vertical scroll bar only.
class PersonGrid : public QTableView {
    Q_OBJECT
public:
    explicit PersonGrid(QWidget* parent);

    PersonGridModel* Cells() const { return model_; }
    const std::string& Cell(int column, int row) const { return model_->Cell(column, row); }
    void SetCell(int column, int row, const std::string& text)
    {
        model_->SetCell(column, row, text);
    }

    // The selected row, 0-based. Setting a different row moves the selection and fires the
    // click event; setting the current row does nothing.
    int Row() const;
    void SetRow(int row);

signals:
    // A click, or the selection moved by mouse, keys or SetRow.
    void Clicked();
    void DoubleClicked();

private:
    PersonGridModel* model_;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QAbstractTableModel>
#include <QTableView>

class PersonList;

// The person list as the grid shows it: MaxPersons rows of name, birthday text and Class, each
// read from the list when the view asks, so the grid holds no texts of its own. The list's
// changes mark their rows; the view hears of the marked rows once, when control returns to the
// event loop, so that a sort of thousands of exchanges repaints no more than once.
class PersonListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 3;

    // Listens to the list until destroyed.
    explicit PersonListModel(PersonList& persons, QObject* parent = nullptr);

    // The CP932 text of a cell: the name, the birthday text, the Class (see
    // PersonList::shownClassText); empty in a row past the list's persons.
    std::string cellText(int column, int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Tells the view of the marked rows now (the event loop does it otherwise).
    void flush();

signals:
    // The list moved a person by one row, so that a selection can go with it.
    void personMoved(int from, int to);
    // The list stored the entry's person at `row`, so that the selection can go to it.
    void entryStored(int row);

private:
    void markRows(int first, int last);

    PersonList& persons_;
    int dirtyFirst_ = -1;
    int dirtyLast_ = -1;
    bool flushQueued_ = false;
};

// The grid control: whole-row selection, no editing, a vertical scroll bar only. The selection
// goes to a person the entry stores, and with a person the list moves.
class PersonGrid : public QTableView {
    Q_OBJECT
public:
    PersonGrid(PersonList& persons, QWidget* parent);

    PersonListModel* cells() const { return model_; }
    std::string cell(int column, int row) const { return model_->cellText(column, row); }

    // The selected row, 0-based. Setting a different row moves the selection and fires the
    // click event; setting the current row does nothing.
    int row() const;
    void setRow(int row);

signals:
    // A click, or the selection moved by mouse, keys or setRow.
    void clicked();
    void DoubleClicked();

private:
    PersonListModel* model_;
};

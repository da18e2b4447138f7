// SPDX-License-Identifier: MIT
#include "windows/PersonGrid.h"

#include <QHeaderView>
#include <QTimer>

#include "base/Convert.h"
#include "base/Cp932.h"
#include "framework/Fonts.h"

// Stores the grid's texts and shows them as a table of fixed size. Writers change the strings at
// once and widen a range of marked rows; a single queued call then announces that range to the
// view, which fetches the texts through data(). The view turns both mouse clicks and moves of the
// current row into one signal, so listeners need not tell them apart.
PersonGridModel::PersonGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Nothing checks the indexes: the row must be below MaxPersons and the column below ColumnCount.
void PersonGridModel::SetCell(int column, int row, const std::string& text)
{
    cells_[row][column] = text;
    MarkRow(row);
}

void PersonGridModel::ShowRecord(int row, const Person& record)
{
    auto& cells = cells_[row];
    cells[0] = record.name;
    cells[1] = record.birthText;
    cells[2] = integerText(record.classNo);
    MarkRow(row);
}

// The row itself stays, as an empty one; the row count is fixed.
void PersonGridModel::ClearRow(int row)
{
    for (std::string& cell : cells_[row])
        cell.clear();
    MarkRow(row);
}

// Keeps one span, not a set: marking rows 5, 2 and 9 gives 2 to 9, the rows between included.
void PersonGridModel::MarkRow(int row)
{
    if (dirtyFirst_ < 0 || row < dirtyFirst_)
        dirtyFirst_ = row;
    if (row > dirtyLast_)
        dirtyLast_ = row;
    if (!flushQueued_) {
        flushQueued_ = true;
        // Passing this as context drops the call if the model is destroyed first.
        QTimer::singleShot(0, this, &PersonGridModel::Flush);
    }
}

void PersonGridModel::Flush()
{
    flushQueued_ = false;
    // Reached when a direct Flush() has already emitted the range and the queued call comes
    // afterwards.
    if (dirtyFirst_ < 0)
        return;
    // Copied and reset before emitting, so that a cell written by a receiver starts a new range
    // instead of being lost.
    const int first = dirtyFirst_, last = dirtyLast_;
    dirtyFirst_ = dirtyLast_ = -1;
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1), {Qt::DisplayRole});
}

int PersonGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : MaxPersons;
}

int PersonGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PersonGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return Cp932ToQString(cells_[index.row()][index.column()]);
}

PersonGrid::PersonGrid(QWidget* parent) : QTableView(parent), model_(new PersonGridModel(this))
{
    // Everything that sizes rows and columns comes before the model: set afterwards, each
    // would lay out all 512 rows again.
    setFont(DesignFont(13));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(86);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setModel(model_);
    // Done before the connections, so the initial selection emits no Clicked().
    setCurrentIndex(model_->index(0, 0));
    // Must follow setModel(), which installs a new selection model.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { emit Clicked(); });
    // Covers a click on the row that is already current, where no row change is reported.
    connect(this, &QAbstractItemView::clicked, this, [this] { emit Clicked(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit DoubleClicked(); });
}

int PersonGrid::Row() const
{
    const int row = currentIndex().row();
    return row < 0 ? 0 : row;
}

void PersonGrid::SetRow(int row)
{
    // Row() also gives 0 when nothing is current, so the validity test lets SetRow(0) select the
    // first row then.
    if (row == Row() && currentIndex().isValid())
        return;
    setCurrentIndex(model_->index(row, 0));
}

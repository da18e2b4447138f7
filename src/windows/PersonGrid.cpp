// SPDX-License-Identifier: MIT
#include "windows/PersonGrid.h"

#include <QHeaderView>
#include <QTimer>

#include "base/Cp932.h"
#include "framework/ApplicationSetup.h"
#include "model/PersonList.h"

// Shows the person list in a table and turns selection changes into one click signal. A change
// reported by the list widens a single span of marked rows, which flush announces later from the
// event loop; the view then asks data for the texts, which are read from the list at that moment.
// Moved and stored persons are passed on at once, without waiting for the flush, and the grid
// moves its selection to follow them.
PersonListModel::PersonListModel(PersonList& persons, QObject* parent)
    : QAbstractTableModel(parent), persons_(persons)
{
    connect(&persons_, &PersonList::rowsChanged, this, &PersonListModel::markRows);
    connect(&persons_, &PersonList::personMoved, this, &PersonListModel::personMoved);
    connect(&persons_, &PersonList::entryStored, this, &PersonListModel::entryStored);
}

std::string PersonListModel::cellText(int column, int row) const
{
    if (row < 0 || row >= persons_.count())
        return {};
    switch (column) {
    case 0:
        return persons_[row].name;
    case 1:
        return persons_[row].birthText;
    case 2:
        return persons_.shownClassText(row);
    default:
        return {};
    }
}

void PersonListModel::markRows(int first, int last)
{
    // Marks merge into one span: rows 3 to 4, then row 10, leave 3 to 10, so the rows between are
    // announced too. A first of -1 means nothing is marked.
    if (dirtyFirst_ < 0 || first < dirtyFirst_)
        dirtyFirst_ = first;
    if (last > dirtyLast_)
        dirtyLast_ = last;
    if (!flushQueued_) {
        flushQueued_ = true;
        QTimer::singleShot(0, this, &PersonListModel::flush);
    }
}

void PersonListModel::flush()
{
    flushQueued_ = false;
    // After a direct call the queued timer still fires; it finds nothing marked and ends here.
    if (dirtyFirst_ < 0)
        return;
    const int first = dirtyFirst_, last = dirtyLast_;
    // Reset before the signal, so that a mark made by a slot starts a new span instead of being
    // wiped.
    dirtyFirst_ = dirtyLast_ = -1;
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1), {Qt::DisplayRole});
}

int PersonListModel::rowCount(const QModelIndex& parent) const
{
    // The count stays fixed however many persons there are, so adding or removing one needs no row
    // insertion or removal signals.
    return parent.isValid() ? 0 : MaxPersons;
}

int PersonListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PersonListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // Straight from the records: a repaint asks for every visible cell.
    const int row = index.row();
    if (row < persons_.count() && index.column() == 0)
        return cp932ToQString(persons_[row].name);
    if (row < persons_.count() && index.column() == 1)
        return cp932ToQString(persons_[row].birthText);
    return cp932ToQString(cellText(index.column(), row));
}

PersonGrid::PersonGrid(PersonList& persons, QWidget* parent)
    : QTableView(parent), model_(new PersonListModel(persons, this))
{
    // Everything that sizes rows and columns comes before the model: set afterwards, each
    // would lay out all 512 rows again.
    setFont(designFont(13));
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
    setCurrentIndex(model_->index(0, 0));
    // Connected after setModel, which installs a new selection model, and after the first
    // setCurrentIndex, so that the initial selection fires no click.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { emit clicked(); });
    // Needed for a click on the current row, which changes no row; a click on another row emits
    // through both connections.
    connect(this, &QAbstractItemView::clicked, this, [this] { emit clicked(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { emit DoubleClicked(); });
    connect(model_, &PersonListModel::personMoved, this, [this](int from, int to) {
        if (row() == from)
            setRow(to);
    });
    connect(model_, &PersonListModel::entryStored, this, &PersonGrid::setRow);
}

int PersonGrid::row() const
{
    const int row = currentIndex().row();
    return row < 0 ? 0 : row;
}

void PersonGrid::setRow(int row)
{
    // row() also answers 0 when no cell is current; the validity check lets setRow(0) still select
    // the first row then.
    if (row == this->row() && currentIndex().isValid())
        return;
    setCurrentIndex(model_->index(row, 0));
}

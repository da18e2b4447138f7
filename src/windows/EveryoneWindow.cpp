// SPDX-License-Identifier: MIT
#include "windows/EveryoneWindow.h"

#include <array>
#include <limits>
#include <vector>

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "framework/ScreenPlacement.h"
#include "framework/UserDialogs.h"
#include "model/CriticalDays.h"
#include "model/CurrentPerson.h"
#include "model/DateText.h"
#include "model/DayValues.h"
#include "model/PersonLine.h"
#include "model/PersonList.h"
#include "model/SelectedDate.h"
#include "windows/ListingTable.h"

namespace {

enum Column { NameColumn, BirthdayColumn, ClassColumn, DaysLivedColumn, FirstPercentColumn };
constexpr int CriticalColumn = FirstPercentColumn + 3;
constexpr int ColumnCount = CriticalColumn + 1;

// What the header sorts by: numbers and days as numbers, not as their texts.
constexpr int SortRole = Qt::UserRole;

// One person's row, computed once a refresh.
struct EveryoneRow {
    uint64_t serial = 0;
    QString name;
    QString birthText;
    bool hasValues = false; // false: the birthday on the person's line is no date
    qint64 birthJulianDay = 0;
    int classNo = 0;
    qint64 daysLived = 0;
    std::array<double, 3> percents{};
    std::array<QString, 3> percentTexts;
    int crossings = 0;
    QString kind;
};

EveryoneRow rowOf(const Person& record, const QDate& day)
{
    EveryoneRow row;
    row.serial = record.serial;
    row.name = cp932ToQString(record.name);
    row.classNo = record.classNo;
    QDate birth;
    try {
        birth = birthDateOf(record);
    } catch (const Exception&) {
        // The list window shows such a line as it stands; so does this one, without values.
        row.birthText = cp932ToQString(record.birthText);
        return row;
    }
    row.hasValues = true;
    row.birthText = QString::fromStdString(slashDateText(birth));
    row.birthJulianDay = birth.toJulianDay();
    const DayValues values = valuesOn(birth, day);
    row.daysLived = values.daysLived;
    for (size_t c = 0; c < 3; ++c) {
        row.percents[c] = double(values.percents[c]);
        // The legend's digits; the column's header says that they are percentages.
        row.percentTexts[c] = QString::fromStdString(percentNumber(values.percents[c]));
    }
    row.crossings = primaryCrossings(values.daysLived);
    row.kind = criticalKindText(row.crossings);
    return row;
}

} // namespace

// The rows of the window: the list's persons with their values on one day.
class EveryoneTable : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<EveryoneRow> rows)
    {
        if (rows.size() == rows_.size()) {
            rows_ = std::move(rows);
            if (!rows_.empty())
                emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
            return;
        }
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const EveryoneRow& row(int i) const { return rows_[size_t(i)]; }
    int rowOfSerial(uint64_t serial) const
    {
        for (size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].serial == serial)
                return int(i);
        return -1;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return QVariant();
        const EveryoneRow& r = rows_[size_t(index.row())];
        const int column = index.column();
        if (role == Qt::TextAlignmentRole)
            return column == NameColumn || column == CriticalColumn
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return displayText(r, column);
        if (role == SortRole)
            return sortKey(r, column);
        return QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        switch (section) {
        case NameColumn:
            return QCoreApplication::translate("EveryoneWindow", "氏名");
        case BirthdayColumn:
            return QCoreApplication::translate("EveryoneWindow", "誕生日");
        case ClassColumn:
            return QStringLiteral("Class");
        case DaysLivedColumn:
            return QCoreApplication::translate("EveryoneWindow", "生誕日数");
        case CriticalColumn:
            return QCoreApplication::translate("EveryoneWindow", "要注意日");
        default:
            return QCoreApplication::translate("EveryoneWindow", "%1 (%)")
                .arg(QCoreApplication::translate(CycleTextContext,
                                                 CycleTable[section - FirstPercentColumn].nameUtf8,
                                                 CycleColumn));
        }
    }

private:
    static QVariant displayText(const EveryoneRow& r, int column)
    {
        switch (column) {
        case NameColumn:
            return r.name;
        case BirthdayColumn:
            return r.birthText;
        case ClassColumn:
            return QString::number(r.classNo);
        case CriticalColumn:
            return r.hasValues && r.crossings == 0 ? QStringLiteral("—") : r.kind;
        case DaysLivedColumn:
            return r.hasValues ? QString::number(r.daysLived) : QString();
        default:
            return r.hasValues ? r.percentTexts[size_t(column - FirstPercentColumn)] : QString();
        }
    }

    // A row without values sorts before every other in the columns of values.
    static QVariant sortKey(const EveryoneRow& r, int column)
    {
        switch (column) {
        case NameColumn:
            return r.name;
        case BirthdayColumn:
            return r.hasValues ? r.birthJulianDay : std::numeric_limits<qint64>::min();
        case ClassColumn:
            return r.classNo;
        case CriticalColumn:
            return r.hasValues ? r.crossings : -1;
        case DaysLivedColumn:
            return r.hasValues ? r.daysLived : std::numeric_limits<qint64>::min();
        default:
            return r.hasValues ? r.percents[size_t(column - FirstPercentColumn)]
                               : -std::numeric_limits<double>::infinity();
        }
    }

    std::vector<EveryoneRow> rows_;
};

EveryoneWindow::EveryoneWindow(UserDialogs& dialogs, PersonList& persons, CurrentPerson& person,
                               SelectedDate& date, QWidget* mainWindow)
    : QDialog(mainWindow), dialogs_(dialogs), persons_(persons), person_(person), date_(date)
{
    setWindowTitle(tr("この日の全員"));
    setModal(false);

    dayLabel_ = new QLabel(this);
    dayLabel_->setObjectName(QStringLiteral("dayLabel"));

    table_ = new EveryoneTable(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(table_);
    sorted_->setSortRole(SortRole);
    sorted_->setSortLocaleAware(true);

    tableView_ = new QTableView(this);
    tableView_->setObjectName(QStringLiteral("everyoneTable"));
    tableView_->setAccessibleName(tr("この日の全員の値"));
    tableView_->setModel(sorted_);
    makeListingTable(tableView_);
    tableView_->horizontalHeader()->setSectionsClickable(true);
    tableView_->horizontalHeader()->setSortIndicatorShown(true);
    // List order until the user sorts by a column.
    tableView_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    tableView_->setSortingEnabled(true);
    // Every column whole without scrolling sideways: the numbers as wide as they are, the rest
    // of the width to the names.
    QHeaderView* header = tableView_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    dayLabel_->setBuddy(tableView_);

    auto* closeButton = new QPushButton(tr("閉じる"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Enter belongs to the table, where it picks the person of the row.
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dayLabel_);
    layout->addWidget(tableView_);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
    resize(760, 400);
    // Laid out from the start, so that every control has its size before the first showing.
    layout->activate();

    // Enter and a double-click, not Qt's activation, which some platforms give a single click.
    connect(tableView_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        dialogs_.safeCall([&] { choosePersonAt(index); });
    });
    tableView_->installEventFilter(this);
    connect(&persons_, &PersonList::rowsChanged, this, [this] { scheduleRefresh(); });
    connect(&persons_, &PersonList::listChanged, this, [this] {
        if (isVisible())
            dialogs_.safeCall([this] { refresh(); });
    });
    connect(&date_, &SelectedDate::changed, this, [this] {
        if (isVisible())
            dialogs_.safeCall([this] { refresh(); });
    });
}

EveryoneWindow::~EveryoneWindow() = default;

void EveryoneWindow::openBesideMainWindow()
{
    // Showing refreshes a hidden window; one already open may be behind on nothing, but is
    // brought up to date all the same.
    if (isVisible())
        refresh();
    showBeside(this, parentWidget(), placed_);
    tableView_->setFocus();
}

bool EveryoneWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tableView_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QModelIndex current = tableView_->currentIndex();
            dialogs_.safeCall([&] { choosePersonAt(current); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EveryoneWindow::showEvent(QShowEvent* event)
{
    dialogs_.safeCall([this] { refresh(); });
    QDialog::showEvent(event);
}

void EveryoneWindow::scheduleRefresh()
{
    if (refreshPending_ || !isVisible())
        return;
    refreshPending_ = true;
    // Nothing left to do when the operation's end has refreshed meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (refreshPending_)
                dialogs_.safeCall([this] { refresh(); });
        },
        Qt::QueuedConnection);
}

void EveryoneWindow::refresh()
{
    refreshPending_ = false;
    const QDate day = date_.date();
    // The person the cursor stands on stays under it, wherever the list or the sort moves them.
    const QModelIndex current = sorted_->mapToSource(tableView_->currentIndex());
    const uint64_t currentSerial = current.isValid() ? table_->row(current.row()).serial : 0;

    std::vector<EveryoneRow> rows;
    rows.reserve(size_t(persons_.count()));
    if (day.isValid())
        for (int i = 0; i < persons_.count(); ++i)
            rows.push_back(rowOf(persons_[i], day));
    table_->setRows(std::move(rows));

    if (persons_.count() == 0)
        dayLabel_->setText(
            tr("一覧に人がいません。メイン画面の「データ」から人を加えてください。"));
    else
        dayLabel_->setText(tr("%1 の全員").arg(dayWithWeekdayText(day)));
    tableView_->setVisible(persons_.count() > 0);

    const int row = currentSerial ? table_->rowOfSerial(currentSerial) : -1;
    if (row >= 0)
        tableView_->setCurrentIndex(sorted_->mapFromSource(table_->index(row, 0)));
    else if (!tableView_->currentIndex().isValid() && table_->rowCount() > 0)
        tableView_->setCurrentIndex(sorted_->index(0, 0));
}

void EveryoneWindow::choosePersonAt(const QModelIndex& index)
{
    const QModelIndex source = sorted_->mapToSource(index);
    if (!source.isValid())
        return;
    // The row names the person by identity: a change of the list not yet shown moved them.
    const int listRow = persons_.rowOf(table_->row(source.row()).serial);
    if (listRow < 0) {
        refresh();
        return;
    }
    person_.setFromRecord(persons_[listRow]);
    emit personChosen();
}

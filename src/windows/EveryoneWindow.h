// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

struct CurrentPerson;
class EveryoneTable;
class PersonList;
class QLabel;
class QModelIndex;
class QSortFilterProxyModel;
class QTableView;
class SelectedDate;
class UserDialogs;

// Everyone of the list on the selected day: one row a person, in list order until a column
// header sorts it, with the birthday, the Class, the days lived, the three percentages as the
// main window's legend writes them for that person and day, and the day's critical kind. Enter
// or a double-click on a row makes that person the one the chart shows. Modeless, beside the
// main window; it follows the selected day and every change of the list while it is open.
class EveryoneWindow : public QDialog {
    Q_OBJECT
public:
    EveryoneWindow(UserDialogs& dialogs, PersonList& persons, CurrentPerson& person,
                   SelectedDate& date, QWidget* mainWindow);
    ~EveryoneWindow() override;

    // Shows the window, up to date, in front of the main window.
    void openBesideMainWindow();

signals:
    // The current person is the one of a row now; the chart is to show them.
    void personChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void choosePersonAt(const QModelIndex& index);
    // The rows again, at once; a change of the list asks for it through scheduleRefresh, so
    // that an operation that goes through every row costs one refresh.
    void refresh();
    void scheduleRefresh();

    UserDialogs& dialogs_;
    PersonList& persons_;
    CurrentPerson& person_;
    SelectedDate& date_;
    EveryoneTable* table_;
    QSortFilterProxyModel* sorted_;
    QLabel* dayLabel_;      // the selected day, or why there are no rows
    QTableView* tableView_; // the persons
    bool refreshPending_ = false;
    bool placed_ = false; // beside the main window, once
};

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QDate>
#include <QDialog>

struct CurrentPerson;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimeEdit;
class SelectedDate;
class UserDialogs;

// The current person's critical days for a year from the selected day: the date with its
// weekday, the kind (single, double, triple) and the cycles that cross zero. "Export to
// calendar…" writes them as the calendar file `wendrel export-ics` writes for that person and
// range, with a reminder when one is asked for. Modeless, beside the main window; it follows the
// selected day, and the current person whenever the program says that it changed.
class CriticalDaysWindow : public QDialog {
    Q_OBJECT
public:
    CriticalDaysWindow(UserDialogs& dialogs, CurrentPerson& person, SelectedDate& date,
                       QWidget* mainWindow);

    // Shows the window, up to date, in front of the main window.
    void openBesideMainWindow();
    // The current person or the selected day may be others now: the days again when they are.
    void showCurrentDays();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void exportToCalendar();
    // The file the user picks for the calendar, or empty; asks again while the name is one
    // the program must not overwrite.
    QString askForCalendarFile();

    UserDialogs& dialogs_;
    CurrentPerson& person_;
    SelectedDate& date_;

    QLabel* rangeLabel_;           // whose days, from when to when; or why there are none
    QTableWidget* daysTable_;      // date, kind, cycles
    QCheckBox* reminderBox_;       // a reminder on each event
    QTimeEdit* reminderTime_;      // its time of day
    QSpinBox* reminderDaysBefore_; // its days before the critical day
    QPushButton* exportButton_;    // カレンダーに書き出す…

    // What the table shows, so that nothing is computed again for the same person and day.
    std::string shownName_;
    QDate shownBirth_;
    QDate shownFirst_;
    int shownDayCount_ = 0;
    bool shownOnce_ = false;
    bool placed_ = false; // beside the main window, once
};

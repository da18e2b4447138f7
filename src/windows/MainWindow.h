// SPDX-License-Identifier: MIT
#pragma once

#include "chart/MonthChart.h"
#include "framework/Window.h"

struct CurrentPerson;
class PersonList;
class PersonListFile;
class QPushButton;
class SelectedDate;
class Settings;
class CaptionLabel;
class ChartView;

// The main window: the current person, the selected day and the month chart around it, the
// date commands, and the ways to the list, the settings and the printer. Its close writes the
// settings and the person list.
//
// Showing and activation refresh the person's texts and the chart; a date command steps the
// selected date and redraws the chart once, which repaints the chart's part of the window and
// the labels whose texts changed; the dialogs change the model and show this window again,
// whose activation refreshes.
class MainWindow : public Window {
    Q_OBJECT
public:
    MainWindow(PersonList& persons, PersonListFile& personFile, CurrentPerson& person,
               SelectedDate& date, Settings& settings);

    CaptionLabel* personNameLabel;    // name + " 様"
    CaptionLabel* birthdayLabel;      // "誕生日：" + birthday
    CaptionLabel* selectedDateLabel;  // selected date + " 作成"
    CaptionLabel* greetingLabel;      // the birthday greeting, empty on other days
    CaptionLabel* daysLivedLabel;     // days lived
    QPushButton* personListButton;    // データ
    QPushButton* settingsButton;      // 設 定
    QPushButton* printButton;         // 印 刷
    QPushButton* previousMonthButton; // ↑
    QPushButton* nextMonthButton;     // ↓
    QPushButton* previousDayButton;   // ←
    QPushButton* nextDayButton;       // →
    QPushButton* todayButton;         // 今日
    ChartView* chartView;             // the month chart, under the labels

    // The chart as last drawn.
    const MonthChartLayout& chartLayout() const;
    // Whether Shift is held down while this window is active (Shift+arrow steps a year).
    bool shiftHeld() const { return shiftHeld_; }
    // The close or the session end has dealt with the person list for good.
    bool closed() const { return closed_; }

    // Selects today; the next activation or paint draws it. A clock outside the calendar's
    // years selects the nearest day of the calendar, and says so once a run.
    void goToToday();
    // The person's texts and the chart, drawn again.
    void showPersonAndChart();

    // The desktop session is ending and nobody is there to answer: the person list is saved
    // first, then the settings; whatever fails is reported on standard error, and the program
    // ends in any case. A changed list that cannot be saved is kept as a rescue copy
    // (model/RescueCopy.h), and standard error says where.
    void endSession();
    // Ctrl+C in the terminal the program was started from: the user's close command, unless a
    // close (or another question) is already waiting for an answer.
    void closeFromTerminal();
    // The process is ending without a close (the display connection was lost): the changed
    // list is saved if it still can be, with no window involved, or else kept as a rescue copy.
    void saveBeforeUnexpectedExit();

signals:
    void personListRequested();
    void settingsRequested();

protected:
    void activated() override;
    bool mayClose() override;
    void keyPressed(QKeyEvent* event) override;
    void keyReleased(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void confirmClose(bool& canClose);
    // The chart's part of the window: from the day axis down, left of the button column.
    void placeChart();
    void printChart();
    void showPreviousMonth();
    void showNextMonth();
    void showPreviousDay();
    void showNextDay();
    void showTodayAgain();
    // The chart and the texts of the selected day, after the selection moved.
    void drawChart();
    void savePersons();
    void saveSettings();
    // Whether the list holds changes that its (protected) file will not get.
    bool listLeftUnsaved() const;
    // Nobody is there to answer: saves the list, or else keeps its changes in a rescue copy.
    void saveListOrKeepRescueCopy(bool sessionEnds);
    // Writes the rescue copy of a list that could not be saved and reports, once, `failure`
    // (what the save said; empty when the save has said it), that the changes are not in the
    // file and where they are.
    void keepRescueCopy(const QString& failure, bool sessionEnds);

    PersonList& persons_;
    PersonListFile& personFile_;
    CurrentPerson& person_;
    SelectedDate& date_;
    Settings& settings_;
    bool shiftHeld_ = false;
    // Set while the close sequence runs (it may wait for the user's answer), so that a second
    // close command does not start it again on top of the first.
    bool closing_ = false;
    bool closed_ = false;
    bool clockNoticeGiven_ = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "chart/MonthChart.h"
#include "framework/Form.h"

struct CurrentPerson;
class QPushButton;
class SelectedDate;
class TLabel;

// The main window: the current person, the selected day and the month chart around it, the
// date commands, and the ways to the list, the settings and the printer. Whether its close ends
// the program is the program's decision (setCloseHandler).
//
// Activation and paint redraw the person's texts and the chart; a date command steps the
// selected date and redraws the chart once; the dialogs change the model and show this window
// again, whose activation redraws.
class MainWindow : public TForm {
    Q_OBJECT
public:
    MainWindow(UserDialogs& dialogs, CurrentPerson& person, SelectedDate& date);

    TLabel* personNameLabel;          // name + " 様"
    TLabel* birthdayLabel;            // "誕生日：" + birthday
    TLabel* selectedDateLabel;        // selected date + " 作成"
    TLabel* greetingLabel;            // the birthday greeting, empty on other days
    TLabel* daysLivedLabel;           // days lived
    QPushButton* personListButton;    // データ
    QPushButton* settingsButton;      // 設 定
    QPushButton* printButton;         // 印 刷
    QPushButton* previousMonthButton; // ↑
    QPushButton* nextMonthButton;     // ↓
    QPushButton* previousDayButton;   // ←
    QPushButton* nextDayButton;       // →
    QPushButton* todayButton;         // 今日

    // The chart as last drawn.
    const MonthChartLayout& chartLayout() const { return chart_; }
    // Whether Shift is held down while this window is active (Shift+arrow steps a year).
    bool shiftHeld() const { return shiftHeld_; }

    // Selects today; the next activation or paint draws it. A clock outside the calendar's
    // years selects the nearest day of the calendar, and says so once a run.
    void goToToday();
    // The person's texts and the chart, drawn again.
    void showPersonAndChart();

    // Asked at each close command (the close box, Alt+F4, the window manager): the window
    // closes when it returns true. Without one the window just closes.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

signals:
    void personListRequested();
    void settingsRequested();

private:
    void handleKeyDown(uint16_t& key);
    void handleKeyUp(uint16_t& key);
    void printChart();
    void showPreviousMonth();
    void showNextMonth();
    void showPreviousDay();
    void showNextDay();
    void showTodayAgain();
    // The chart and the texts of the selected day, after the selection moved.
    void drawChart();

    CurrentPerson& person_;
    SelectedDate& date_;
    MonthChartLayout chart_;
    bool shiftHeld_ = false;
    std::function<bool()> closeHandler_;
    bool clockNoticeGiven_ = false;
};

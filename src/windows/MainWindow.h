// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "chart/MonthChart.h"
#include "framework/Window.h"

struct CurrentPerson;
class CompatibilityDialog;
class PersonList;
class QAction;
class QContextMenuEvent;
class QMenu;
class QPushButton;
class SelectedDate;
class CaptionLabel;
class ChartView;

// The main window: the current person, the selected day and the month chart around it, the
// date commands, and the ways to the list, the settings and the printer. Whether its close ends
// the program is the program's decision (setCloseHandler).
//
// Showing and activation refresh the person's texts and the chart; a date command steps the
// selected date and redraws the chart once, which repaints the chart's part of the window and
// the labels whose texts changed; the dialogs change the model and show this window again,
// whose activation refreshes.
//
// Beside the designed controls, a context menu (the right mouse button, the Menu key,
// Shift+F10) leads to what the command line computes: everyone on the selected day and the
// current person's critical days (opened by the program on the signals below), the chart saved
// as a picture, the compatibility with another person of the list, and the critical days
// marked on the chart. Until the user asks for one of them the window is the designed one.
class MainWindow : public Window {
    Q_OBJECT
public:
    // `persons` is the list the menu's items choose from; without one (the chart command) the
    // items that need a person of the list are disabled.
    MainWindow(UserDialogs& dialogs, CurrentPerson& person, SelectedDate& date,
               const PersonList* persons = nullptr);

    // The chart as last drawn.
    const MonthChartLayout& chartLayout() const;
    // Selects today; the next activation or paint draws it. A clock outside the calendar's
    // years selects the nearest day of the calendar, and says so once a run.
    void goToToday();
    // The person's texts and the chart, drawn again.
    void showPersonAndChart();

    // Runs `action` with the buttons hidden: the window as the printed page and `wendrel chart`
    // show it. The buttons come back also when `action` throws.
    void withoutButtons(const std::function<void()>& action);

    // Asked at each close command (the close box, Alt+F4, the window manager): the window
    // closes when it returns true. Without one the window just closes.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

    // Whether the chart marks the critical days of its month; set from the settings at start-up
    // (redrawn at once when shown; markCriticalDaysChosen is not emitted).
    bool marksCriticalDays() const;
    void setMarkCriticalDays(bool mark);

signals:
    void personListRequested();
    void settingsRequested();
    // The context menu asks for the window listing everyone on the selected day.
    void everyoneRequested();
    // The context menu asks for the current person's critical days from the selected day.
    void criticalDaysRequested();
    // The user turned the critical-day marks on or off in the context menu.
    void markCriticalDaysChosen(bool mark);

protected:
    void activated() override;
    bool mayClose() override;
    void keyPressed(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The controls, found by their objectNames (the same as the members' names).
    CaptionLabel* personNameLabel_;    // name + " 様"
    CaptionLabel* birthdayLabel_;      // "誕生日：" + birthday
    CaptionLabel* selectedDateLabel_;  // selected date + " 作成"
    CaptionLabel* greetingLabel_;      // the birthday greeting, empty on other days
    CaptionLabel* daysLivedLabel_;     // days lived
    QPushButton* personListButton_;    // データ
    QPushButton* settingsButton_;      // 設 定
    QPushButton* printButton_;         // 印 刷
    QPushButton* previousMonthButton_; // ↑
    QPushButton* nextMonthButton_;     // ↓
    QPushButton* previousDayButton_;   // ←
    QPushButton* nextDayButton_;       // →
    QPushButton* todayButton_;         // 今日
    ChartView* chartView_;             // the month chart, under the labels
    QMenu* contextMenu_ = nullptr;     // made at its first opening (contextMenu())
    QAction* everyoneAction_;          // この日の全員
    QAction* criticalDaysAction_;      // 要注意日…
    QAction* savePictureAction_;       // グラフを画像で保存…
    QAction* compatibilityAction_;     // 相性…
    QAction* markCriticalDaysAction_;  // グラフに要注意日を表示 (a check item)
    CompatibilityDialog* compatibilityDialog_ = nullptr; // made at its first opening

    void makeContextMenu();
    // Shows the context menu at `globalPos`, its items enabled for the list as it is now.
    void openContextMenu(const QPoint& globalPos);
    QMenu* contextMenu();
    void saveChartAsPicture();
    void showCompatibility();
    void chooseCriticalMarks(bool mark);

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

    CurrentPerson& person_;
    SelectedDate& date_;
    const PersonList* persons_;
    std::function<bool()> closeHandler_;
    bool clockNoticeGiven_ = false;
};

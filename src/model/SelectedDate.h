// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include <QDate>
#include <QObject>

// The day the main window shows and the month around it. The steps keep the selection where it
// is when their target would leave the years 1 to 9999. The windows that list values of the day
// hear when it moves (changed).
class SelectedDate : public QObject {
    Q_OBJECT
public:
    explicit SelectedDate(QObject* parent = nullptr) : QObject(parent) {}

    QDate date() const { return date_; }
    // The first day of the selected day's month.
    QDate monthStart() const { return monthStart_; }

    // Today by the program's clock, the time of day included. A clock outside the years 1 to
    // 9999 selects the calendar's nearest day instead and gives false.
    bool selectToday();
    // The day `day` (of the years 1 to 9999), as a chart made for a given day shows it.
    void selectDay(const QDate& day);

    // Each returns whether the selection moved.
    bool stepMonthBack();
    bool stepMonthForward();
    bool stepDayBack();
    bool stepDayForward();

    // Whole days from `birth` to the first day of the shown month.
    int32_t daysAtMonthStart(const QDate& birth) const;

signals:
    // The selected day is another one now.
    void changed();

private:
    using TargetRule = bool (*)(const QDate& from, QDate& to);
    bool stepBy(TargetRule rule);

    QDate date_;
    QDate monthStart_;
};

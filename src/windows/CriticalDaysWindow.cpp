// SPDX-License-Identifier: MIT
#include "windows/CriticalDaysWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "base/Cp932.h"
#include "base/DayCount.h"
#include "base/DateTime.h"
#include "framework/Printing.h"
#include "framework/ScreenPlacement.h"
#include "framework/UserDialogs.h"
#include "model/CriticalDays.h"
#include "model/CurrentPerson.h"
#include "model/DateText.h"
#include "model/ICalendar.h"
#include "model/SelectedDate.h"
#include "windows/ListingTable.h"
#include "windows/PdfPrintout.h"

// Lists the current person's critical days from the selected day on and exports them as an
// iCalendar file. Opening, the show event, a new selected date while visible and the export all go
// through showCurrentDays. It compares the name, birthday, first day and day count with those
// noted at the last filling and returns early when they are equal, so calling it again costs
// little. The export takes its range from the noted values, which keeps the file on the same days
// as the table. The dialogs, person and date are references and must stay alive as long as the
// window is used.
CriticalDaysWindow::CriticalDaysWindow(UserDialogs& dialogs, CurrentPerson& person,
                                       SelectedDate& date, QWidget* mainWindow)
    : QDialog(mainWindow), dialogs_(dialogs), person_(person), date_(date)
{
    setWindowTitle(tr("要注意日"));
    setModal(false);

    rangeLabel_ = new QLabel(this);
    rangeLabel_->setObjectName(QStringLiteral("rangeLabel"));
    rangeLabel_->setWordWrap(true);

    daysTable_ = new QTableWidget(0, 3, this);
    daysTable_->setObjectName(QStringLiteral("criticalDaysTable"));
    daysTable_->setAccessibleName(tr("要注意日の一覧"));
    daysTable_->setHorizontalHeaderLabels({tr("日付"), tr("種類"), tr("周期")});
    makeListingTable(daysTable_);
    daysTable_->horizontalHeader()->setStretchLastSection(true);
    rangeLabel_->setBuddy(daysTable_);

    reminderBox_ = new QCheckBox(tr("通知を付ける"), this);
    reminderBox_->setObjectName(QStringLiteral("reminderBox"));
    reminderTime_ = new QTimeEdit(QTime(9, 0), this);
    reminderTime_->setObjectName(QStringLiteral("reminderTime"));
    reminderTime_->setDisplayFormat(QStringLiteral("HH:mm"));
    reminderTime_->setAccessibleName(tr("通知の時刻"));
    reminderDaysBefore_ = new QSpinBox(this);
    reminderDaysBefore_->setObjectName(QStringLiteral("reminderDaysBefore"));
    reminderDaysBefore_->setRange(0, MaxReminderDays);
    reminderDaysBefore_->setSuffix(tr(" 日前"));
    reminderDaysBefore_->setAccessibleName(tr("通知は要注意日の何日前か"));
    // The check box starts unticked and toggled fires only on a change, so the fields must be
    // disabled here to match it.
    for (QWidget* field :
         {static_cast<QWidget*>(reminderTime_), static_cast<QWidget*>(reminderDaysBefore_)})
        field->setEnabled(false);
    connect(reminderBox_, &QCheckBox::toggled, this, [this](bool on) {
        reminderTime_->setEnabled(on);
        reminderDaysBefore_->setEnabled(on);
    });

    exportButton_ = new QPushButton(tr("カレンダーに書き出す…"), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    auto* closeButton = new QPushButton(tr("閉じる"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Push buttons in a QDialog are auto-default: without this, Enter in the time or days field
    // could press one of them and start the export.
    for (QPushButton* button : {exportButton_, closeButton})
        button->setAutoDefault(false);
    bind(dialogs_, exportButton_, &QPushButton::clicked, this,
         &CriticalDaysWindow::exportToCalendar);
    // Closing only hides the window, so the reminder settings are still there at the next opening.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);

    auto* reminderRow = new QHBoxLayout;
    reminderRow->addWidget(reminderBox_);
    auto* timeLabel = new QLabel(tr("時刻(&T)"), this);
    timeLabel->setBuddy(reminderTime_);
    reminderRow->addWidget(timeLabel);
    reminderRow->addWidget(reminderTime_);
    auto* daysLabel = new QLabel(tr("要注意日の(&B)"), this);
    daysLabel->setBuddy(reminderDaysBefore_);
    reminderRow->addWidget(daysLabel);
    reminderRow->addWidget(reminderDaysBefore_);
    reminderRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(exportButton_);
    buttonRow->addStretch();
    buttonRow->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rangeLabel_);
    layout->addWidget(daysTable_);
    layout->addLayout(reminderRow);
    layout->addLayout(buttonRow);
    resize(560, 420);
    // Laid out from the start, so that every control has its size before the first showing.
    layout->activate();

    // Changes made while the window is hidden are passed over here; showEvent catches up on them.
    connect(&date_, &SelectedDate::changed, this, [this] {
        if (isVisible())
            dialogs_.safeCall([this] { showCurrentDays(); });
    });
}

void CriticalDaysWindow::openBesideMainWindow()
{
    // Filled before the window appears; the call in showEvent then finds the same values and
    // returns early.
    showCurrentDays();
    showBeside(this, parentWidget(), placed_);
    daysTable_->setFocus();
}

void CriticalDaysWindow::showEvent(QShowEvent* event)
{
    // Covers a showing that does not come through openBesideMainWindow.
    dialogs_.safeCall([this] { showCurrentDays(); });
    QDialog::showEvent(event);
}

void CriticalDaysWindow::showCurrentDays()
{
    const QDate first = date_.date();
    const QDate birth = person_.birthDate;
    // An invalid date counts as 0 days and so takes the same branch below as a missing birthday.
    const int dayCount = first.isValid() ? daysOfYearFrom(first) : 0;
    // shownOnce_ is needed because the noted values start as an empty name, invalid dates and 0. A
    // first call with no person and no date would equal them, and the message below would not be
    // set.
    if (shownOnce_ && person_.name == shownName_ && birth == shownBirth_ && first == shownFirst_ &&
        dayCount == shownDayCount_)
        return;
    shownOnce_ = true;
    shownName_ = person_.name;
    shownBirth_ = birth;
    shownFirst_ = first;
    shownDayCount_ = dayCount;

    // The old rows go first, so that none are left beside the message when the branch below
    // returns.
    daysTable_->setRowCount(0);
    if (!isCalendarDate(birth) || dayCount < 1) {
        rangeLabel_->setText(tr("グラフに表示している人がいません。メイン画面の「データ」から"
                                "人を選んでください。"));
        exportButton_->setEnabled(false);
        return;
    }
    exportButton_->setEnabled(true);
    // The first day is itself counted: 365 days from 1 January 2025 end on 31 December 2025, 364
    // days later.
    const QDate last = first.addDays(dayCount - 1);
    const std::vector<CriticalDay> days = criticalDaysIn(birth, first, dayCount);
    QString range =
        tr("%1 様の要注意日: %2 から %3 まで")
            .arg(cp932ToQString(person_.name), dayWithWeekdayText(first), dayWithWeekdayText(last));
    if (days.empty())
        range += QLatin1Char('\n') + tr("この期間に要注意日はありません。");
    rangeLabel_->setText(range);

    // The rows must exist before setItem can fill them. The table owns its items and deletes them
    // when the rows are removed.
    daysTable_->setRowCount(int(days.size()));
    for (size_t i = 0; i < days.size(); ++i) {
        const CriticalDay& day = days[i];
        const QString texts[] = {dayWithWeekdayText(day.date), criticalKindText(day.count()),
                                 crossingCyclesText(day.cycles)};
        for (int column = 0; column < 3; ++column)
            daysTable_->setItem(int(i), column, new QTableWidgetItem(texts[column]));
    }
    daysTable_->resizeColumnsToContents();
}

QString CriticalDaysWindow::askForCalendarFile()
{
    // Named as the printout of the same person and month is.
    return askForOutputFile(
        dialogs_, defaultPrintoutPath(person_.name, date_.date(), QStringLiteral("ics")),
        {tr("カレンダーファイルに書き出す"), tr("iCalendar ファイル (*.ics)"),
         QStringLiteral("ics"),
         tr("「%1」は Wendrel の人の一覧のファイルです。カレンダーで置き換えると一覧が失われる"
            "ため、保存できません。\n別のファイル名を選んでください。"),
         tr("「%1」は Wendrel の設定ファイルです。カレンダーで置き換えると設定が失われるため、"
            "保存できません。\n別のファイル名を選んでください。"),
         tr("「%1」はすでにあります。\nカレンダーファイルで置き換えますか?"), tr("置き換える")});
}

void CriticalDaysWindow::exportToCalendar()
{
    // Brings the noted range up to date before it is copied into the request.
    showCurrentDays();
    // The export button is disabled in this state, but the refresh just above may be the first to
    // find it.
    if (!isCalendarDate(person_.birthDate) || shownDayCount_ < 1)
        return;
    CriticalDaysExport request;
    request.person.nameCp932 = person_.name;
    request.person.birth = person_.birthDate;
    request.first = shownFirst_;
    request.dayCount = shownDayCount_;
    // When unticked, the request keeps its default reminder and the values in the disabled fields
    // are not read.
    if (reminderBox_->isChecked()) {
        CalendarReminder reminder;
        const QTime time = reminderTime_->time();
        // Minutes since midnight: 09:00 gives 540 and 23:59 gives 1439.
        reminder.minuteOfDay = time.hour() * 60 + time.minute();
        reminder.daysBefore = reminderDaysBefore_->value();
        request.reminder = reminder;
    }
    // Made before the file is asked for, so that a clock out of range is reported before the user
    // has picked a name.
    const std::string stamp = calendarStamp(systemMSecsSinceEpoch());
    if (stamp.empty()) {
        dialogs_.showMessage(tr("システムの時計が 1 年から 9999 年の外を指していて、カレンダー"
                                "ファイルの作成日時を書けません。時計を合わせてください。"));
        return;
    }
    const QString path = askForCalendarFile();
    // No file was picked: the export ends without a message and nothing is written.
    if (path.isEmpty())
        return;
    const std::string file = criticalDaysExportFile(request, stamp);
    // The length is passed explicitly; from the pointer alone QByteArray would stop at the first
    // zero byte.
    saveOutputBytes(path, QByteArray(file.data(), qsizetype(file.size())),
                    tr("%1 にカレンダーファイルを書き出せません: %2"));
    dialogs_.inform(
        tr("カレンダーファイルに書き出しました:\n%1").arg(QDir::toNativeSeparators(path)));
}

// SPDX-License-Identifier: MIT
#include "windows/MainWindow.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "base/Cp932.h"
#include "framework/CaptionLabel.h"
#include "framework/ApplicationSetup.h"
#include "framework/Printing.h"
#include "model/Biorhythm.h"
#include "model/CurrentPerson.h"
#include "model/SelectedDate.h"
#include "windows/ChartView.h"
#include "windows/PdfPrintout.h"

namespace {
constexpr int ClientWidth = 472;
constexpr int ClientHeight = 293;
constexpr int MonthsInShiftStep = 12;

// The selected date's and the days-lived texts start at x 344; the designed texts ended by the
// right edge of the button column. A text that would run past that edge in this platform's
// font ends there instead, so the window's edge cuts nothing off.
constexpr int RightLabelsLeft = 344;
constexpr int RightLabelsRight = 465;

void KeepInRightColumn(CaptionLabel* label)
{
    label->move(std::min(RightLabelsLeft, RightLabelsRight - label->width()), label->y());
}
} // namespace

MainWindow::MainWindow(UserDialogs& dialogs, CurrentPerson& person, SelectedDate& date)
    : Window(dialogs, Kind::Main, ClientWidth, ClientHeight), person_(person), date_(date)
{
    setWindowTitle(
        QString::fromUtf8("Wendrel for Windows  Ver 1.00        (c) Wendrel developers"));
    move(280, 124);
    setArrowsMoveFocusFromButtons(false);

    // First, so that the labels and buttons stand over it.
    chartView = new ChartView(this, backgroundColor());
    connect(chartView, &ChartView::imageRenewed, this,
            [this] { runHook([this] { drawChart(); }); });

    // Showing and every activation set the texts before they can be seen.
    personNameLabel = new CaptionLabel(this, 0, 0, "");
    birthdayLabel = new CaptionLabel(this, 112, 0, "");
    selectedDateLabel = new CaptionLabel(this, 344, 0, "");
    greetingLabel = new CaptionLabel(this, 0, 14, "");
    daysLivedLabel = new CaptionLabel(this, 344, 14, "");
    for (CaptionLabel* label :
         {personNameLabel, birthdayLabel, selectedDateLabel, greetingLabel, daysLivedLabel}) {
        label->setFont(DesignFont(13));
        label->adjustSize();
    }

    // Created in tab order.
    personListButton = MakeButton(this, 392, 44, 65, 25, tr("データ"), tr("データを編集します"));
    settingsButton = MakeButton(this, 392, 76, 65, 25, tr("設 定"), tr("各種設定をします"));
    previousMonthButton = MakeButton(this, 416, 108, 17, 21, QString::fromUtf8("↑"), tr("前の月"));
    previousDayButton = MakeButton(this, 384, 132, 22, 21, QString::fromUtf8("←"), tr("前の日"));
    todayButton = MakeButton(this, 411, 132, 27, 21, tr("今日"), tr("今日の表示に戻ります"));
    nextDayButton = MakeButton(this, 443, 132, 22, 21, QString::fromUtf8("→"), tr("次の日"));
    nextMonthButton = MakeButton(this, 416, 156, 17, 21, QString::fromUtf8("↓"), tr("次の月"));
    printButton = MakeButton(this, 400, 252, 49, 25, tr("印 刷"), tr("かいはつちう"));

    nameControls({{personNameLabel, "personNameLabel"},
                  {birthdayLabel, "birthdayLabel"},
                  {selectedDateLabel, "selectedDateLabel"},
                  {greetingLabel, "greetingLabel"},
                  {daysLivedLabel, "daysLivedLabel"},
                  {personListButton, "personListButton"},
                  {settingsButton, "settingsButton"},
                  {printButton, "printButton"},
                  {previousMonthButton, "previousMonthButton"},
                  {nextMonthButton, "nextMonthButton"},
                  {previousDayButton, "previousDayButton"},
                  {nextDayButton, "nextDayButton"},
                  {todayButton, "todayButton"},
                  {chartView, "chartView"}});
    bindClicks(dialogs, this,
               {{personListButton, &MainWindow::personListRequested},
                {settingsButton, &MainWindow::settingsRequested},
                {printButton, &MainWindow::printChart},
                {previousMonthButton, &MainWindow::showPreviousMonth},
                {nextMonthButton, &MainWindow::showNextMonth},
                {previousDayButton, &MainWindow::showPreviousDay},
                {nextDayButton, &MainWindow::showNextDay},
                {todayButton, &MainWindow::showTodayAgain}});

    placeChart();
}

const MonthChartLayout& MainWindow::chartLayout() const
{
    return chartView->layout();
}

void MainWindow::placeChart()
{
    const int top = MonthChartTop(outerHeight());
    chartView->setGeometry(0, top, previousDayButton->x(), height() - top);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    Window::resizeEvent(event);
    placeChart();
}

void MainWindow::activated()
{
    showPersonAndChart();
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Before the window is first seen, and whenever it is shown again after a dialog.
    runHook([this] { showPersonAndChart(); });
    Window::showEvent(event);
}

bool MainWindow::mayClose()
{
    return !closeHandler_ || closeHandler_();
}

void MainWindow::goToToday()
{
    if (date_.selectToday() || clockNoticeGiven_)
        return;
    // Once a run: the clock stays wrong until the user sets it, and 今日 keeps showing the
    // same day meanwhile.
    clockNoticeGiven_ = true;
    const bool beforeCalendar = date_.date().year() == 1;
    dialogs().showMessage(
        beforeCalendar
            ? tr("コンピューターの時計が 0001/01/01 より前の日時を指しているため、今日の日付を"
                 "表示できません。暦の最初の日 0001/01/01 を表示します。\n"
                 "コンピューターの時計を合わせてください。")
            : tr("コンピューターの時計が 9999/12/31 より後の日時を指しているため、今日の日付を"
                 "表示できません。暦の最後の日 9999/12/31 を表示します。\n"
                 "コンピューターの時計を合わせてください。"));
}

void MainWindow::showPersonAndChart()
{
    personNameLabel->setCaption(PersonNameText(person_.name));
    birthdayLabel->setCaption(BirthdayText(person_.birthDate));
    drawChart();
}

void MainWindow::drawChart()
{
    const int32_t daysAtMonthStart = date_.daysAtMonthStart(person_.birthDate);
    const QDate shown = date_.date();
    selectedDateLabel->setCaption(SelectedDateText(shown));
    KeepInRightColumn(selectedDateLabel);
    greetingLabel->setCaption(GreetingText(person_.birthDate, shown));
    daysLivedLabel->setCaption(DaysLivedText(daysAtMonthStart, shown.day()));
    KeepInRightColumn(daysLivedLabel);
    chartView->drawMonth(daysAtMonthStart, date_, QSize(outerWidth(), outerHeight()));
}

// The person's texts keep theirs on a date step.
void MainWindow::showPreviousMonth()
{
    if (date_.stepMonthBack())
        drawChart();
}

void MainWindow::showNextMonth()
{
    if (date_.stepMonthForward())
        drawChart();
}

void MainWindow::showPreviousDay()
{
    if (date_.stepDayBack())
        drawChart();
}

void MainWindow::showNextDay()
{
    if (date_.stepDayForward())
        drawChart();
}

void MainWindow::showTodayAgain()
{
    goToToday();
    showPersonAndChart();
}

// The window's keys stay in the key preview rather than in QShortcuts: a shortcut takes the
// key from the focused control, matches the Shift modifier of the event where these keys go by
// shiftHeld() (a Shift released in another window still counts here), and Shift+Enter on a
// focused button would have to win over the button's own Enter.
void MainWindow::keyPressed(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (shiftHeld())
            showTodayAgain();
        break;
    case Qt::Key_Left:
        showPreviousDay();
        break;
    case Qt::Key_Right:
        showNextDay();
        break;
    case Qt::Key_Up:
        for (int i = 0; i < (shiftHeld() ? MonthsInShiftStep : 1); ++i)
            showPreviousMonth();
        break;
    case Qt::Key_Down:
        for (int i = 0; i < (shiftHeld() ? MonthsInShiftStep : 1); ++i)
            showNextMonth();
        break;
    default:
        break;
    }
}

void MainWindow::withoutButtons(const std::function<void()>& action)
{
    QPushButton* const buttons[] = {personListButton,    settingsButton,  printButton,
                                    previousMonthButton, nextMonthButton, previousDayButton,
                                    nextDayButton,       todayButton};
    for (QPushButton* b : buttons)
        b->hide();
    struct ShowAgain {
        QPushButton* const (&list)[8];
        ~ShowAgain()
        {
            for (QPushButton* b : list)
                b->show();
        }
    } showAgain{buttons};
    action();
}

void MainWindow::printChart()
{
    // Where no printer is set up, the printout can still go into a PDF file.
    QString pdfPath;
    if (!PrinterAvailable()) {
        pdfPath =
            AskForPrintoutFile(dialogs(), DefaultPrintoutPath(person_.name, date_.monthStart()));
        if (pdfPath.isEmpty())
            return;
    }
    withoutButtons([&] {
        if (pdfPath.isEmpty())
            print();
        else
            SaveWidgetAsPdf(this, pdfPath);
    });
    if (!pdfPath.isEmpty())
        ReportPrintoutSaved(dialogs(), pdfPath);
}

// SPDX-License-Identifier: MIT
#include "windows/MainWindow.h"

#include <algorithm>
#include <tuple>

#include <QAction>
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

void keepInRightColumn(CaptionLabel* label)
{
    label->move(std::min(RightLabelsLeft, RightLabelsRight - label->width()), label->y());
}

// `key` with every combination of Shift, Ctrl, Alt and Meta held, and with none.
QList<QKeySequence> withAnyModifiers(Qt::Key key)
{
    const Qt::KeyboardModifier modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                              Qt::AltModifier, Qt::MetaModifier};
    QList<QKeySequence> sequences;
    for (unsigned held = 0; held < 16; ++held) {
        Qt::KeyboardModifiers combination;
        for (unsigned i = 0; i < 4; ++i)
            if (held & (1u << i))
                combination |= modifiers[i];
        sequences.append(QKeySequence(QKeyCombination(combination, key)));
    }
    return sequences;
}
} // namespace

MainWindow::MainWindow(UserDialogs& dialogs, CurrentPerson& person, SelectedDate& date)
    : Window(dialogs, ClientWidth, ClientHeight), person_(person), date_(date)
{
    setWindowTitle(
        QString::fromUtf8("Wendrel for Windows  Ver 1.00        (c) Wendrel developers"));
    move(280, 124);
    setArrowsMoveFocusFromButtons(false);

    // First, so that the labels and buttons stand over it.
    chartView_ = new ChartView(this, backgroundColor());
    connect(chartView_, &ChartView::imageRenewed, this,
            [this] { runHook([this] { drawChart(); }); });

    // Showing and every activation set the texts before they can be seen.
    personNameLabel_ = new CaptionLabel(this, 0, 0, "");
    birthdayLabel_ = new CaptionLabel(this, 112, 0, "");
    selectedDateLabel_ = new CaptionLabel(this, 344, 0, "");
    greetingLabel_ = new CaptionLabel(this, 0, 14, "");
    daysLivedLabel_ = new CaptionLabel(this, 344, 14, "");
    for (CaptionLabel* label :
         {personNameLabel_, birthdayLabel_, selectedDateLabel_, greetingLabel_, daysLivedLabel_}) {
        label->setFont(designFont(13));
        label->adjustSize();
    }

    // Created in tab order.
    personListButton_ = makeButton(this, 392, 44, 65, 25, tr("データ"), tr("データを編集します"));
    settingsButton_ = makeButton(this, 392, 76, 65, 25, tr("設 定"), tr("各種設定をします"));
    previousMonthButton_ = makeButton(this, 416, 108, 17, 21, QString::fromUtf8("↑"), tr("前の月"));
    previousDayButton_ = makeButton(this, 384, 132, 22, 21, QString::fromUtf8("←"), tr("前の日"));
    todayButton_ = makeButton(this, 411, 132, 27, 21, tr("今日"), tr("今日の表示に戻ります"));
    nextDayButton_ = makeButton(this, 443, 132, 22, 21, QString::fromUtf8("→"), tr("次の日"));
    nextMonthButton_ = makeButton(this, 416, 156, 17, 21, QString::fromUtf8("↓"), tr("次の月"));
    printButton_ = makeButton(this, 400, 252, 49, 25, tr("印 刷"), tr("かいはつちう"));

    nameControls({{personNameLabel_, "personNameLabel"},
                  {birthdayLabel_, "birthdayLabel"},
                  {selectedDateLabel_, "selectedDateLabel"},
                  {greetingLabel_, "greetingLabel"},
                  {daysLivedLabel_, "daysLivedLabel"},
                  {personListButton_, "personListButton"},
                  {settingsButton_, "settingsButton"},
                  {printButton_, "printButton"},
                  {previousMonthButton_, "previousMonthButton"},
                  {nextMonthButton_, "nextMonthButton"},
                  {previousDayButton_, "previousDayButton"},
                  {nextDayButton_, "nextDayButton"},
                  {todayButton_, "todayButton"},
                  {chartView_, "chartView"}});
    bindClicks(dialogs, this,
               {{personListButton_, &MainWindow::personListRequested},
                {settingsButton_, &MainWindow::settingsRequested},
                {printButton_, &MainWindow::printChart},
                {previousMonthButton_, &MainWindow::showPreviousMonth},
                {nextMonthButton_, &MainWindow::showNextMonth},
                {previousDayButton_, &MainWindow::showPreviousDay},
                {nextDayButton_, &MainWindow::showNextDay},
                {todayButton_, &MainWindow::showTodayAgain}});

    // Left and Right step one day whatever else is held and whichever control has the focus,
    // and repeat while held: exactly what a window's shortcut does. The other keys stay in
    // keyPressed (see there).
    for (const auto& [key, button, step, name] :
         {std::tuple{Qt::Key_Left, previousDayButton_, &MainWindow::showPreviousDay,
                     "previousDayAction"},
          std::tuple{Qt::Key_Right, nextDayButton_, &MainWindow::showNextDay, "nextDayAction"}}) {
        auto* action = new QAction(button->toolTip(), this);
        action->setShortcuts(withAnyModifiers(key));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        nameControls({{action, name}});
        bind(dialogs, action, &QAction::triggered, this, step);
    }

    placeChart();
}

const MonthChartLayout& MainWindow::chartLayout() const
{
    return chartView_->layout();
}

void MainWindow::placeChart()
{
    const int top = monthChartTop(outerHeight());
    chartView_->setGeometry(0, top, previousDayButton_->x(), height() - top);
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
    personNameLabel_->setCaption(personNameText(person_.name));
    birthdayLabel_->setCaption(birthdayText(person_.birthDate));
    drawChart();
}

void MainWindow::drawChart()
{
    const int32_t daysAtMonthStart = date_.daysAtMonthStart(person_.birthDate);
    const QDate shown = date_.date();
    selectedDateLabel_->setCaption(selectedDateText(shown));
    keepInRightColumn(selectedDateLabel_);
    greetingLabel_->setCaption(greetingText(person_.birthDate, shown));
    daysLivedLabel_->setCaption(daysLivedText(daysAtMonthStart, shown.day()));
    keepInRightColumn(daysLivedLabel_);
    chartView_->drawMonth(daysAtMonthStart, date_, QSize(outerWidth(), outerHeight()));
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

// Up, Down and Enter stay in the key preview rather than in shortcuts: they go by Shift as
// shiftHeld() has it, where a shortcut matches the Shift of the event itself (a Shift released
// in another window still counts here, one pressed before the window was active does not), and
// Shift+Enter on a focused button would have to win over the button's own Enter. Left and
// Right, which no Shift changes, are the window's actions.
void MainWindow::keyPressed(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (shiftHeld())
            showTodayAgain();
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
    QPushButton* const buttons[] = {personListButton_,    settingsButton_,  printButton_,
                                    previousMonthButton_, nextMonthButton_, previousDayButton_,
                                    nextDayButton_,       todayButton_};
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
    if (!printerAvailable()) {
        pdfPath =
            askForPrintoutFile(dialogs(), defaultPrintoutPath(person_.name, date_.monthStart()));
        if (pdfPath.isEmpty())
            return;
    }
    withoutButtons([&] {
        if (pdfPath.isEmpty())
            print();
        else
            saveWidgetAsPdf(this, pdfPath);
    });
    if (!pdfPath.isEmpty())
        reportPrintoutSaved(dialogs(), pdfPath);
}

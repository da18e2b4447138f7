// SPDX-License-Identifier: MIT
#include "windows/MainWindow.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "base/Cp932.h"
#include "base/NativePath.h"
#include "framework/Application.h"
#include "framework/CaptionLabel.h"
#include "framework/Fonts.h"
#include "framework/Printing.h"
#include "model/Biorhythm.h"
#include "model/CurrentPerson.h"
#include "model/PersonList.h"
#include "model/PersonListFile.h"
#include "model/RescueCopy.h"
#include "model/SelectedDate.h"
#include "model/Settings.h"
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

// The question after a failed save at close: what went wrong, what each answer does.
bool AskToCloseWithoutSaving(const std::exception& error, const char* consequenceUtf8,
                             const char* leaveUtf8)
{
    return Application->Choose(TApplication::MessageOf(error) + QStringLiteral("\n\n") +
                                   QString::fromUtf8(consequenceUtf8),
                               QString::fromUtf8("戻る"), QString::fromUtf8(leaveUtf8));
}
} // namespace

MainWindow::MainWindow(PersonList& persons, PersonListFile& personFile, CurrentPerson& person,
                       SelectedDate& date, Settings& settings)
    : Window(Kind::Main, ClientWidth, ClientHeight), persons_(persons), personFile_(personFile),
      person_(person), date_(date), settings_(settings)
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
    personListButton = MakeButton(this, 392, 44, 65, 25, "データ", "データを編集します");
    settingsButton = MakeButton(this, 392, 76, 65, 25, "設 定", "各種設定をします");
    previousMonthButton = MakeButton(this, 416, 108, 17, 21, "↑", "前の月");
    previousDayButton = MakeButton(this, 384, 132, 22, 21, "←", "前の日");
    todayButton = MakeButton(this, 411, 132, 27, 21, "今日", "今日の表示に戻ります");
    nextDayButton = MakeButton(this, 443, 132, 22, 21, "→", "次の日");
    nextMonthButton = MakeButton(this, 416, 156, 17, 21, "↓", "次の月");
    printButton = MakeButton(this, 400, 252, 49, 25, "印 刷", "かいはつちう");

    BindClicks(this, {{personListButton, &MainWindow::personListRequested},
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
    bool canClose = true;
    confirmClose(canClose);
    return canClose;
}

void MainWindow::goToToday()
{
    if (date_.selectToday() || clockNoticeGiven_)
        return;
    // Once a run: the clock stays wrong until the user sets it, and 今日 keeps showing the
    // same day meanwhile.
    clockNoticeGiven_ = true;
    const bool beforeCalendar = date_.parts().year == 1;
    Application->ShowMessage(QString::fromUtf8(
        beforeCalendar
            ? "コンピューターの時計が 0001/01/01 より前の日時を指しているため、今日の日付を"
              "表示できません。暦の最初の日 0001/01/01 を表示します。\n"
              "コンピューターの時計を合わせてください。"
            : "コンピューターの時計が 9999/12/31 より後の日時を指しているため、今日の日付を"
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
    const DateParts& shown = date_.parts();
    selectedDateLabel->setCaption(SelectedDateText(date_.date()));
    KeepInRightColumn(selectedDateLabel);
    greetingLabel->setCaption(GreetingText(person_.birthParts, shown));
    daysLivedLabel->setCaption(DaysLivedText(daysAtMonthStart, shown.day));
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

void MainWindow::keyPressed(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (shiftHeld_)
            showTodayAgain();
        break;
    case Qt::Key_Shift:
        shiftHeld_ = true;
        break;
    case Qt::Key_Left:
        showPreviousDay();
        break;
    case Qt::Key_Right:
        showNextDay();
        break;
    case Qt::Key_Up:
        for (int i = 0; i < (shiftHeld_ ? MonthsInShiftStep : 1); ++i)
            showPreviousMonth();
        break;
    case Qt::Key_Down:
        for (int i = 0; i < (shiftHeld_ ? MonthsInShiftStep : 1); ++i)
            showNextMonth();
        break;
    default:
        break;
    }
}

void MainWindow::keyReleased(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        shiftHeld_ = false;
}

void MainWindow::printChart()
{
    // Where no printer is set up, the printout can still go into a PDF file.
    QString pdfPath;
    if (!PrinterAvailable()) {
        pdfPath = AskForPrintoutFile(DefaultPrintoutPath(person_.name, date_.monthStartParts()));
        if (pdfPath.isEmpty())
            return;
    }
    {
        QPushButton* const buttons[] = {personListButton,    settingsButton,  printButton,
                                        previousMonthButton, nextMonthButton, previousDayButton,
                                        nextDayButton,       todayButton};
        for (QPushButton* b : buttons)
            b->hide();
        // Shown again also when printing fails.
        struct ShowAgain {
            QPushButton* const (&list)[8];
            ~ShowAgain()
            {
                for (QPushButton* b : list)
                    b->show();
            }
        } showAgain{buttons};
        if (pdfPath.isEmpty())
            print();
        else
            SaveWidgetAsPdf(this, pdfPath);
    }
    if (!pdfPath.isEmpty())
        ReportPrintoutSaved(pdfPath);
}

void MainWindow::savePersons()
{
    personFile_.save(persons_);
}

void MainWindow::saveSettings()
{
    settings_.save(WindowPosition{left(), top()});
}

void MainWindow::confirmClose(bool& canClose)
{
    canClose = false;
    // A close command that arrives while the close waits for an answer would only stack a
    // second question on the first.
    if (closing_)
        return;
    closing_ = true;
    struct ClosingDone {
        bool& flag;
        ~ClosingDone() { flag = false; }
    } closingDone{closing_};

    // The session may end while a question waits (endSession closes the box, whose answer is
    // then to go on): from there the close goes on as the session end does, telling each
    // failure once on standard error instead of a question nobody was asked.
    try {
        saveSettings();
    } catch (const std::exception& error) {
        if (!AskToCloseWithoutSaving(
                error,
                "設定 (ウィンドウの位置と設定画面の内容) を保存せずに終了しますか? "
                "人の一覧はこのあと保存します。\n"
                "「戻る」を選ぶと、原因を取り除いてからもう一度終了できます。",
                "設定を保存せずに終了"))
            return;
        if (Application->Unattended())
            Application->ShowException(error);
    }
    if (Application->Unattended()) {
        closed_ = true;
        saveListOrKeepRescueCopy(true);
        canClose = true;
        return;
    }
    try {
        savePersons();
    } catch (const std::exception& error) {
        if (!AskToCloseWithoutSaving(
                error,
                "人の一覧の変更を保存せずに終了しますか? ファイルは元のまま残ります。\n"
                "「戻る」を選ぶと、原因を取り除いてからもう一度終了できます。",
                "保存せずに終了"))
            return;
        if (Application->Unattended())
            keepRescueCopy(TApplication::MessageOf(error), true);
    }
    // A protected file's notice was closed by the session end: the changes are kept all the same.
    if (Application->Unattended() && listLeftUnsaved())
        keepRescueCopy(QString(), true);
    closed_ = true;
    canClose = true;
}

bool MainWindow::listLeftUnsaved() const
{
    return personFile_.isProtected() && persons_.changed();
}

void MainWindow::saveListOrKeepRescueCopy(bool sessionEnds)
{
    QString failure;
    try {
        savePersons();
        // A protected file is never written; the save has said so.
        if (!listLeftUnsaved())
            return;
    } catch (const std::exception& error) {
        failure = TApplication::MessageOf(error);
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    keepRescueCopy(failure, sessionEnds);
}

void MainWindow::keepRescueCopy(const QString& failure, bool sessionEnds)
{
    QString text = failure.isEmpty() ? QString() : failure + QLatin1Char('\n');
    if (sessionEnds)
        text += QString::fromUtf8("セッションの終了のため、");
    text += QString::fromUtf8("人の一覧の変更を保存できないまま終了しました。");
    // An emptied list has nothing to keep: the file it would have deleted is still there.
    if (persons_.count() == 0) {
        Application->ShowMessage(text);
        return;
    }
    QString reason;
    const QByteArray copy = WriteRescueCopy(PersonListFile::bytesToSave(persons_), &reason);
    if (!copy.isEmpty())
        text += QString::fromUtf8("変更後の一覧は %1 に残しました (次の起動のときにもお知らせし"
                                  "ます)。")
                    .arg(NativePathToDisplay(copy));
    else
        text += QString::fromUtf8("変更後の一覧を %1 に残すこともできませんでした: %2")
                    .arg(NativePathToDisplay(RescueFolderNativePath()), reason);
    Application->ShowMessage(text);
}

void MainWindow::endSession()
{
    // Any box still open is closed; a close that was waiting on one goes on from there, the
    // unattended way, and ends the program itself.
    Application->SetUnattended();
    Application->CloseOpenBoxes();
    if (closing_ || closed_)
        return;
    closed_ = true;
    saveListOrKeepRescueCopy(true);
    SafeCall([this] { saveSettings(); });
    Application->Terminate();
}

void MainWindow::closeFromTerminal()
{
    if (closing_ || closed_ || QApplication::activeModalWidget())
        return;
    close();
}

void MainWindow::saveBeforeUnexpectedExit()
{
    if (closed_)
        return;
    closed_ = true;
    Application->SetUnattended();
    if (persons_.changed())
        saveListOrKeepRescueCopy(false);
}

// SPDX-License-Identifier: MIT
#include "windows/MainWindow.h"

#include <algorithm>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "base/FileErrors.h"
#include "framework/CaptionLabel.h"
#include "framework/ApplicationSetup.h"
#include "framework/Printing.h"
#include "model/Biorhythm.h"
#include "model/CurrentPerson.h"
#include "model/PersonList.h"
#include "model/SelectedDate.h"
#include "windows/ChartPicture.h"
#include "windows/ChartView.h"
#include "windows/CompatibilityDialog.h"
#include "windows/PdfPrintout.h"

namespace {
// The client area, in pixels, that the constructor's fixed label and button positions are laid out
// in. The rightmost button, nextDayButton, ends at 443 + 22 = 465, which leaves 7 pixels to the
// edge at 472.
constexpr int ClientWidth = 472;
constexpr int ClientHeight = 293;
constexpr int MonthsInShiftStep = 12;

// The selected date's and the days-lived texts start at x 344; the designed texts ended by the
// right edge of the button column. A text that would run past that edge in this platform's
// font ends there instead, so the window's edge cuts nothing off.
constexpr int RightLabelsLeft = 344;
// The right edge of nextDayButton (443 + 22); moving or widening that button means changing this
// too.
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

MainWindow::MainWindow(UserDialogs& dialogs, CurrentPerson& person, SelectedDate& date,
                       const PersonList* persons)
    : Window(dialogs, ClientWidth, ClientHeight), person_(person), date_(date), persons_(persons)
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
    personNameLabel_ = new CaptionLabel(this, 0, 0);
    birthdayLabel_ = new CaptionLabel(this, 112, 0);
    selectedDateLabel_ = new CaptionLabel(this, 344, 0);
    greetingLabel_ = new CaptionLabel(this, 0, 14);
    daysLivedLabel_ = new CaptionLabel(this, 344, 14);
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

    makeContextMenu();
    placeChart();
}

void MainWindow::makeContextMenu()
{
    const auto add = [this](const QString& text, const char* name) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };
    everyoneAction_ = add(tr("この日の全員(&E)"), "everyoneAction");
    criticalDaysAction_ = add(tr("要注意日(&C)…"), "criticalDaysAction");
    savePictureAction_ = add(tr("グラフを画像で保存(&S)…"), "savePictureAction");
    compatibilityAction_ = add(tr("相性(&P)…"), "compatibilityAction");
    markCriticalDaysAction_ = add(tr("グラフに要注意日を表示(&M)"), "markCriticalDaysAction");
    markCriticalDaysAction_->setCheckable(true);

    // The menu's actions run in the event loop like the buttons' clicks, so their errors go to
    // the standard report the same way.
    const auto bind = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this,
                [this, handler](bool checked) { runHook([&] { handler(checked); }); });
    };
    bind(everyoneAction_, [this](bool) { emit everyoneRequested(); });
    bind(criticalDaysAction_, [this](bool) { emit criticalDaysRequested(); });
    bind(savePictureAction_, [this](bool) { saveChartAsPicture(); });
    bind(compatibilityAction_, [this](bool) { showCompatibility(); });
    bind(markCriticalDaysAction_, [this](bool checked) { chooseCriticalMarks(checked); });
}

QMenu* MainWindow::contextMenu()
{
    // Made at its first opening: a menu that exists is measured again whenever the window is
    // rendered (a picture of the chart, a printout), which costs `wendrel chart` a tenth of its
    // time for a menu it never shows.
    if (!contextMenu_) {
        contextMenu_ = new QMenu(this);
        contextMenu_->setObjectName(QStringLiteral("contextMenu"));
        contextMenu_->setAccessibleName(tr("グラフのメニュー"));
        contextMenu_->addActions({everyoneAction_, criticalDaysAction_});
        contextMenu_->addSeparator();
        contextMenu_->addActions({savePictureAction_, compatibilityAction_});
        contextMenu_->addSeparator();
        contextMenu_->addAction(markCriticalDaysAction_);
    }
    return contextMenu_;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // Whatever it came from: a right click on a label, the chart or between the buttons (none
    // of which has a menu of its own), or the Menu key as the platform reports it.
    openContextMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : QPoint());
    event->accept();
}

void MainWindow::openContextMenu(const QPoint& globalPos)
{
    // The Menu key comes both to the key preview and, on some platforms, as a context-menu
    // event afterwards: one menu.
    if (contextMenu_ && contextMenu_->isVisible())
        return;
    QPoint at = globalPos;
    if (at.isNull()) {
        // From the keyboard: at the control with the focus, as the user's eye is there.
        const QWidget* focused = focusWidget() ? focusWidget() : this;
        at = focused->mapToGlobal(focused->rect().center());
    }
    const int count = persons_ ? persons_->count() : 0;
    everyoneAction_->setEnabled(count > 0);
    criticalDaysAction_->setEnabled(count > 0);
    compatibilityAction_->setEnabled(count > 0);
    contextMenu()->popup(at);
}

bool MainWindow::marksCriticalDays() const
{
    return markCriticalDaysAction_->isChecked();
}

void MainWindow::setMarkCriticalDays(bool mark)
{
    markCriticalDaysAction_->setChecked(mark);
    chartView_->setMarkCriticalDays(mark);
    if (isVisible())
        drawChart();
}

void MainWindow::chooseCriticalMarks(bool mark)
{
    setMarkCriticalDays(mark);
    emit markCriticalDaysChosen(mark);
}

void MainWindow::saveChartAsPicture()
{
    const QString path = askForOutputFile(
        dialogs(), defaultPrintoutPath(person_.name, date_.monthStart(), QStringLiteral("png")),
        {tr("グラフを画像で保存"), tr("PNG 画像 (*.png);;PDF ファイル (*.pdf)"),
         QStringLiteral("png"),
         tr("「%1」は Wendrel の人の一覧のファイルです。画像で置き換えると一覧が失われるため、"
            "保存できません。\n別のファイル名を選んでください。"),
         tr("「%1」は Wendrel の設定ファイルです。画像で置き換えると設定が失われるため、"
            "保存できません。\n別のファイル名を選んでください。"),
         tr("「%1」はすでにあります。\n画像で置き換えますか?"), tr("置き換える")});
    if (path.isEmpty())
        return;
    // The suffix decides, as the dialog gives the one of the chosen file type to a name typed
    // without one.
    const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    const QString failure = tr("%1 にグラフの画像を保存できません: %2");
    const QByteArray picture = chartPicture(*this, pdf ? PictureFormat::Pdf : PictureFormat::Png);
    if (picture.isEmpty())
        throw FileError(fileMessage(failure, path,
                                    pdf ? tr("PDF を作成できません") : tr("PNG を作成できません")));
    saveOutputBytes(path, picture, failure);
}

void MainWindow::showCompatibility()
{
    if (!persons_)
        return;
    if (!compatibilityDialog_)
        compatibilityDialog_ = new CompatibilityDialog(this, *persons_, person_);
    compatibilityDialog_->showForCurrentPerson();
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
    // Without a handler the answer is yes; with one, the handler alone decides.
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
    // The person may have been chosen in another window while the dialog stayed open.
    if (compatibilityDialog_)
        compatibilityDialog_->followCurrentPerson();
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
    // A step that returns false leaves the drawing as it is.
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
    // The date is selected before the redraw, which reads it from date_. A clock notice therefore
    // appears while the old chart still shows.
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
    // The context menu's keys. The event's own modifier, not shiftHeld(): F10 alone is no key
    // of this window, and a Shift held elsewhere must not turn it into the menu.
    case Qt::Key_Menu:
        openContextMenu(QPoint());
        break;
    case Qt::Key_F10:
        if (event->modifiers() & Qt::ShiftModifier)
            openContextMenu(QPoint());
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

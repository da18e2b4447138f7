// SPDX-License-Identifier: MIT
// The main window's context menu as the user meets it: opened by the right mouse button, the
// Menu key and Shift+F10, its items reached from the keyboard, the critical-day marks on the
// chart and their setting, and the compatibility dialog against `wendrel match`.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "chart/MonthChart.h"
#include "framework/CaptionLabel.h"
#include "model/CriticalDays.h"
#include "model/PersonLine.h"
#include "model/PersonList.h"
#include "support/BesideWindows.h"
#include "support/BoxAnswerer.h"
#include "support/ChartHelpers.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/SettingsHelpers.h"
#include "windows/ChartView.h"
#include "windows/CompatibilityDialog.h"
#include "windows/EveryoneWindow.h"
#include "windows/MainWindow.h"
#include "cli/CliRun.h"

using testsupport::sj;

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Born on a day all three curves cross: October 1990 has a triple critical day (the 2nd) and
// singles; April 1991 has doubles (the 2nd and the 16th) and singles.
const char* const TwoPersons = "1990/10/02,1,山田太郎\r\n1985/03/15,2,田中花子\r\n";

QMenu* contextMenu()
{
    return child<QMenu>(theMainWindow(), "contextMenu");
}

QAction* action(const char* name)
{
    return child<QAction>(theMainWindow(), name);
}

class ContextMenu : public testsupport::SettingsFixture {
protected:
    void TearDown() override
    {
        // A menu left open would take the next test's keys.
        QMenu* menu = runningProgram() ? theMainWindow()->findChild<QMenu*>() : nullptr;
        if (menu && menu->isVisible())
            menu->hide();
        SettingsFixture::TearDown();
    }

    void startOn(int year, int month, int day, const char* file = TwoPersons)
    {
        setToday(year, month, day);
        startWithFile(sj(file));
        activate(theMainWindow());
    }

    // The menu opened by the Menu key, as the user presses it in the window.
    static QMenu* openByMenuKey()
    {
        key(theMainWindow(), Qt::Key_Menu);
        EXPECT_TRUE(testsupport::waitUntil([] { return contextMenu()->isVisible(); }, "menu"));
        return contextMenu();
    }

    // 相性… from the menu key on a list of three, 山田太郎 charted; the dialog once it is shown,
    // or null.
    CompatibilityDialog* openCompatibilityForThree()
    {
        startOn(1999, 10, 2,
                "1990/10/02,1,山田太郎\r\n1985/03/15,2,田中花子\r\n2001/01/01,3,鈴木一郎\r\n");
        openByMenuKey();
        keyInMenu(Qt::Key_P);
        auto* dialog = theMainWindow()->findChild<CompatibilityDialog*>();
        if (!dialog || !testsupport::waitUntil([dialog] { return dialog->isVisible(); }, "dialog"))
            return nullptr;
        return dialog;
    }

    // Presses `key` in the open menu, as a user choosing an item does.
    static void keyInMenu(int key)
    {
        QTest::keyClick(contextMenu(), static_cast<Qt::Key>(key));
        pump();
    }

    // The orange bars under each day of the shown month, read from what the screen shows.
    static std::vector<int> barsPerDay()
    {
        const QImage shown = testsupport::onScreen(theMainWindow());
        const MonthChartLayout& layout = theMainWindow()->chartLayout();
        const int frameTop = int(layout.midY - layout.amplitude * 1.3);
        std::vector<int> bars;
        for (int day = 1; day <= layout.monthDays; ++day) {
            const int x = int((day - 0.5) * layout.dayWidth + layout.left);
            int count = 0;
            for (int y = frameTop + 1; y < frameTop + 20; ++y)
                count += (shown.pixel(x - 2, y) & 0xFFFFFF) == (CriticalMarkColor & 0xFFFFFF);
            bars.push_back(count);
        }
        return bars;
    }

    // Each day's number of crossing curves for the person shown, as the model counts them.
    static std::vector<int> crossingsPerDay(const QDate& birth, const QDate& month)
    {
        std::vector<int> counts(size_t(month.daysInMonth()), 0);
        for (const CriticalDay& day :
             criticalDaysIn(birth, QDate(month.year(), month.month(), 1), month.daysInMonth()))
            counts[size_t(day.date.day() - 1)] = day.count();
        return counts;
    }

    static int markPixels()
    {
        const QImage shown = testsupport::onScreen(theMainWindow());
        return testsupport::countColor(shown, shown.rect(), CriticalMarkColor);
    }
};

TEST_F(ContextMenu, OpensByTheRightButtonTheMenuKeyAndShiftF10)
{
    startOn(1999, 10, 2);
    MainWindow* window = theMainWindow();
    struct Opening {
        const char* what;
        std::function<void()> open;
    };
    const auto rightClickOn = [window](QWidget* widget, QPoint at) {
        // Through the window, as the platform delivers a click: Qt makes the context-menu event
        // from it.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, at));
    };
    const std::vector<Opening> openings = {
        {"right click on the chart",
         [&] {
             auto* chart = child<ChartView>(window, "chartView");
             rightClickOn(chart, chart->rect().center());
         }},
        {"right click on a label",
         [&] {
             auto* label = child<CaptionLabel>(window, "personNameLabel");
             rightClickOn(label, QPoint(2, 2));
         }},
        {"right click between the buttons",
         [&] {
             auto* button = child<QPushButton>(window, "settingsButton");
             rightClickOn(window, button->geometry().bottomLeft() + QPoint(2, 3));
         }},
        {"Menu key", [&] { key(window, Qt::Key_Menu); }},
        {"Menu key through the window",
         [&] { QTest::keyClick(window->windowHandle(), Qt::Key_Menu); }},
        {"Shift+F10", [&] { key(window, Qt::Key_F10, Qt::ShiftModifier); }},
    };
    // The menu is made at its first opening, not with the window.
    EXPECT_EQ(window->findChild<QMenu*>(), nullptr);
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.what);
        // Made by the first opening, if this is it; then each press must show it once.
        QMenu* existing = window->findChild<QMenu*>();
        std::unique_ptr<QSignalSpy> shown;
        if (existing)
            shown = std::make_unique<QSignalSpy>(existing, &QMenu::aboutToShow);
        opening.open();
        ASSERT_TRUE(testsupport::waitUntil([] { return contextMenu()->isVisible(); }, "menu"));
        pump();
        EXPECT_EQ(window->findChildren<QMenu*>().size(), 1);
        if (shown) {
            EXPECT_EQ(shown->count(), 1) << "one menu a press";
        }
        keyInMenu(Qt::Key_Escape);
        EXPECT_TRUE(testsupport::waitUntil([] { return !contextMenu()->isVisible(); }, "closed"));
    }
    // F10 alone is no key of the window; the designed keys still step the day.
    key(window, Qt::Key_F10);
    EXPECT_FALSE(contextMenu()->isVisible());
    key(window, Qt::Key_Right);
    EXPECT_TRUE(
        child<CaptionLabel>(window, "selectedDateLabel")->text().startsWith(u("1999/10/03")));
    EXPECT_TRUE(reports.empty());
}

TEST_F(ContextMenu, HoldsTheFiveItemsWithAcceleratorsAndScreenReaderNames)
{
    startOn(1999, 10, 2);
    const std::vector<std::pair<const char*, const char*>> items = {
        {"everyoneAction", "この日の全員(&E)"},
        {"criticalDaysAction", "要注意日(&C)…"},
        {"savePictureAction", "グラフを画像で保存(&S)…"},
        {"compatibilityAction", "相性(&P)…"},
        {"markCriticalDaysAction", "グラフに要注意日を表示(&M)"},
    };
    QMenu* menu = openByMenuKey();
    std::vector<QAction*> inMenu;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            inMenu.push_back(a);
    ASSERT_EQ(inMenu.size(), items.size());
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(access, nullptr);
    std::vector<QString> names;
    for (int i = 0; i < access->childCount(); ++i)
        names.push_back(access->child(i)->text(QAccessible::Name));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(inMenu[i]->objectName(), u(items[i].first));
        EXPECT_EQ(inMenu[i]->text(), u(items[i].second));
        // What a screen reader says: the text without its accelerator's mark.
        EXPECT_NE(std::find(names.begin(), names.end(), u(items[i].second).remove(u'&')),
                  names.end())
            << items[i].first;
    }
    EXPECT_TRUE(action("markCriticalDaysAction")->isCheckable());
    EXPECT_FALSE(action("markCriticalDaysAction")->isChecked());
    EXPECT_FALSE(menu->accessibleName().isEmpty());
}

TEST_F(ContextMenu, TheFirstTwoItemsAskForTheirWindowsFromTheKeyboard)
{
    startOn(1999, 10, 2);
    QSignalSpy everyone(theMainWindow(), &MainWindow::everyoneRequested);
    QSignalSpy critical(theMainWindow(), &MainWindow::criticalDaysRequested);
    // By the arrow keys and Enter.
    openByMenuKey();
    keyInMenu(Qt::Key_Down);
    keyInMenu(Qt::Key_Return);
    EXPECT_EQ(everyone.count(), 1);
    EXPECT_EQ(critical.count(), 0);
    // By the accelerator.
    openByMenuKey();
    keyInMenu(Qt::Key_C);
    EXPECT_EQ(everyone.count(), 1);
    EXPECT_EQ(critical.count(), 1);
    EXPECT_FALSE(contextMenu()->isVisible());
    EXPECT_TRUE(reports.empty());
}

TEST_F(ContextMenu, AnEmptyListDisablesTheItemsThatNeedAPerson)
{
    struct Case {
        const char* file;
        bool enabled;
    };
    for (const Case c : {Case{"", false}, Case{TwoPersons, true}}) {
        SCOPED_TRACE(c.file);
        startOn(1999, 10, 2, c.file);
        openByMenuKey();
        for (const char* name : {"everyoneAction", "criticalDaysAction", "compatibilityAction"})
            EXPECT_EQ(action(name)->isEnabled(), c.enabled) << name;
        // The chart is there to save and mark with or without a list.
        EXPECT_TRUE(action("savePictureAction")->isEnabled());
        EXPECT_TRUE(action("markCriticalDaysAction")->isEnabled());
        keyInMenu(Qt::Key_Escape);
        destroyProgram();
    }
}

TEST_F(ContextMenu, MarksTellSingleDoubleAndTripleDaysAndGoAwayWithoutATrace)
{
    startOn(1990, 10, 2);
    const QDate birth(1990, 10, 2);
    const QImage unmarked = testsupport::onScreen(theMainWindow());
    const QImage unmarkedChart = testsupport::chartPicture();
    EXPECT_EQ(markPixels(), 0);

    openByMenuKey();
    keyInMenu(Qt::Key_M);
    EXPECT_TRUE(action("markCriticalDaysAction")->isChecked());
    struct Month {
        const char* what;
        int key; // the key that shows it, 0: the one shown
        QDate month;
    };
    for (const Month& m :
         {Month{"a triple day and singles", 0, QDate(1990, 10, 1)},
          Month{"six months on: doubles and singles", Qt::Key_Down, QDate(1991, 4, 1)}}) {
        SCOPED_TRACE(m.what);
        for (int step = 0; m.key && step < 6; ++step)
            key(theMainWindow(), m.key);
        const std::vector<int> expected = crossingsPerDay(birth, m.month);
        EXPECT_EQ(barsPerDay(), expected);
        int bars = 0;
        for (int count : expected)
            bars += count;
        // Seven pixels a bar, and nothing of the last month's marks left.
        EXPECT_EQ(markPixels(), 7 * bars);
        EXPECT_NE(std::count(expected.begin(), expected.end(), m.key ? 2 : 3), 0);
    }

    // Another person: their days, drawn over the first one's.
    theProgram().currentPerson().setFromRecord(theProgram().persons()[1]);
    theMainWindow()->showPersonAndChart();
    pump();
    EXPECT_EQ(barsPerDay(), crossingsPerDay(QDate(1985, 3, 15), QDate(1991, 4, 1)));

    // Back to the first person and month, then off: the designed pixels, on screen and in the
    // chart's image.
    theProgram().currentPerson().setFromRecord(theProgram().persons()[0]);
    theMainWindow()->showPersonAndChart();
    for (int step = 0; step < 6; ++step)
        key(theMainWindow(), Qt::Key_Up);
    openByMenuKey();
    keyInMenu(Qt::Key_M);
    EXPECT_FALSE(action("markCriticalDaysAction")->isChecked());
    EXPECT_EQ(testsupport::firstDifference(testsupport::onScreen(theMainWindow()), unmarked),
              std::string());
    EXPECT_EQ(testsupport::firstDifference(testsupport::chartPicture(), unmarkedChart),
              std::string());
    EXPECT_TRUE(reports.empty());
}

TEST_F(ContextMenu, TheMarkChoiceIsKeptUnderItsOwnKeyAndReadAtTheNextStart)
{
    const std::string designed = "[Wendrel]\r\nLeft=100\r\nTop=50\r\nSaveOption=0\r\n"
                                 "Position=0\r\n; the user's note\r\n";
    putSettings(designed);
    startOn(1990, 10, 2);
    // Never chosen: the file stays byte for byte.
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(settingsBytes(), designed);

    restart();
    activate(theMainWindow());
    EXPECT_FALSE(action("markCriticalDaysAction")->isChecked());
    openByMenuKey();
    keyInMenu(Qt::Key_M);
    // Kept at once, beside the designed keys and every other byte.
    EXPECT_EQ(settingsBytes(), "[Wendrel]\r\nLeft=100\r\nTop=50\r\nSaveOption=0\r\n"
                               "Position=0\r\nMarkCriticalDays=1\r\n; the user's note\r\n");
    ASSERT_TRUE(closeMainWindow());

    restart();
    activate(theMainWindow());
    EXPECT_TRUE(action("markCriticalDaysAction")->isChecked());
    EXPECT_GT(markPixels(), 0);
    openByMenuKey();
    keyInMenu(Qt::Key_M);
    EXPECT_EQ(markPixels(), 0);
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(settingsBytes(), "[Wendrel]\r\nLeft=100\r\nTop=50\r\nSaveOption=0\r\n"
                               "Position=0\r\nMarkCriticalDays=0\r\n; the user's note\r\n");
    restart();
    EXPECT_FALSE(action("markCriticalDaysAction")->isChecked());
    EXPECT_TRUE(reports.empty());
}

// The numbers `wendrel match` prints for the two persons of the list, one a cycle.
std::vector<QString> matchPercents(const char* first, const char* second)
{
    const clitest::Result run = clitest::RunCli({"match", first, second});
    EXPECT_EQ(run.code, 0) << run.err;
    std::vector<QString> percents;
    for (const std::string& line : clitest::Lines(run.out))
        if (line.find("％") != std::string::npos || line.find('%') != std::string::npos)
            percents.push_back(QString::fromStdString(line).section(u' ', -1).trimmed());
    return percents;
}

TEST_F(ContextMenu, CompatibilityShowsTheNumbersOfMatchForThePartnerChosen)
{
    CompatibilityDialog* dialog = openCompatibilityForThree();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), theMainWindow());
    auto* partners = child<QComboBox>(dialog, "partnerBox");
    // The others in list order; the current person is the first partner.
    ASSERT_EQ(partners->count(), 2);
    EXPECT_EQ(partners->itemText(0), u("田中花子"));
    EXPECT_EQ(partners->itemText(1), u("鈴木一郎"));
    EXPECT_TRUE(child<QLabel>(dialog, "personLabel")->text().startsWith(u("山田太郎")));

    struct Partner {
        int index;
        const char* name;
        const char* daysApart;
    };
    for (const Partner& p : {Partner{0, "田中花子", "誕生日の差 2027 日"},
                             Partner{1, "鈴木一郎", "誕生日の差 3744 日"}}) {
        SCOPED_TRACE(p.name);
        // The user picks the partner from the keyboard.
        partners->setFocus();
        while (partners->currentIndex() != p.index)
            QTest::keyClick(partners,
                            p.index > partners->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        const std::vector<QString> expected = matchPercents("山田太郎", p.name);
        ASSERT_EQ(expected.size(), 3u);
        for (size_t c = 0; c < 3; ++c)
            EXPECT_EQ(child<QLabel>(dialog, ("percentLabel" + std::to_string(c)).c_str())->text(),
                      expected[c]);
        EXPECT_EQ(child<QLabel>(dialog, "daysApartLabel")->text(), u(p.daysApart));
    }
    // The list changes while the dialog is open: the choices follow, the partner chosen stays.
    theProgram().persons().remove(1);
    ASSERT_EQ(partners->count(), 1);
    EXPECT_EQ(partners->currentText(), u("鈴木一郎"));
    EXPECT_EQ(child<QLabel>(dialog, "daysApartLabel")->text(), u("誕生日の差 3744 日"));
    dialog->close();
    EXPECT_TRUE(reports.empty());
}

// A person charted from everyone's window while the dialog is open: the dialog compares them,
// the person charted before becomes a partner, and the partner chosen stays chosen.
TEST_F(ContextMenu, CompatibilityFollowsAPersonChartedFromAnotherWindow)
{
    CompatibilityDialog* dialog = openCompatibilityForThree();
    ASSERT_NE(dialog, nullptr);

    EveryoneWindow* everyone = testsupport::openEveryoneWindow();
    ASSERT_NE(everyone, nullptr);
    auto* table = child<QTableView>(everyone, "everyoneTable");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Return);

    auto* personLabel = child<QLabel>(dialog, "personLabel");
    ASSERT_TRUE(testsupport::waitUntil(
        [personLabel] { return personLabel->text().startsWith(u("鈴木一郎")); },
        "the dialog compares the person charted from everyone's window"));
    auto* partners = child<QComboBox>(dialog, "partnerBox");
    ASSERT_EQ(partners->count(), 2);
    EXPECT_EQ(partners->itemText(0), u("山田太郎"));
    EXPECT_EQ(partners->itemText(1), u("田中花子"));
    // The partner chosen before stays chosen; the figures are the new pair's.
    EXPECT_EQ(partners->currentText(), u("田中花子"));
    const std::vector<QString> expected = matchPercents("鈴木一郎", "田中花子");
    ASSERT_EQ(expected.size(), 3u);
    for (size_t c = 0; c < 3; ++c)
        EXPECT_EQ(child<QLabel>(dialog, ("percentLabel" + std::to_string(c)).c_str())->text(),
                  expected[c]);
    everyone->close();
    dialog->close();
    EXPECT_TRUE(reports.empty());
}

TEST_F(ContextMenu, CompatibilityWithNobodyElseSaysSo)
{
    startOn(1999, 10, 2, "1990/10/02,1,山田太郎\r\n");
    openByMenuKey();
    keyInMenu(Qt::Key_P);
    auto* dialog = theMainWindow()->findChild<CompatibilityDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([dialog] { return dialog->isVisible(); }, "dialog"));
    EXPECT_FALSE(child<QComboBox>(dialog, "partnerBox")->isEnabled());
    EXPECT_TRUE(child<QLabel>(dialog, "noPartnerLabel")->isVisible());
    EXPECT_FALSE(child<QLabel>(dialog, "percentLabel0")->isVisible());
    dialog->close();
    EXPECT_TRUE(reports.empty());
}

} // namespace

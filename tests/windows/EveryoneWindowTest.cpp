// SPDX-License-Identifier: MIT
// "Everyone on this day": a row for each person of the list with the numbers the main window's
// legend shows for that person and day, sorted by the real header, Enter and a double-click that
// chart the person of the row, and the window following the day and the list while it is open.
#include <string>
#include <vector>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

#include "base/Cp932.h"
#include "base/Translation.h"
#include "framework/CaptionLabel.h"
#include "model/Biorhythm.h"
#include "support/BesideWindows.h"
#include "support/BoxAnswerer.h"
#include "support/ChartHelpers.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "windows/EveryoneWindow.h"

using testsupport::ChartFixture;
using testsupport::sj;
using testsupport::waitUntil;

namespace {

enum Column { Name, Birthday, ClassNo, DaysLived, Intellect, Emotion, Physical, Kind };

// Selected day 2024/04/01. Days lived 0 is triple (every curve starts at zero); 23 crosses the
// physical curve only; 182 the intellectual and emotional ones; 5 none. The Classes and days
// lived sort otherwise as numbers than as texts (9 < 10 < 100, 5 < 23 < 182).
const char* const FourPersons = "2024/04/01,10,誕生\r\n"
                                "2024/03/09,100,二十三日\r\n"
                                "2023/10/02,9,百八十二日\r\n"
                                "2024/03/27,50,五日\r\n";

class EveryoneWindowTest : public ChartFixture {
protected:
    EveryoneWindow* open(const char* file = FourPersons)
    {
        testsupport::writeBytes(dataPath(), sj(file));
        startOn(2024, 4, 1);
        window_ = testsupport::openEveryoneWindow();
        return window_;
    }

    QTableView* view() const { return child<QTableView>(window_, "everyoneTable"); }
    int rows() const { return view()->model()->rowCount(); }
    QString cell(int row, int column) const
    {
        return view()->model()->index(row, column).data().toString();
    }
    std::vector<std::string> column(int c) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < rows(); ++row)
            texts.push_back(cell(row, c).toStdString());
        return texts;
    }
    QString dayText() const { return child<QLabel>(window_, "dayLabel")->text(); }

    // A click on the header section of `c`, where the user clicks it.
    void clickHeader(int c) const
    {
        QHeaderView* header = view()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QPoint cellCentre(int row) const
    {
        return view()->visualRect(view()->model()->index(row, Name)).center();
    }
    // The cursor to `row` by the arrow keys from the top, and Enter.
    void pressEnterOn(int row) const
    {
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(view(), Qt::Key_Down);
        QTest::keyClick(view(), Qt::Key_Return);
    }
    static QString chartedName()
    {
        return child<CaptionLabel>(theMainWindow(), "personNameLabel")->text();
    }

    // Whether the legend of cycle `c` shows `number` as the legend writes it ("  45.3％").
    ::testing::AssertionResult legendShows(int c, const std::string& number)
    {
        const MonthChartLayout& layout = theMainWindow()->chartLayout();
        const QString text = QString(int(6 - std::min<size_t>(6, number.size())), u' ') +
                             QString::fromStdString(number) + QStringLiteral("％");
        return canvasShowsText(int(layout.left + 50),
                               int(layout.amplitude * Cycles[c].legendFactor + layout.midY - 2),
                               text, QString(12, u' '));
    }

    EveryoneWindow* window_ = nullptr;
};

TEST_F(EveryoneWindowTest, ListsEveryPersonInListOrderWithTheDaysValuesAndKinds)
{
    open();
    EXPECT_TRUE(testsupport::opensBesideTheMainWindow(window_));
    EXPECT_EQ(dayText().toStdString(), "2024/04/01 [月] の全員");
    ASSERT_EQ(rows(), 4);
    EXPECT_EQ(column(Name), (std::vector<std::string>{"誕生", "二十三日", "百八十二日", "五日"}));
    EXPECT_EQ(column(Birthday),
              (std::vector<std::string>{"2024/04/01", "2024/03/09", "2023/10/02", "2024/03/27"}));
    EXPECT_EQ(column(ClassNo), (std::vector<std::string>{"10", "100", "9", "50"}));
    EXPECT_EQ(column(DaysLived), (std::vector<std::string>{"0", "23", "182", "5"}));
    EXPECT_EQ(column(Kind),
              (std::vector<std::string>{"三重の要注意日", "要注意日", "二重の要注意日", "—"}));
    // The curves all start at zero on the day of birth.
    for (int c : {Intellect, Emotion, Physical})
        EXPECT_EQ(cell(0, c).toStdString(), "0.0");
    EXPECT_EQ(view()->model()->headerData(Intellect, Qt::Horizontal).toString().toStdString(),
              "知性 (%)");
}

// Each row's numbers against the main window once the row's person is charted: the legend's
// three texts and the days-lived label, digit for digit.
TEST_F(EveryoneWindowTest, EnterChartsThePersonOfTheRowWithTheRowsNumbersInTheLegend)
{
    open();
    for (int row = 0; row < rows(); ++row) {
        const QString name = cell(row, Name);
        SCOPED_TRACE(name.toStdString());
        pressEnterOn(row);
        ASSERT_TRUE(waitUntil([&] { return chartedName() == name + QStringLiteral(" 様"); },
                              "the main window charts the person of the row"));
        EXPECT_TRUE(window_->isVisible()) << "the list stays open for the next person";
        EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "daysLivedLabel")->text(),
                  QStringLiteral("祝： 生誕 %1 日").arg(cell(row, DaysLived)));
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(legendShows(c, cell(row, Intellect + c).toStdString())) << "cycle " << c;
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(EveryoneWindowTest, ADoubleClickChartsThePersonOfTheRow)
{
    open();
    // What a double-click gives the window: a press and release, then the second press as a
    // double-click, then its release.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(2));
    pump();
    EXPECT_EQ(chartedName().toStdString(), "誕生 様") << "a single click only selects the row";
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(2));
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(2));
    EXPECT_TRUE(waitUntil([] { return chartedName() == QStringLiteral("百八十二日 様"); },
                          "the main window charts the double-clicked person"));
    EXPECT_FALSE(theEntryDialog()->isVisible());
}

// A header click sorts by its column as numbers and days sort, a second click turns the order,
// and the cursor's person goes where the sort puts them.
TEST_F(EveryoneWindowTest, TheHeaderSortsEachColumnByItsValue)
{
    open();
    const struct {
        Column column;
        std::vector<std::string> ascending;
    } cases[] = {
        {ClassNo, {"百八十二日", "誕生", "五日", "二十三日"}},
        {DaysLived, {"誕生", "五日", "二十三日", "百八十二日"}},
        {Birthday, {"百八十二日", "二十三日", "五日", "誕生"}},
        {Kind, {"五日", "二十三日", "百八十二日", "誕生"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        clickHeader(c.column);
        if (view()->horizontalHeader()->sortIndicatorOrder() != Qt::AscendingOrder)
            clickHeader(c.column);
        EXPECT_EQ(column(Name), c.ascending);
        clickHeader(c.column);
        EXPECT_EQ(view()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        EXPECT_EQ(column(Name), std::vector<std::string>(c.ascending.rbegin(), c.ascending.rend()));
    }
    // The percentages as numbers: a negative value sorts below every positive one.
    for (int c : {Intellect, Emotion, Physical}) {
        clickHeader(c);
        if (view()->horizontalHeader()->sortIndicatorOrder() != Qt::AscendingOrder)
            clickHeader(c);
        for (int row = 1; row < rows(); ++row)
            EXPECT_LE(cell(row - 1, c).toDouble(), cell(row, c).toDouble()) << "cycle " << c;
    }
    // Enter on a sorted row charts that row's person, not the list's person of that row.
    clickHeader(DaysLived);
    if (view()->horizontalHeader()->sortIndicatorOrder() != Qt::DescendingOrder)
        clickHeader(DaysLived);
    pressEnterOn(0);
    EXPECT_TRUE(waitUntil([] { return chartedName() == QStringLiteral("百八十二日 様"); },
                          "the person of the sorted row is charted"));
}

TEST_F(EveryoneWindowTest, FollowsTheSelectedDay)
{
    open();
    click(child<QPushButton>(theMainWindow(), "nextDayButton"));
    EXPECT_TRUE(waitUntil([&] { return dayText() == QStringLiteral("2024/04/02 [火] の全員"); },
                          "the window shows the next day"));
    EXPECT_EQ(column(DaysLived), (std::vector<std::string>{"1", "24", "183", "6"}));
    EXPECT_EQ(cell(0, Kind).toStdString(), "—");
    click(child<QPushButton>(theMainWindow(), "nextMonthButton"));
    EXPECT_TRUE(waitUntil([&] { return dayText().startsWith(QStringLiteral("2024/05/02")); },
                          "the window shows the next month's day"));
    EXPECT_EQ(cell(0, DaysLived).toStdString(), "31");
}

TEST_F(EveryoneWindowTest, FollowsTheListWhileOpen)
{
    open();
    PersonList& persons = theProgram().persons();
    persons.moveDown(0);
    EXPECT_TRUE(waitUntil([&] { return cell(0, Name) == QStringLiteral("二十三日"); },
                          "a person moved in the list moves in the window"));
    persons.storeEntry(persons.count(), sj("新人"), "2024/03/31", "1");
    EXPECT_TRUE(waitUntil([&] { return rows() == 5; }, "an added person gets a row"));
    EXPECT_EQ(cell(4, Name).toStdString(), "新人");
    EXPECT_EQ(cell(4, DaysLived).toStdString(), "1");
    persons.sortByClass();
    EXPECT_TRUE(waitUntil([&] { return cell(0, Name) == QStringLiteral("新人"); },
                          "the sorted list is shown in its order"));
    persons.remove(0);
    EXPECT_TRUE(waitUntil([&] { return rows() == 4; }, "a deleted person's row goes"));
    persons.removeAll();
    EXPECT_TRUE(waitUntil([&] { return rows() == 0; }, "an emptied list leaves no rows"));
    EXPECT_EQ(dayText().toStdString(),
              "一覧に人がいません。メイン画面の「データ」から人を加えてください。");
    EXPECT_FALSE(view()->isVisible());
}

// The menu offers the window only with a list; emptied while open, it says why it lists no one.
TEST_F(EveryoneWindowTest, AListEmptiedWhileOpenSaysSoAndEnterDoesNothing)
{
    open("2024/04/01,1,誕生\r\n");
    theProgram().persons().removeAll();
    EXPECT_TRUE(waitUntil([&] { return rows() == 0; }, "the emptied list leaves no rows"));
    EXPECT_EQ(dayText().toStdString(),
              "一覧に人がいません。メイン画面の「データ」から人を加えてください。");
    const QString before = chartedName();
    QTest::keyClick(window_, Qt::Key_Return);
    pump();
    EXPECT_EQ(chartedName(), before);
    EXPECT_TRUE(reports.empty());
}

// A line whose birthday is no date is listed as the list shows it, without numbers; choosing it
// says why it cannot be charted.
TEST_F(EveryoneWindowTest, APersonWithoutAUsableBirthdayIsListedWithoutNumbers)
{
    open("2024/04/01,1,誕生\r\n2024/02/30,2,無い日\r\n");
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(cell(1, Birthday).toStdString(), "2024/02/30");
    EXPECT_EQ(cell(1, DaysLived).toStdString(), "");
    EXPECT_EQ(cell(1, Kind).toStdString(), "");
    clickHeader(DaysLived);
    if (view()->horizontalHeader()->sortIndicatorOrder() != Qt::AscendingOrder)
        clickHeader(DaysLived);
    EXPECT_EQ(cell(0, Name).toStdString(), "無い日");
    reports.clear();
    pressEnterOn(0);
    EXPECT_TRUE(waitUntil([&] { return !reports.empty(); }, "the reason is reported"));
    EXPECT_EQ(chartedName().toStdString(), "誕生 様");
}

using EveryoneWindowInEnglish = testsupport::InEnglish<EveryoneWindowTest>;

TEST_F(EveryoneWindowInEnglish, SpeaksEnglish)
{
    open();
    EXPECT_EQ(window_->windowTitle().toStdString(), "Everyone on this day");
    EXPECT_EQ(dayText().toStdString(), "Everyone on Mon, 2024/04/01");
    std::vector<std::string> headers;
    for (int c = 0; c <= Kind; ++c)
        headers.push_back(view()->model()->headerData(c, Qt::Horizontal).toString().toStdString());
    EXPECT_EQ(headers,
              (std::vector<std::string>{"Name", "Birthday", "Class", "Days lived", "Intel (%)",
                                        "Emot (%)", "Phys (%)", "Critical day"}));
    EXPECT_EQ(column(Kind), (std::vector<std::string>{"triple critical day", "critical day",
                                                      "double critical day", "—"}));
    EXPECT_EQ(child<QPushButton>(window_, "closeButton")->text().toStdString(), "Close");
}

} // namespace

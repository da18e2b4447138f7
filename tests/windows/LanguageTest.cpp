// SPDX-License-Identifier: MIT
// The five windows speak the user's language: every caption, hint, name and title comes from one
// table of both languages and must equal the column of the language the environment asks for
// (the test is run under Japanese, C and English locales), and every English caption fits the
// control it stands on, whose size is the same in both languages.
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "base/Cp932.h"
#include "base/DateTime.h"
#include "base/Translation.h"
#include "framework/CaptionLabel.h"
#include "framework/Printing.h"
#include "model/Biorhythm.h"
#include "support/AppFixture.h"
#include "support/ChartHelpers.h"
#include "support/FileFaults.h"
#include "support/FileHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::AppFixture;

namespace {

// A text in both languages (UTF-8).
struct Both {
    // The text expected whenever the current language is not English.
    const char* japanese;
    const char* english;
};

// Asks for the language at the moment of the call, not when a table is built, so a static table of
// Both values works under either language. Anything other than Language::English takes the
// Japanese column.
QString inLanguageShown(const Both& text)
{
    return QString::fromUtf8(currentLanguage() == Language::English ? text.english : text.japanese);
}

// One row of the table: how to fetch a text from a live widget, and what it must be in each
// language.
struct Caption {
    // Names the row in a failure message only; nothing looks a row up by it.
    const char* what;
    // A function instead of a stored text, because the widgets exist only while the program runs.
    // Call it after startProgram(); it finds its widget anew at each call.
    std::function<QString()> read;
    Both text;
};

// Every fixed text of the five windows, read from the real widgets.
const std::vector<Caption>& captions()
{
    // Built once, on the first call, and shared by later ones. That works because the readers
    // capture nothing and the rows hold no widget pointers, so the table stays valid when another
    // test builds its windows again. A new row must keep to this: look the widget up inside the
    // lambda.
    static const std::vector<Caption> captions = {
        // Main window.
        {"data button",
         [] { return child<QPushButton>(theMainWindow(), "personListButton")->text(); },
         {"データ", "Data"}},
        {"data hint",
         [] { return child<QPushButton>(theMainWindow(), "personListButton")->toolTip(); },
         {"データを編集します", "Edit the data"}},
        {"settings button",
         [] { return child<QPushButton>(theMainWindow(), "settingsButton")->text(); },
         {"設 定", "Settings"}},
        {"settings hint",
         [] { return child<QPushButton>(theMainWindow(), "settingsButton")->toolTip(); },
         {"各種設定をします", "Change the settings"}},
        {"previous month name",
         [] {
             // A button's accessible name is what assistive technology announces. It is a property
             // apart from text() and toolTip(), so it needs translating, and checking, on its own.
             return child<QPushButton>(theMainWindow(), "previousMonthButton")->accessibleName();
         },
         {"前の月", "Previous month"}},
        {"previous day hint",
         [] { return child<QPushButton>(theMainWindow(), "previousDayButton")->toolTip(); },
         {"前の日", "Previous day"}},
        {"today button",
         [] { return child<QPushButton>(theMainWindow(), "todayButton")->text(); },
         {"今日", "Now"}},
        {"today hint",
         [] { return child<QPushButton>(theMainWindow(), "todayButton")->toolTip(); },
         {"今日の表示に戻ります", "Go back to today"}},
        {"next day name",
         [] { return child<QPushButton>(theMainWindow(), "nextDayButton")->accessibleName(); },
         {"次の日", "Next day"}},
        {"next month hint",
         [] { return child<QPushButton>(theMainWindow(), "nextMonthButton")->toolTip(); },
         {"次の月", "Next month"}},
        {"print button",
         [] { return child<QPushButton>(theMainWindow(), "printButton")->text(); },
         {"印 刷", "Print"}},
        {"print hint",
         [] { return child<QPushButton>(theMainWindow(), "printButton")->toolTip(); },
         {"かいはつちう", "Prints the window"}},
        // The list.
        {"list title",
         [] { return theListDialog()->windowTitle(); },
         {"Wendrel : データ選択", "Wendrel : Choose Data"}},
        {"list heading",
         [] { return child<CaptionLabel>(theListDialog(), "headingLabel")->text(); },
         {"氏　名　　　　　 誕生日　　　　　Class", "Name　　　　　 Birthday　　　　 Class"}},
        {"list hint",
         [] { return child<PersonGrid>(theListDialog(), "personGrid")->toolTip(); },
         {"ダブルクリックで決定できます", "Double-click to choose"}},
        {"list name",
         [] { return child<PersonGrid>(theListDialog(), "personGrid")->accessibleName(); },
         {"人の一覧", "List of people"}},
        {"choose button",
         [] { return child<QPushButton>(theListDialog(), "chooseButton")->text(); },
         {"決 定", "OK"}},
        {"choose hint",
         [] { return child<QPushButton>(theListDialog(), "chooseButton")->toolTip(); },
         {"選択データを取得します", "Use the selected data"}},
        {"new button",
         [] { return child<QPushButton>(theListDialog(), "newButton")->text(); },
         {"新 規", "New"}},
        {"new hint",
         [] { return child<QPushButton>(theListDialog(), "newButton")->toolTip(); },
         {"新規データを入力します", "Enter new data"}},
        {"up hint",
         [] { return child<QPushButton>(theListDialog(), "moveUpButton")->toolTip(); },
         {"上に移動します", "Move up"}},
        {"down name",
         [] { return child<QPushButton>(theListDialog(), "moveDownButton")->accessibleName(); },
         {"下に移動します", "Move down"}},
        {"sort button",
         [] { return child<QPushButton>(theListDialog(), "sortButton")->text(); },
         {"ソート", "Sort"}},
        {"sort hint",
         [] { return child<QPushButton>(theListDialog(), "sortButton")->toolTip(); },
         {"Classごとに並べ替えます", "Sort by Class"}},
        {"list delete button",
         [] { return child<QPushButton>(theListDialog(), "deleteButton")->text(); },
         {"削 除", "Delete"}},
        {"list delete hint",
         [] { return child<QPushButton>(theListDialog(), "deleteButton")->toolTip(); },
         {"選択データを削除します", "Delete the selected data"}},
        {"list cancel button",
         [] { return child<QPushButton>(theListDialog(), "cancelButton")->text(); },
         {"中 止", "Cancel"}},
        {"list cancel hint",
         [] { return child<QPushButton>(theListDialog(), "cancelButton")->toolTip(); },
         {"キャンセルします", "Cancel"}},
        // The entry.
        {"entry title",
         [] { return theEntryDialog()->windowTitle(); },
         {"Wendrel : よろしいですか？", "Wendrel : Is This Correct?"}},
        {"name label",
         [] { return child<CaptionLabel>(theEntryDialog(), "nameLabel")->text(); },
         {"氏名：", "Name:"}},
        {"birthday label",
         [] { return child<CaptionLabel>(theEntryDialog(), "birthdayLabel")->text(); },
         {"誕生日：", "Born:"}},
        {"class label",
         [] { return child<CaptionLabel>(theEntryDialog(), "classLabel")->text(); },
         {"Class：", "Class:"}},
        {"name hint",
         [] { return child<PersonTextEdit>(theEntryDialog(), "nameEdit")->toolTip(); },
         {"氏名を入力してください", "Enter the name"}},
        {"name field name",
         [] { return child<PersonTextEdit>(theEntryDialog(), "nameEdit")->accessibleName(); },
         {"氏名", "Name"}},
        {"birthday hint",
         [] { return child<DatePicker>(theEntryDialog(), "birthdayPicker")->toolTip(); },
         {"カーソルキーも使えます", "The arrow keys work too"}},
        {"birthday field name",
         [] { return child<DatePicker>(theEntryDialog(), "birthdayPicker")->accessibleName(); },
         {"誕生日", "Birthday"}},
        {"class hint",
         [] { return child<PersonTextEdit>(theEntryDialog(), "classEdit")->toolTip(); },
         {"優先度の高い人には小さな自然数を与えてください",
          "Give a small natural number to people of high priority"}},
        {"entry confirm button",
         [] { return child<QPushButton>(theEntryDialog(), "confirmButton")->text(); },
         {"決 定", "OK"}},
        {"entry confirm hint",
         [] { return child<QPushButton>(theEntryDialog(), "confirmButton")->toolTip(); },
         {"表示データで計算します", "Calculate with the data shown"}},
        {"entry cancel button",
         [] { return child<QPushButton>(theEntryDialog(), "cancelButton")->text(); },
         {"中 止", "Cancel"}},
        // The settings.
        {"settings title",
         [] { return theSettingsDialog()->windowTitle(); },
         {"Wendrel : 設定画面", "Wendrel : Settings"}},
        {"save box",
         [] { return child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->text(); },
         {"設定を保存する", "Save settings"}},
        {"save box hint",
         [] { return child<QCheckBox>(theSettingsDialog(), "saveOnCloseBox")->toolTip(); },
         {"終了時の位置、設定条件を記憶します",
          "Remember the window position and settings on quitting"}},
        {"first box",
         [] { return child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox")->text(); },
         {"新規データを優先する", "New data first"}},
        {"first box hint",
         [] { return child<QCheckBox>(theSettingsDialog(), "newPersonsFirstBox")->toolTip(); },
         {"新規データを一番上に登録します", "Add new data at the top of the list"}},
        {"settings confirm hint",
         [] { return child<QPushButton>(theSettingsDialog(), "confirmButton")->toolTip(); },
         {"指定の設定に変更します", "Apply these settings"}},
        {"settings cancel button",
         [] { return child<QPushButton>(theSettingsDialog(), "cancelButton")->text(); },
         {"中 止", "Cancel"}},
        {"reset button",
         [] { return child<QPushButton>(theSettingsDialog(), "resetButton")->text(); },
         {"初期化", "Reset"}},
        {"reset hint",
         [] { return child<QPushButton>(theSettingsDialog(), "resetButton")->toolTip(); },
         {"初期状態に戻します", "Restore the initial settings"}},
        // The main window's context menu.
        {"everyone item",
         [] { return child<QAction>(theMainWindow(), "everyoneAction")->text(); },
         {"この日の全員(&E)", "&Everyone on this day"}},
        {"critical days item",
         [] { return child<QAction>(theMainWindow(), "criticalDaysAction")->text(); },
         {"要注意日(&C)…", "&Critical days…"}},
        {"picture item",
         [] { return child<QAction>(theMainWindow(), "savePictureAction")->text(); },
         {"グラフを画像で保存(&S)…", "&Save the chart as a picture…"}},
        {"compatibility item",
         [] { return child<QAction>(theMainWindow(), "compatibilityAction")->text(); },
         {"相性(&P)…", "Com&patibility…"}},
        {"marks item",
         [] { return child<QAction>(theMainWindow(), "markCriticalDaysAction")->text(); },
         {"グラフに要注意日を表示(&M)", "&Mark critical days on the chart"}},
        // The deletion's question.
        {"delete title",
         [] { return theDeleteConfirmation()->windowTitle(); },
         {"Wendrel : 確認", "Wendrel : Confirm"}},
        {"delete question",
         [] { return child<CaptionLabel>(theDeleteConfirmation(), "questionLabel")->text(); },
         {"削除します。よろしいですか？", "Delete it. Are you sure?"}},
        {"delete button",
         [] { return child<QPushButton>(theDeleteConfirmation(), "deleteButton")->text(); },
         {"削 除", "Delete"}},
        {"delete cancel button",
         [] { return child<QPushButton>(theDeleteConfirmation(), "cancelButton")->text(); },
         {"中 止", "Cancel"}},
    };
    return captions;
}

// The five windows, as the program built them.
std::vector<QWidget*> windows()
{
    // The pointers belong to the running program: ask for them after startProgram() and do not
    // keep them past destroyProgram().
    return {theMainWindow(), theListDialog(), theEntryDialog(), theSettingsDialog(),
            theDeleteConfirmation()};
}

} // namespace

// Runs each test in the language of the environment. The language is set before the base fixture's
// setup and put back after its teardown, so the whole life of the program under test falls within
// one language.
class WindowLanguage : public AppFixture {
protected:
    void SetUp() override
    {
        // As the program's main does, before any window exists.
        useLanguage(preferredLanguage());
        AppFixture::SetUp();
    }
    void TearDown() override
    {
        // The base goes first, so that whatever it does while tearing down still happens in the
        // test's language.
        AppFixture::TearDown();
        // The language outlives the fixture object, so it is put back to Japanese for the tests
        // that run after this one in the same process.
        useLanguage(Language::Japanese);
    }

    // The person labels of the main window with `person` (a data file line) on `today`.
    void showPerson(const char* line, int year, int month, int day)
    {
        // The date comes before the start because the window opens on the current day: the
        // selected date label is expected to show this very date without any further step. The
        // line must bring its own \r\n, as the callers' literals do.
        setToday(year, month, day);
        startWithFile(testsupport::sj(line));
    }
};

TEST_F(WindowLanguage, TheLanguageIsTheOneTheEnvironmentAsksFor)
{
    // SetUp() has already passed preferredLanguage() on, so this checks two things: that the
    // choice was taken over, and that the base fixture's setup left it alone.
    EXPECT_EQ(currentLanguage(), preferredLanguage());
}

TEST_F(WindowLanguage, EveryCaptionHintAndTitleIsInTheLanguageShown)
{
    startProgram();
    // EXPECT, not ASSERT, so that one wrong caption does not hide the ones after it; the row's
    // name tells which one failed.
    for (const Caption& caption : captions())
        EXPECT_EQ(caption.read(), inLanguageShown(caption.text)) << caption.what;
}

TEST_F(WindowLanguage, ThePersonAndDateTextsOfTheMainWindowFollowTheLanguage)
{
    // On the birthday itself, so that the greeting shows too.
    showPerson("1990/10/02,1,山田太郎\r\n", 1999, 10, 2);
    // The numbers expected below: from 1990/10/02 to 1999/10/02 are 9 years, hence age 9. In days
    // that is 9 × 365 = 3285 plus the leap days of 1992 and 1996, so 3287; the day of birth itself
    // is not counted.
    const MainWindow* w = theMainWindow();
    // Filled only after showPerson(), since the rows hold pointers to labels of the window just
    // built.
    const struct {
        const char* what;
        CaptionLabel* label;
        Both text;
    } labels[] = {
        {"name", child<CaptionLabel>(w, "personNameLabel"), {"山田太郎 様", "山田太郎"}},
        {"birthday",
         child<CaptionLabel>(w, "birthdayLabel"),
         {"誕生日：1990/10/02 [火]", "Birthday: Tue, 1990/10/02"}},
        {"selected date",
         child<CaptionLabel>(w, "selectedDateLabel"),
         {"1999/10/02 [土] 作成", "Sat, 1999/10/02"}},
        {"greeting",
         child<CaptionLabel>(w, "greetingLabel"),
         {"お誕生日 (満9歳) おめでとうございます。", "Happy birthday! (age 9)"}},
        {"days lived",
         child<CaptionLabel>(w, "daysLivedLabel"),
         {"祝： 生誕 3287 日", "Days lived: 3287"}},
    };
    for (const auto& l : labels)
        EXPECT_EQ(l.label->text(), inLanguageShown(l.text)) << l.what;

    // The chart's legend, drawn by the window and printed the same.
    const Both legend[] = {{"知性：", "Intel:"}, {"感情：", "Emot:"}, {"身体：", "Phys:"}};
    // The cycle numbers are fixed by this order: 0 is the intellectual curve, 1 the emotional and
    // 2 the physical one.
    for (int cycle = 0; cycle < 3; ++cycle)
        EXPECT_EQ(legendText(cycle), inLanguageShown(legend[cycle])) << cycle;
    // 45.25 is exact in binary, so it lies truly halfway between 45.2 and 45.3 and pins the
    // rounding: halves go up, where rounding to even would give 45.2. The number is padded with
    // spaces to six characters, and the Japanese text ends in a full-width percent sign.
    EXPECT_EQ(percentText(45.25L), inLanguageShown({"  45.3％", "  45.3%"}));
}

// Fixed sizes in both languages: every caption fits inside its control, measured in the
// control's own font.
TEST_F(WindowLanguage, EveryCaptionFitsItsControl)
{
    startProgram();
    for (QWidget* window : windows()) {
        // findChildren() searches the whole tree below the window, so a button added later is
        // measured here without being listed anywhere.
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            const int text = button->fontMetrics().horizontalAdvance(button->text());
            EXPECT_LE(text, button->contentsRect().width())
                << window->windowTitle().toStdString() << ": " << button->text().toStdString();
        }
        for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
            // A check box draws its text to the right of the indicator and a gap. Both widths
            // depend on the style, so they are asked of the box's own style rather than written
            // down as numbers.
            const int indicator =
                box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
            // Indicator, gap and text together must fit. Comparing the text alone would let a
            // caption pass that is cut off by up to the width of the indicator and the gap.
            EXPECT_LE(indicator + box->fontMetrics().horizontalAdvance(box->text()),
                      box->contentsRect().width())
                << box->text().toStdString();
        }
        for (CaptionLabel* label : window->findChildren<CaptionLabel*>()) {
            // The end of the text itself, reckoned from the label's left edge, not the end of the
            // label's box. For labels the limit is the window's edge, so a text may be wider than
            // its label's rectangle and still pass.
            const int right = label->x() + label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LE(right, window->width()) << label->text().toStdString();
            EXPECT_GE(label->x(), 0) << label->text().toStdString();
        }
    }
    // The date field's longest date fits its text part, beside the drop-down button.
    // (Shown, so that the field has laid out its parts.)
    theEntryDialog()->show();
    pump();
    DatePicker* picker = child<DatePicker>(theEntryDialog(), "birthdayPicker");
    // Four digits of year and two each of month and day give the date its full length; a date such
    // as 2001/1/1 could fit where this one does not.
    picker->setDate(QDate(9999, 12, 31));
    // The text part is found by its type, as the line edit inside the picker. findChild() returns
    // null if there is none, so the ASSERT below must stay ahead of the first use.
    const auto* dateText = picker->findChild<QLineEdit*>();
    ASSERT_NE(dateText, nullptr);
    EXPECT_LE(dateText->fontMetrics().horizontalAdvance(dateText->text()),
              dateText->contentsRect().width())
        << dateText->text().toStdString();
    // Besides the date format of each language, this confirms that the width above was measured on
    // the full date: had the picker held the date back to an earlier one, the text would differ.
    EXPECT_EQ(dateText->text(), inLanguageShown({"9999年12月31日", "9999-12-31"}));

    // The entry's labels end before the fields they name.
    PersonEntryDialog* entry = theEntryDialog();
    // All three labels are measured against the left edge of the name field, which stands for the
    // column of fields. If the birthday or class field moves further left than the name field,
    // compare its label with that field instead.
    for (CaptionLabel* label :
         {child<CaptionLabel>(entry, "nameLabel"), child<CaptionLabel>(entry, "birthdayLabel"),
          child<CaptionLabel>(entry, "classLabel")})
        EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()),
                  child<PersonTextEdit>(entry, "nameEdit")->x())
            << label->text().toStdString();
}

// The list's heading stands over the grid's columns in either language: each word starts where
// the Japanese one does.
TEST_F(WindowLanguage, TheListHeadingStandsOverItsColumns)
{
    startProgram();
    const CaptionLabel* heading = child<CaptionLabel>(theListDialog(), "headingLabel");
    const QFontMetrics metrics = heading->fontMetrics();
    // The same text as the Japanese column of the "list heading" row in captions(). It is the
    // measure for both languages, so the two must be changed together.
    const QString japanese = QString::fromUtf8("氏　名　　　　　 誕生日　　　　　Class");
    const QString shown = heading->text();
    const QString words[][2] = {{QString::fromUtf8("誕生日"), QStringLiteral("Birthday")},
                                {QStringLiteral("Class"), QStringLiteral("Class")}};
    for (const auto& word : words) {
        // The width of everything before a word is the place where the word starts. Both places
        // are measured with the heading label's own font, so they can be compared in pixels.
        const int designed = metrics.horizontalAdvance(japanese.left(japanese.indexOf(word[0])));
        // Under Japanese the word is looked for in the Japanese heading itself, so the two places
        // coincide as long as the label shows the text above.
        const QString own = currentLanguage() == Language::English ? word[1] : word[0];
        // indexOf() gives -1 for a missing word, and left(-1) returns the whole string, which
        // would turn a missing word into a misleading distance. Hence the ASSERT before measuring.
        ASSERT_GE(shown.indexOf(own), 0) << own.toStdString();
        const int here = metrics.horizontalAdvance(shown.left(shown.indexOf(own)));
        // The English heading is spaced out with blanks of fixed widths, so it cannot meet the
        // columns to the pixel; 6 pixels either way are allowed.
        EXPECT_NEAR(here, designed, 6) << own.toStdString();
    }
}

// The widest texts a person and a date can give: the labels of each row stay apart and inside
// the window.
TEST_F(WindowLanguage, TheLongestPersonAndDateTextsFit)
{
    // Birthday and shown day share month and day, so the greeting appears, with the four-digit age
    // 9998 and a seven-digit count of days. In the Gregorian calendar carried back to year 1 the
    // birthdays fall on Monday, Wednesday, Sunday and Saturday and the shown days on Friday,
    // Sunday, Thursday and Wednesday, so the rows are measured with weekday names of different
    // widths.
    const struct {
        const char* line;
        int year, month, day;
    } cases[] = {
        {"0001/12/31,1,A\r\n", 9999, 12, 31},
        {"0001/09/26,1,A\r\n", 9999, 9, 26},
        {"0001/09/30,1,A\r\n", 9999, 9, 30},
        {"0001/09/29,1,A\r\n", 9999, 9, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        showPerson(c.line, c.year, c.month, c.day);
        const MainWindow* w = theMainWindow();
        // Where the text ends, not where the label's box ends, as in the test of the captions.
        auto right = [](const CaptionLabel* l) {
            return l->x() + l->fontMetrics().horizontalAdvance(l->text());
        };
        // An empty greeting would have no width and pass the comparison with the days lived below
        // without testing anything.
        EXPECT_FALSE(child<CaptionLabel>(w, "greetingLabel")->text().isEmpty());
        // Left and right label of one row: the birthday must end before the selected date starts.
        // The next check does the same for the greeting and the days lived.
        EXPECT_LE(right(child<CaptionLabel>(w, "birthdayLabel")),
                  child<CaptionLabel>(w, "selectedDateLabel")->x());
        EXPECT_LE(right(child<CaptionLabel>(w, "greetingLabel")),
                  child<CaptionLabel>(w, "daysLivedLabel")->x());
        // The right-hand labels have no neighbour to run into, so their limit is the window's
        // width.
        for (const CaptionLabel* l : {child<CaptionLabel>(w, "selectedDateLabel"),
                                      child<CaptionLabel>(w, "daysLivedLabel")})
            EXPECT_LE(right(l), w->width()) << l->text().toStdString();
        // Each case starts the program with its own file, so the one running has to go first. The
        // window and label pointers of this pass are dead from here on.
        destroyProgram();
    }
}

// The boxes the program shows, in the language of the windows.
TEST_F(WindowLanguage, TheClockNoticeIsInTheLanguageShown)
{
    // The fixture's fixed clock is taken away, so that the date comes from the system clock
    // replaced on the next line.
    setClock(nullptr);
    // Noon on 2 January, not midnight on the 1st: even where local time is 14 hours ahead of UTC,
    // this moment is 1 January 22:00 in UTC, so it lies after 9999/12/31 in local time and in UTC
    // alike.
    setSystemClock([] { return QDateTime(QDate(10000, 1, 2), QTime(12, 0)).toMSecsSinceEpoch(); });
    startProgram();
    // The notice is given during the start, so the replaced clock is no longer needed. It is
    // removed before the ASSERT, which would leave the test at once and the clock in place.
    setSystemClock(nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              inLanguageShown(
                  {"コンピューターの時計が 9999/12/31 より後の日時を指しているため、今日の日付を"
                   "表示できません。暦の最後の日 9999/12/31 を表示します。\n"
                   "コンピューターの時計を合わせてください。",
                   "The computer's clock is set after 9999/12/31, so today's date cannot be "
                   "shown. Showing the last day of the calendar, 9999/12/31.\n"
                   "Please set the computer's clock."}));
}

TEST_F(WindowLanguage, ThePdfQuestionsAreInTheLanguageShown)
{
    startProgram();
    // Without a printer the print button leads to the question whether to save a PDF instead.
    setPrinterMissing(true);
    std::vector<QString> asked;
    // Records the question and declines it. The lambda holds a reference to the local vector, so
    // it must be taken out again before the test returns.
    testAnswers().confirm = [&asked](const QString& question) {
        asked.push_back(question);
        return false;
    };
    click(child<QPushButton>(theMainWindow(), "printButton"));
    // Both settings are undone before the first ASSERT, since a failing ASSERT returns and would
    // skip them.
    testAnswers().confirm = nullptr;
    setPrinterMissing(false);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], inLanguageShown({"プリンタが設定されていません。\n"
                                         "印刷する内容を PDF ファイルに保存しますか?",
                                         "No printer is set up.\n"
                                         "Save the printout as a PDF file instead?"}));
}

// `wendrel chart` says in the user's language too that it could not make its picture; these
// lines come from the catalogue built into the program, as every other line of the command does.
TEST_F(WindowLanguage, TheChartCommandsFailuresAreInTheLanguageShown)
{
    // The Japanese text is also the key under which the catalogue is searched, in the context
    // "ChartCommand". translate() returns the key itself when it finds no entry, so the Japanese
    // expectation needs no entry while the English one does. A changed Japanese wording has to be
    // changed here as well.
    const Both failures[] = {{"PDF を作成できません", "Cannot make the PDF"},
                             {"PNG を作成できません", "Cannot make the PNG picture"}};
    for (const Both& failure : failures)
        EXPECT_EQ(QCoreApplication::translate("ChartCommand", failure.japanese),
                  inLanguageShown(failure))
            << failure.japanese;
}

TEST_F(WindowLanguage, TheQuestionOfASaveFailingAtCloseIsInTheLanguageShown)
{
    startWithFile(testsupport::sj("1990/10/02,1,A\r\n1991/01/01,2,B\r\n"));
    // Makes the list differ from its file, so that closing has something to save.
    theProgram().persons().swap(0, 1);
    // The answer depends on the step alone: false for Write, true for the others. The fault is
    // tied to the data file's path and set only after the program has started.
    testsupport::setSaveFault(dataPath(),
                              [](SaveStep step, qint64) { return step != SaveStep::Write; });
    // The fixture's answer to the question about leaving: do not quit. That is why the close below
    // returns false and the program goes on running.
    answerLeave = false;
    EXPECT_FALSE(closeMainWindow());
    // Cleared before the ASSERTs, so that a failing one does not leave the fault behind, and so
    // that the second close at the end can save.
    testsupport::clearSaveFaults();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], inLanguageShown({"保存せずに終了", "Quit Without Saving"}));
    ASSERT_EQ(reports.size(), 1u);
    // Only the end of the report is compared; what stands before it is left open here, and the
    // whole text is printed on a failure.
    EXPECT_TRUE(reports[0].endsWith(inLanguageShown(
        {"人の一覧の変更を保存せずに終了しますか? ファイルは元のまま残ります。\n"
         "「戻る」を選ぶと、原因を取り除いてからもう一度終了できます。",
         "Quit without saving the changes to the list of people? The file stays as it was.\n"
         "Choose \u201cGo Back\u201d to remove the cause and quit again."})))
        << reports[0].toStdString();
    // answerLeave is still false, so another failed save would keep the window open once more.
    // That the close succeeds now shows that the save went through.
    EXPECT_TRUE(closeMainWindow());
}

// The legend's names end before the strokes that show each curve's colour beside them (the
// English names are short for that).
TEST_F(WindowLanguage, TheLegendNamesEndBeforeTheirStrokes)
{
    startProgram();
    const MonthChartLayout& layout = theMainWindow()->chartLayout();
    // The names start one day's width left of the chart's edge and the strokes two widths right of
    // it, which leaves three widths for a name. For example, left 40 and dayWidth 16 give 24 and
    // 72, so 48 pixels. Both places repeat the window's drawing and must follow it if it changes.
    const int nameLeft = static_cast<int>(layout.left - layout.dayWidth);
    const int strokeLeft = static_cast<int>(layout.left + layout.dayWidth * 2);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Only the horizontal extent matters, so the row is simply 0.
        const QRect cell = testsupport::textCell(theMainWindow(), nameLeft, 0, legendText(cycle));
        // QRect::right() is the last column inside the rectangle (left + width - 1), so a name may
        // reach the pixel just before the stroke but not the stroke's first one.
        EXPECT_LT(cell.right(), strokeLeft) << legendText(cycle).toStdString();
    }
}

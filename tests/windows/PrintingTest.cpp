// SPDX-License-Identifier: MIT
// The print command: the window's image without its buttons goes to the printer (here a PDF
// file), or where no printer is set up into a PDF file the user picks; the buttons come back
// whether or not printing worked.
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTreeView>
#include <QImage>
#include <QProcess>
#include <QPointer>
#include <QPushButton>
#include "support/TemporaryFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include "windows/PdfPrintout.h"
#include "windows/MainWindow.h"
#include "framework/CaptionLabel.h"
#include "framework/Printing.h"
#include "support/ChartHelpers.h"
#include "support/AppFixture.h"
#include "support/BoxAnswerer.h"
#include "support/FileFaults.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/ScopedEnvironment.h"
#include "support/Child.h"

using testsupport::AppFixture;

namespace {

std::vector<QPushButton*> allButtons()
{
    return {child<QPushButton>(theMainWindow(), "personListButton"),
            child<QPushButton>(theMainWindow(), "settingsButton"),
            child<QPushButton>(theMainWindow(), "printButton"),
            child<QPushButton>(theMainWindow(), "previousMonthButton"),
            child<QPushButton>(theMainWindow(), "nextMonthButton"),
            child<QPushButton>(theMainWindow(), "previousDayButton"),
            child<QPushButton>(theMainWindow(), "nextDayButton"),
            child<QPushButton>(theMainWindow(), "todayButton")};
}

int visibleButtons()
{
    int visible = 0;
    for (QPushButton* b : allButtons())
        visible += b->isVisible() ? 1 : 0;
    return visible;
}

// Watches the paints of the main window and its buttons: how many buttons were visible at each
// paint of the window, and whether a hidden button was ever painted.
class PaintWatcher : public QObject {
public:
    PaintWatcher()
    {
        theMainWindow()->installEventFilter(this);
        for (QPushButton* b : allButtons())
            b->installEventFilter(this);
    }
    ~PaintWatcher() override
    {
        if (!theMainWindow())
            return;
        theMainWindow()->removeEventFilter(this);
        for (QPushButton* b : allButtons())
            b->removeEventFilter(this);
    }

    std::vector<int> visibleAtWindowPaint;
    int hiddenButtonPaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == theMainWindow())
            visibleAtWindowPaint.push_back(visibleButtons());
        else if (!static_cast<QWidget*>(watched)->isVisible())
            ++hiddenButtonPaints;
        return false;
    }
};

// The window was rendered for the page while all eight buttons were hidden, no hidden button was
// painted into it, and all eight are back afterwards.
void expectRenderedWithoutButtons(const PaintWatcher& watcher)
{
    bool renderedWithoutButtons = false;
    for (const int visible : watcher.visibleAtWindowPaint)
        renderedWithoutButtons = renderedWithoutButtons || visible == 0;
    EXPECT_TRUE(renderedWithoutButtons);
    EXPECT_EQ(watcher.hiddenButtonPaints, 0);
    EXPECT_EQ(visibleButtons(), 8);
}

class Printing : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(dir_.isValid());
    }

    // The targets a print cannot write: "plain" is a file where a folder is needed, "folder" a
    // folder where the file should be; `path` names one of them or something under them.
    QString prepareBadTarget(const char* path)
    {
        testsupport::writeBytes(dir_.filePath(QStringLiteral("plain")), "not a directory");
        EXPECT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
        return dir_.filePath(QString::fromUtf8(path));
    }

    testsupport::TemporaryFolder dir_;
};

TEST_F(Printing, PrintButtonPrintsTheWindowWithoutItsButtons)
{
    const QString pdf = dir_.filePath(QStringLiteral("printout.pdf"));
    setPrintToFile(pdf);
    startProgram();
    pump(10);
    PaintWatcher watcher;

    click(child<QPushButton>(theMainWindow(), "printButton"));

    ASSERT_TRUE(QFile::exists(pdf));
    const std::string bytes = testsupport::readBytes(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // The chart's image is in it.
    EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos);
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();

    expectRenderedWithoutButtons(watcher);
}

TEST_F(Printing, PrintingTwiceReplacesTheFile)
{
    const QString pdf = dir_.filePath(QStringLiteral("printout.pdf"));
    setPrintToFile(pdf);
    startProgram();
    click(child<QPushButton>(theMainWindow(), "printButton"));
    const qint64 first = QFile(pdf).size();
    click(child<QPushButton>(theMainWindow(), "printButton"));
    EXPECT_GT(first, 0);
    EXPECT_GT(QFile(pdf).size(), 0);
    EXPECT_LT(QFile(pdf).size(), 2 * first);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(visibleButtons(), 8);
}

// Print targets that cannot be written, by the shape of the file system.
struct BadTarget {
    const char* what;
    const char* path; // relative to the temporary directory
};

const BadTarget BadTargets[] = {
    {"a directory that does not exist", "missing/printout.pdf"},
    {"a path under a regular file", "plain/printout.pdf"},
    {"a directory where the file should be", "folder"},
};

void PrintTo(const BadTarget& t, std::ostream* os)
{
    *os << t.what;
}

class FailedPrint : public Printing, public ::testing::WithParamInterface<BadTarget> {};

TEST_P(FailedPrint, IsReportedAndTheButtonsComeBack)
{
    const QString target = prepareBadTarget(GetParam().path);
    setPrintToFile(target);
    startProgram();

    click(child<QPushButton>(theMainWindow(), "printButton"));

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(QString::fromUtf8("印刷を開始できません: ")))
        << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(QStringLiteral("printout.pdf")) ||
                reports[0].contains(QStringLiteral("folder")))
        << reports[0].toStdString();
    EXPECT_EQ(visibleButtons(), 8);
    EXPECT_TRUE(QFileInfo(dir_.filePath(QStringLiteral("folder"))).isDir());

    // The error ended the handler only: the window goes on working.
    click(child<QPushButton>(theMainWindow(), "nextMonthButton"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text(),
              QString::fromUtf8("1999/11/02 [火] 作成"));
    EXPECT_EQ(reports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Targets, FailedPrint, ::testing::ValuesIn(BadTargets));

// A machine with no printer: the user is asked, picks a file in the save dialog, and is told
// where the printout went. The prompts are answered here; the buttons are clicked for real.
class NoPrinter : public Printing {
protected:
    void SetUp() override
    {
        Printing::SetUp();
        setPrinterMissing(true);
        DialogAnswers& answers = testAnswers();
        answers.confirm = [this](const QString& question) {
            questions_.push_back(question);
            buttonsAtQuestion_ = visibleButtons();
            return question.contains(QString::fromUtf8("置き換えますか")) ? replace_ : goOn_;
        };
        answers.saveFileName = [this](const QString& suggestedPath) {
            suggestedPaths_.push_back(suggestedPath);
            return chosenFile_ ? chosenFile_(suggestedPath) : QString();
        };
        answers.inform = [this](const QString& message) { notices_.push_back(message); };
    }
    void TearDown() override
    {
        setPrinterMissing(false);
        Printing::TearDown();
    }

    // The question, the save dialog and the notice open as the user sees them.
    static void useTheRealPrompts()
    {
        testAnswers().confirm = nullptr;
        testAnswers().saveFileName = nullptr;
        testAnswers().inform = nullptr;
    }

    // Clicks the print button and answers its real prompts as the user does: each box's first
    // button (go on, replace, OK) once the box shows its text, and in the save dialog `pdf`
    // typed in and saved once the dialog holds it (cancelled, for no `pdf`). `readBox` and
    // `readDialog` read each prompt before it is answered; `prompts` of them must come.
    static void
    printAnsweringTheRealPrompts(const QString& pdf, int prompts,
                                 const std::function<void(const QMessageBox*)>& readBox,
                                 const std::function<void(const QFileDialog*)>& readDialog)
    {
        QPointer<QFileDialog> read;
        testsupport::BoxAnswerer answerer(prompts, [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (!testsupport::showsItsText(box))
                    return false;
                readBox(box);
                box->buttons().constFirst()->click();
                return true;
            }
            auto* files = qobject_cast<QFileDialog*>(modal);
            if (!files || !files->isVisible())
                return false;
            if (read != files) {
                read = files;
                readDialog(files);
            }
            if (pdf.isEmpty()) {
                files->reject();
                return true;
            }
            return testsupport::saveUnderName(files, pdf);
        });
        click(child<QPushButton>(theMainWindow(), "printButton"));
    }

    // The user's answers: go on at the question, and the file picked from the suggested one
    // (unset: the dialog is cancelled).
    bool goOn_ = true;
    bool replace_ = true;
    std::function<QString(const QString&)> chosenFile_;

    std::vector<QString> questions_;
    std::vector<QString> suggestedPaths_;
    std::vector<QString> notices_;
    int buttonsAtQuestion_ = -1;
};

const char* const Person = "1990/10/02,1,山田太郎\r\n";

// Each pixel of the window becomes a Zoom x Zoom block on the page rendered at Zoom times the
// screen's resolution; a block's middle pixels are clear of its neighbours' edges.
constexpr int Zoom = 4;

// The rasteriser's scaling may round a channel by a step or two; the chart's colours lie far
// further apart than that.
bool sameColor(QRgb page, QRgb window)
{
    return std::abs(qRed(page) - qRed(window)) <= 2 &&
           std::abs(qGreen(page) - qGreen(window)) <= 2 &&
           std::abs(qBlue(page) - qBlue(window)) <= 2;
}

// The page of a PDF file as pdftoppm renders it at `dpi`.
QImage renderPage(const QString& pdf, int dpi, const QString& outputStem)
{
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, outputStem});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed: " << pdftoppm.readAllStandardError().toStdString();
        return QImage();
    }
    return QImage(outputStem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle that holds every pixel of the page that is not white.
QRect inkBounds(const QImage& page)
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST_F(NoPrinter, TheUserIsAskedAndThePrintoutIsSavedWhereTheDialogSuggests)
{
    startWithFile(testsupport::sj(Person));
    chosenFile_ = [](const QString& suggested) { return suggested; };
    const QString expected = QDir::home().filePath(QString::fromUtf8("山田太郎_1999-10.pdf"));
    QFile::remove(expected);
    PaintWatcher watcher;

    click(child<QPushButton>(theMainWindow(), "printButton"));

    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0], QString::fromUtf8("プリンタが設定されていません。\n"
                                               "印刷する内容を PDF ファイルに保存しますか?"));
    // The question is asked over the window as the user sees it.
    EXPECT_EQ(buttonsAtQuestion_, 8);
    ASSERT_EQ(suggestedPaths_.size(), 1u);
    EXPECT_EQ(suggestedPaths_[0], expected);
    ASSERT_EQ(notices_,
              std::vector<QString>{QString::fromUtf8("PDF ファイルに保存しました:\n") + expected});
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(testsupport::readBytes(expected).substr(0, 5), "%PDF-");
    expectRenderedWithoutButtons(watcher);
    QFile::remove(expected);
}

TEST_F(NoPrinter, ThePdfPageShowsTheWindowsChartPixelForPixelWithoutButtons)
{
    startWithFile(testsupport::sj(Person));
    const QString pdf = dir_.filePath(QStringLiteral("chart.pdf"));
    chosenFile_ = [&](const QString&) { return pdf; };
    click(child<QPushButton>(theMainWindow(), "printButton"));
    ASSERT_TRUE(reports.empty()) << reports.front().toStdString();
    const QImage window = testsupport::chartPicture();

    const int screenDpi = theMainWindow()->logicalDpiX();
    const QImage page = renderPage(pdf, Zoom * screenDpi, dir_.filePath(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull());
    // The window stands on the page at Zoom times its own size: the printer's scale.
    const QRect onPage = inkBounds(page);
    EXPECT_NEAR(onPage.width(), Zoom * theMainWindow()->width(), 1);
    EXPECT_NEAR(onPage.height(), Zoom * theMainWindow()->height(), 1);
    const auto pagePixel = [&](int x, int y) {
        return page.pixel(onPage.left() + Zoom * x + Zoom / 2, onPage.top() + Zoom * y + Zoom / 2) &
               0xFFFFFF;
    };

    // Every pixel of the three curves and of the frame's black, and the white inside the frame.
    const QRgb background = theMainWindow()->backgroundColor() & 0xFFFFFF;
    int curvePixels = 0;
    int framePixels = 0;
    int whitePixels = 0;
    for (int y = 30; y < window.height(); ++y) {
        for (int x = 0; x < 380; ++x) {
            const QRgb color = window.pixel(x, y) & 0xFFFFFF;
            if (color == background)
                continue;
            if (color == 0)
                ++framePixels;
            else if (color == 0xFFFFFF)
                ++whitePixels;
            else
                ++curvePixels;
            ASSERT_PRED2(sameColor, pagePixel(x, y), color) << "window pixel " << x << "," << y;
        }
    }
    EXPECT_GT(curvePixels, 3 * 300);
    EXPECT_GT(framePixels, 2 * 300);
    EXPECT_GT(whitePixels, 300 * 100);

    // Where the buttons stand in the window, the page shows the window's background.
    for (QPushButton* b : allButtons()) {
        const QRect r = b->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_PRED2(sameColor, pagePixel(x, y), background)
                    << b->text().toStdString() << " at " << x << "," << y;
    }
}

TEST_F(NoPrinter, ThePdfHoldsThePageThePrinterGets)
{
    startWithFile(testsupport::sj(Person));
    const QString printed = dir_.filePath(QStringLiteral("printer.pdf"));
    const QString saved = dir_.filePath(QStringLiteral("saved.pdf"));
    setPrintToFile(printed);
    click(child<QPushButton>(theMainWindow(), "printButton"));
    setPrintToFile(QString());
    chosenFile_ = [&](const QString&) { return saved; };
    click(child<QPushButton>(theMainWindow(), "printButton"));
    ASSERT_TRUE(reports.empty()) << reports.front().toStdString();
    ASSERT_EQ(questions_.size(), 1u);

    const int dpi = theMainWindow()->logicalDpiX();
    const QImage fromPrinter = renderPage(printed, dpi, dir_.filePath(QStringLiteral("p")));
    const QImage fromFile = renderPage(saved, dpi, dir_.filePath(QStringLiteral("s")));
    ASSERT_FALSE(fromPrinter.isNull());
    EXPECT_EQ(fromFile.size(), fromPrinter.size());
    EXPECT_EQ(testsupport::firstDifference(fromFile, fromPrinter), "");
}

// The boxes the user really sees: found on the screen and answered as a user would.
TEST_F(NoPrinter, TheRealQuestionSaveDialogAndNoticeLeadToTheFile)
{
    useTheRealPrompts();
    startWithFile(testsupport::sj(Person));
    const QString pdf = dir_.filePath(QStringLiteral("real.pdf"));
    std::vector<QString> seen;
    printAnsweringTheRealPrompts(
        pdf, 3, [&](const QMessageBox* box) { seen.push_back(box->text()); },
        [&](const QFileDialog* files) {
            seen.push_back(files->directory().absolutePath() + QStringLiteral(" | ") +
                           files->selectedFiles().value(0));
        });

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].startsWith(QString::fromUtf8("プリンタが設定されていません。")));
    const QString suggested = QDir::home().filePath(QString::fromUtf8("山田太郎_1999-10.pdf"));
    EXPECT_EQ(seen[1], QDir::homePath() + QStringLiteral(" | ") + suggested);
    EXPECT_EQ(seen[2], QString::fromUtf8("PDF ファイルに保存しました:\n") + pdf);
    EXPECT_EQ(testsupport::readBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_FALSE(QFile::exists(suggested));
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(visibleButtons(), 8);
}

// The real save dialog opens in the home folder also where its name is not valid UTF-8. Qt has
// no name for caf\xe9 under a UTF-8 locale: the dialog opens in the same folder by its real
// path where a link leads to one Qt can name, else in the nearest folder Qt can name, next to
// the home folder, and never in the working folder.
TEST_F(NoPrinter, TheRealSaveDialogOpensAtHomeWhateverItsNameHolds)
{
    useTheRealPrompts();
    startWithFile(testsupport::sj(Person));
    testsupport::TemporaryFolder scratch;
    ASSERT_TRUE(scratch.isValid());
    const QByteArray root = scratch.nativePath() + "/";
    ASSERT_EQ(::mkdir((root + "caf\xc3\xa9").constData(), 0700), 0);
    ASSERT_EQ(::mkdir((root + "caf\xe9").constData(), 0700), 0);
    ASSERT_EQ(::symlink("caf\xc3\xa9", (root + "caf\xe9-link").constData()), 0);
    struct HomeCase {
        const char* label;
        QByteArray home;
        QString dialogAt;
    };
    // A dialog given a folder that does not exist opens where the last one was, else in the
    // working folder: the names Qt cannot hold come first, before any dialog was opened.
    const HomeCase cases[] = {
        {"Latin-1 name", root + "caf\xe9", scratch.path()},
        {"Latin-1 name of a link to a UTF-8 name", root + "caf\xe9-link",
         scratch.filePath(QString::fromUtf8("café"))},
        {"UTF-8 name", root + "caf\xc3\xa9", scratch.filePath(QString::fromUtf8("café"))},
    };
    for (const HomeCase& c : cases) {
        SCOPED_TRACE(c.label);
        const testsupport::ScopedEnvironment home("HOME", c.home);
        QString seen;
        printAnsweringTheRealPrompts(
            QString(), 2, [](const QMessageBox*) {},
            [&](const QFileDialog* files) {
                seen = files->directory().absolutePath() + QStringLiteral(" | ") +
                       files->selectedFiles().value(0);
            });
        EXPECT_EQ(seen.toStdString(), (c.dialogAt + QStringLiteral(" | ") + c.dialogAt +
                                       QString::fromUtf8("/山田太郎_1999-10.pdf"))
                                          .toStdString());
    }
    EXPECT_TRUE(reports.empty());
}

// The real dialog in Japanese, and replacing an existing file asked in the program's words, not
// in Qt's English question.
TEST_F(NoPrinter, TheRealDialogSpeaksJapaneseAndAsksBeforeReplacingInJapanese)
{
    useTheRealPrompts();
    startWithFile(testsupport::sj(Person));
    const QString pdf = dir_.filePath(QStringLiteral("old.pdf"));
    testsupport::writeBytes(pdf, "old");
    std::vector<QString> seen;
    QStringList dialogTexts;
    printAnsweringTheRealPrompts(
        pdf, 4,
        [&](const QMessageBox* box) {
            seen.push_back(box->text() + QStringLiteral(" | ") +
                           box->buttons().constFirst()->text());
        },
        [&](const QFileDialog* files) {
            seen.push_back(QStringLiteral("dialog"));
            dialogTexts << files->windowTitle() << files->labelText(QFileDialog::LookIn)
                        << files->labelText(QFileDialog::FileName)
                        << files->labelText(QFileDialog::FileType)
                        << files->labelText(QFileDialog::Accept)
                        << files->labelText(QFileDialog::Reject);
            if (auto* view = files->findChild<QTreeView*>())
                dialogTexts << view->model()->headerData(0, Qt::Horizontal).toString();
        });

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], QStringLiteral("dialog"));
    EXPECT_EQ(seen[2],
              QString::fromUtf8("「") + pdf +
                  QString::fromUtf8("」はすでにあります。\nPDF ファイルで置き換えますか? | "
                                    "置き換える"));
    EXPECT_TRUE(seen[3].startsWith(QString::fromUtf8("PDF ファイルに保存しました:\n") + pdf));
    ASSERT_GE(dialogTexts.size(), 6);
    EXPECT_EQ(
        dialogTexts.mid(0, 6),
        QStringList({QString::fromUtf8("PDF ファイルに保存"), QString::fromUtf8("保存する場所:"),
                     QString::fromUtf8("ファイル名:"), QString::fromUtf8("ファイルの種類:"),
                     QString::fromUtf8("保存"), QString::fromUtf8("キャンセル")}));
    // Qt's own texts come from its Japanese translations where they are installed.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                      QStringLiteral("/qtbase_ja.qm"))) {
        ASSERT_EQ(dialogTexts.size(), 7);
        EXPECT_EQ(dialogTexts[6], QString::fromUtf8("名前"));
    }
    EXPECT_EQ(testsupport::readBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
}

// Ways of not saving: nothing is written, nothing is reported, the window is as before.
struct NoSave {
    const char* what;
    bool goOn;
    bool dialogShown;
};

const NoSave NoSaves[] = {
    {"the question is declined", false, false},
    {"the save dialog is cancelled", true, true},
};

void PrintTo(const NoSave& n, std::ostream* os)
{
    *os << n.what;
}

class NotSaved : public NoPrinter, public ::testing::WithParamInterface<NoSave> {};

TEST_P(NotSaved, WritesNothingAndReportsNothing)
{
    startWithFile(testsupport::sj(Person));
    goOn_ = GetParam().goOn;
    const QStringList homeBefore = filesIn(QDir::homePath());
    const QStringList workBefore = filesIn(QDir::currentPath());

    click(child<QPushButton>(theMainWindow(), "printButton"));

    EXPECT_EQ(questions_.size(), 1u);
    EXPECT_EQ(suggestedPaths_.size(), GetParam().dialogShown ? 1u : 0u);
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_TRUE(notices_.empty());
    EXPECT_EQ(filesIn(QDir::homePath()), homeBefore);
    EXPECT_EQ(filesIn(QDir::currentPath()), workBefore);
    EXPECT_EQ(visibleButtons(), 8);
}

INSTANTIATE_TEST_SUITE_P(Answers, NotSaved, ::testing::ValuesIn(NoSaves));

// Files the save dialog may be answered with that cannot be written, and the reason the report
// must give.
struct BadPdfTarget {
    const char* what;
    const char* path; // relative to the temporary directory
    const char* reason;
};

const BadPdfTarget BadPdfTargets[] = {
    {"a folder that does not exist", "missing/printout.pdf", "保存先のフォルダーがありません"},
    {"a path under a regular file", "plain/printout.pdf", "保存先のフォルダーがありません"},
    {"a folder where the file should be", "folder", "同じ名前のフォルダーがあります"},
    {"a name CP932 cannot hold", "印刷😀.pdf", "U+1F600 は Shift-JIS (CP932) で表せません"},
};

void PrintTo(const BadPdfTarget& t, std::ostream* os)
{
    *os << t.what;
}

class UnsavedPdf : public NoPrinter, public ::testing::WithParamInterface<BadPdfTarget> {};

TEST_P(UnsavedPdf, IsReportedWithItsReasonAndTheButtonsComeBack)
{
    const QString target = prepareBadTarget(GetParam().path);
    chosenFile_ = [&](const QString&) { return target; };
    startWithFile(testsupport::sj(Person));
    const QStringList before = filesIn(dir_.path());

    click(child<QPushButton>(theMainWindow(), "printButton"));

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8(GetParam().reason)))
        << reports[0].toStdString();
    EXPECT_TRUE(notices_.empty());
    EXPECT_EQ(filesIn(dir_.path()), before);
    EXPECT_EQ(testsupport::pathShape(dir_.filePath(QStringLiteral("plain"))), "file of 15 bytes");
    EXPECT_EQ(visibleButtons(), 8);

    // The error ended the command only: the window goes on working, and the next try asks again.
    click(child<QPushButton>(theMainWindow(), "nextMonthButton"));
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "selectedDateLabel")->text(),
              QString::fromUtf8("1999/11/02 [火] 作成"));
    click(child<QPushButton>(theMainWindow(), "printButton"));
    EXPECT_EQ(questions_.size(), 2u);
    EXPECT_EQ(visibleButtons(), 8);
}

INSTANTIATE_TEST_SUITE_P(Targets, UnsavedPdf, ::testing::ValuesIn(BadPdfTargets));

TEST_F(NoPrinter, AnExistingFileIsReplacedWhole)
{
    const QString pdf = dir_.filePath(QStringLiteral("old.pdf"));
    testsupport::writeBytes(pdf, std::string(1 << 20, 'x'));
    chosenFile_ = [&](const QString&) { return pdf; };
    startWithFile(testsupport::sj(Person));

    click(child<QPushButton>(theMainWindow(), "printButton"));

    ASSERT_TRUE(reports.empty()) << reports.front().toStdString();
    const std::string bytes = testsupport::readBytes(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(bytes.find("xxxx"), std::string::npos);
    EXPECT_EQ(filesIn(dir_.path()), QStringList{QStringLiteral("old.pdf")});
    // Replacing was asked first, in Japanese.
    ASSERT_EQ(questions_.size(), 2u);
    EXPECT_EQ(questions_[1],
              QString::fromUtf8("「") + pdf +
                  QString::fromUtf8("」はすでにあります。\nPDF ファイルで置き換えますか?"));
}

// A disk that fills up while the PDF is written, over a new name and over a file the user chose
// to replace: nothing is reported as saved, the old file keeps its bytes, no partial file is
// left, and the reason is told. Once there is room again, the same file is saved.
TEST_F(NoPrinter, AFullDiskKeepsTheOldFileSaysWhyAndLeavesNothingBehind)
{
    const std::string oldBytes = "%PDF-1.4 an older printout\n%%EOF\n";
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "a new file");
        const QString pdf =
            dir_.filePath(existing ? QStringLiteral("old.pdf") : QStringLiteral("new.pdf"));
        if (existing)
            testsupport::writeBytes(pdf, oldBytes);
        chosenFile_ = [&](const QString&) { return pdf; };
        reports.clear();
        notices_.clear();
        destroyProgram();
        startWithFile(testsupport::sj(Person));
        const QStringList before = filesIn(dir_.path());

        for (const int64_t room : {0, 100, 4096}) {
            SCOPED_TRACE(room);
            {
                testsupport::ScopedFileSizeLimit full(room);
                click(child<QPushButton>(theMainWindow(), "printButton"));
            }
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0], pdf + QString::fromUtf8(" に PDF ファイルを保存できません: ") +
                                      QString::fromUtf8("ファイルの大きさの上限を超えています"));
            EXPECT_TRUE(notices_.empty());
            EXPECT_EQ(testsupport::readBytes(pdf), existing ? oldBytes : "<missing>");
            EXPECT_EQ(filesIn(dir_.path()), before);
            EXPECT_EQ(visibleButtons(), 8);
            reports.clear();
        }

        click(child<QPushButton>(theMainWindow(), "printButton"));
        EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
        ASSERT_EQ(notices_.size(), 1u);
        const std::string saved = testsupport::readBytes(pdf);
        EXPECT_EQ(saved.substr(0, 5), "%PDF-");
        EXPECT_NE(saved.find("%%EOF"), std::string::npos);
        EXPECT_GT(saved.size(), 4096u);
    }
}

// The file the user picked exists and the user does not want it replaced: the dialog comes
// back on that name; cancelling it leaves the file as it was.
TEST_F(NoPrinter, DecliningToReplaceOpensTheDialogAgainAndKeepsTheFile)
{
    const QString pdf = dir_.filePath(QStringLiteral("keep.pdf"));
    testsupport::writeBytes(pdf, "mine");
    replace_ = false;
    chosenFile_ = [&](const QString&) { return suggestedPaths_.size() == 1 ? pdf : QString(); };
    startWithFile(testsupport::sj(Person));

    click(child<QPushButton>(theMainWindow(), "printButton"));

    ASSERT_EQ(questions_.size(), 2u);
    EXPECT_TRUE(questions_[1].contains(QString::fromUtf8("置き換えますか")));
    ASSERT_EQ(suggestedPaths_.size(), 2u);
    EXPECT_EQ(suggestedPaths_[1], pdf);
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_TRUE(notices_.empty());
    EXPECT_EQ(testsupport::readBytes(pdf), "mine");
}

// The program's own files are no place for a printout, under any name that leads to them: the
// user is told and picks again.
struct OwnFile {
    const char* what;
    // Makes the name the user picks; `data` and `settings` are the program's files.
    std::function<QString(const QString& folder, const QString& data, const QString& settings)>
        make;
    const char* told;
};

void PrintTo(const OwnFile& f, std::ostream* os)
{
    *os << f.what;
}

const char* const ListTold = "」は Wendrel の人の一覧のファイルです。";
const char* const SettingsTold = "」は Wendrel の設定ファイルです。";

const OwnFile OwnFiles[] = {
    {"the list by its full path",
     [](const QString&, const QString& data, const QString&) { return data; }, ListTold},
    {"the list through a link",
     [](const QString& folder, const QString& data, const QString&) {
         const QString link = folder + QStringLiteral("/list.pdf");
         EXPECT_TRUE(QFile::link(data, link));
         return link;
     },
     ListTold},
    {"the list by another name of the same file",
     [](const QString& folder, const QString& data, const QString&) {
         const QString other = folder + QStringLiteral("/hard.pdf");
         EXPECT_EQ(
             ::link(QFile::encodeName(data).constData(), QFile::encodeName(other).constData()), 0);
         return other;
     },
     ListTold},
    {"the list through a folder link",
     [](const QString& folder, const QString& data, const QString&) {
         const QString link = folder + QStringLiteral("/work");
         EXPECT_TRUE(QFile::link(QFileInfo(data).absolutePath(), link));
         return link + QStringLiteral("/Wendrel.dat");
     },
     ListTold},
    {"the settings file",
     [](const QString&, const QString&, const QString& settings) { return settings; },
     SettingsTold},
    {"the settings file through a link",
     [](const QString& folder, const QString&, const QString& settings) {
         const QString link = folder + QStringLiteral("/settings.pdf");
         EXPECT_TRUE(QFile::link(settings, link));
         return link;
     },
     SettingsTold},
};

class OwnFileAsTarget : public NoPrinter, public ::testing::WithParamInterface<OwnFile> {};

TEST_P(OwnFileAsTarget, IsRefusedAndTheUserPicksAgain)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsPath()).absolutePath()));
    testsupport::writeBytes(settingsPath(), "[Wendrel]\r\nSaveOption=0\r\n");
    startWithFile(testsupport::sj(Person));
    const std::string dataBefore = testsupport::readBytes(dataPath());
    const std::string settingsBefore = testsupport::readBytes(settingsPath());
    const QString refused = GetParam().make(dir_.path(), dataPath(), settingsPath());
    const QString fine = dir_.filePath(QStringLiteral("fine.pdf"));
    chosenFile_ = [&](const QString&) { return suggestedPaths_.size() == 1 ? refused : fine; };

    click(child<QPushButton>(theMainWindow(), "printButton"));

    ASSERT_EQ(notices_.size(), 2u);
    EXPECT_TRUE(notices_[0].startsWith(QString::fromUtf8("「") + refused +
                                       QString::fromUtf8(GetParam().told)))
        << notices_[0].toStdString();
    EXPECT_TRUE(notices_[0].endsWith(QString::fromUtf8("別のファイル名を選んでください。")));
    EXPECT_EQ(notices_[1], QString::fromUtf8("PDF ファイルに保存しました:\n") + fine);
    // No question to replace the program's file was ever asked.
    EXPECT_EQ(questions_.size(), 1u);
    ASSERT_EQ(suggestedPaths_.size(), 2u);
    EXPECT_EQ(suggestedPaths_[1], refused);
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(testsupport::readBytes(dataPath()), dataBefore);
    EXPECT_EQ(testsupport::readBytes(settingsPath()), settingsBefore);
    EXPECT_EQ(testsupport::readBytes(fine).substr(0, 5), "%PDF-");
}

INSTANTIATE_TEST_SUITE_P(Files, OwnFileAsTarget, ::testing::ValuesIn(OwnFiles));

// A list file not made yet (no person saved so far) is refused by its place all the same: the
// next start would read the PDF as the list.
TEST_F(NoPrinter, TheListFileNotMadeYetIsRefusedAndNothingIsCreated)
{
    startProgram();
    ASSERT_FALSE(QFile::exists(dataPath()));
    chosenFile_ = [&](const QString&) {
        return suggestedPaths_.size() == 1 ? dataPath() : QString();
    };

    click(child<QPushButton>(theMainWindow(), "printButton"));

    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_TRUE(notices_[0].contains(QString::fromUtf8(ListTold))) << notices_[0].toStdString();
    EXPECT_EQ(suggestedPaths_.size(), 2u);
    EXPECT_FALSE(QFile::exists(dataPath()));
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
}

// The suggested file: the person and the shown month, a name every file system takes.
struct SuggestedName {
    const char* name; // the person's name as stored
    int year;
    int month;
    const char* file;
};

const SuggestedName SuggestedNames[] = {
    {"山田太郎", 2026, 12, "山田太郎_2026-12.pdf"},
    {"Suzuki Ichiro", 1, 1, "Suzuki Ichiro_0001-01.pdf"},
    {"a/b\\c:d*e?f\"g<h>i|j", 9999, 3, "a_b_c_d_e_f_g_h_i_j_9999-03.pdf"},
    {"..hidden", 2000, 2, "hidden_2000-02.pdf"},
    {"  ", 2000, 2, "Wendrel_2000-02.pdf"},
    {"", 2000, 2, "Wendrel_2000-02.pdf"},
};

class SuggestedPrintoutName : public ::testing::TestWithParam<SuggestedName> {};

TEST_P(SuggestedPrintoutName, NamesThePersonAndTheMonthInTheHomeFolder)
{
    const QDate month(GetParam().year, GetParam().month, 1);
    EXPECT_EQ(defaultPrintoutPath(testsupport::sj(GetParam().name), month),
              QDir::home().filePath(QString::fromUtf8(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(Names, SuggestedPrintoutName, ::testing::ValuesIn(SuggestedNames));

TEST(SuggestedPrintoutNameLimits, ALongNameIsCutToAFileNameOfAtMost255Bytes)
{
    const QDate month(2026, 12, 1);
    // 120 full-width characters: 240 bytes as stored, 360 as a file name.
    std::string name;
    for (int i = 0; i < 120; ++i)
        name += testsupport::sj("あ");
    const QString file = QFileInfo(defaultPrintoutPath(name, month)).fileName();
    EXPECT_LE(file.toUtf8().size(), 255);
    EXPECT_GT(file.toUtf8().size(), 250);
    EXPECT_TRUE(file.startsWith(QString::fromUtf8("ああ")));
    EXPECT_TRUE(file.endsWith(QStringLiteral("_2026-12.pdf")));
}

} // namespace

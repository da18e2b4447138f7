// SPDX-License-Identifier: MIT
// `wendrel chart` as a user runs it: the real executable in a child process, in the working
// folder of the program the test starts. Its PNG is compared pixel for pixel with the window the
// test shows for the same person and day, its PDF with the page the window's own printout makes.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTest>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "framework/CaptionLabel.h"
#include "framework/Printing.h"
#include "support/AppFixture.h"
#include "support/BoxAnswerer.h"
#include "support/Fixtures.h"
#include "support/ChartHelpers.h"
#include "support/FileHelpers.h"
#include "support/ProgramAccess.h"
#include "chart/MonthChart.h"
#include "windows/MainWindow.h"
#include "support/Child.h"

#ifndef WENDREL_LAUNCHER
#error "WENDREL_LAUNCHER names the built wendrel program"
#endif

namespace {

// Runs the built executable's chart command in a child process and holds its exit code, output and
// files against the program running inside the test. The fixture starts that program with a person
// list in the working folder, and the child runs in the same folder, so both read the same list.
// Pictures are compared as pixels, and PDFs are first rendered to pixels with the poppler tools.
// The remaining tests cover refused arguments, unusual output targets and an unsuitable
// environment.
struct ChildResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The pixels per window pixel this test process draws with: a second ctest entry runs the
// same cases under QT_SCALE_FACTOR=2.
int testScale()
{
    const int scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
    return scale >= 2 ? scale : 1;
}

class ChartCommand : public testsupport::AppFixture {
protected:
    // `wendrel` with `args`, in the current (the program's working) folder; `environment`
    // changes the child's environment (a name alone: removed).
    ChildResult runChart(const QStringList& args,
                         const std::vector<std::pair<QString, QString>>& environment = {})
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment) {
            if (value.isNull())
                env.remove(name);
            else
                env.insert(name, value);
        }
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(QDir::currentPath());
        child.start(QStringLiteral(WENDREL_LAUNCHER), QStringList{QStringLiteral("chart")} + args);
        ChildResult result;
        if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "wendrel chart did not end normally";
            child.kill();
            child.waitForFinished();
            return result;
        }
        result.exitCode = child.exitCode();
        result.out = child.readAllStandardOutput();
        result.err = child.readAllStandardError();
        return result;
    }

    // The main window as the user sees it, without its buttons: Qt's own grab of the shown
    // window, in device pixels (the offscreen screen's grab would give logical ones).
    static QImage windowWithoutButtons()
    {
        MainWindow* window = theMainWindow();
        for (QPushButton* b : {child<QPushButton>(window, "personListButton"),
                               child<QPushButton>(window, "settingsButton"),
                               child<QPushButton>(window, "printButton"),
                               child<QPushButton>(window, "previousMonthButton"),
                               child<QPushButton>(window, "nextMonthButton"),
                               child<QPushButton>(window, "previousDayButton"),
                               child<QPushButton>(window, "nextDayButton"),
                               child<QPushButton>(window, "todayButton")})
            b->hide();
        pump();
        return window->grab().toImage();
    }

    static QString out(const char* name)
    {
        return QDir::current().filePath(QString::fromUtf8(name));
    }
};

// One chart drawn twice, by the window and by the command. The date serves both as the window's
// today and as --date, and `shown` must be the list index of the person that `person` selects:
// 山田太郎 is index 1 in the second row.
struct PictureCase {
    const char* what;
    const char* file; // Wendrel.dat, UTF-8 (written as CP932)
    int year, month, day;
    QStringList person; // the command's person arguments
    bool bareBirthday;  // the chart of --birthday shows no name
    int shown;          // the person of the list the window shows
};

// Rows without person arguments expect the first person of the list. The bare birthday row uses
// the birthday of its only listed person, so the two charts may differ in the name alone.
const PictureCase PictureCases[] = {
    {"birthday with greeting", "1990/10/02,1,山田太郎\r\n", 2024, 10, 2, {}, false, 0},
    {"named person, not the first",
     "1985/03/15,1,田中\r\n1990/10/02,1,山田太郎\r\n",
     2000,
     2,
     29,
     {QString::fromUtf8("山田太郎")},
     false,
     1},
    {"long name",
     "1985/03/15,1,寿限無寿限無五劫の擦り切れ海砂利水魚の水行末雲来末風来末\r\n",
     2023,
     6,
     30,
     {},
     false,
     0},
    {"year 1", "0001/01/01,1,はじめ\r\n", 1, 1, 15, {}, false, 0},
    {"year 9999", "9990/05/05,1,おわり\r\n", 9999, 12, 31, {}, false, 0},
    {"bare birthday",
     "1990/10/02,1,山田太郎\r\n",
     2024,
     3,
     1,
     {QStringLiteral("--birthday"), QStringLiteral("1990-10-02")},
     true,
     0},
};

TEST_F(ChartCommand, PngIsTheWindowWithoutButtonsPixelForPixel)
{
    const int scale = testScale();
    for (const PictureCase& c : PictureCases) {
        SCOPED_TRACE(c.what);
        setToday(c.year, c.month, c.day);
        startWithFile(testsupport::sj(c.file));
        if (c.shown != 0) {
            theProgram().currentPerson().setFromRecord(theProgram().persons()[c.shown]);
            theMainWindow()->showPersonAndChart();
        }
        pump();
        if (c.bareBirthday)
            child<CaptionLabel>(theMainWindow(), "personNameLabel")->setCaption(QString());
        const QImage expected = windowWithoutButtons().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(expected.width(), theMainWindow()->width() * scale);

        const QString png = out("chart.PNG");
        QStringList args = c.person;
        args << QStringLiteral("--date")
             << QStringLiteral("%1-%2-%3")
                    .arg(c.year, 4, 10, QLatin1Char('0'))
                    .arg(c.month, 2, 10, QLatin1Char('0'))
                    .arg(c.day, 2, 10, QLatin1Char('0'))
             << QStringLiteral("-o") << png;
        if (scale != 1)
            args << QStringLiteral("--scale") << QString::number(scale);
        const ChildResult run = runChart(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());

        const QImage written = QImage(png, "PNG").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(written.isNull());
        EXPECT_EQ(written.size(), expected.size());
        EXPECT_EQ(testsupport::firstDifference(written, expected), std::string());
        destroyProgram();
        QFile::remove(png);
    }
}

// The number of pages a PDF holds, by pdfinfo; -1 when it cannot tell.
int pdfPages(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(60000) || info.exitCode() != 0)
        return -1;
    for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QImage renderPdf(const QString& pdf, const QString& stem)
{
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, stem});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return QImage();
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

TEST_F(ChartCommand, PdfIsThePagePrintingMakes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftoppm, pdfinfo) is not installed";
    setToday(2024, 10, 2);
    startWithFile(testsupport::sj("1990/10/02,1,山田太郎\r\n"));
    pump();
    const QString printed = out("printed.pdf");
    theMainWindow()->withoutButtons([&] { saveWidgetAsPdf(theMainWindow(), printed); });

    const QString pdf = out("chart.pdf");
    const ChildResult run =
        runChart({QStringLiteral("--date=2024-10-02"), QStringLiteral("-o"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(testsupport::readBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(pdfPages(pdf), 1);
    const QImage page = renderPdf(pdf, out("page"));
    const QImage expected = renderPdf(printed, out("expected"));
    ASSERT_FALSE(page.isNull());
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(testsupport::firstDifference(page, expected), std::string());
}

struct BadInput {
    QStringList args;
    const char* option; // named in the message
};

TEST_F(ChartCommand, BadInputIsOneLineAndExitCodeTwo)
{
    startWithFile(testsupport::sj("1990/10/02,1,山田太郎\r\n"));
    const BadInput cases[] = {
        {{QStringLiteral("--date"), QStringLiteral("2024-01-01")}, "-o"},
        {{QStringLiteral("-o"), QStringLiteral("chart.txt")}, "-o"},
        {{QStringLiteral("-o"), QStringLiteral("chart.png.bak")}, "-o"},
        {{QStringLiteral("-o"), QStringLiteral("-")}, "-o"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--scale"),
          QStringLiteral("0")},
         "--scale"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--scale"),
          QStringLiteral("5")},
         "--scale"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--scale=2.5")}, "--scale"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--scale=02")}, "--scale"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--scale=")}, "--scale"},
        {{QStringLiteral("-o"), QStringLiteral("c.pdf"), QStringLiteral("--scale=2")}, "--scale"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--date=2024-13-01")},
         "--date"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--date=2023-02-29")},
         "--date"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--date=0000-12-31")},
         "--date"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--date=10000-01-01")},
         "--date"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--date=tomorrow")},
         "--date"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--from=2024-01-01")},
         "--from"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--format=csv")},
         "--format"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("--birthday=1990-02-30")},
         "--birthday"},
        {{QStringLiteral("-o"), QStringLiteral("c.png"), QStringLiteral("誰か")}, "誰か"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const ChildResult run = runChart(c.args);
        EXPECT_EQ(run.exitCode, 2);
        const std::string err = run.err.toStdString();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind("wendrel: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.option), std::string::npos) << err;
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Nothing was written for any of them.
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Wendrel.dat")});
}

TEST_F(ChartCommand, OutputFollowsTheCommandLinesFileRules)
{
    const std::string list = testsupport::sj("1990/10/02,1,山田太郎\r\n");
    startWithFile(list);
    const QStringList day = {QStringLiteral("--date"), QStringLiteral("2024-10-02")};

    // A folder: exit 1 with the reason.
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("folder.png")));
    ChildResult run =
        runChart(day + QStringList{QStringLiteral("-o"), QStringLiteral("folder.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.toStdString().find("フォルダー"), std::string::npos) << run.err.toStdString();

    // A link named like a picture that leads to the person list: refused, the list unchanged.
    ASSERT_EQ(symlink("Wendrel.dat", "list.png"), 0);
    run = runChart(day + QStringList{QStringLiteral("-o"), QStringLiteral("list.png")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.toStdString().find("一覧か設定のファイル"), std::string::npos);
    EXPECT_EQ(testsupport::readBytes(dataPath()), list);

    // A FIFO is written in place, not replaced by a file.
    ASSERT_EQ(mkfifo("pipe.png", 0600), 0);
    std::string fromPipe;
    std::thread reader([&] {
        std::ifstream pipe("pipe.png", std::ios::binary);
        fromPipe.assign(std::istreambuf_iterator<char>(pipe), {});
    });
    run = runChart(day + QStringList{QStringLiteral("-o"), QStringLiteral("pipe.png")});
    reader.join();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(testsupport::pathShape(QStringLiteral("pipe.png")), "pipe");
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(fromPipe), "PNG").width(),
              theMainWindow()->width());

    // A device is written in place too (a null device made here, where mknod is allowed).
    if (mknod("null.pdf", S_IFCHR | 0600, makedev(1, 3)) == 0) {
        run = runChart(day + QStringList{QStringLiteral("-o"), QStringLiteral("null.pdf")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        struct stat status {};
        ASSERT_EQ(stat("null.pdf", &status), 0);
        EXPECT_TRUE(S_ISCHR(status.st_mode));
    }
}

TEST_F(ChartCommand, NeedsNoDisplayAndLeavesListAndSettingsAlone)
{
    const std::string list = testsupport::sj("1990/10/02,1,山田太郎\r\n");
    startWithFile(list);
    ASSERT_FALSE(QFileInfo::exists(settingsPath()));
    // Whatever the environment says of displays, platforms and scales.
    const ChildResult run =
        runChart({QStringLiteral("--date"), QStringLiteral("2024-10-02"), QStringLiteral("-o"),
                  out("chart.png")},
                 {{QStringLiteral("DISPLAY"), QString()},
                  {QStringLiteral("WAYLAND_DISPLAY"), QString()},
                  {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                  {QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("3")},
                  {QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("2")}});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage written(out("chart.png"), "PNG");
    EXPECT_EQ(written.size(), theMainWindow()->size());
    EXPECT_EQ(testsupport::readBytes(dataPath()), list);
    EXPECT_FALSE(QFileInfo::exists(settingsPath()));
}

} // namespace

// Environments the command's user did not make for it: no runtime folder of the user's own (Qt
// would remark on it and make one in $TMPDIR that stays), Qt's warnings made fatal as well, a
// fontconfig configuration that does not parse (fontconfig says so itself and goes on with its
// defaults). The command succeeds with nothing on standard error, draws the same picture as
// without them and leaves nothing in its temporary folder.
TEST_F(ChartCommand, SucceedsSilentlyWhereQtOrFontconfigWouldRemark)
{
    startWithFile(testsupport::sj("1990/10/02,1,山田太郎\r\n"));
    const QStringList day = {QStringLiteral("--date"), QStringLiteral("2024-10-02")};
    ChildResult run = runChart(day + QStringList{QStringLiteral("-o"), out("plain.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const std::string plain = testsupport::readBytes(out("plain.png"));
    testsupport::writeBytes(out("broken.conf"), "<fontconfig><dir>/nowhere</di");
    ASSERT_EQ(::mkdir("shared", 0755), 0);
    ASSERT_EQ(::chmod("shared", 0755), 0);

    struct Case {
        const char* label;
        std::vector<std::pair<QString, QString>> environment;
    };
    const Case cases[] = {
        {"fatal warnings, no runtime folder",
         {{QStringLiteral("QT_FATAL_WARNINGS"), QStringLiteral("1")},
          {QStringLiteral("XDG_RUNTIME_DIR"), QString()}}},
        {"fatal criticals, no runtime folder",
         {{QStringLiteral("QT_FATAL_CRITICALS"), QStringLiteral("1")},
          {QStringLiteral("XDG_RUNTIME_DIR"), QString()}}},
        {"no runtime folder", {{QStringLiteral("XDG_RUNTIME_DIR"), QString()}}},
        {"a runtime folder others may enter", {{QStringLiteral("XDG_RUNTIME_DIR"), out("shared")}}},
        {"malformed fontconfig file", {{QStringLiteral("FONTCONFIG_FILE"), out("broken.conf")}}},
    };
    // The command's temporary folder, which it leaves as it found it.
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("tmp")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(out("chart.png"));
        std::vector<std::pair<QString, QString>> environment = c.environment;
        environment.emplace_back(QStringLiteral("TMPDIR"), out("tmp"));
        run = runChart(day + QStringList{QStringLiteral("-o"), out("chart.png")}, environment);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err.toStdString(), "");
        EXPECT_TRUE(testsupport::readBytes(out("chart.png")) == plain) << "another picture";
        EXPECT_EQ(
            QDir(out("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }
}

namespace {

// The PDF's bytes without the one line that holds the moment it was made.
std::string withoutCreationDate(std::string pdf)
{
    const size_t at = pdf.find("/CreationDate");
    if (at != std::string::npos)
        pdf.erase(at, pdf.find('\n', at) - at);
    return pdf;
}

// The user saves the chart through the main window's context menu (the Menu key, then the
// item's accelerator) and the real save dialog: `typed` goes into its name field, after the
// file type at `filterIndex` was picked from the keyboard, and the dialog makes `chosen` of it.
void saveThroughTheMenu(const QString& typed, int filterIndex, const QString& chosen)
{
    // The real dialog, not the test's stand-in for it.
    testAnswers().saveFileName = nullptr;
    testsupport::BoxAnswerer answerer(1, [&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        auto* types =
            files ? files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")) : nullptr;
        if (!types || !files->isVisible() || !files->isActiveWindow())
            return false;
        if (types->currentIndex() != filterIndex) {
            types->setFocus(Qt::TabFocusReason);
            QTest::keyClick(types, filterIndex > types->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
            return false;
        }
        return testsupport::saveUnderName(files, typed, chosen);
    });
    MainWindow* window = theMainWindow();
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Menu);
    QMenu* menu = child<QMenu>(theMainWindow(), "contextMenu");
    EXPECT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_S);
    EXPECT_EQ(answerer.answered(), 1);
}

} // namespace

TEST_F(ChartCommand, TheSavedPictureIsTheFileOfTheChartCommand)
{
    setToday(2024, 10, 2);
    startWithFile(testsupport::sj("1985/03/15,1,田中\r\n1990/10/02,1,山田太郎\r\n"));
    activate(theMainWindow());
    // Steps redraw only part of the chart; the picture must still be the whole drawing's.
    key(theMainWindow(), Qt::Key_Down);
    key(theMainWindow(), Qt::Key_Right);
    key(theMainWindow(), Qt::Key_Right);
    const QStringList day = {QStringLiteral("田中"), QStringLiteral("--date=2024-11-04")};
    // Hiding the buttons for the picture must not take the keyboard from the one that has it.
    auto* today = child<QPushButton>(theMainWindow(), "todayButton");
    today->setFocus(Qt::TabFocusReason);
    struct Case {
        const char* what;
        const char* typed;
        int filterIndex;
        const char* saved;
        const char* command;
        bool pdf;
    };
    for (const Case& c :
         {Case{"PNG by its type", "picture", 0, "picture.png", "command.png", false},
          Case{"PDF by its type", "page", 1, "page.pdf", "command.pdf", true},
          Case{"PDF by the name's suffix", "typed.PDF", 0, "typed.PDF", "command.pdf", true}}) {
        SCOPED_TRACE(c.what);
        saveThroughTheMenu(out(c.typed), c.filterIndex, out(c.saved));
        const ChildResult run = runChart(day + QStringList{QStringLiteral("-o"), out(c.command)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const std::string saved = testsupport::readBytes(out(c.saved));
        const std::string command = testsupport::readBytes(out(c.command));
        ASSERT_FALSE(command.empty());
        EXPECT_TRUE(c.pdf ? withoutCreationDate(saved) == withoutCreationDate(command)
                          : saved == command)
            << "the files differ";
    }
    EXPECT_EQ(theMainWindow()->focusWidget(), today);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ChartCommand, WithMarksThePictureIsWhatTheWindowShows)
{
    setToday(1990, 10, 2);
    startWithFile(testsupport::sj("1990/10/02,1,山田太郎\r\n"));
    activate(theMainWindow());
    theMainWindow()->setMarkCriticalDays(true);
    pump();
    saveThroughTheMenu(out("marked"), 0, out("marked.png"));
    const QImage picture(out("marked.png"), "PNG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(
        testsupport::firstDifference(picture.convertToFormat(QImage::Format_RGB32),
                                     windowWithoutButtons().convertToFormat(QImage::Format_RGB32)),
        std::string());
    EXPECT_GT(testsupport::countColor(picture, picture.rect(), CriticalMarkColor), 0);
    // The chart command keeps to the designed chart.
    const ChildResult run =
        runChart({QStringLiteral("--date=1990-10-02"), QStringLiteral("-o"), out("plain.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage plain(out("plain.png"), "PNG");
    EXPECT_EQ(testsupport::countColor(plain, plain.rect(), CriticalMarkColor), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ChartCommand, AnUnwritablePlaceForThePictureIsToldClearly)
{
    setToday(2024, 10, 2);
    startWithFile(testsupport::sj("1990/10/02,1,山田太郎\r\n"));
    activate(theMainWindow());
    // A path under a file: no folder to write in, whoever runs the test.
    ASSERT_TRUE(QFile(out("plain")).open(QIODevice::WriteOnly));
    testAnswers().saveFileName = [](const QString&) { return out("plain/chart.png"); };
    key(theMainWindow(), Qt::Key_Menu);
    QTest::keyClick(child<QMenu>(theMainWindow(), "contextMenu"), Qt::Key_S);
    pump();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(out("plain/chart.png"))) << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8("グラフの画像を保存できません")))
        << reports[0].toStdString();
}

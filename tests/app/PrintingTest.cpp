// The print command: the window's image without its buttons goes to the printer (here a PDF
// file), and the buttons come back whether or not printing worked.
#include <ostream>
#include <string>
#include <vector>

#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/TForm1.h"
#include "framework/Controls.h"
#include "framework/Printing.h"
#include "support/AppFixture.h"
#include "support/Fixtures.h"

using testsupport::AppFixture;

namespace {

std::vector<QPushButton*> AllButtons()
{
    return {Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4,
            Form1->Button5, Form1->Button6, Form1->Button7, Form1->Button8};
}

int VisibleButtons()
{
    int visible = 0;
    for (QPushButton* b : AllButtons())
        visible += b->isVisible() ? 1 : 0;
    return visible;
}

// Watches the paints of the main window and its buttons: how many buttons were visible at each
// paint of the window, and whether a hidden button was ever painted.
class PaintWatcher : public QObject {
public:
    PaintWatcher()
    {
        Form1->installEventFilter(this);
        for (QPushButton* b : AllButtons())
            b->installEventFilter(this);
    }
    ~PaintWatcher() override
    {
        if (!Form1)
            return;
        Form1->removeEventFilter(this);
        for (QPushButton* b : AllButtons())
            b->removeEventFilter(this);
    }

    std::vector<int> visibleAtWindowPaint;
    int hiddenButtonPaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == Form1)
            visibleAtWindowPaint.push_back(VisibleButtons());
        else if (!static_cast<QWidget*>(watched)->isVisible())
            ++hiddenButtonPaints;
        return false;
    }
};

class Printing : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    QTemporaryDir dir;
};

TEST_F(Printing, PrintButtonPrintsTheWindowWithoutItsButtons)
{
    const QString pdf = dir.filePath(QStringLiteral("printout.pdf"));
    SetPrintToFile(pdf);
    StartProgram();
    Pump(10);
    PaintWatcher watcher;

    Click(Form1->Button3);

    ASSERT_TRUE(QFile::exists(pdf));
    const std::string bytes = testsupport::ReadBytes(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // The chart's image is in it.
    EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos);
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();

    // The window was rendered for the printer while all eight buttons were hidden, and no
    // hidden button was painted into it.
    bool renderedWithoutButtons = false;
    for (const int visible : watcher.visibleAtWindowPaint)
        renderedWithoutButtons = renderedWithoutButtons || visible == 0;
    EXPECT_TRUE(renderedWithoutButtons);
    EXPECT_EQ(watcher.hiddenButtonPaints, 0);
    EXPECT_EQ(VisibleButtons(), 8);
}

TEST_F(Printing, PrintingTwiceReplacesTheFile)
{
    const QString pdf = dir.filePath(QStringLiteral("printout.pdf"));
    SetPrintToFile(pdf);
    StartProgram();
    Click(Form1->Button3);
    const qint64 first = QFile(pdf).size();
    Click(Form1->Button3);
    EXPECT_GT(first, 0);
    EXPECT_GT(QFile(pdf).size(), 0);
    EXPECT_LT(QFile(pdf).size(), 2 * first);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(VisibleButtons(), 8);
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
    testsupport::WriteBytes(dir.filePath(QStringLiteral("plain")), "not a directory");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString target = dir.filePath(QString::fromUtf8(GetParam().path));
    SetPrintToFile(target);
    StartProgram();

    Click(Form1->Button3);

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].startsWith(QString::fromUtf8("印刷を開始できません: ")))
        << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(QStringLiteral("printout.pdf")) ||
                reports[0].contains(QStringLiteral("folder")))
        << reports[0].toStdString();
    EXPECT_EQ(VisibleButtons(), 8);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());

    // The error ended the handler only: the window goes on working.
    Click(Form1->Button5);
    EXPECT_EQ(Form1->Label3->text(), QString::fromUtf8("1999/11/02 [火] 作成"));
    EXPECT_EQ(reports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Targets, FailedPrint, ::testing::ValuesIn(BadTargets));

TEST_F(Printing, WithoutAPrinterTheReportSaysSo)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer; the test would print on it";
    StartProgram();

    Click(Form1->Button3);

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              QString::fromUtf8("プリンタが見つかりません。既定のプリンタを設定してください。"));
    EXPECT_EQ(VisibleButtons(), 8);
    // Another try gives the same clear message.
    Click(Form1->Button3);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(VisibleButtons(), 8);
}

} // namespace

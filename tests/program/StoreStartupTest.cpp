// SPDX-License-Identifier: MIT
// The person list as the program meets it at start-up: which person becomes current, what the
// list shows, and how the program recovers from a data file it could not read completely. The
// file is placed in the working directory and the real windows are created on it.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include "windows/MainWindow.h"
#include "support/ChartHelpers.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "framework/CaptionLabel.h"
#include "base/Cp932.h"
#include "support/AppFixture.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "model/PersonListFile.h"
#include "model/PersonLine.h"
#include "support/Child.h"

using testsupport::readBytes;
using testsupport::sj;
using testsupport::writeBytes;

namespace {

const std::string Taro = "1990/10/02,1,Taro";
const std::string Hanako = "1985/03/09,2,Hanako";
// A line of exactly 255 bytes: the reader gives it whole, then an empty piece.
const std::string Long255 = "1990/10/02,1," + std::string(242, 'n');

QString qs(const std::string& cp932)
{
    return cp932ToQString(cp932);
}

class StoreStartup : public testsupport::AppFixture {
protected:
    static QString nameLabel(const std::string& name)
    {
        return qs(name) + QString::fromUtf8(" 様");
    }

    // The names the list dialog's grid shows, up to its first empty row.
    static std::vector<std::string> gridNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < MaxPersons &&
                          !child<PersonGrid>(theListDialog(), "personGrid")->cell(0, row).empty();
             ++row)
            names.push_back(child<PersonGrid>(theListDialog(), "personGrid")->cell(0, row));
        return names;
    }

    // The chart's frame was drawn: a pixel on its left edge, above where any curve can reach,
    // is black on the canvas.
    static bool chartFrameDrawn()
    {
        if (theMainWindow()->chartLayout().monthDays <= 0 ||
            theMainWindow()->chartLayout().amplitude <= 0)
            return false;
        const QImage image = testsupport::chartPicture();
        const int x = static_cast<int>(theMainWindow()->chartLayout().left);
        const int y = static_cast<int>(theMainWindow()->chartLayout().midY -
                                       theMainWindow()->chartLayout().amplitude * 1.3) +
                      2;
        return image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == 0;
    }

    static QStringList entries()
    {
        return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// --- A file that loads completely -------------------------------------------------------------

struct FirstLineCase {
    const char* label;
    std::string bytes;
    std::string name;
    const char* classText;
    int year, month, day;
    std::vector<std::string> gridNames;
};

void PrintTo(const FirstLineCase& c, std::ostream* os)
{
    *os << c.label;
}

class StoreStartupFirstLine : public StoreStartup,
                              public ::testing::WithParamInterface<FirstLineCase> {};

TEST_P(StoreStartupFirstLine, MakesThePersonOfTheFirstLineCurrentAndListsEveryRecord)
{
    const FirstLineCase& c = GetParam();
    startWithFile(c.bytes);

    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(theProgram().currentPerson().name, c.name);
    EXPECT_EQ(theProgram().currentPerson().classText, c.classText);
    EXPECT_EQ(theProgram().currentPerson().birthDate.year(), c.year);
    EXPECT_EQ(theProgram().currentPerson().birthDate.month(), c.month);
    EXPECT_EQ(theProgram().currentPerson().birthDate.day(), c.day);
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(), nameLabel(c.name));
    EXPECT_TRUE(chartFrameDrawn());
    EXPECT_EQ(theProgram().persons().count(), static_cast<int>(c.gridNames.size()));
    EXPECT_EQ(gridNames(), c.gridNames);
    EXPECT_EQ(theProgram().persons().changed(), 0);
}

const std::string Yamada = sj("山田太郎");

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , StoreStartupFirstLine,
    ::testing::Values(
        FirstLineCase{"CrLfLines", Taro + "\r\n" + Hanako + "\r\n", "Taro", "1", 1990, 10, 2,
                      {"Taro", "Hanako"}},
        FirstLineCase{"BlankBeforeClass", "1990/10/02, 7,Taro\r\n", "Taro", "7", 1990, 10, 2,
                      {"Taro"}},
        FirstLineCase{"ZerosBeforeClass", "1985/03/09,007,Hanako\r\n", "Hanako", "7", 1985, 3, 9,
                      {"Hanako"}},
        FirstLineCase{"CommasInTheName", "1990/10/02,12,Ta,ro,\r\n", "Ta,ro,", "12", 1990, 10, 2,
                      {"Ta,ro,"}},
        FirstLineCase{"OneComma", "1990/10/02,5\r\n", "5", "5", 1990, 10, 2, {"5"}},
        FirstLineCase{"ClassAsLongAsTheBirthday", "2001/12/31,0000000000042,Sato,Ichiro\r\n",
                      "Sato,Ichiro", "42", 2001, 12, 31, {"Sato,Ichiro"}},
        FirstLineCase{"ClassLongerThanTheBirthdayWithBlanks", "2001/12/31,          -3,Kei\r\n",
                      "Kei", "-3", 2001, 12, 31, {"Kei"}},
        FirstLineCase{"FullWidthName", "1990/10/02,1," + Yamada + "\r\n", Yamada, "1", 1990, 10,
                      2, {Yamada}},
        FirstLineCase{"BareLfAndStrayCr", "1990/10/\r02,1,Ta\rro\n" + Hanako + "\n", "Taro", "1",
                      1990, 10, 2, {"Taro", "Hanako"}},
        FirstLineCase{"NoLineEndAtTheEnd", Taro + "\r\n" + Hanako, "Taro", "1", 1990, 10, 2,
                      {"Taro", "Hanako"}},
        FirstLineCase{"EndOfDataAtTheEnd", Taro + "\r\n\x1A\r\n", "Taro", "1", 1990, 10, 2,
                      {"Taro"}}),
    [](const ::testing::TestParamInfo<FirstLineCase>& info) { return info.param.label; });
// clang-format on

TEST_F(StoreStartup, WithoutAFileOpensForTheDefaultPersonWithAnEmptyList)
{
    startProgram();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(theProgram().currentPerson().name, "Wendrel");
    EXPECT_EQ(theProgram().currentPerson().classText, "1");
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(),
              QString::fromUtf8("Wendrel 様"));
    EXPECT_EQ(theProgram().persons().count(), 0);
    EXPECT_TRUE(gridNames().empty());
    EXPECT_TRUE(chartFrameDrawn());
}

TEST_F(StoreStartup, AFileOfMoreThan512LinesLoadsTheFirst512AndSaysSo)
{
    std::string bytes;
    for (int i = 1; i <= 600; ++i)
        bytes += "1990/10/02," + std::to_string(i) + ",p" + std::to_string(i) + "\r\n";
    startWithFile(bytes);

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8("最初の 512 人だけを読み込みました")))
        << reports[0].toStdString();
    EXPECT_TRUE(reports[0].contains(QString::fromUtf8("Wendrel.dat.bak")));
    EXPECT_EQ(theProgram().persons().count(), 512);
    EXPECT_EQ(theProgram().currentPerson().name, "p1");
    EXPECT_EQ(child<PersonGrid>(theListDialog(), "personGrid")->cell(0, 511), "p512");
    EXPECT_TRUE(chartFrameDrawn());
}

// --- A file that could not be read completely -------------------------------------------------

struct FailedLoadCase {
    const char* label;
    std::string bytes; // the file's content; unused for a folder
    bool folder;       // a folder stands where the file should be
    std::string error; // the start-up report, UTF-8; "%1" stands for the file's path; none
                       // when empty
    std::string name;  // the person the window opens for
    std::vector<std::string> gridNames; // the records read before the fault, as listed
};

void PrintTo(const FailedLoadCase& c, std::ostream* os)
{
    *os << c.label;
}

class StoreStartupFailedLoad : public StoreStartup,
                               public ::testing::WithParamInterface<FailedLoadCase> {
protected:
    void SetUp() override
    {
        StoreStartup::SetUp();
        const FailedLoadCase& c = GetParam();
        if (c.folder) {
            ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("Wendrel.dat")));
            writeBytes(dataPath() + QStringLiteral("/inside"), "kept");
        } else {
            writeBytes(dataPath(), c.bytes);
        }
        startProgram();
    }

    QString expectedError() const
    {
        QString error = QString::fromUtf8(GetParam().error.c_str());
        if (error.contains(QStringLiteral("%1")))
            error = error.arg(QDir::toNativeSeparators(PersonListFile::path()));
        return error;
    }

    // What was at the path at start-up is still there, byte for byte.
    void expectFileUntouched() const
    {
        const FailedLoadCase& c = GetParam();
        if (c.folder) {
            EXPECT_TRUE(QFileInfo(dataPath()).isDir());
            EXPECT_EQ(readBytes(dataPath() + QStringLiteral("/inside")), "kept");
        } else {
            EXPECT_EQ(readBytes(dataPath()), c.bytes);
        }
        EXPECT_EQ(entries(), QStringList{QStringLiteral("Wendrel.dat")});
    }
};

// The error, and for a file that stopped part-way a second message saying that this run will
// not change the file (an unreadable file's own message already says so). A file that holds
// nothing but data behind an end mark raises no error: only the message is shown.
size_t startupReportCount(const FailedLoadCase& c)
{
    return c.folder || c.error.empty() ? 1u : 2u;
}

TEST_P(StoreStartupFailedLoad, ReportsTheErrorFirstAndOpensTheWindowWithADrawableChart)
{
    const FailedLoadCase& c = GetParam();
    ASSERT_FALSE(reports.empty());
    if (!c.error.empty()) {
        EXPECT_EQ(reports.front(), expectedError());
    }
    ASSERT_EQ(reports.size(), startupReportCount(c));
    if (!c.folder) {
        EXPECT_TRUE(reports.back().contains(QString::fromUtf8("このファイルは今回は変更せず")))
            << reports.back().toStdString();
    }
    EXPECT_TRUE(theMainWindow()->isVisible());
    EXPECT_EQ(theProgram().currentPerson().name, c.name);
    EXPECT_EQ(child<CaptionLabel>(theMainWindow(), "personNameLabel")->text(), nameLabel(c.name));
    EXPECT_TRUE(chartFrameDrawn());
    EXPECT_EQ(theProgram().persons().count(), static_cast<int>(c.gridNames.size()));
    EXPECT_EQ(gridNames(), c.gridNames);
}

TEST_P(StoreStartupFailedLoad, ClosingWithoutEditsLeavesTheFileAsItWas)
{
    ASSERT_TRUE(closeMainWindow());
    expectFileUntouched();
    EXPECT_EQ(reports.size(), startupReportCount(GetParam()));
}

TEST_P(StoreStartupFailedLoad, ClosingAfterEditsSaysTheListWasNotSavedAndLeavesTheFileAsItWas)
{
    theProgram().persons().appendFromFile("2000/01/01,3,Added");
    theProgram().persons().markChanged();
    if (theProgram().persons().count() >= 2)
        theProgram().persons().swap(0, 1);

    ASSERT_TRUE(closeMainWindow());
    expectFileUntouched();
    ASSERT_EQ(reports.size(), startupReportCount(GetParam()) + 1);
    EXPECT_TRUE(reports.back().startsWith(QString::fromUtf8("一覧の変更は保存されませんでした。")))
        << reports.back().toStdString();
}

TEST_P(StoreStartupFailedLoad, ClosingAfterDeletingEveryPersonLeavesTheFileAsItWas)
{
    theProgram().persons().removeAll();
    ASSERT_TRUE(closeMainWindow());
    expectFileUntouched();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , StoreStartupFailedLoad,
    ::testing::Values(
        FailedLoadCase{"EndOfDataFirst", "\x1A" + Taro + "\r\n", false, "", "Wendrel", {}},
        FailedLoadCase{"EmptyFirstLine", "\r\n" + Taro + "\r\n", false,
                       "'' は整数ではありません", "Wendrel", {}},
        FailedLoadCase{"ClassNotANumberOnTheThirdLine",
                       Taro + "\r\n" + Hanako + "\r\n1970/01/01,x7,Bad\r\n1960/06/06,4,Late\r\n",
                       false, "'x7' は整数ではありません", "Taro", {"Taro", "Hanako"}},
        FailedLoadCase{"LineOfExactly255Bytes", Long255 + "\r\n" + Hanako + "\r\n", false,
                       "'' は整数ではありません", std::string(242, 'n'),
                       {std::string(242, 'n')}},
        FailedLoadCase{"FolderInsteadOfAFile", "", true,
                       "%1 を読み込めません: ファイルではなくフォルダーです\n"
                       "このファイルは今回は変更しません。",
                       "Wendrel", {}}),
    [](const ::testing::TestParamInfo<FailedLoadCase>& info) { return info.param.label; });
// clang-format on

} // namespace

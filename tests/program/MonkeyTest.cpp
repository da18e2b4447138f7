// SPDX-License-Identifier: MIT
// Thousands of random clicks, keys and typed texts on the real windows, from a fixed seed so
// that a failure can be replayed. Whatever the user does, the program does not crash, shows no
// error it has no reason for (only its refusals of an entry and the full-table notice), keeps a
// table the data file can hold, and at close saves exactly the table it held: the next start
// reads back the same lines.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include "support/TemporaryFolder.h"

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "model/DataFile.h"
#include "model/PersonLine.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "base/Exceptions.h"
#include "framework/Printing.h"
#include "support/AppFixture.h"
#include "support/Fixtures.h"
#include "support/ListHelpers.h"
#include "support/MonkeyHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::dataFile;
using testsupport::Monkey;
using testsupport::writeBytes;

namespace {

using Lines = std::vector<std::string>;

// The messages the program may show in answer to what a user does: a Class that is no whole
// number, a name or Class it cannot store, a person that does not fit in the full table.
bool calledFor(const QString& report)
{
    return report.contains(QString::fromUtf8("は整数ではありません")) ||
           report.contains(QString::fromUtf8("登録できません")) ||
           report.startsWith(QString::fromUtf8("氏名が長すぎます")) ||
           report.startsWith(QString::fromUtf8("一覧がいっぱいです")) ||
           report.startsWith(QString::fromUtf8("編集していた人は、入力中に一覧から削除"));
}

struct MonkeyCase {
    const char* label;
    uint32_t seed;
    std::string file; // the data file at the start; none when empty
};

void PrintTo(const MonkeyCase& c, std::ostream* os)
{
    *os << c.label;
}

class MonkeyRun : public testsupport::AppFixture, public ::testing::WithParamInterface<MonkeyCase> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(scratch_.isValid());
        setPrintToFile(scratch_.filePath(QStringLiteral("print.pdf")));
    }

    static Lines tableLines()
    {
        Lines lines;
        for (int i = 0; i < theProgram().persons().count(); ++i)
            lines.push_back(theProgram().persons()[static_cast<size_t>(i)].line);
        return lines;
    }

    // Every message shown since the last look is one the program had reason to show.
    void expectOnlyCalledForReports(const Monkey& monkey)
    {
        for (; seen_ < reports.size(); ++seen_) {
            EXPECT_TRUE(calledFor(reports[seen_]))
                << "unexpected report: " << reports[seen_].toStdString() << "\nafter:\n"
                << monkey.recent();
        }
    }

    // What the data file needs of the table: a count within its capacity, records that read
    // back as the same records, and no row of the list beyond the last record still filled.
    static void expectATableTheFileCanHold(const Monkey& monkey)
    {
        const int count = theProgram().persons().count();
        ASSERT_GE(count, 0) << monkey.recent();
        ASSERT_LE(count, MaxPersons) << monkey.recent();
        for (int i = 0; i < count; ++i) {
            const Person& record = theProgram().persons()[static_cast<size_t>(i)];
            EXPECT_LE(record.line.size(), MaxStoredLineBytes) << i << "\n" << monkey.recent();
            EXPECT_EQ(record.line.find_first_of(std::string("\n\r\0\x1A", 4)), std::string::npos)
                << i << "\n"
                << monkey.recent();
            Person reread;
            reread.line = record.line;
            EXPECT_NO_THROW(parsePersonLine(reread)) << i << "\n" << monkey.recent();
            EXPECT_EQ(reread.name, record.name) << i << "\n" << monkey.recent();
            EXPECT_EQ(reread.birthText, record.birthText) << i << "\n" << monkey.recent();
            EXPECT_EQ(reread.classNo, record.classNo) << i << "\n" << monkey.recent();
        }
        const PersonGrid* grid = child<PersonGrid>(theListDialog(), "personGrid");
        for (int row = count; row < std::min(count + 4, MaxPersons); ++row) {
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(grid->cell(column, row), "") << "row " << row << " of " << count << "\n"
                                                       << monkey.recent();
        }
    }

    testsupport::TemporaryFolder scratch_;
    size_t seen_ = 0;
};

TEST_P(MonkeyRun, NeverShowsAnUncalledForErrorAndTheNextStartReadsBackTheTableItHeld)
{
    if (!GetParam().file.empty())
        writeBytes(dataPath(), GetParam().file);
    startProgram();
    ASSERT_TRUE(reports.empty());

    Monkey monkey(GetParam().seed, /*allowPrint=*/true);
    // About ten seconds; fewer steps where each costs many times more (the sanitizers, Valgrind)
    // to stay well within a minute.
    const int steps = testsupport::underValgrind()         ? 300
                      : testsupport::slowInstrumentation() ? 1500
                                                           : 3000;
    for (int i = 0; i < steps; ++i) {
        monkey.step();
        expectOnlyCalledForReports(monkey);
        if (i % 100 == 99)
            expectATableTheFileCanHold(monkey);
        if (HasFatalFailure() || HasFailure())
            return;
    }
    monkey.releaseKeys();
    expectATableTheFileCanHold(monkey);

    const Lines held = tableLines();
    ASSERT_TRUE(closeMainWindow()) << monkey.recent();
    expectOnlyCalledForReports(monkey);
    const DataFileContents file = readDataFile(dataPath());
    if (held.empty()) {
        EXPECT_EQ(file.state, DataFileState::Missing);
    } else {
        ASSERT_EQ(file.state, DataFileState::Read);
        EXPECT_EQ(file.lines, held);
    }

    destroyProgram();
    reports.clear();
    startProgram();
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(tableLines(), held);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , MonkeyRun,
    ::testing::Values(
        MonkeyCase{"AShortListSeed1", 1u,
                   dataFile({"1990/10/02,1,Taro", "1985/03/09,2,山田,花子", "1970/01/01, 007,Jiro",
                             "2001/12/31,-3,表ソポ能", "1960/06/06,3,Sato", "1999/09/09,1,Kei"})},
        MonkeyCase{"NoFileSeed20240611", 20240611u, ""},
        MonkeyCase{"AFullListSeed77777", 77777u, testsupport::numberedDataFile(MaxPersons)}),
    [](const ::testing::TestParamInfo<MonkeyCase>& info) { return info.param.label; });
// clang-format on

} // namespace

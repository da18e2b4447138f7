// SPDX-License-Identifier: MIT
// The recovery journal of the running program: a change made through the list window is in the
// journal at once, a clean close removes it, and the next start-up after a run that ended
// without one offers the journal's list through the real question box, both ways. A journal
// that cannot be written is told once.
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "model/RecoveryJournal.h"
#include "model/RescueCopy.h"
#include "support/BoxAnswerer.h"
#include "support/FileHelpers.h"
#include "support/ListHelpers.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

const std::string TwoPersons = "1985/03/09,2,Hanako\r\n1990/10/02,1,Taro\r\n";
const std::string TwoSwapped = "1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r\n";
const std::string ThreePersons =
    "1970/01/01,3,Jiro\r\n1985/03/09,2,Hanako\r\n1990/10/02,1,Taro\r\n";

const char Question[] = "前回の Wendrel は人の一覧を保存せずに終了したようです。";
const char Take[] = "記録の一覧を使う";
const char Keep[] = "記録を残して始める";

class RecoveryJournalRun : public testsupport::ListFixture {
protected:
    // The journal of the test's working folder, as the program names it.
    static QString journalPath() { return QFile::decodeName(RecoveryJournal().path()); }
    static bool journalExists() { return QFile::exists(journalPath()); }
    static void putJournal(const std::string& bytes)
    {
        QDir().mkpath(QFileInfo(journalPath()).absolutePath());
        writeBytes(journalPath(), bytes);
    }

    // Starts the program on `file` with the real question box, and answers it with the button
    // `answer` once it shows the journal's question; the question's text is kept in `asked`.
    void startAndAnswer(const std::string& file, const char* answer)
    {
        testAnswers().choose = nullptr;
        testsupport::BoxAnswerer answerer(1, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || !testsupport::showsItsText(box) ||
                !box->text().startsWith(QString::fromUtf8(Question)))
                return false;
            asked_ = box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QString::fromUtf8(answer))
                    button->click();
            return true;
        });
        startWith(file);
    }

    QString asked_;
};

TEST_F(RecoveryJournalRun, FollowsEachChangeAndGoesWithTheCleanClose)
{
    startWith(TwoPersons);
    EXPECT_FALSE(journalExists()) << "nothing changed yet";
    moveFirstPersonDown();
    EXPECT_EQ(readBytes(journalPath()), TwoSwapped);
    // Wendrel.dat itself waits for the close.
    EXPECT_EQ(readBytes(dataPath()), TwoPersons);
    selectRow(1);
    click(child<QPushButton>(theListDialog(), "moveUpButton"));
    EXPECT_EQ(readBytes(journalPath()), TwoPersons);

    ASSERT_TRUE(closeMainWindow());
    EXPECT_FALSE(journalExists());
    EXPECT_EQ(readBytes(dataPath()), TwoPersons);
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
}

TEST_F(RecoveryJournalRun, ADifferingJournalTakenBecomesTheListAndTheCloseSavesIt)
{
    putJournal(ThreePersons);
    startAndAnswer(TwoPersons, Take);
    EXPECT_EQ(asked_, QString::fromUtf8("前回の Wendrel は人の一覧を保存せずに終了したようです。"
                                        "復旧用の記録に残っている一覧 (3 人) は、Wendrel.dat の"
                                        "一覧 (2 人) と違います。\n\n"
                                        "記録の一覧を使いますか? 使うと、記録の一覧に戻り、終了"
                                        "するときに Wendrel.dat に保存します。使わないときは、"
                                        "Wendrel.dat の一覧のまま始め、記録はファイルに残して"
                                        "お知らせします。"));
    EXPECT_EQ(tableRecords(3),
              (std::vector<std::string>{"Jiro | 1970/01/01 | 3", "Hanako | 1985/03/09 | 2",
                                        "Taro | 1990/10/02 | 1"}));
    EXPECT_TRUE(theProgram().persons().changed());
    EXPECT_EQ(theProgram().currentPerson().name, "Jiro");
    openList();
    EXPECT_EQ(gridRows(3), tableRecords(3));
    // Until the close the journal stays the run's safety.
    EXPECT_EQ(readBytes(journalPath()), ThreePersons);
    EXPECT_EQ(readBytes(dataPath()), TwoPersons);

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), ThreePersons);
    EXPECT_FALSE(journalExists());
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
}

TEST_F(RecoveryJournalRun, ADifferingJournalNotTakenIsKeptAsARescueCopyAndNamed)
{
    putJournal(ThreePersons);
    startAndAnswer(TwoPersons, Keep);
    EXPECT_FALSE(asked_.isEmpty());
    EXPECT_EQ(tableRecords(2),
              (std::vector<std::string>{"Hanako | 1985/03/09 | 2", "Taro | 1990/10/02 | 1"}));
    EXPECT_FALSE(theProgram().persons().changed());
    EXPECT_FALSE(journalExists());

    const std::vector<QByteArray> copies = unannouncedRescueCopies();
    EXPECT_TRUE(copies.empty()) << "named once, at this start";
    const QStringList kept = QDir(QFile::decodeName(rescueFolderNativePath()))
                                 .entryList({QStringLiteral("Wendrel-*.dat")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString copy = QFile::decodeName(rescueFolderNativePath()) + QLatin1Char('/') + kept[0];
    EXPECT_EQ(readBytes(copy), ThreePersons);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(copy)) << reports[0].toStdString();

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), TwoPersons);
}

TEST_F(RecoveryJournalRun, AJournalOfTheFilesListGoesWithoutAWord)
{
    struct Case {
        const char* label;
        std::string file; // empty: no file
        std::string journal;
    };
    const Case cases[] = {
        {"the same persons", TwoPersons, TwoPersons},
        {"an empty list and no file", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(dataPath());
        putJournal(c.journal);
        startWith(c.file);
        EXPECT_FALSE(journalExists());
        EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
        EXPECT_TRUE(questions.empty());
        ASSERT_TRUE(closeMainWindow());
        destroyProgram();
    }
}

// Another program running on the same folder writes the journal: it is its changes, not a
// leftover, so nothing is asked and the journal stays.
TEST_F(RecoveryJournalRun, TheJournalOfAProgramStillRunningIsLeftToIt)
{
    RecoveryJournal otherProgram;
    QString reason;
    ASSERT_TRUE(otherProgram.record(ThreePersons, &reason)) << reason.toStdString();
    startWith(TwoPersons);
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
    EXPECT_EQ(readBytes(journalPath()), ThreePersons);
    // The last change of either is in the journal; this program's close leaves the other's.
    moveFirstPersonDown();
    EXPECT_EQ(readBytes(journalPath()), TwoSwapped);
    ASSERT_TRUE(otherProgram.record(ThreePersons, &reason));
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(journalPath()), ThreePersons);
    EXPECT_EQ(readBytes(dataPath()), TwoSwapped);
}

// A journal that is not the bytes of a save cannot become the list: it is kept as a rescue copy
// without a question.
TEST_F(RecoveryJournalRun, AJournalThatIsNoSavedListIsKeptWithoutAQuestion)
{
    putJournal("1990/10/02,x,Taro\r\n");
    startWith(TwoPersons);
    EXPECT_TRUE(questions.empty());
    EXPECT_FALSE(journalExists());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(
        reports[0].startsWith(QString::fromUtf8("以前の終了のときに保存できなかった人の一覧を、")))
        << reports[0].toStdString();
    EXPECT_EQ(tableRecords(2),
              (std::vector<std::string>{"Hanako | 1985/03/09 | 2", "Taro | 1990/10/02 | 1"}));
}

TEST_F(RecoveryJournalRun, AJournalThatCannotBeWrittenIsToldOnceAndTheCloseStillSaves)
{
    // A file where the state folder should be.
    const QString stateFolder = QFileInfo(journalPath()).absolutePath();
    QDir().mkpath(QFileInfo(stateFolder).absolutePath());
    writeBytes(stateFolder, "mine");
    std::vector<QString> notices;
    testAnswers().inform = [&](const QString& text) { notices.push_back(text); };

    startWith(TwoPersons);
    moveFirstPersonDown();
    QTRY_VERIFY_WITH_TIMEOUT(notices.size() == 1u, 60000);
    selectRow(1);
    click(child<QPushButton>(theListDialog(), "moveUpButton"));
    selectRow(0);
    click(child<QPushButton>(theListDialog(), "moveDownButton"));
    pump(10);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0],
              QString::fromUtf8("人の一覧の変更を復旧用の記録 ") + journalPath() +
                  QString::fromUtf8(" に書き込めませんでした: フォルダーの名前がファイルに使われて"
                                    "います\n一覧は終了するときにいつもどおり保存しますが、それまで"
                                    "に Wendrel が強制終了されると変更は失われます。今回はこのお"
                                    "知らせをもう表示しません。"));

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), TwoSwapped);
    EXPECT_EQ(readBytes(stateFolder), "mine");
    EXPECT_TRUE(reports.empty()) << reports.front().toStdString();
}

} // namespace

// SPDX-License-Identifier: MIT
// The recovery journal on its own: where it lives, the name it takes for a folder (whose path
// may be any bytes), what it writes, reads back and removes, and the one notification per change
// of the list it follows. XDG_STATE_HOME points into each test's own folder.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>

#include "model/PersonList.h"
#include "model/PersonLine.h"
#include "model/PersonListFile.h"
#include "model/RecoveryJournal.h"
#include "support/FileHelpers.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

using testsupport::readBytes;
using testsupport::ScopedEnvironment;
using testsupport::writeBytes;

namespace {

// Both texts hold the same two lines in a different order, so they have equal length. A check that
// looked only at the size of the journal could not tell one from the other.
const std::string TwoPersons = "1990/10/02,1,Taro\r\n1985/03/09,2,Hanako\r\n";
const std::string TwoSwapped = "1985/03/09,2,Hanako\r\n1990/10/02,1,Taro\r\n";

TEST(RecoveryJournalFolder, FollowsXdgStateHomeThenHome)
{
    struct Case {
        const char* label;
        // nullopt leaves the variable unset, while QByteArray("") sets it to nothing. Both fall
        // back to HOME, but they are separate cases.
        std::optional<QByteArray> stateHome;
        QByteArray home;
        QByteArray folder;
    };
    // Slashes at the end of either variable must not double in the result: "/x/state//" gives
    // "/x/state/wendrel", and a bare "/" gives "/wendrel", not "//wendrel". The last case expects
    // the bytes back untouched, which a round trip through UTF-8 text would not give.
    const Case cases[] = {
        {"absolute", QByteArray("/x/state"), "/home/u", "/x/state/wendrel"},
        {"trailing slashes", QByteArray("/x/state//"), "/home/u", "/x/state/wendrel"},
        {"the root", QByteArray("/"), "/home/u", "/wendrel"},
        {"relative, which the XDG rules ignore", QByteArray("state"), "/home/u",
         "/home/u/.local/state/wendrel"},
        {"empty", QByteArray(""), "/home/u/", "/home/u/.local/state/wendrel"},
        {"unset", std::nullopt, "/home/u", "/home/u/.local/state/wendrel"},
        {"unset, home at the root", std::nullopt, "/", "/.local/state/wendrel"},
        {"bytes that are no UTF-8", QByteArray("/x/\x83\x66\x81\x5b\x83\x5e"), "/home/u",
         "/x/\x83\x66\x81\x5b\x83\x5e/wendrel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ScopedEnvironment state("XDG_STATE_HOME", c.stateHome);
        const ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(recoveryJournalFolderNativePath(), c.folder);
    }
}

TEST(RecoveryJournalName, IsTheFolderNameMadeReadablePlusAHashOfTheWholePath)
{
    // The first 16 of the 32 bytes of SHA-256, written as 32 hex digits. It is taken over the raw
    // path and not over the escaped name, so paths whose readable parts come out alike after
    // escaping or cutting still differ.
    const auto hashOf = [](const QByteArray& path) {
        return QCryptographicHash::hash(path, QCryptographicHash::Sha256).left(16).toHex();
    };
    struct Case {
        const char* label;
        QByteArray folder;
        QByteArray shown;
    };
    // An escape is a percent sign and two upper-case hex digits. In the CP932 name, byte 0x66 is a
    // plain "f" and stays, while 0x5B and 0x5E are escaped although they are ASCII. In the long
    // name "%" would become "%25" and make 41 characters with the 38 letters; the escape is
    // dropped whole, never left as "%2". The root has neither a readable part nor the dash after
    // it.
    const Case cases[] = {
        {"plain", "/home/u/lists", "lists-"},
        {"blanks and signs escaped", "/home/u/my list+1", "my%20list%2B1-"},
        {"CP932 bytes escaped", "/home/u/\x83\x66\x81\x5b\x83\x5e", "%83f%81%5B%83%5E-"},
        {"a leading dot would hide the file", "/home/u/.lists", "%2Elists-"},
        {"a long name is cut on a whole byte", "/d/" + QByteArray(38, 'a') + "%z",
         QByteArray(38, 'a') + "-"},
        {"the root has no name", "/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(recoveryJournalName(c.folder), c.shown + hashOf(c.folder) + ".dat");
    }
    // Folders of one name in different places keep journals of their own.
    EXPECT_NE(recoveryJournalName("/a/lists"), recoveryJournalName("/b/lists"));
}

class RecoveryJournalFile : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes under a folder that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QByteArray stateFolder() const { return folder_.nativePath() + "/state/wendrel"; }
    // The journal of a list folder under the test's folder.
    RecoveryJournal openJournal() const { return RecoveryJournal(folder_.nativePath() + "/list"); }

    // Must stay declared above stateHome_, whose initialiser asks it for its path. Members are
    // destroyed in reverse, so the variable's guard also goes before the folder does.
    testsupport::TemporaryFolder folder_;
    const ScopedEnvironment stateHome_{"XDG_STATE_HOME", folder_.nativePath() + "/state"};
};

TEST_F(RecoveryJournalFile, HoldsTheExactBytesInAFolderOfTheUsersOwn)
{
    RecoveryJournal journal = openJournal();
    EXPECT_EQ(journal.path(),
              stateFolder() + '/' + recoveryJournalName(folder_.nativePath() + "/list"));
    // With nothing recorded yet, read() gives an empty optional, which is not the same as an empty
    // text.
    EXPECT_FALSE(journal.read());

    QString reason;
    ASSERT_TRUE(journal.record(TwoPersons, &reason)) << reason.toStdString();
    // Read past the journal first, so that a fault in record() cannot be hidden by a matching one
    // in read().
    EXPECT_EQ(readBytes(QFile::decodeName(journal.path())), TwoPersons);
    EXPECT_EQ(journal.read(), TwoPersons);
    // The folder did not exist before record(), so its mode is the one the journal gave it: 0700,
    // the owner alone. The mask drops the file type bits from st_mode.
    struct stat st {};
    ASSERT_EQ(::stat(stateFolder().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ASSERT_TRUE(journal.record(TwoSwapped, &reason));
    EXPECT_EQ(journal.read(), TwoSwapped);
    // An emptied list is a journal of no bytes, not none.
    ASSERT_TRUE(journal.record("", &reason));
    // An empty optional never equals a value, so this fails if the journal is missing and passes
    // only if it is there with no bytes.
    EXPECT_EQ(journal.read(), "");

    journal.discard();
    EXPECT_FALSE(journal.read());
    EXPECT_FALSE(QFile::exists(QFile::decodeName(journal.path())));
}

// A state folder and a list folder whose names are CP932 bytes, not UTF-8: the journal is
// written, read and removed by those bytes.
TEST_F(RecoveryJournalFile, WorksOnFolderNamesThatAreNoUtf8)
{
    const QByteArray cp932 = "\x83\x66\x81\x5b\x83\x5e";
    // Hides the fixture's XDG_STATE_HOME for this test. It comes before the journal is built so
    // that the path cannot be taken from the fixture's folder.
    const ScopedEnvironment state("XDG_STATE_HOME", folder_.nativePath() + '/' + cp932);
    const QByteArray listFolder = folder_.nativePath() + "/list-" + cp932;
    RecoveryJournal journal(listFolder);
    // The readable part is spelled out and only the rest is taken from the function: "list-" is 5
    // characters, the escaped bytes are 16 and the dash is 1, so mid(22) leaves the hash and
    // ".dat".
    EXPECT_EQ(journal.path(), folder_.nativePath() + '/' + cp932 +
                                  "/wendrel/list-%83f%81%5B%83%5E-" +
                                  recoveryJournalName(listFolder).mid(22));
    QString reason;
    ASSERT_TRUE(journal.record(TwoPersons, &reason)) << reason.toStdString();
    // Plain stat() on the raw bytes, so the check does not depend on how Qt turns file names into
    // text.
    struct stat st {};
    EXPECT_EQ(::stat(journal.path().constData(), &st), 0);
    EXPECT_EQ(journal.read(), TwoPersons);
    journal.discard();
    EXPECT_NE(::stat(journal.path().constData(), &st), 0);
}

TEST_F(RecoveryJournalFile, ADiscardLeavesWhatASecondProgramWroteSince)
{
    RecoveryJournal mine = openJournal();
    RecoveryJournal theOther = openJournal();
    QString reason;
    ASSERT_TRUE(mine.record(TwoPersons, &reason));
    ASSERT_TRUE(theOther.record(TwoSwapped, &reason));
    // The file now holds the other's text, so this discard must leave it, although mine did write
    // to the same path earlier. Only the last writer's discard, below, removes it.
    mine.discard();
    EXPECT_EQ(mine.read(), TwoSwapped);
    theOther.discard();
    EXPECT_FALSE(mine.read());

    // A run that wrote nothing leaves any journal alone.
    ASSERT_TRUE(theOther.record(TwoPersons, &reason));
    openJournal().discard();
    EXPECT_EQ(mine.read(), TwoPersons);
}

// The journal of a program still running is no leftover; once it ends, however it ends, the
// journal is one.
TEST_F(RecoveryJournalFile, IsHeldByTheRunThatWroteItFirstUntilItEnds)
{
    EXPECT_FALSE(openJournal().heldByAnotherRun()) << "no journal, no state folder";
    // On the heap so that reset() can end this run in mid-test while the second lives on. Both
    // share one process, so the hold must belong to the object: a classic POSIX fcntl lock, owned
    // by the process, would never conflict here.
    auto running = std::make_unique<RecoveryJournal>(folder_.nativePath() + "/list");
    QString reason;
    ASSERT_TRUE(running->record(TwoPersons, &reason));
    RecoveryJournal second = openJournal();
    EXPECT_TRUE(second.heldByAnotherRun());
    // The second writes all the same: the journal holds the last change of either.
    ASSERT_TRUE(second.record(TwoSwapped, &reason));
    EXPECT_EQ(running->read(), TwoSwapped);
    // Writing does not take the hold over; it stays with the first until that object is gone.
    EXPECT_TRUE(second.heldByAnotherRun());

    running.reset();
    // A journal's own hold does not count as another run's, so the second sees false here while
    // the third, below, sees true.
    EXPECT_FALSE(second.heldByAnotherRun());
    RecoveryJournal third = openJournal();
    EXPECT_TRUE(third.heldByAnotherRun()) << "the second holds it now";
}

TEST_F(RecoveryJournalFile, RemoveTakesTheLeftoversOfAWriteCutShortAlong)
{
    RecoveryJournal journal = openJournal();
    QString reason;
    ASSERT_TRUE(journal.record(TwoPersons, &reason));
    const QString path = QFile::decodeName(journal.path());
    // Six characters follow the dot here and four in ".keep". Sharing the journal's name as a
    // prefix is therefore not enough for remove() to take a file.
    writeBytes(path + QStringLiteral(".Ab3dE9"), "half");
    writeBytes(path + QStringLiteral(".keep"), "not ours");
    journal.remove();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".Ab3dE9")));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".keep")));
}

TEST_F(RecoveryJournalFile, AWriteThatCannotBeMadeSaysWhy)
{
    struct Case {
        const char* label;
        // Puts something in the way; the state folder's place, or the journal's.
        bool fileForTheFolder;
        const char* reason;
    };
    const Case cases[] = {
        {"a file where the folder should be", true, "フォルダーの名前がファイルに使われています"},
        {"a folder where the journal should be", false, "フォルダー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both cases share the fixture's folder. Without this the second mkdir of "state" would
        // fail because the first case left it behind.
        testsupport::removeTree(folder_.nativePath() + "/state");
        RecoveryJournal journal = openJournal();
        if (c.fileForTheFolder) {
            ASSERT_EQ(::mkdir((folder_.nativePath() + "/state").constData(), 0700), 0);
            writeBytes(QFile::decodeName(stateFolder()), "mine");
        } else {
            // mkdir() makes one level at a time, so the parents come first and the journal's own
            // path last, as a folder.
            ASSERT_EQ(::mkdir((folder_.nativePath() + "/state").constData(), 0700), 0);
            ASSERT_EQ(::mkdir(stateFolder().constData(), 0700), 0);
            ASSERT_EQ(::mkdir(journal.path().constData(), 0700), 0);
        }
        QString reason;
        EXPECT_FALSE(journal.record(TwoPersons, &reason));
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << reason.toStdString();
        // What stands in the way is no journal, and stays.
        EXPECT_FALSE(journal.read());
        // After a failed record() this object has written nothing, so the discard must not touch
        // the obstacle.
        journal.discard();
        if (c.fileForTheFolder) {
            EXPECT_EQ(readBytes(QFile::decodeName(stateFolder())), "mine");
        }
    }
}

TEST(RecoveryJournalLines, TakesOnlyTheBytesOfASave)
{
    using Lines = std::vector<std::string>;
    std::string full;
    // Exactly as many lines as the list may hold. This text must be accepted whole, and with one
    // more line it must be refused.
    for (int k = 0; k < MaxPersons; ++k)
        full += "1990/10/02,1,P" + std::to_string(k) + "\r\n";
    struct Case {
        const char* label;
        std::string bytes;
        std::optional<Lines> lines;
    };
    // A single bad line refuses the whole text, with no partial result. The NUL case passes its
    // length, 20, because a string built from the bare literal would stop at the NUL and be
    // refused for its missing line end instead. The long line has 13 bytes before the filler, so
    // 13 + MaxStoredLineBytes - 12 is just one byte over the limit.
    const Case cases[] = {
        {"two persons", TwoPersons, Lines{"1990/10/02,1,Taro", "1985/03/09,2,Hanako"}},
        {"an emptied list", "", Lines{}},
        {"a last line without its line end", "1990/10/02,1,Taro", std::nullopt},
        {"a bare LF", "1990/10/02,1,Taro\n", std::nullopt},
        {"a stray CR in a line", "1990/10/02,1,Ta\rro\r\n", std::nullopt},
        {"a NUL in a line", std::string("1990/10/02,1,Ta\0ro\r\n", 20), std::nullopt},
        {"an end mark in a line", "1990/10/02,1,Ta\x1aro\r\n", std::nullopt},
        {"a line longer than a save writes",
         "1990/10/02,1," + std::string(MaxStoredLineBytes - 12, 'x') + "\r\n", std::nullopt},
        {"a Class that is no number", "1990/10/02,x,Taro\r\n", std::nullopt},
        {"more persons than the list holds", full + "1990/10/02,1,Extra\r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // An empty optional means refused, and an empty Lines means a valid list of nobody; the
        // comparison keeps the two apart.
        EXPECT_EQ(RecoveryJournal::linesOf(c.bytes), c.lines);
    }
    EXPECT_EQ(RecoveryJournal::linesOf(full)->size(), size_t(MaxPersons));
}

// The journal is written once per operation of the list, not once per row it passes.
TEST(PersonListChanges, AreToldOncePerOperationThatChangedTheRecords)
{
    PersonList persons;
    int told = 0;
    // Sender and receiver live in one thread, so the slot runs inside the call that emits, and the
    // count is final when a step returns.
    QObject::connect(&persons, &PersonList::listChanged, &persons, [&] { ++told; });
    for (const char* line :
         {"2000/01/01,3,C", "2000/01/01,2,B", "2000/01/01,1,A", "2000/01/01,4,D"})
        persons.appendFromFile(line);
    EXPECT_EQ(told, 0) << "reading the file is no change";

    struct Step {
        const char* label;
        std::function<void()> run;
        int told;
    };
    EntryToStore unchanged;
    // Copied from row 0, the person C of Class 3, before any step runs, so storing it finds the
    // same values in the record.
    unchanged.serial = persons[0].serial;
    unchanged.name = persons[0].name;
    unchanged.birthText = persons[0].birthText;
    unchanged.classText = "3";
    EntryToStore added;
    added.newPerson = true;
    added.fieldsChanged = true;
    added.newPersonsFirst = true;
    added.name = "E";
    added.birthText = "2001/01/01";
    added.classText = "5";
    // The steps build on each other, so their order matters. Classes 3, 2, 1, 4 are sorted in
    // neither direction, so the sort has work to do. The added person makes five rows, so the last
    // row passes four on its way to the top and still counts as one change. The final step needs
    // the list already emptied by the one before.
    const Step steps[] = {
        {"an entry that changes nothing", [&] { persons.storeEntry(unchanged); }, 0},
        {"a sort of many exchanges", [&] { persons.sortByClass(); }, 1},
        {"a new person brought to the top", [&] { persons.storeEntry(added); }, 1},
        {"a move that cannot be made", [&] { persons.moveUp(0); }, 0},
        {"a move", [&] { persons.moveDown(0); }, 1},
        {"a move to the top past every row", [&] { persons.moveToTop(persons.count() - 1); }, 1},
        {"a move to the top of the top row", [&] { persons.moveToTop(0); }, 0},
        {"a refused line",
         [&] {
             // The exception is caught so that the loop can go on to the count: a line that is
             // refused must leave it at 0.
             try {
                 persons.replace(0, "2000/01/01,x,Z");
             } catch (const std::exception&) {
             }
         },
         0},
        {"a deletion", [&] { persons.remove(1); }, 1},
        {"deleting everyone", [&] { persons.removeAll(); }, 1},
        {"deleting everyone of an empty list", [&] { persons.removeAll(); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        // Set back for each step, so the expected numbers are per operation and not running
        // totals.
        told = 0;
        step.run();
        EXPECT_EQ(told, step.told);
    }
}

} // namespace

// SPDX-License-Identifier: MIT
// The person list's file on its own, in a working folder of the test's own: what a load gives
// and tells, when a save writes, and what it never overwrites or deletes.
#include <algorithm>
#include <exception>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include "support/TemporaryFolder.h"
#include "support/FileFaults.h"
#include "support/OtherProcess.h"
#include "support/ScopedEnvironment.h"

#include "base/Exceptions.h"
#include "model/CurrentPerson.h"
#include "model/DataFile.h"
#include "model/PersonList.h"
#include "model/PersonListFile.h"
#include "model/RecoveryJournal.h"
#include "model/RescueCopy.h"

using namespace std::string_literals;

namespace {

const std::string Missing = "<missing>";
const char* const Data = "Wendrel.dat";

class PersonListFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }

    void TearDown() override
    {
        testsupport::setSaveFault(QString::fromLatin1(Data), {});
        QDir::setCurrent(previous_);
    }

    static void Put(const char* name, const std::string& bytes)
    {
        QFile f(QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    static std::string Bytes(const char* name)
    {
        QFile f(QString::fromUtf8(name));
        if (!f.open(QIODevice::ReadOnly))
            return Missing;
        return f.readAll().toStdString();
    }

    // Everything in the working folder, by name.
    static std::vector<std::string> Entries()
    {
        std::vector<std::string> names;
        for (const QString& name : QDir::current().entryList(
                 QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name))
            names.push_back(name.toStdString());
        return names;
    }

    // The start-up as the program runs it: the load's error (UTF-8, empty when none), then a
    // person that can be shown, then the notes.
    std::string Load()
    {
        std::string error;
        try {
            file.load(persons, current);
        } catch (const Exception& e) {
            error = e.Text().toStdString();
            current.setFirstUsableOf(persons);
        }
        file.reportLoadNotes(persons, current);
        return error;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < persons.count(); ++row)
            names.push_back(persons[row].name);
        return names;
    }

    // A person typed into the entry, added at the end.
    void AddEmil()
    {
        persons.markEdited();
        persons.storeEntry(persons.count(), "Emil", "2001/01/01", "5");
    }

    std::vector<std::string> told;
    PersonListFile file{[this](const QString& message) { told.push_back(message.toStdString()); }};
    PersonList persons;
    CurrentPerson current;

private:
    testsupport::TemporaryFolder folder_;
    QString previous_;
};

TEST_F(PersonListFileTest, WithoutAFileTheDefaultPersonIsShownAndNothingIsWrittenUntilAChange)
{
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(persons.count(), 0);
    EXPECT_EQ(current.name, "Wendrel");
    EXPECT_EQ(current.classText, "1");
    EXPECT_EQ(current.birthDate, QDate(1990, 10, 2));
    EXPECT_FALSE(file.isProtected());

    file.save(persons);
    EXPECT_TRUE(Entries().empty());

    AddEmil();
    file.save(persons);
    EXPECT_EQ(Bytes(Data), "2001/01/01,5,Emil\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{Data});
    EXPECT_TRUE(told.empty());
}

TEST_F(PersonListFileTest, AnOrdinaryFileLoadsItsPersonsAndTheFirstBecomesCurrent)
{
    Put(Data, "1990/10/02,3,Taro\r\n1985/05/05,1,Hanako\n1970/01/01,-2,Jiro, Jr.\r\n");
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Taro", "Hanako", "Jiro, Jr."}));
    EXPECT_EQ(persons[2].line, "1970/01/01,-2,Jiro, Jr.");
    EXPECT_EQ(persons[2].classNo, -2);
    EXPECT_EQ(current.name, "Taro");
    EXPECT_EQ(current.classText, "3");
    EXPECT_EQ(current.birthDate, QDate(1990, 10, 2));
    EXPECT_FALSE(persons.changed());
    EXPECT_FALSE(file.isProtected());
    EXPECT_TRUE(told.empty());
}

TEST_F(PersonListFileTest, OnlyAChangedListIsWrittenAndThenWithCrLfAfterEveryLine)
{
    // Bare line feeds stay as long as nothing changes.
    const std::string original = "1990/10/02,3,Taro\n1985/05/05,1,Hanako\n";
    Put(Data, original);
    ASSERT_EQ(Load(), "");
    file.save(persons);
    EXPECT_EQ(Bytes(Data), original);

    persons.swap(0, 1);
    file.save(persons);
    EXPECT_EQ(Bytes(Data), "1985/05/05,1,Hanako\r\n1990/10/02,3,Taro\r\n");

    // The file this run wrote is its own: a later save replaces it without keeping a copy.
    persons.replace(1, "1990/10/02,4,Taro");
    file.save(persons);
    EXPECT_EQ(Bytes(Data), "1985/05/05,1,Hanako\r\n1990/10/02,4,Taro\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{Data});
    EXPECT_TRUE(told.empty());
}

TEST_F(PersonListFileTest, AnEmptiedListDeletesTheFile)
{
    Put(Data, "1990/10/02,3,Taro\r\n1985/05/05,1,Hanako\r\n");
    ASSERT_EQ(Load(), "");
    persons.removeAll();
    file.save(persons);
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(told.empty());

    // A person entered afterwards brings the file back.
    AddEmil();
    file.save(persons);
    EXPECT_EQ(Bytes(Data), "2001/01/01,5,Emil\r\n");
}

TEST_F(PersonListFileTest, AFailedWriteLeavesTheFileAsItWasAndTheNextSaveWrites)
{
    const std::string original = "1990/10/02,3,Taro\r\n";
    Put(Data, original);
    ASSERT_EQ(Load(), "");
    AddEmil();
    testsupport::setSaveFault(QString::fromLatin1(Data),
                              [](SaveStep step, qint64) { return step != SaveStep::Commit; });
    EXPECT_THROW(file.save(persons), FileError);
    EXPECT_EQ(Bytes(Data), original);
    EXPECT_EQ(Entries(), std::vector<std::string>{Data});

    // The file is still the one read at start-up, so no copy of it is kept.
    testsupport::setSaveFault(QString::fromLatin1(Data), {});
    file.save(persons);
    EXPECT_EQ(Bytes(Data), "1990/10/02,3,Taro\r\n2001/01/01,5,Emil\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{Data});
    EXPECT_TRUE(told.empty());
}

// What a start-up makes of one file, and what the close may then do with it.
struct LoadCase {
    const char* what;
    std::string bytes;
    bool folder;       // a folder stands at the path instead
    std::string error; // the load's error, UTF-8; empty when it loads
    std::vector<std::string> names;
    std::string currentName;
    std::string notes; // what the start-up tells; empty when nothing
    bool isProtected;
    std::string savedWithEmil; // the file after a person is added and the list saved
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.what;
}

std::string NotSaved(const std::string& reason)
{
    return "一覧の変更は保存されませんでした。\n" + reason +
           "、元のファイルには何も書き込まずにそのまま残しています。";
}

const std::string KeptUnchanged = "\nこのファイルは今回は変更せず、一覧の変更は保存されません。";

// clang-format off
const LoadCase LoadCases[] = {
    {"a first birthday that is no date",
     "1990/13/45,1,Bad\n2000/01/01,2,Ok\n", false,
     "'1990/13/45' は正しい日付ではありません", {"Bad", "Ok"}, "Wendrel",
     "Wendrel.dat の 1 行目の人は誕生日が日付として読めないため、Wendrel 様を表示します。",
     false, "1990/13/45,1,Bad\r\n2000/01/01,2,Ok\r\n2001/01/01,5,Emil\r\n"},
    {"a blank last line", "1990/10/02,3,Taro\r\n\r\n", false, "", {"Taro"}, "Taro", "", false,
     "1990/10/02,3,Taro\r\n2001/01/01,5,Emil\r\n"},
    {"line ends and an end mark after the last person", "1990/10/02,3,Taro\n\n\x1A\r\n", false,
     "", {"Taro"}, "Taro", "", false, "1990/10/02,3,Taro\r\n2001/01/01,5,Emil\r\n"},
    {"a blank line between persons", "1990/10/02,3,Taro\r\n\r\n1985/05/05,1,Hanako\r\n", false,
     "'' は整数ではありません", {"Taro"}, "Taro",
     "Wendrel.dat を最後まで読めませんでした (2 行目)。" + KeptUnchanged, true, ""},
    {"nothing but a person behind the end mark", "\r\n\x1A" "1985/05/05,2,Hidden\r\n", false, "",
     {}, "Wendrel",
     "Wendrel.dat の 2 行目: データの終わりを示す文字 (0x1A) があり、その後ろを読み込んでいません。\n"
     "Wendrel.dat には人が 1 人も書かれていません。" + KeptUnchanged,
     true, ""},
    {"a Class that is no number on the third line",
     "1990/10/02,3,Taro\r\n1985/05/05,1,Hanako\r\n1970/01/01,x7,Bad\r\n1960/06/06,4,Late\r\n",
     false, "'x7' は整数ではありません", {"Taro", "Hanako"}, "Taro",
     "Wendrel.dat を最後まで読めませんでした (3 行目)。" + KeptUnchanged, true, ""},
    {"a NUL byte in the first line",
     "1990/10/02,1,Ta\0ro\r\n1985/05/05,2,Hanako\r\n"s, false, "",
     {"Ta", "Hanako"}, "Ta",
     "Wendrel.dat の 1 行目: NUL 文字 (0x00) があり、その行のそれより後ろを読み込んでいません。" +
         KeptUnchanged,
     true, ""},
    {"data behind the end mark",
     "1990/10/02,1,Taro\r\n\x1A" "1985/05/05,2,Hidden\r\n", false, "", {"Taro"}, "Taro",
     "Wendrel.dat の 2 行目: データの終わりを示す文字 (0x1A) があり、その後ろを読み込んでいません。" +
         KeptUnchanged,
     true, ""},
    {"lines ending in CR alone",
     "1990/10/02,1,Taro\r1985/05/05,2,Hanako\r", false, "", {"Taro", "Hanako"}, "Taro",
     "Wendrel.dat の 1 行目: 行の区切りが CR だけの古い形式です。CR を行の区切りとして読み込みました。\n"
     "一覧を変更して保存するときは、行の区切りを CR LF にして書き込みます。",
     false, "1990/10/02,1,Taro\r\n1985/05/05,2,Hanako\r\n2001/01/01,5,Emil\r\n"},
    {"a folder at the path", "", true,
     "Wendrel.dat を読み込めません: ファイルではなくフォルダーです\nこのファイルは今回は変更しません。",
     {}, "Wendrel", "", true, ""},
};
// clang-format on

// The reason a protected file gives at the close.
std::string ProtectReason(const LoadCase& c)
{
    if (c.folder)
        return "起動時に Wendrel.dat を読み込めなかったため";
    if (c.error.empty())
        return "起動時に Wendrel.dat に読み込めない部分が見つかったため";
    return "起動時に Wendrel.dat を最後まで読めなかったため";
}

class PersonListFileLoad : public PersonListFileTest,
                           public ::testing::WithParamInterface<LoadCase> {
protected:
    void SetUp() override
    {
        PersonListFileTest::SetUp();
        if (GetParam().folder) {
            ASSERT_TRUE(QDir::current().mkdir(QString::fromUtf8(Data)));
            Put("Wendrel.dat/inside", "kept");
        } else {
            Put(Data, GetParam().bytes);
        }
    }

    // What stood at the path at start-up is still there, byte for byte, and nothing beside it.
    void ExpectUntouched() const
    {
        if (GetParam().folder)
            EXPECT_EQ(Bytes("Wendrel.dat/inside"), "kept");
        else
            EXPECT_EQ(Bytes(Data), GetParam().bytes);
        EXPECT_EQ(Entries(), std::vector<std::string>{Data});
    }

    std::vector<std::string> Notes() const
    {
        const std::string& notes = GetParam().notes;
        return notes.empty() ? std::vector<std::string>{} : std::vector<std::string>{notes};
    }
};

TEST_P(PersonListFileLoad, GivesTheReadPersonsAShowablePersonAndTheNotes)
{
    const LoadCase& c = GetParam();
    EXPECT_EQ(Load(), c.error);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(current.name, c.currentName);
    EXPECT_EQ(told, Notes());
    EXPECT_EQ(file.isProtected(), c.isProtected);
    EXPECT_FALSE(persons.changed());
}

TEST_P(PersonListFileLoad, AnUnchangedListLeavesTheFileAsItWas)
{
    Load();
    file.save(persons);
    ExpectUntouched();
    EXPECT_EQ(told, Notes());
}

TEST_P(PersonListFileLoad, AnAddedPersonIsSavedUnlessTheFileIsProtected)
{
    const LoadCase& c = GetParam();
    Load();
    AddEmil();
    file.save(persons);
    std::vector<std::string> expectedTold = Notes();
    if (c.isProtected) {
        ExpectUntouched();
        expectedTold.push_back(NotSaved(ProtectReason(c)));
    } else {
        EXPECT_EQ(Bytes(Data), c.savedWithEmil);
        EXPECT_EQ(Entries(), std::vector<std::string>{Data});
    }
    EXPECT_EQ(told, expectedTold);
}

TEST_P(PersonListFileLoad, AnEmptiedListDeletesTheFileUnlessItIsProtected)
{
    const LoadCase& c = GetParam();
    Load();
    persons.removeAll();
    file.save(persons);
    std::vector<std::string> expectedTold = Notes();
    if (c.isProtected) {
        ExpectUntouched();
        expectedTold.push_back(NotSaved(ProtectReason(c)));
    } else {
        EXPECT_TRUE(Entries().empty());
    }
    EXPECT_EQ(told, expectedTold);
}

INSTANTIATE_TEST_SUITE_P(, PersonListFileLoad, ::testing::ValuesIn(LoadCases));

// A file with no person and nothing else is the file of an empty list: the load tells nothing
// and shows the default person, and the close deletes it even though nothing changed.
TEST_F(PersonListFileTest, AnEmptyFileIsAnEmptyListWhoseFileTheCloseDeletes)
{
    for (const std::string& bytes : {""s, "\x1A"s, "\r\n"s, "\n\r\n\r"s, "\r\n\x1A\n\x1A"s}) {
        Put(Data, bytes);
        PersonList list;
        CurrentPerson shown;
        PersonListFile listFile(
            [this](const QString& message) { told.push_back(message.toStdString()); });
        told.clear();
        EXPECT_NO_THROW(listFile.load(list, shown)) << bytes;
        listFile.reportLoadNotes(list, shown);
        EXPECT_EQ(list.count(), 0);
        EXPECT_EQ(shown.name, "Wendrel");
        EXPECT_FALSE(listFile.isProtected());
        EXPECT_EQ(Bytes(Data), bytes);

        listFile.save(list);
        EXPECT_TRUE(Entries().empty()) << bytes;
        EXPECT_TRUE(told.empty()) << bytes;
    }
}

// Another program saves the list while this run has it open.
enum class Closing { Unchanged, PersonAdded, Emptied };

struct ForeignCase {
    const char* what;
    std::string atStart;     // Missing: no file at start-up
    std::string foreign;     // what the other program leaves at the path; Missing: it deletes it
    std::string olderBackup; // Missing: none
    Closing closing;
    std::string after; // the file after the save
    const char* copy;  // where the other program's file is kept; nullptr: nowhere
    std::string told;  // empty: nothing
};

void PrintTo(const ForeignCase& c, std::ostream* os)
{
    *os << c.what;
}

const std::string Taro = "1990/10/02,3,Taro\r\n";
const std::string Foreign = "1985/05/05,1,Hanako\r\n1970/01/01,2,Other\r\n";
const std::string Emil = "2001/01/01,5,Emil\r\n";

std::string KeptAside(const char* copy, const char* what)
{
    return std::string("Wendrel.dat は起動後にほかのプログラムによって書き換えられていました。"
                       "その内容は ") +
           copy + " に残し、この一覧を" + what + "。";
}

// clang-format off
const ForeignCase ForeignCases[] = {
    {"a changed list", Taro, Foreign, Missing, Closing::PersonAdded, Taro + Emil,
     "Wendrel.dat.bak", KeptAside("Wendrel.dat.bak", "保存しました")},
    {"a changed list beside an older backup", Taro, Foreign, "older\r\n", Closing::PersonAdded,
     Taro + Emil, "Wendrel.dat.1.bak", KeptAside("Wendrel.dat.1.bak", "保存しました")},
    {"an emptied list", Taro, Foreign, Missing, Closing::Emptied, Missing, "Wendrel.dat.bak",
     KeptAside("Wendrel.dat.bak", "空にしたのでファイルを削除しました")},
    {"a file that appeared after a start without one", Missing, Foreign, Missing,
     Closing::PersonAdded, Emil, "Wendrel.dat.bak", KeptAside("Wendrel.dat.bak", "保存しました")},
    {"an unchanged list", Taro, Foreign, Missing, Closing::Unchanged, Foreign, nullptr, ""},
    {"an empty file replaced", "", Foreign, Missing, Closing::Unchanged, Foreign, nullptr, ""},
    {"a file deleted meanwhile", Taro, Missing, Missing, Closing::PersonAdded, Taro + Emil,
     nullptr, ""},
};
// clang-format on

class PersonListFileForeign : public PersonListFileTest,
                              public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(PersonListFileForeign, KeepsWhatAnotherProgramSavedBesideTheFile)
{
    const ForeignCase& c = GetParam();
    if (c.atStart != Missing)
        Put(Data, c.atStart);
    if (c.olderBackup != Missing)
        Put("Wendrel.dat.bak", c.olderBackup);
    ASSERT_EQ(Load(), "");
    ASSERT_TRUE(told.empty());

    if (c.foreign == Missing)
        ASSERT_TRUE(QFile::remove(QString::fromUtf8(Data)));
    else
        Put(Data, c.foreign);
    if (c.closing == Closing::PersonAdded)
        AddEmil();
    if (c.closing == Closing::Emptied)
        persons.removeAll();
    file.save(persons);

    EXPECT_EQ(Bytes(Data), c.after);
    std::vector<std::string> entries;
    if (c.after != Missing)
        entries.push_back(Data);
    if (c.olderBackup != Missing)
        entries.push_back("Wendrel.dat.bak");
    if (c.copy) {
        EXPECT_EQ(Bytes(c.copy), c.foreign);
        entries.push_back(c.copy);
    }
    if (c.olderBackup != Missing) {
        EXPECT_EQ(Bytes("Wendrel.dat.bak"), c.olderBackup);
    }
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(Entries(), entries);
    EXPECT_EQ(told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
}

INSTANTIATE_TEST_SUITE_P(, PersonListFileForeign, ::testing::ValuesIn(ForeignCases));

// A file of MaxPersons + 1 persons, P0 to P512.
std::string Oversized()
{
    std::string bytes;
    for (int k = 0; k <= MaxPersons; ++k)
        bytes += "2000/01/01," + std::to_string(k) + ",P" + std::to_string(k) + "\r\n";
    return bytes;
}

// The first MaxPersons lines of Oversized() with the first two exchanged.
std::string FirstTwoExchanged()
{
    std::string bytes = "2000/01/01,1,P1\r\n2000/01/01,0,P0\r\n";
    for (int k = 2; k < MaxPersons; ++k)
        bytes += "2000/01/01," + std::to_string(k) + ",P" + std::to_string(k) + "\r\n";
    return bytes;
}

TEST_F(PersonListFileTest, TheFirstRewriteOfAnOversizedFileKeepsTheOriginalOnce)
{
    const std::string original = Oversized();
    Put(Data, original);
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(persons.count(), MaxPersons);
    EXPECT_EQ(persons[MaxPersons - 1].name, "P511");
    ASSERT_EQ(told, std::vector<std::string>{
                        "Wendrel.dat には 512 人を超える人が登録されています。最初の 512 人だけを"
                        "読み込みました。\n一覧を変更して保存するときは、元のファイルを "
                        "Wendrel.dat.bak として残します。"});

    file.save(persons);
    EXPECT_EQ(Entries(), std::vector<std::string>{Data});

    persons.swap(0, 1);
    file.save(persons);
    EXPECT_EQ(Bytes("Wendrel.dat.bak"), original);
    EXPECT_EQ(Bytes(Data), FirstTwoExchanged());

    // The original is kept; later saves only replace the list.
    persons.swap(0, 1);
    file.save(persons);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Data, "Wendrel.dat.bak"}));
    EXPECT_EQ(Bytes("Wendrel.dat.bak"), original);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(PersonListFileTest, AnOversizedFilesBackupNameTakenMeanwhileIsToldWhereTheOriginalWent)
{
    const std::string original = Oversized();
    Put(Data, original);
    ASSERT_EQ(Load(), "");
    Put("Wendrel.dat.bak", "someone else's\r\n");
    persons.swap(0, 1);
    file.save(persons);
    EXPECT_EQ(Bytes("Wendrel.dat.bak"), "someone else's\r\n");
    EXPECT_EQ(Bytes("Wendrel.dat.1.bak"), original);
    EXPECT_EQ(Bytes(Data), FirstTwoExchanged());
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], "Wendrel.dat の元の内容は Wendrel.dat.1.bak に残しました。");
}

} // namespace

namespace {

// What the file goes through between the start-up and the close without its bytes changing.
struct SameBytesCase {
    const char* what;
    bool rootOnly;
    std::function<void()> change;
    // The close before the change is refused (the file is read-only); the change removes the
    // cause, as the refusal advises.
    bool refusedFirst;
};

void SetModified(const char* name, time_t seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, name, times, 0), 0);
}

} // namespace

TEST_F(PersonListFileTest, AChangeOfModeOwnerOrTimeAloneIsNoChangeByAnotherProgram)
{
    const SameBytesCase cases[] = {
        {"read-only at the close, then chmod u+w", false, [] { ASSERT_EQ(::chmod(Data, 0644), 0); },
         true},
        {"chmod while open", false, [] { ASSERT_EQ(::chmod(Data, 0600), 0); }, false},
        {"chown while open", true, [] { ASSERT_EQ(::chown(Data, 12345, 12346), 0); }, false},
        {"touched", false, [] { SetModified(Data, 1000000000); }, false},
        {"the same bytes saved again by another program", false, [] { Put(Data, Taro); }, false},
    };
    for (const SameBytesCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.rootOnly && ::geteuid() != 0) {
            std::cout << "skipped \"" << c.what << "\": only root can give a file away\n";
            continue;
        }
        Put(Data, Taro);
        if (c.refusedFirst) {
            ASSERT_EQ(::chmod(Data, 0444), 0);
        }
        std::vector<std::string> messages;
        PersonListFile listFile(
            [&messages](const QString& m) { messages.push_back(m.toStdString()); });
        PersonList list;
        CurrentPerson shown;
        listFile.load(list, shown);
        list.markEdited();
        list.storeEntry(list.count(), "Emil", "2001/01/01", "5");
        if (c.refusedFirst) {
            EXPECT_THROW(listFile.save(list), FileError);
        }
        c.change();
        listFile.save(list);
        EXPECT_EQ(Bytes(Data), Taro + Emil);
        EXPECT_EQ(Entries(), std::vector<std::string>{Data});
        EXPECT_TRUE(messages.empty()) << messages.front();
        ASSERT_TRUE(QFile::remove(QString::fromUtf8(Data)));
    }
}

// Two runs on one folder saving at the same moment, as a session end makes them: the second
// save must see the first one's list, and keep it beside the file. The first run is this
// process; the second, forked, starts its save while the first one's new file is complete but
// not yet in place.
TEST_F(PersonListFileTest, TheSaveOfAnotherRunThatMeetsThisOnesIsKeptBesideIt)
{
    Put(Data, Taro);
    ASSERT_EQ(Load(), "");
    PersonListFile second([](const QString&) {});
    PersonList secondList;
    CurrentPerson secondShown;
    second.load(secondList, secondShown);
    secondList.markEdited();
    secondList.storeEntry(secondList.count(), "Hanako", "1985/05/05", "1");

    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char byte = 0;
        ::close(go[1]);
        if (::read(go[0], &byte, 1) != 1)
            ::_exit(2);
        try {
            second.save(secondList);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(go[0]);
    // The second run's save begins while this one's is between its look at the file and the
    // rename; it has to wait for the rename.
    testsupport::setSaveFault(QString::fromLatin1(Data), [&go](SaveStep step, qint64) {
        if (step == SaveStep::Commit && go[1] >= 0) {
            EXPECT_EQ(::write(go[1], "g", 1), 1);
            ::close(go[1]);
            go[1] = -1;
        }
        return true;
    });
    AddEmil();
    file.save(persons);
    testsupport::setSaveFault(QString::fromLatin1(Data), {});
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(Bytes(Data), Taro + "1985/05/05,1,Hanako\r\n");
    EXPECT_EQ(Bytes("Wendrel.dat.bak"), Taro + Emil);
    EXPECT_EQ(Entries(), (std::vector<std::string>{Data, "Wendrel.dat.bak"}));
}

// A kill between the temporary name and the rename left the save's new file behind.
struct LeftoverCase {
    const char* what;
    const char* name;
    std::string bytes;
    bool stays;             // left where it is
    bool becomesRescued;    // moved to a rescue copy that the start-up names
    bool inJournal = false; // the folder's recovery journal holds the same bytes
};

TEST_F(PersonListFileTest, TheStartUpClearsWhatAnInterruptedSaveLeftBehind)
{
    const LeftoverCase cases[] = {
        {"the list as the file holds it", "Wendrel.dat.a1B2c3", Taro, false, false},
        {"a list the save did not put in place", "Wendrel.dat.Zx9Q0w", Taro + Emil, false, true},
        // The start-up offers the journal's list: the same persons are not named twice.
        {"the list the recovery journal holds", "Wendrel.dat.Zx9Q0w", Taro + Emil, false, false,
         true},
        {"a copy the user named with a word", "Wendrel.dat.backup", Taro + Emil, true, false},
        {"a name of another pattern", "Wendrel.dat.a1B2c3d", Taro + Emil, true, false},
        {"a folder of the pattern", "Wendrel.dat.Q1w2E3", Missing, true, false},
    };
    for (const LeftoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TemporaryFolder dataHome;
        testsupport::ScopedEnvironment xdg("XDG_DATA_HOME", dataHome.nativePath());
        testsupport::TemporaryFolder stateHome;
        testsupport::ScopedEnvironment state("XDG_STATE_HOME", stateHome.nativePath());
        if (c.inJournal) {
            QString reason;
            ASSERT_TRUE(RecoveryJournal().record(c.bytes, &reason)) << reason.toStdString();
        }
        Put(Data, Taro);
        if (c.bytes == Missing)
            ASSERT_EQ(::mkdir(c.name, 0755), 0);
        else
            Put(c.name, c.bytes);
        ASSERT_EQ(::utime(c.name, nullptr), 0);
        PersonListFile listFile([](const QString&) {});
        PersonList list;
        CurrentPerson shown;
        listFile.load(list, shown);
        EXPECT_EQ(list.count(), 1);
        EXPECT_EQ(Bytes(Data), Taro);
        std::vector<std::string> expected{Data};
        if (c.stays)
            expected.push_back(c.name);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Entries(), expected);
        const std::vector<QByteArray> rescued = UnannouncedRescueCopies();
        ASSERT_EQ(rescued.size(), c.becomesRescued ? 1u : 0u);
        if (c.becomesRescued) {
            EXPECT_EQ(Bytes(rescued[0].constData()), c.bytes);
            EXPECT_NE(RescueCopiesNotice(rescued).indexOf(QString::fromLocal8Bit(rescued[0])), -1);
        }
        ::rmdir(c.name);
        ::unlink(c.name);
        ASSERT_TRUE(QFile::remove(QString::fromUtf8(Data)));
    }
}

// A second window program on a folder whose list another one has open says so once at start;
// the other program is a forked child holding the folder as a running program does.
TEST_F(PersonListFileTest, TheStartUpSaysWhenAnotherProcessHasTheListOpen)
{
    Put(Data, Taro);
    testsupport::OtherProcess other([] {
        static PersonListFile running([](const QString&) {});
        PersonList list;
        CurrentPerson shown;
        running.load(list, shown);
    });
    ASSERT_TRUE(other.ready());
    EXPECT_EQ(Load(), "");
    other.kill();
    EXPECT_EQ(told, std::vector<std::string>{
                        "Wendrel.dat は、ほかに起動している Wendrel でも開かれています。\n"
                        "両方で一覧を変更すると、後から終了した方の一覧が保存され、先に保存された"
                        "一覧は Wendrel.dat.bak などの名前で残ります。"});
    EXPECT_EQ(persons.count(), 1);

    // A second run in this process is no other process: it says nothing.
    PersonListFile next([this](const QString& m) { told.push_back(m.toStdString()); });
    PersonList list;
    CurrentPerson shown;
    next.load(list, shown);
    next.reportLoadNotes(list, shown);
    EXPECT_EQ(told.size(), 1u);
}

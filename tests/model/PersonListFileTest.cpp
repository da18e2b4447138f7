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

// The fixture runs a PersonListFile against real files in a temporary working folder: a test puts
// bytes there, loads them, changes the list, saves and compares the bytes, the folder's entries
// and the messages told. The load fills the list, picks the current person and remembers the state
// of the file, and the later save depends on that memory and on the list's changed flag. Tables of
// cases drive the protected, damaged and foreign files; a save may write, delete, keep a copy
// aside or refuse with a message. This constant stands for a file that does not exist.
const std::string Missing = "<missing>";
const char* const Data = "Wendrel.dat";

class PersonListFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old folder is read before the switch, since TearDown has to return to it. A fatal
        // failure here keeps the test body from running, so no test writes into the folder the
        // program was started in.
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }

    void TearDown() override
    {
        testsupport::setSaveFault(QString::fromLatin1(Data), {});
        QDir::setCurrent(previous_);
    }

    static void put(const char* name, const std::string& bytes)
    {
        QFile f(QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    static std::string bytesOf(const char* name)
    {
        QFile f(QString::fromUtf8(name));
        if (!f.open(QIODevice::ReadOnly))
            return Missing;
        return f.readAll().toStdString();
    }

    // Everything in the working folder, by name.
    static std::vector<std::string> folderEntries()
    {
        std::vector<std::string> names;
        for (const QString& name : QDir::current().entryList(
                 QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name))
            names.push_back(name.toStdString());
        return names;
    }

    // The start-up as the program runs it: the load's error (UTF-8, empty when none), then a
    // person that can be shown, then the notes.
    std::string load()
    {
        std::string error;
        try {
            file_.load(persons_, current_);
        } catch (const Exception& e) {
            error = e.message().toStdString();
            current_.setFirstUsableOf(persons_);
        }
        file_.reportLoadNotes(persons_, current_);
        return error;
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < persons_.count(); ++row)
            names.push_back(persons_[row].name);
        return names;
    }

    // A person typed into the entry, added at the end.
    void addEmil()
    {
        persons_.markEdited();
        persons_.storeEntry(persons_.count(), "Emil", "2001/01/01", "5");
    }

    std::vector<std::string> told_;
    PersonListFile file_{
        [this](const QString& message) { told_.push_back(message.toStdString()); }};
    PersonList persons_;
    CurrentPerson current_;

private:
    testsupport::TemporaryFolder folder_;
    QString previous_;
};

TEST_F(PersonListFileTest, WithoutAFileTheDefaultPersonIsShownAndNothingIsWrittenUntilAChange)
{
    EXPECT_EQ(load(), "");
    EXPECT_EQ(persons_.count(), 0);
    EXPECT_EQ(current_.name, "Wendrel");
    EXPECT_EQ(current_.classText, "1");
    EXPECT_EQ(current_.birthDate, QDate(1990, 10, 2));
    EXPECT_FALSE(file_.isProtected());

    file_.save(persons_);
    EXPECT_TRUE(folderEntries().empty());

    addEmil();
    file_.save(persons_);
    EXPECT_EQ(bytesOf(Data), "2001/01/01,5,Emil\r\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{Data});
    EXPECT_TRUE(told_.empty());
}

TEST_F(PersonListFileTest, AnOrdinaryFileLoadsItsPersonsAndTheFirstBecomesCurrent)
{
    put(Data, "1990/10/02,3,Taro\r\n1985/05/05,1,Hanako\n1970/01/01,-2,Jiro, Jr.\r\n");
    EXPECT_EQ(load(), "");
    EXPECT_EQ(names(), (std::vector<std::string>{"Taro", "Hanako", "Jiro, Jr."}));
    EXPECT_EQ(persons_[2].line, "1970/01/01,-2,Jiro, Jr.");
    EXPECT_EQ(persons_[2].classNo, -2);
    EXPECT_EQ(current_.name, "Taro");
    EXPECT_EQ(current_.classText, "3");
    EXPECT_EQ(current_.birthDate, QDate(1990, 10, 2));
    EXPECT_FALSE(persons_.changed());
    EXPECT_FALSE(file_.isProtected());
    EXPECT_TRUE(told_.empty());
}

TEST_F(PersonListFileTest, OnlyAChangedListIsWrittenAndThenWithCrLfAfterEveryLine)
{
    // Bare line feeds stay as long as nothing changes.
    const std::string original = "1990/10/02,3,Taro\n1985/05/05,1,Hanako\n";
    put(Data, original);
    ASSERT_EQ(load(), "");
    file_.save(persons_);
    EXPECT_EQ(bytesOf(Data), original);

    persons_.swap(0, 1);
    file_.save(persons_);
    EXPECT_EQ(bytesOf(Data), "1985/05/05,1,Hanako\r\n1990/10/02,3,Taro\r\n");

    // The file this run wrote is its own: a later save replaces it without keeping a copy.
    persons_.replace(1, "1990/10/02,4,Taro");
    file_.save(persons_);
    EXPECT_EQ(bytesOf(Data), "1985/05/05,1,Hanako\r\n1990/10/02,4,Taro\r\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{Data});
    EXPECT_TRUE(told_.empty());
}

TEST_F(PersonListFileTest, AnEmptiedListDeletesTheFile)
{
    put(Data, "1990/10/02,3,Taro\r\n1985/05/05,1,Hanako\r\n");
    ASSERT_EQ(load(), "");
    persons_.removeAll();
    file_.save(persons_);
    EXPECT_TRUE(folderEntries().empty());
    EXPECT_TRUE(told_.empty());

    // A person entered afterwards brings the file back.
    addEmil();
    file_.save(persons_);
    EXPECT_EQ(bytesOf(Data), "2001/01/01,5,Emil\r\n");
}

TEST_F(PersonListFileTest, AFailedWriteLeavesTheFileAsItWasAndTheNextSaveWrites)
{
    const std::string original = "1990/10/02,3,Taro\r\n";
    put(Data, original);
    ASSERT_EQ(load(), "");
    addEmil();
    testsupport::setSaveFault(QString::fromLatin1(Data),
                              [](SaveStep step, qint64) { return step != SaveStep::Commit; });
    EXPECT_THROW(file_.save(persons_), FileError);
    EXPECT_EQ(bytesOf(Data), original);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{Data});

    // The file is still the one read at start-up, so no copy of it is kept.
    testsupport::setSaveFault(QString::fromLatin1(Data), {});
    file_.save(persons_);
    EXPECT_EQ(bytesOf(Data), "1990/10/02,3,Taro\r\n2001/01/01,5,Emil\r\n");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{Data});
    EXPECT_TRUE(told_.empty());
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
    // Left empty for protected files, whose bytes must stay those of the start; such cases are
    // checked with ExpectUntouched instead.
    std::string savedWithEmil; // the file after a person is added and the list saved
};

// GoogleTest finds this overload by argument type and prints the short description in place of the
// raw bytes of the structure.
void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.what;
}

std::string notSaved(const std::string& reason)
{
    return "一覧の変更は保存されませんでした。\n" + reason +
           "、元のファイルには何も書き込まずにそのまま残しています。";
}

// Has to stand before LoadCases: the table joins this text into its notes while the program's
// globals are initialised, which happens in the order of definition.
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
std::string protectReason(const LoadCase& c)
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
            put("Wendrel.dat/inside", "kept");
        } else {
            put(Data, GetParam().bytes);
        }
    }

    // What stood at the path at start-up is still there, byte for byte, and nothing beside it.
    void expectUntouched() const
    {
        if (GetParam().folder)
            EXPECT_EQ(bytesOf("Wendrel.dat/inside"), "kept");
        else
            EXPECT_EQ(bytesOf(Data), GetParam().bytes);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{Data});
    }

    std::vector<std::string> notes() const
    {
        const std::string& notes = GetParam().notes;
        return notes.empty() ? std::vector<std::string>{} : std::vector<std::string>{notes};
    }
};

TEST_P(PersonListFileLoad, GivesTheReadPersonsAShowablePersonAndTheNotes)
{
    const LoadCase& c = GetParam();
    EXPECT_EQ(load(), c.error);
    EXPECT_EQ(names(), c.names);
    EXPECT_EQ(current_.name, c.currentName);
    EXPECT_EQ(told_, notes());
    EXPECT_EQ(file_.isProtected(), c.isProtected);
    EXPECT_FALSE(persons_.changed());
}

TEST_P(PersonListFileLoad, AnUnchangedListLeavesTheFileAsItWas)
{
    load();
    file_.save(persons_);
    expectUntouched();
    EXPECT_EQ(told_, notes());
}

TEST_P(PersonListFileLoad, AnAddedPersonIsSavedUnlessTheFileIsProtected)
{
    const LoadCase& c = GetParam();
    load();
    addEmil();
    file_.save(persons_);
    std::vector<std::string> expectedTold = notes();
    if (c.isProtected) {
        expectUntouched();
        expectedTold.push_back(notSaved(protectReason(c)));
    } else {
        EXPECT_EQ(bytesOf(Data), c.savedWithEmil);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{Data});
    }
    EXPECT_EQ(told_, expectedTold);
}

TEST_P(PersonListFileLoad, AnEmptiedListDeletesTheFileUnlessItIsProtected)
{
    const LoadCase& c = GetParam();
    load();
    persons_.removeAll();
    file_.save(persons_);
    std::vector<std::string> expectedTold = notes();
    if (c.isProtected) {
        expectUntouched();
        expectedTold.push_back(notSaved(protectReason(c)));
    } else {
        EXPECT_TRUE(folderEntries().empty());
    }
    EXPECT_EQ(told_, expectedTold);
}

INSTANTIATE_TEST_SUITE_P(, PersonListFileLoad, ::testing::ValuesIn(LoadCases));

// A file with no person and nothing else is the file of an empty list: the load tells nothing
// and shows the default person, and the close deletes it even though nothing changed.
TEST_F(PersonListFileTest, AnEmptyFileIsAnEmptyListWhoseFileTheCloseDeletes)
{
    for (const std::string& bytes : {""s, "\x1A"s, "\r\n"s, "\n\r\n\r"s, "\r\n\x1A\n\x1A"s}) {
        put(Data, bytes);
        PersonList list;
        CurrentPerson shown;
        PersonListFile listFile(
            [this](const QString& message) { told_.push_back(message.toStdString()); });
        told_.clear();
        EXPECT_NO_THROW(listFile.load(list, shown)) << bytes;
        listFile.reportLoadNotes(list, shown);
        EXPECT_EQ(list.count(), 0);
        EXPECT_EQ(shown.name, "Wendrel");
        EXPECT_FALSE(listFile.isProtected());
        EXPECT_EQ(bytesOf(Data), bytes);

        listFile.save(list);
        EXPECT_TRUE(folderEntries().empty()) << bytes;
        EXPECT_TRUE(told_.empty()) << bytes;
    }
}

// Another program saves the list while this run has it open.
enum class Closing { Unchanged, PersonAdded, Emptied };

// One run against another program's save. Missing in a field means there is no file, which lets
// the same strings describe what is put down and what Bytes must return.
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

// Each text ends in CR LF as the save writes it, so Taro + Emil is exactly the file of a list
// holding both.
const std::string Taro = "1990/10/02,3,Taro\r\n";
const std::string Foreign = "1985/05/05,1,Hanako\r\n1970/01/01,2,Other\r\n";
const std::string Emil = "2001/01/01,5,Emil\r\n";

std::string keptAside(const char* copy, const char* what)
{
    return std::string("Wendrel.dat は起動後にほかのプログラムによって書き換えられていました。"
                       "その内容は ") +
           copy + " に残し、この一覧を" + what + "。";
}

// clang-format off
const ForeignCase ForeignCases[] = {
    {"a changed list", Taro, Foreign, Missing, Closing::PersonAdded, Taro + Emil,
     "Wendrel.dat.bak", keptAside("Wendrel.dat.bak", "保存しました")},
    {"a changed list beside an older backup", Taro, Foreign, "older\r\n", Closing::PersonAdded,
     Taro + Emil, "Wendrel.dat.1.bak", keptAside("Wendrel.dat.1.bak", "保存しました")},
    {"an emptied list", Taro, Foreign, Missing, Closing::Emptied, Missing, "Wendrel.dat.bak",
     keptAside("Wendrel.dat.bak", "空にしたのでファイルを削除しました")},
    {"a file that appeared after a start without one", Missing, Foreign, Missing,
     Closing::PersonAdded, Emil, "Wendrel.dat.bak", keptAside("Wendrel.dat.bak", "保存しました")},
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
        put(Data, c.atStart);
    if (c.olderBackup != Missing)
        put("Wendrel.dat.bak", c.olderBackup);
    ASSERT_EQ(load(), "");
    ASSERT_TRUE(told_.empty());

    if (c.foreign == Missing)
        ASSERT_TRUE(QFile::remove(QString::fromUtf8(Data)));
    else
        put(Data, c.foreign);
    if (c.closing == Closing::PersonAdded)
        addEmil();
    if (c.closing == Closing::Emptied)
        persons_.removeAll();
    file_.save(persons_);

    EXPECT_EQ(bytesOf(Data), c.after);
    std::vector<std::string> entries;
    if (c.after != Missing)
        entries.push_back(Data);
    if (c.olderBackup != Missing)
        entries.push_back("Wendrel.dat.bak");
    if (c.copy) {
        EXPECT_EQ(bytesOf(c.copy), c.foreign);
        entries.push_back(c.copy);
    }
    if (c.olderBackup != Missing) {
        EXPECT_EQ(bytesOf("Wendrel.dat.bak"), c.olderBackup);
    }
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(folderEntries(), entries);
    EXPECT_EQ(told_,
              c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
}

INSTANTIATE_TEST_SUITE_P(, PersonListFileForeign, ::testing::ValuesIn(ForeignCases));

// A file of MaxPersons + 1 persons, P0 to P512.
std::string oversized()
{
    std::string bytes;
    for (int k = 0; k <= MaxPersons; ++k)
        bytes += "2000/01/01," + std::to_string(k) + ",P" + std::to_string(k) + "\r\n";
    return bytes;
}

// The first MaxPersons lines of Oversized() with the first two exchanged.
std::string firstTwoExchanged()
{
    std::string bytes = "2000/01/01,1,P1\r\n2000/01/01,0,P0\r\n";
    for (int k = 2; k < MaxPersons; ++k)
        bytes += "2000/01/01," + std::to_string(k) + ",P" + std::to_string(k) + "\r\n";
    return bytes;
}

TEST_F(PersonListFileTest, TheFirstRewriteOfAnOversizedFileKeepsTheOriginalOnce)
{
    const std::string original = oversized();
    put(Data, original);
    EXPECT_EQ(load(), "");
    EXPECT_EQ(persons_.count(), MaxPersons);
    EXPECT_EQ(persons_[MaxPersons - 1].name, "P511");
    ASSERT_EQ(told_, std::vector<std::string>{
                         "Wendrel.dat には 512 人を超える人が登録されています。最初の 512 人だけを"
                         "読み込みました。\n一覧を変更して保存するときは、元のファイルを "
                         "Wendrel.dat.bak として残します。"});

    file_.save(persons_);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{Data});

    persons_.swap(0, 1);
    file_.save(persons_);
    EXPECT_EQ(bytesOf("Wendrel.dat.bak"), original);
    EXPECT_EQ(bytesOf(Data), firstTwoExchanged());

    // The original is kept; later saves only replace the list.
    persons_.swap(0, 1);
    file_.save(persons_);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{Data, "Wendrel.dat.bak"}));
    EXPECT_EQ(bytesOf("Wendrel.dat.bak"), original);
    EXPECT_EQ(told_.size(), 1u);
}

TEST_F(PersonListFileTest, AnOversizedFilesBackupNameTakenMeanwhileIsToldWhereTheOriginalWent)
{
    const std::string original = oversized();
    put(Data, original);
    ASSERT_EQ(load(), "");
    put("Wendrel.dat.bak", "someone else's\r\n");
    persons_.swap(0, 1);
    file_.save(persons_);
    EXPECT_EQ(bytesOf("Wendrel.dat.bak"), "someone else's\r\n");
    EXPECT_EQ(bytesOf("Wendrel.dat.1.bak"), original);
    EXPECT_EQ(bytesOf(Data), firstTwoExchanged());
    ASSERT_EQ(told_.size(), 2u);
    EXPECT_EQ(told_[1], "Wendrel.dat の元の内容は Wendrel.dat.1.bak に残しました。");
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

void setModified(const char* name, time_t seconds)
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
        {"touched", false, [] { setModified(Data, 1000000000); }, false},
        {"the same bytes saved again by another program", false, [] { put(Data, Taro); }, false},
    };
    for (const SameBytesCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.rootOnly && ::geteuid() != 0) {
            std::cout << "skipped \"" << c.what << "\": only root can give a file away\n";
            continue;
        }
        put(Data, Taro);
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
        EXPECT_EQ(bytesOf(Data), Taro + Emil);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{Data});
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
    put(Data, Taro);
    ASSERT_EQ(load(), "");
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
    addEmil();
    file_.save(persons_);
    testsupport::setSaveFault(QString::fromLatin1(Data), {});
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(bytesOf(Data), Taro + "1985/05/05,1,Hanako\r\n");
    EXPECT_EQ(bytesOf("Wendrel.dat.bak"), Taro + Emil);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{Data, "Wendrel.dat.bak"}));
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
        put(Data, Taro);
        if (c.bytes == Missing)
            ASSERT_EQ(::mkdir(c.name, 0755), 0);
        else
            put(c.name, c.bytes);
        ASSERT_EQ(::utime(c.name, nullptr), 0);
        PersonListFile listFile([](const QString&) {});
        PersonList list;
        CurrentPerson shown;
        listFile.load(list, shown);
        EXPECT_EQ(list.count(), 1);
        EXPECT_EQ(bytesOf(Data), Taro);
        std::vector<std::string> expected{Data};
        if (c.stays)
            expected.push_back(c.name);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folderEntries(), expected);
        const std::vector<QByteArray> rescued = unannouncedRescueCopies();
        ASSERT_EQ(rescued.size(), c.becomesRescued ? 1u : 0u);
        if (c.becomesRescued) {
            EXPECT_EQ(bytesOf(rescued[0].constData()), c.bytes);
            EXPECT_NE(rescueCopiesNotice(rescued).indexOf(QString::fromLocal8Bit(rescued[0])), -1);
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
    put(Data, Taro);
    testsupport::OtherProcess other([] {
        static PersonListFile running([](const QString&) {});
        PersonList list;
        CurrentPerson shown;
        running.load(list, shown);
    });
    ASSERT_TRUE(other.ready());
    EXPECT_EQ(load(), "");
    other.kill();
    EXPECT_EQ(told_, std::vector<std::string>{
                         "Wendrel.dat は、ほかに起動している Wendrel でも開かれています。\n"
                         "両方で一覧を変更すると、後から終了した方の一覧が保存され、先に保存された"
                         "一覧は Wendrel.dat.bak などの名前で残ります。"});
    EXPECT_EQ(persons_.count(), 1);

    // A second run in this process is no other process: it says nothing.
    PersonListFile next([this](const QString& m) { told_.push_back(m.toStdString()); });
    PersonList list;
    CurrentPerson shown;
    next.load(list, shown);
    next.reportLoadNotes(list, shown);
    EXPECT_EQ(told_.size(), 1u);
}

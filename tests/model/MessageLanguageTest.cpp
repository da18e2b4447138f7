// SPDX-License-Identifier: MIT
// The messages about the files in the user's language: each kind of message comes from a real
// trigger (a file of CR line ends, a NUL byte, 513 persons, a folder where the list should be...)
// and what is told must equal the Japanese or the English column of one table, whichever language
// is in use. The files themselves never change with the language.
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include "base/Cp932.h"
#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/FileErrors.h"
#include "base/Translation.h"
#include "model/CurrentPerson.h"
#include "model/DataFile.h"
#include "model/PersonList.h"
#include "model/PersonListFile.h"
#include "model/RescueCopy.h"
#include "model/Settings.h"
#include "model/SettingsPath.h"

using namespace std::string_literals;

namespace {

// A working folder of the test's own holding the list (the current folder) and the settings
// (XDG_CONFIG_HOME).
class Workbench {
public:
    // The initializers run in the order of the members' declaration: the folder exists before the
    // settings path is built from it, and the old current folder is noted before the body changes
    // it.
    Workbench()
        : previous_(QDir::currentPath()),
          configHome_("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toUtf8())
    {
        // Stops at the first failure, so without a valid folder the current folder is not changed.
        // Callers must check isValid() before using the bench.
        valid_ = folder_.isValid() && QDir::setCurrent(folder_.path()) &&
                 QDir().mkpath(folder_.filePath(QStringLiteral("config")));
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time folder_ goes.
    ~Workbench() { QDir::setCurrent(previous_); }
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    bool isValid() const { return valid_; }

    // Writes the bytes as given, with no text translation, so CR, NUL and 0x1A reach the file. A
    // file that cannot be opened is skipped without a word.
    static void put(const QString& path, const std::string& bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // A file that cannot be opened gives a marker text, which keeps it apart from an empty file.
    static std::string bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<missing>"s;
    }

    // The start-up with `data` as the list (a folder stands there instead when `folder`): the
    // load's error and the start-up's notes, one to a line. With `addAndClose`, a person is then
    // added and the list saved, and what that close tells follows.
    QString start(const std::string& data, bool folder = false, bool addAndClose = false)
    {
        // Asked for only now, when the constructor has already made the bench the current folder.
        const QString dataPath = PersonListFile::path();
        // With `folder` set, `data` is not used at all.
        if (folder)
            QDir().mkdir(dataPath);
        else
            put(dataPath, data);
        // Declared before the list file, whose callback holds a reference to it, so it outlives
        // every message.
        QStringList told;
        PersonListFile file([&told](const QString& message) { told << message; });
        PersonList persons;
        CurrentPerson current;
        try {
            file.load(persons, current);
        } catch (const Exception& e) {
            // The load's error goes in first, so it precedes the notes reported below. A message
            // may itself span several lines.
            told << e.message();
            // A load that threw still needs a person to show, and the notes below are reported for
            // that choice.
            current.setFirstUsableOf(persons);
        }
        file.reportLoadNotes(persons, current);
        if (addAndClose) {
            persons.markEdited();
            // Storing at the index count() appends the person behind those loaded.
            persons.storeEntry(persons.count(), "Emil", "2001/01/01", "5");
            // After a load that left parts unread, this save writes nothing and tells so through
            // the callback; those lines end the expected text of such cases.
            file.save(persons);
        }
        return told.join(QLatin1Char('\n'));
    }

    // The settings' start-up over a settings file holding `bytes`.
    static QString settingsStart(const std::string& bytes)
    {
        // The file has to be in place before load(). Its folder was made by the bench's
        // constructor, so a bench must be alive when this is called.
        put(QString::fromLocal8Bit(settingsFileNativePath()), bytes);
        QStringList told;
        Settings settings([&told](const QString& message) { told << message; });
        settings.load();
        return told.join(QLatin1Char('\n'));
    }

private:
    // Has to stay the first member: the environment override is built from its path, and as the
    // first it is also destroyed last.
    testsupport::TemporaryFolder folder_;
    QString previous_;
    testsupport::ScopedEnvironment configHome_;
    bool valid_ = false;
};

// Gives the message of the Exception thrown, or a marker when none is, so an action that wrongly
// succeeds fails the comparison instead of passing unnoticed. Other exception types go through to
// the test framework.
template <typename Action> QString errorOf(Action action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// Numbered names keep the lines distinct: 513 persons run from P0 to P512, one more than the list
// takes.
std::string persons(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "1990/10/02,1,P" + std::to_string(i) + "\r\n";
    return lines;
}

std::string utf16Settings()
{
    // The little-endian byte order mark.
    std::string utf16 = "\xFF\xFE";
    // ASCII becomes UTF-16 by a zero byte after each character: "[" turns into 5B 00. The zero is
    // added as a char, since the string literal "\0" would add nothing.
    for (const char c : std::string("[Wendrel]\r\nLeft=300\r\n"))
        utf16 += std::string(1, c) + '\0';
    return utf16;
}

// One row is one trigger and the full text it must give in each language, line breaks included.
struct MessageCase {
    const char* what;
    // Receives the bench made for this row. Triggers that leave the parameter unnamed still depend
    // on it, through the current folder and XDG_CONFIG_HOME it has set.
    std::function<QString(Workbench&)> trigger;
    // "%1" stands for the settings file's path.
    const char* japanese;
    const char* english;
};

// clang-format off
const MessageCase MessageCases[] = {
    {"lines ending in CR alone",
     [](Workbench& w) { return w.start("1990/10/02,1,Taro\r1985/05/05,2,Hanako\r"); },
     "Wendrel.dat の 1 行目: 行の区切りが CR だけの古い形式です。CR を行の区切りとして読み込みました。\n"
     "一覧を変更して保存するときは、行の区切りを CR LF にして書き込みます。",
     "Wendrel.dat, line 1: Lines end in CR only, an old format. CR was read as the end of a line.\n"
     "When the changed list is saved, its lines will end in CR LF."},
    {"a NUL byte, and the close that saves nothing",
     [](Workbench& w) { return w.start("1990/10/02,1,Ta\0ro\r\n1985/05/05,2,Hanako\r\n"s, false, true); },
     "Wendrel.dat の 1 行目: NUL 文字 (0x00) があり、その行のそれより後ろを読み込んでいません。\n"
     "このファイルは今回は変更せず、一覧の変更は保存されません。\n"
     "一覧の変更は保存されませんでした。\n"
     "起動時に Wendrel.dat に読み込めない部分が見つかったため、元のファイルには何も書き込まずにそのまま残しています。",
     "Wendrel.dat, line 1: There is a NUL character (0x00); the rest of that line was not read.\n"
     "This file will not be changed this time, and changes to the list will not be saved.\n"
     "The changes to the list were not saved.\n"
     "Because parts of Wendrel.dat that cannot be read were found at start-up, nothing was written "
     "to the original file; it is left as it was."},
    {"data behind the end mark",
     [](Workbench& w) { return w.start("1990/10/02,1,Taro\r\n\x1A" "1985/05/05,2,Hidden\r\n"); },
     "Wendrel.dat の 2 行目: データの終わりを示す文字 (0x1A) があり、その後ろを読み込んでいません。\n"
     "このファイルは今回は変更せず、一覧の変更は保存されません。",
     "Wendrel.dat, line 2: There is an end-of-data character (0x1A); what follows it was not read.\n"
     "This file will not be changed this time, and changes to the list will not be saved."},
    {"513 persons",
     [](Workbench& w) { return w.start(persons(513)); },
     "Wendrel.dat には 512 人を超える人が登録されています。最初の 512 人だけを読み込みました。\n"
     "一覧を変更して保存するときは、元のファイルを Wendrel.dat.bak として残します。",
     "Wendrel.dat holds more than 512 persons. Only the first 512 were read.\n"
     "When the changed list is saved, the original file will be kept as Wendrel.dat.bak."},
    {"a folder where the list should be, and the close",
     [](Workbench& w) { return w.start("", true, true); },
     "Wendrel.dat を読み込めません: ファイルではなくフォルダーです\nこのファイルは今回は変更しません。\n"
     "一覧の変更は保存されませんでした。\n"
     "起動時に Wendrel.dat を読み込めなかったため、元のファイルには何も書き込まずにそのまま残しています。",
     "Cannot read Wendrel.dat: It is a folder, not a file\nThis file will not be changed this time.\n"
     "The changes to the list were not saved.\n"
     "Because Wendrel.dat could not be read at start-up, nothing was written to the original file; "
     "it is left as it was."},
    {"a Class that is no number",
     [](Workbench& w) { return w.start("1990/10/02,3,Taro\r\n1985/05/05,x7,Bad\r\n"); },
     "'x7' は整数ではありません\n"
     "Wendrel.dat を最後まで読めませんでした (2 行目)。\n"
     "このファイルは今回は変更せず、一覧の変更は保存されません。",
     "'x7' is not an integer\n"
     "Wendrel.dat could not be read to the end (line 2).\n"
     "This file will not be changed this time, and changes to the list will not be saved."},
    {"a first birthday that is no date",
     [](Workbench& w) { return w.start("1990/13/45,1,Bad\n2000/01/01,2,Ok\n"); },
     "'1990/13/45' は正しい日付ではありません\n"
     "Wendrel.dat の 1 行目の人は誕生日が日付として読めないため、Wendrel 様を表示します。",
     "'1990/13/45' is not a valid date\n"
     "The birthday of the person on line 1 of Wendrel.dat cannot be read as a date, so Wendrel is "
     "shown."},
    {"a list that holds nobody",
     [](Workbench& w) { return w.start("\r\n\x1A" "1985/05/05,2,Hidden\r\n"); },
     "Wendrel.dat の 2 行目: データの終わりを示す文字 (0x1A) があり、その後ろを読み込んでいません。\n"
     "Wendrel.dat には人が 1 人も書かれていません。\n"
     "このファイルは今回は変更せず、一覧の変更は保存されません。",
     "Wendrel.dat, line 2: There is an end-of-data character (0x1A); what follows it was not read.\n"
     "Wendrel.dat holds no persons.\n"
     "This file will not be changed this time, and changes to the list will not be saved."},
    {"a save into a missing folder",
     [](Workbench&) {
         const PersonList persons;
         // The path is relative to the bench's fresh folder, where no folder of that name exists.
         return errorOf([&] { writeDataFile(QStringLiteral("missing/Wendrel.dat"), persons.records(), 0); });
     },
     "missing/Wendrel.dat に保存できません: 保存先のフォルダーがありません",
     "Cannot save missing/Wendrel.dat: The destination folder does not exist"},
    {"a settings file in UTF-16",
     [](Workbench&) { return Workbench::settingsStart(utf16Settings()); },
     "設定ファイル %1 を読み込めません: UTF-16 で書かれています (Shift-JIS か UTF-8 で保存し直すと読み込めます)。\n"
     "ファイルはそのまま残します。設定は既定の値で始まり、終了するときにも保存しません。",
     "Cannot read the settings file %1: It is written in UTF-16 (save it again in Shift-JIS or "
     "UTF-8 to make it readable).\n"
     "The file is left as it is. The settings start with their default values and will not be "
     "saved on exit either."},
    {"a folder where the settings file should be",
     [](Workbench&) {
         // Makes a folder at the very path of the settings file, so the write cannot succeed.
         QDir().mkpath(QString::fromLocal8Bit(settingsFileNativePath()));
         Settings settings;
         settings.saveOnClose = true;
         return errorOf([&] { settings.save({1, 2}); });
     },
     "%1 に書き込めません: その場所はファイルではなくフォルダーです",
     "Cannot write to %1: That location is a folder, not a file"},
    {"a character Shift-JIS cannot hold",
     [](Workbench&) { return errorOf([] { qStringToCp932(QString::fromUtf8("A\xF0\x9F\x98\x80")); }); },
     "文字 U+1F600 は Shift-JIS (CP932) で表せません",
     "The character U+1F600 cannot be written in Shift-JIS (CP932)"},
    {"a clock past the calendar's last day",
     [](Workbench&) {
         // One day past 9999-12-31, the last day the calendar accepts.
         setClock([] { return QDate(10000, 1, 1); });
         const auto error = errorOf([] { today(); });
         // The clock is shared by the whole process, so it must be reset before returning. This
         // line is reached because errorOf() has already caught the exception.
         setClock(nullptr);
         return error;
     },
     "'10000/1/1' は正しい日付ではありません",
     "'10000/1/1' is not a valid date"},
    {"a full disk",
     [](Workbench&) { return fileErrorReason(ENOSPC); },
     "ディスクの空き容量が足りません。不要なファイルを削除して空きを作ってください",
     "There is not enough free disk space. Delete files you no longer need to make room"},
    {"rescue copies from an earlier close",
     [](Workbench&) {
         std::vector<QByteArray> copies;
         // With eleven copies the notice names ten and counts the rest, which gives the "1 more"
         // of the expected text.
         for (int k = 0; k < 11; ++k)
             copies.push_back("/r/Wendrel-" + QByteArray::number(k) + ".dat");
         // The notice is cut into lines so that the row need not repeat all ten names. The count
         // and the way back are taken from the end, the other two from the start.
         const QStringList lines = rescueCopiesNotice(copies).split(QLatin1Char('\n'));
         // The first, one named copy, the count of the others and the way back.
         return QStringList{lines.first(), lines.at(1), lines.at(lines.size() - 2), lines.last()}
             .join(QLatin1Char('\n'));
     },
     "以前の終了のときに保存できなかった人の一覧を、次のファイルに残してあります:\n"
     "  /r/Wendrel-0.dat\n"
     "  ほかに 1 個あります。\n"
     "元に戻すには、Wendrel を終了してから、内容を確かめたファイルを一覧のフォルダーに "
     "Wendrel.dat という名前でコピーしてください (今の Wendrel.dat は置き換わります)。",
     "The list of persons that could not be saved when the program last closed has been kept in "
     "these files:\n"
     "  /r/Wendrel-0.dat\n"
     "  And 1 more.\n"
     "To restore a list, quit Wendrel, check the file's contents, and copy it into the list's "
     "folder under the name Wendrel.dat (the current Wendrel.dat will be replaced)."},
};
// clang-format on

// Every message of the table as the current language gives it.
void expectEveryMessageInTheCurrentLanguage()
{
    // The column follows the language in use, so callers choose the language first and this helper
    // never changes it.
    const bool english = currentLanguage() == Language::English;
    for (const MessageCase& c : MessageCases) {
        SCOPED_TRACE(c.what);
        // A new bench for each row: no list, backup or settings file of one case can reach the
        // next.
        Workbench bench;
        // A failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(bench.isValid());
        // The path can be filled in only now, as it lies in this row's own temporary folder. Rows
        // without the placeholder pass through unchanged.
        const QString expected =
            QString::fromUtf8(english ? c.english : c.japanese)
                .replace(QStringLiteral("%1"), QString::fromLocal8Bit(settingsFileNativePath()));
        // Compares the whole text, so an extra message, a missing one or a changed order fails as
        // well.
        EXPECT_EQ(c.trigger(bench).toStdString(), expected.toStdString());
    }
}

class MessageLanguage : public ::testing::Test {
protected:
    // The language is shared by the whole process. TearDown also runs after a failed ASSERT, so
    // the tests that follow find Japanese again.
    void TearDown() override { useLanguage(Language::Japanese); }
};

TEST_F(MessageLanguage, EveryMessageInJapaneseAndInEnglish)
{
    for (const Language language : {Language::Japanese, Language::English}) {
        SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
        // A language that cannot be loaded ends the test here, rather than failing every row of
        // the table.
        ASSERT_TRUE(useLanguage(language));
        ASSERT_EQ(currentLanguage(), language);
        expectEveryMessageInTheCurrentLanguage();
    }
}

// The language the environment asks for, as the programs choose it at start. The registrations
// under several locales say which one they expect in WENDREL_EXPECTED_LANGUAGE.
TEST_F(MessageLanguage, FollowsTheEnvironment)
{
    ASSERT_TRUE(useLanguage(preferredLanguage()));
    const QByteArray expected = qgetenv("WENDREL_EXPECTED_LANGUAGE");
    // Without the variable, or with an empty one, the choice itself is not checked, but the
    // messages must still fit whichever language was chosen.
    if (!expected.isEmpty()) {
        // "en" expects English; any other value expects Japanese.
        ASSERT_EQ(currentLanguage(), expected == "en" ? Language::English : Language::Japanese);
    }
    expectEveryMessageInTheCurrentLanguage();
}

// The list and the settings written in English are the very bytes written in Japanese.
TEST_F(MessageLanguage, FilesAreTheSameBytesInEitherLanguage)
{
    struct Written {
        std::string data;
        std::string settings;
    };
    // Uses EXPECT inside because ASSERT returns without a value, which a lambda that returns
    // Written cannot do.
    const auto write = [](Language language) {
        EXPECT_TRUE(useLanguage(language));
        // Each run gets its own empty folders, so the second cannot read what the first wrote.
        Workbench bench;
        EXPECT_TRUE(bench.isValid());
        // The changed list is saved, so the CR line ends of the input come out as CR LF and Emil
        // follows as the third person.
        bench.start("1990/10/02,1,Taro\r1985/05/05,2,Hanako\r", false, true);
        Settings settings;
        settings.load();
        settings.saveOnClose = true;
        settings.newPersonsFirst = true;
        settings.save({120, 80});
        // Both files are read while the return value is built, before the bench and its folder are
        // destroyed.
        return Written{Workbench::bytes(PersonListFile::path()),
                       Workbench::bytes(QString::fromLocal8Bit(settingsFileNativePath()))};
    };
    const Written japanese = write(Language::Japanese);
    const Written english = write(Language::English);
    // Checked against fixed bytes first: two runs that both failed to write would otherwise
    // compare as equal.
    EXPECT_EQ(japanese.data, "1990/10/02,1,Taro\r\n1985/05/05,2,Hanako\r\n2001/01/01,5,Emil\r\n");
    // Guards the settings in the same way, as two missing files would give the same marker text.
    EXPECT_NE(japanese.settings.find("SaveOption=1"), std::string::npos) << japanese.settings;
    EXPECT_EQ(english.data, japanese.data);
    EXPECT_EQ(english.settings, japanese.settings);
}

} // namespace

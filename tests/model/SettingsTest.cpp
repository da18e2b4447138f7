// SPDX-License-Identifier: MIT
// The settings on their own: where the file lives, what a first start reads, and the exact bytes
// each kind of close leaves in the file. XDG_CONFIG_HOME points into the test's own folder.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include "support/TemporaryFolder.h"

#include "base/Exceptions.h"
#include "model/Settings.h"
#include "model/SettingsPath.h"

namespace {

// Runs the settings against a real file and compares its whole contents byte for byte. A test puts
// a file in place or leaves it out, load fills the public options and returns the window position,
// the test changes options, and save writes what they allow. A second Settings object then shows
// what the next start would read. The environment is changed only through ScopedVariable, which
// also decides where load and save find the file. The constant below stands for a file that could
// not be opened, so a missing file and an empty one compare as different.
const std::string Missing = "<missing>";

// Sets (or, for a null value, removes) one environment variable and puts it back afterwards.
class ScopedVariable {
public:
    // The old state is read in the initializer list, before the body changes the variable. Only
    // the pointer to the name is kept, so the name must outlive the object; the callers pass
    // literals.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), previous_(qgetenv(name)), hadPrevious_(qEnvironmentVariableIsSet(name))
    {
        // Null and empty are different requests: QByteArray() removes the variable, while "" sets
        // it to an empty value. The path test needs both.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        // An empty result from qgetenv does not tell an unset variable from one set to nothing, so
        // the flag decides which of the two comes back.
        if (hadPrevious_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }
    // A copy would put the old value back a second time, possibly over a newer one.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    QByteArray previous_;
    bool hadPrevious_;
};

TEST(SettingsPath, FollowsXdgConfigHomeThenHome)
{
    struct Case {
        const char* what;
        QByteArray configHome; // null: not set
        QByteArray home;
        const char* path;
    };
    // Only an absolute XDG_CONFIG_HOME counts: "cfg" and "" fall back to .config under HOME.
    // Trailing slashes collapse into one separator, so "/x/cfg//" gives "/x/cfg/!Ostane.ini" and
    // "/" gives "/!Ostane.ini".
    const Case cases[] = {
        {"XDG_CONFIG_HOME", "/x/cfg", "/home/u", "/x/cfg/!Ostane.ini"},
        {"XDG_CONFIG_HOME with trailing slashes", "/x/cfg//", "/home/u", "/x/cfg/!Ostane.ini"},
        {"XDG_CONFIG_HOME at the root", "/", "/home/u", "/!Ostane.ini"},
        {"relative XDG_CONFIG_HOME", "cfg", "/home/u", "/home/u/.config/!Ostane.ini"},
        {"empty XDG_CONFIG_HOME", "", "/home/u/", "/home/u/.config/!Ostane.ini"},
        {"no XDG_CONFIG_HOME", QByteArray(), "/home/u", "/home/u/.config/!Ostane.ini"},
        {"home at the root", QByteArray(), "/", "/.config/!Ostane.ini"},
        {"home at the root with slashes", QByteArray(), "//", "/.config/!Ostane.ini"},
        {"a folder name that is not UTF-8", "/x/caf\xe9", "/home/u", "/x/caf\xe9/!Ostane.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        const ScopedVariable home("HOME", c.home);
        // Compared as raw bytes, so the \xe9 in the folder name has to come through without any
        // conversion.
        EXPECT_EQ(settingsFileNativePath().toStdString(), c.path);
    }
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // The configuration folder does not exist yet.
    QString configHome() const { return folder_.filePath(QStringLiteral("fresh/config")); }
    QString filePath() const { return configHome() + QStringLiteral("/!Ostane.ini"); }

    // Replaces the whole file, in binary mode, so line ends arrive exactly as given. A failed
    // ASSERT in here leaves only this helper, not the calling test.
    void put(const std::string& bytes) const
    {
        ASSERT_TRUE(QDir().mkpath(configHome()));
        QFile f(filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    std::string bytes() const
    {
        QFile f(filePath());
        if (!f.open(QIODevice::ReadOnly))
            return Missing;
        return f.readAll().toStdString();
    }

    // Must stay declared before configHome_, whose initializer already asks this folder for its
    // path. On destruction the variable is put back first and the folder goes afterwards.
    testsupport::TemporaryFolder folder_;
    const ScopedVariable configHome_{"XDG_CONFIG_HOME", configHome().toUtf8()};
};

TEST_F(SettingsTest, WithoutAFileTheDefaultsAreReadAndNothingIsCreated)
{
    // Makes sure the path leads into the temporary folder before anything is loaded.
    ASSERT_EQ(QString::fromUtf8(settingsFileNativePath()), filePath());
    Settings settings;
    // Both options are set away from their defaults, so load has to reset them and cannot pass by
    // leaving them alone.
    settings.saveOnClose = true;
    settings.newPersonsFirst = true;
    const WindowPosition position = settings.load();
    EXPECT_EQ(position.left, 280);
    EXPECT_EQ(position.top, 120);
    EXPECT_FALSE(settings.saveOnClose);
    EXPECT_FALSE(settings.newPersonsFirst);
    EXPECT_FALSE(QFileInfo::exists(configHome()));
}

// A kill between the temporary name and the rename left a settings file of one close beside
// the whole one: the start-up removes it, and only names of the writer's pattern.
TEST_F(SettingsTest, TheStartUpRemovesWhatAnInterruptedSaveLeftAndNothingElse)
{
    const std::string saved = "[Wendrel]\r\nLeft=5\r\nSaveOption=1\r\n";
    put(saved);
    // Only the first name may go. "backup" has six characters like "k3Jx9Q", so the length of the
    // ending alone must not decide, and the third name belongs to another file.
    for (const char* name : {"!Ostane.ini.k3Jx9Q", "!Ostane.ini.backup", "other.ini.k3Jx9Q"}) {
        QFile f(configHome() + QLatin1Char('/') + QString::fromUtf8(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Wendrel]\r\nLeft=9\r\n");
    }
    Settings settings;
    EXPECT_EQ(settings.load().left, 5);
    EXPECT_EQ(QDir(configHome()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("!Ostane.ini"), QStringLiteral("!Ostane.ini.backup"),
                           QStringLiteral("other.ini.k3Jx9Q")}));
    // A save must not leave a temporary file of its own: the folder still holds three files
    // afterwards.
    settings.save({5, 120});
    EXPECT_EQ(QDir(configHome()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(SettingsTest, ACloseWithoutSavingWritesOnlyTheSaveOption)
{
    Settings settings;
    settings.load();
    settings.newPersonsFirst = true;
    // saveOnClose is off after the load, so neither the position nor the option changed above
    // reaches the file.
    settings.save({310, 234});
    EXPECT_EQ(bytes(), "[Wendrel]\r\nSaveOption=0\r\n");
}

TEST_F(SettingsTest, ACloseWithSavingWritesThePositionAndOptionsAndTheNextStartReadsThem)
{
    Settings settings;
    settings.load();
    settings.saveOnClose = true;
    settings.newPersonsFirst = true;
    settings.save({-310, 234});
    // The key named Position holds newPersonsFirst, not a place on the screen; the window's place
    // is in Left and Top. SaveOption holds saveOnClose.
    EXPECT_EQ(bytes(), "[Wendrel]\r\nLeft=-310\r\nTop=234\r\nPosition=1\r\nSaveOption=1\r\n");

    Settings next;
    const WindowPosition position = next.load();
    EXPECT_EQ(position.left, -310);
    EXPECT_EQ(position.top, 234);
    EXPECT_TRUE(next.saveOnClose);
    EXPECT_TRUE(next.newPersonsFirst);
}

TEST_F(SettingsTest, SavingSwitchedOffKeepsTheLastSavedPositionAndOption)
{
    const std::string saved = "[Wendrel]\r\nLeft=300\r\nTop=200\r\nSaveOption=1\r\nPosition=1\r\n";
    put(saved);
    Settings settings;
    const WindowPosition position = settings.load();
    EXPECT_EQ(position.left, 300);
    EXPECT_EQ(position.top, 200);
    ASSERT_TRUE(settings.saveOnClose);
    ASSERT_TRUE(settings.newPersonsFirst);

    settings.saveOnClose = false;
    settings.newPersonsFirst = false;
    settings.save({10, 20});
    // Only the value of SaveOption changes, and the lines keep their order. Position stays 1
    // although newPersonsFirst was turned off, so the next start reads it as true again.
    EXPECT_EQ(bytes(), "[Wendrel]\r\nLeft=300\r\nTop=200\r\nSaveOption=0\r\nPosition=1\r\n");

    Settings next;
    EXPECT_EQ(next.load().left, 300);
    EXPECT_FALSE(next.saveOnClose);
    EXPECT_TRUE(next.newPersonsFirst);
}

TEST_F(SettingsTest, ASaveChangesOnlyItsOwnValuesAndKeepsEveryOtherByte)
{
    put("; kept\n[Other]\nLeft=1\n[wendrel]\nleft = 5 \nExtra=x\n");
    Settings settings;
    // Section and key names are found whatever their case.
    EXPECT_EQ(settings.load().left, 5);
    settings.saveOnClose = true;
    settings.save({7, 8});
    // The existing key keeps its spelling and the spaces around "=", but the space after the old
    // value goes with it. Missing keys are added at the end of the section with the file's own
    // line end, and the Left of the other section stays 1.
    EXPECT_EQ(bytes(), "; kept\n[Other]\nLeft=1\n[wendrel]\nleft = 7\nExtra=x\nTop=8\n"
                       "Position=0\nSaveOption=1\n");
}

TEST_F(SettingsTest, ValuesThatCannotBeReadGiveTheirDefaults)
{
    struct Case {
        const char* file;
        int left, top;
        bool saveOnClose, newPersonsFirst;
    };
    // A value counts only if it is a number as a whole, so "1x" and an empty value give the
    // default. Hexadecimal is read (0x10 is 16), and for the options any of 1, 2 and -1 means
    // true. 2147483648 does not fit an int and gives 280, while -2147483648 just fits.
    const Case cases[] = {
        {"[Wendrel]\r\nLeft=abc\r\nTop=\r\nSaveOption=yes\r\nPosition=1x\r\n", 280, 120, false,
         false},
        {"[Wendrel]\r\nLeft=0x10\r\nTop=-0\r\nSaveOption=2\r\nPosition=-1\r\n", 16, 0, true, true},
        {"[Wendrel]\r\nLeft=2147483648\r\nTop=-2147483648\r\nSaveOption=0\r\n", 280,
         -2147483647 - 1, false, false},
        {"[Other]\r\nLeft=1\r\nTop=2\r\nSaveOption=1\r\nPosition=1\r\n", 280, 120, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        put(c.file);
        Settings settings;
        const WindowPosition position = settings.load();
        EXPECT_EQ(position.left, c.left);
        EXPECT_EQ(position.top, c.top);
        EXPECT_EQ(settings.saveOnClose, c.saveOnClose);
        EXPECT_EQ(settings.newPersonsFirst, c.newPersonsFirst);
    }
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenRaisesTheErrorAndStaysAsItWas)
{
    // A file where the configuration folder should be.
    QFile blocker(configHome());
    // Creates the parent only; the file opened next then takes the name the configuration folder
    // would need.
    ASSERT_TRUE(QDir().mkpath(folder_.filePath(QStringLiteral("fresh"))));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Settings settings;
    settings.load();
    settings.saveOnClose = true;
    // The failure has to reach the caller as an exception. The load before it gets by without one,
    // although the path is blocked there too.
    EXPECT_THROW(settings.save({1, 2}), IniFileError);
    EXPECT_EQ(QFileInfo(configHome()).size(), 0);
}

TEST_F(SettingsTest, AFileOfCrLineEndsIsReadAndWrittenBackWithCrLineEnds)
{
    put("; old editor\r[Wendrel]\rLeft=300\rTop=200\rSaveOption=1\r[Other]\rx=1\r");
    Settings settings;
    const WindowPosition position = settings.load();
    EXPECT_EQ(position.left, 300);
    EXPECT_EQ(position.top, 200);
    EXPECT_TRUE(settings.saveOnClose);
    settings.save({10, 20});
    // The new Position line goes at the end of its own section, before [Other], and ends in a lone
    // CR like its neighbours.
    EXPECT_EQ(bytes(), "; old editor\r[Wendrel]\rLeft=10\rTop=20\rSaveOption=1\rPosition=0\r"
                       "[Other]\rx=1\r");
    EXPECT_EQ(Settings().load().left, 10);
}

// Files the program does not read: one notice, at start-up or at the close, never a write.
TEST_F(SettingsTest, AFileNotReadIsToldOnceAndNeverWritten)
{
    std::string utf16;
    // Each ASCII character is followed by a zero byte, which makes it little-endian UTF-16; the FF
    // FE put in front afterwards is the matching byte order mark.
    for (const char c : std::string("[Wendrel]\r\nLeft=300\r\nSaveOption=1\r\n"))
        utf16 += std::string(1, c) + '\0';
    utf16 = "\xFF\xFE" + utf16;
    std::string growing = "[Other]\r\n;";
    // With the line end added below, the file is 2 bytes short of 16 MiB. It can still be read,
    // but the section and key a close has to add no longer fit.
    growing.resize(static_cast<size_t>(16 * 1024 * 1024 - 4), ';');
    growing += "\r\n";
    struct Case {
        const char* what;
        std::string file;
        bool toldAtStart;
        const char* reason;
    };
    const Case cases[] = {
        {"UTF-16", utf16, true, ": UTF-16 で書かれています"},
        {"over the reading limit", "[Wendrel]\r\nLeft=300\r\n" + std::string(16 << 20, ';'), true,
         ": 設定ファイルとしては大きすぎます"},
        {"one that the close would take over the limit", growing, false,
         ": 書き足すと設定ファイルの大きさの上限 (16 MiB) を超えます"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.file);
        std::vector<QString> told;
        Settings settings([&told](const QString& message) { told.push_back(message); });
        const WindowPosition position = settings.load();
        EXPECT_EQ(position.left, 280);
        EXPECT_FALSE(settings.saveOnClose);
        // The growing file is read without complaint, so its notice is due only at the first save.
        EXPECT_EQ(told.size(), c.toldAtStart ? 1u : 0u);
        settings.saveOnClose = true;
        EXPECT_NO_THROW(settings.save({1, 2}));
        // The second save must stay silent: the count checked next is still one, whether the
        // notice came from load or from the first save.
        EXPECT_NO_THROW(settings.save({3, 4}));
        ASSERT_EQ(told.size(), 1u);
        const QString head =
            QString::fromUtf8("設定ファイル ") + filePath() +
            QString::fromUtf8(c.toldAtStart ? " を読み込めません" : " に設定を保存しませんでした");
        EXPECT_TRUE(told[0].startsWith(head + QString::fromUtf8(c.reason)))
            << told[0].toStdString();
        // A plain comparison inside EXPECT_TRUE, because EXPECT_EQ would print up to 16 MiB when
        // it fails.
        EXPECT_TRUE(bytes() == c.file);
    }
}

TEST_F(SettingsTest, TheMarkChoiceIsWrittenAtOnceUnderItsOwnKeyAndReadBack)
{
    struct Case {
        const char* what;
        std::string before;
        bool mark;
        std::string after; // empty: as before
    };
    const std::string designed = "[Wendrel]\r\nLeft=10\r\nSaveOption=0\r\n[Other]\r\nx=1\r\n";
    const Case cases[] = {
        {"no file", Missing, true, "[Wendrel]\r\nMarkCriticalDays=1\r\n"},
        {"the designed keys", designed, true,
         "[Wendrel]\r\nLeft=10\r\nSaveOption=0\r\nMarkCriticalDays=1\r\n[Other]\r\nx=1\r\n"},
        {"turned off", "[Wendrel]\r\nMarkCriticalDays=1\r\n", false,
         "[Wendrel]\r\nMarkCriticalDays=0\r\n"},
        {"chosen as the file holds it", "[wendrel]\nmarkcriticaldays = 1\n", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the row before left, so the row without a file holds wherever it stands in
        // the table.
        QFile::remove(filePath());
        if (c.before != Missing)
            put(c.before);
        Settings settings;
        settings.load();
        // Writes to the file by itself; no save follows before the bytes are compared. Where the
        // file already holds the chosen value, even its spacing has to stay as it was.
        settings.setMarkCriticalDays(c.mark);
        EXPECT_EQ(bytes(), c.after.empty() ? c.before : c.after);
        Settings next;
        next.load();
        EXPECT_EQ(next.markCriticalDays, c.mark);
        // A close leaves the choice as it is, whatever the other options say.
        next.saveOnClose = true;
        // With saveOnClose on, this close writes the position and the other options as well, which
        // must not disturb the mark's key.
        next.save({1, 2});
        Settings third;
        third.load();
        EXPECT_EQ(third.markCriticalDays, c.mark);
    }
    // Without the key the option is off and a close does not add it.
    put(designed);
    Settings settings;
    settings.load();
    EXPECT_FALSE(settings.markCriticalDays);
    // SaveOption is already 0 in this file, so a close without saving has to leave the bytes
    // exactly equal.
    settings.save({0, 0});
    EXPECT_EQ(bytes(), designed);
}

} // namespace

// SPDX-License-Identifier: MIT
// A configuration or home folder whose name is not valid UTF-8 (a CP932 name, as archives made
// on Windows unpack): the settings there are read at start-up and written back at close, in
// that very folder, and no other folder appears beside it.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include "support/FileHelpers.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include "windows/MainWindow.h"
#include "model/SettingsPath.h"
#include "support/SettingsHelpers.h"
#include "support/ProgramAccess.h"

using testsupport::SettingsFixture;

using testsupport::ScopedEnvironment;

using testsupport::entries;

namespace {

// "設定" and "ユーザー" in CP932: neither is valid UTF-8.
const QByteArray Cp932Settings = "\x90\xdd\x92\xe8";
const QByteArray Cp932User = "\x83\x86\x81\x5b\x83\x55\x81\x5b";

void putAt(const QByteArray& path, const std::string& bytes)
{
    std::ofstream(path.constData(), std::ios::binary) << bytes;
}

std::string getAt(const QByteArray& path)
{
    std::ifstream in(path.constData(), std::ios::binary);
    if (!in)
        return "<missing>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FolderCase {
    const char* label;
    // Under the scratch folder: XDG_CONFIG_HOME (nullopt: unset) and HOME.
    std::optional<QByteArray> configHome;
    QByteArray home;
    // Where the settings file then lies, under the scratch folder.
    QByteArray settingsFolder;
};

void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.label;
}

class NonUtf8ConfigHome : public SettingsFixture, public ::testing::WithParamInterface<FolderCase> {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        ASSERT_TRUE(scratch_.isValid());
        root_ = QFile::encodeName(scratch_.path()) + "/";
    }
    testsupport::TemporaryFolder scratch_;
    QByteArray root_;
};

TEST_P(NonUtf8ConfigHome, ReadsAndWritesTheSettingsInThatFolderAndMakesNoOther)
{
    const FolderCase& c = GetParam();
    ASSERT_EQ(::mkdir((root_ + c.home).constData(), 0700), 0);
    const QByteArray folder = root_ + c.settingsFolder;
    ASSERT_TRUE(folder == root_ + c.home || ::mkdir(folder.constData(), 0700) == 0);
    const ScopedEnvironment home("HOME", root_ + c.home);
    const ScopedEnvironment config(
        "XDG_CONFIG_HOME", c.configHome ? std::optional(root_ + *c.configHome) : std::nullopt);
    const std::string before =
        "[Other]\r\nLeft=1\r\n[Wendrel]\r\nLeft=50\r\nTop=60\r\nSaveOption=1\r\nPosition=1\r\n";
    putAt(folder + "/!Ostane.ini", before);
    const std::string shape = entries(root_);

    startProgram();
    EXPECT_EQ(theMainWindow()->left(), 50);
    EXPECT_EQ(theMainWindow()->top(), 60);
    EXPECT_EQ(theProgram().settings().saveOnClose, 1);
    EXPECT_EQ(theProgram().settings().newPersonsFirst, 1);
    theMainWindow()->move(70, 80);
    ASSERT_TRUE(closeMainWindow());

    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(
        getAt(folder + "/!Ostane.ini"),
        "[Other]\r\nLeft=1\r\n[Wendrel]\r\nLeft=70\r\nTop=80\r\nSaveOption=1\r\nPosition=1\r\n");
    EXPECT_EQ(entries(root_), shape);
    EXPECT_EQ(entries(folder), "!Ostane.ini|");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , NonUtf8ConfigHome,
    ::testing::Values(
        FolderCase{"ConfigurationFolder", Cp932Settings, "home", Cp932Settings},
        FolderCase{"HomeFolder", std::nullopt, Cp932User, Cp932User + "/.config"},
        FolderCase{"ConfigurationFolderInsideAHomeFolder", Cp932User + "/" + Cp932Settings,
                   Cp932User, Cp932User + "/" + Cp932Settings}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

// A settings file that cannot be written there is named in the message the way the user knows
// the folder, not as a row of replacement characters.
TEST(NonUtf8ConfigHomeName, IsShownInItsCp932Reading)
{
    const ScopedEnvironment config("XDG_CONFIG_HOME", "/tmp/" + Cp932Settings);
    EXPECT_EQ(settingsFilePath(), QString::fromUtf8("/tmp/設定/!Ostane.ini"));
}

} // namespace

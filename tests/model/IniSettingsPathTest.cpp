// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include "support/TemporaryFolder.h"

#include "base/IniFile.h"
#include "model/SettingsPath.h"
#include "support/FileHelpers.h"

namespace {

// Points XDG_CONFIG_HOME somewhere else for one test and puts it back afterwards.
class ConfigHomeOverride {
public:
    // The old value is taken in the initializer, before the body overwrites the variable.
    explicit ConfigHomeOverride(const QString& dir) : old_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", dir.toUtf8());
    }
    ~ConfigHomeOverride() { qputenv("XDG_CONFIG_HOME", old_); }

private:
    QByteArray old_;
};

TEST(SettingsFilePathTest, LiesInTheConfigurationDirectoryTheTestsSetUp)
{
    const QString configHome = QString::fromUtf8(qgetenv("XDG_CONFIG_HOME"));
    // With an empty value the expected path below would shrink to a file in the root directory.
    ASSERT_FALSE(configHome.isEmpty());
    EXPECT_EQ(settingsFilePath(), configHome + QStringLiteral("/!Ostane.ini"));
}

TEST(SettingsFilePathTest, FollowsXdgConfigHomeAndNotTheCurrentDirectory)
{
    testsupport::TemporaryFolder config;
    testsupport::TemporaryFolder elsewhere;
    ASSERT_TRUE(config.isValid() && elsewhere.isValid());
    const QString oldCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    {
        // The inner scope puts the variable back before the folder it points at is removed.
        ConfigHomeOverride override(config.path());
        EXPECT_EQ(settingsFilePath(), config.path() + QStringLiteral("/!Ostane.ini"));
    }
    // Leaves the temporary folder before its destructor runs at the end of the test.
    QDir::setCurrent(oldCurrent);
}

TEST(SettingsFilePathTest, AFirstSaveCreatesTheConfigurationDirectoryAndTheFile)
{
    testsupport::TemporaryFolder home;
    ASSERT_TRUE(home.isValid());
    // Declared after the folder, so it is undone first. The subfolder does not exist yet; only the
    // write below may create it.
    ConfigHomeOverride override(home.path() + QStringLiteral("/not-yet"));

    IniFile ini(settingsFilePath());
    // No file exists, so the reads hand back the defaults passed in; the literals pin those
    // defaults.
    EXPECT_EQ(ini.readInteger(SettingsSection, SettingsKeyLeft, DefaultLeft), 280);
    EXPECT_EQ(ini.readInteger(SettingsSection, SettingsKeyTop, DefaultTop), 120);
    EXPECT_FALSE(ini.readBool(SettingsSection, SettingsKeySaveOption, DefaultSaveOption));
    EXPECT_FALSE(ini.readBool(SettingsSection, SettingsKeyPosition, DefaultNewFirst));
    ini.writeBool(SettingsSection, SettingsKeySaveOption, false);

    // The four reads left no trace: only the key written is there, with CR LF line ends, even
    // though its value equals the default.
    EXPECT_EQ(testsupport::readBytes(home.path() + QStringLiteral("/not-yet/!Ostane.ini")),
              "[Wendrel]\r\nSaveOption=0\r\n");
}

} // namespace

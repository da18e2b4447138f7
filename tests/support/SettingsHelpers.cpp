// SPDX-License-Identifier: MIT
#include "support/SettingsHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

namespace testsupport {

// Keeps XDG_CONFIG_HOME pointed at a chosen folder for a scope, and drives the program around its
// settings file, where a restart destroys the current program before it starts the next.
ScopedConfigHome::ScopedConfigHome(const QString& path)
    : previous_(qgetenv("XDG_CONFIG_HOME")),
      hadPrevious_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    qputenv("XDG_CONFIG_HOME", path.toUtf8());
}

ScopedConfigHome::~ScopedConfigHome()
{
    // An unset variable and an empty one both read back as empty bytes, so the flag decides
    // between setting and unsetting.
    if (hadPrevious_)
        qputenv("XDG_CONFIG_HOME", previous_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

void SettingsFixture::putSettings(const std::string& bytes)
{
    const QString path = settingsPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeBytes(path, bytes);
}

std::string SettingsFixture::settingsBytes() const
{
    return readBytes(settingsPath());
}

void SettingsFixture::restart()
{
    destroyProgram();
    startProgram();
}

void SettingsFixture::openSettingsDialog()
{
    click(child<QPushButton>(theMainWindow(), "settingsButton"));
}

} // namespace testsupport

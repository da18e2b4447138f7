// SPDX-License-Identifier: MIT
// The window program started where no display can be reached: an X display nobody serves, a
// display name that is no display, a Wayland socket nobody listens on, a platform Qt does not
// have. Each ends with one line that names what cannot be reached, in the user's language, and
// exit code 1, never with Qt's lines and an abort. The real executable runs; nothing it could
// reach exists: :299 is checked to be free, the Wayland socket is the test's own.
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>

#include "support/TemporaryFolder.h"

#ifndef WENDREL_WINDOW_PROGRAM
#error "WENDREL_WINDOW_PROGRAM names the built window program"
#endif

namespace {

struct DisplayCase {
    const char* label;
    std::vector<std::pair<QString, QString>> environment;
    // The line expected on standard error, without "wendrel: " and the line end.
    std::string said;
    // With the Wayland platform plugin installed, Qt gets as far as the socket.
    std::string saidWithWayland;
};

// A socket that was bound and never listened on: connecting to it is refused.
bool makeDeadSocket(const QByteArray& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    std::copy(path.begin(), path.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool waylandPluginInstalled()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

TEST(UnreachableDisplay, SaysWhichInOneLineAndEndsWithOne)
{
    testsupport::TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(::access("/tmp/.X11-unix/X299", F_OK), -1) << "an X server serves :299 here";
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkdir(runtime));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    ASSERT_TRUE(makeDeadSocket(QFile::encodeName(runtime) + "/wendrel-dead"));

    const QString japanese = QStringLiteral("C.UTF-8");
    const std::pair<QString, QString> english[] = {
        {QStringLiteral("LANGUAGE"), QStringLiteral("en")},
        {QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")}};
    const DisplayCase cases[] = {
        {"no display at all",
         {},
         "ディスプレイがありません (DISPLAY "
         "が設定されていません)。デスクトップのセッションで起動するか、仮想のディスプレイなら "
         "xvfb-run の下で起動してください",
         ""},
        {"no display at all, in English",
         {english[0], english[1]},
         "No display found (DISPLAY is not set). Start Wendrel in a desktop session, or under "
         "xvfb-run for a virtual display",
         ""},
        {"an X display nobody serves",
         {{QStringLiteral("DISPLAY"), QStringLiteral(":299")}},
         "ディスプレイ :299 に接続できません",
         ""},
        {"an X display nobody serves, in English",
         {{QStringLiteral("DISPLAY"), QStringLiteral(":299")}, english[0], english[1]},
         "Cannot open the display :299",
         ""},
        {"no display name",
         {{QStringLiteral("DISPLAY"), QStringLiteral("bogus")}},
         "ディスプレイ bogus に接続できません",
         ""},
        {"X asked for by name",
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
          {QStringLiteral("DISPLAY"), QStringLiteral(":299.0")}},
         "ディスプレイ :299.0 に接続できません",
         ""},
        {"a Wayland socket nobody listens on",
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")},
          {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wendrel-dead")}},
         "表示に使う Qt のプラットフォーム「wayland」が見つかりません。QT_QPA_PLATFORM を確かめ"
         "てください",
         "ディスプレイ wendrel-dead に接続できません"},
        {"a platform Qt does not have",
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("bogus")}},
         "表示に使う Qt のプラットフォーム「bogus」が見つかりません。QT_QPA_PLATFORM を確かめて"
         "ください",
         ""},
        {"a platform Qt does not have, in English",
         {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("bogus")}, english[0], english[1]},
         "Qt's display platform \"bogus\" was not found. Please check QT_QPA_PLATFORM",
         ""},
    };
    const bool wayland = waylandPluginInstalled();
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.label);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), japanese);
        env.insert(QStringLiteral("HOME"), folder.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XAUTHORITY"), folder.filePath(QStringLiteral("no-xauthority")));
        for (const auto& [name, value] : c.environment)
            env.insert(name, value);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(folder.path());
        child.start(QStringLiteral(WENDREL_WINDOW_PROGRAM), QStringList());
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 1);
        const std::string expected =
            wayland && !c.saidWithWayland.empty() ? c.saidWithWayland : c.said;
        EXPECT_EQ(child.readAllStandardError().toStdString(), "wendrel: " + expected + "\n");
        EXPECT_TRUE(child.readAllStandardOutput().isEmpty());
    }
    // Nothing was made in the working or home folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("runtime")});
}

} // namespace

// SPDX-License-Identifier: MIT
// What runs of the program in other processes learn from each other: a folder marked as open,
// a save lock, a temporary file that a kill left behind. The other run is a forked child of
// the test, and a killed one is a child ended with SIGKILL.
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

#include "support/OtherProcess.h"
#include "support/TemporaryFolder.h"
#include "base/AtomicFile.h"
#include "base/ProcessLocks.h"

using testsupport::OtherProcess;

TEST(FolderInUseMark, TellsOfAnotherProcessOnlyWhileItRuns)
{
    testsupport::TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray path = folder.nativePath();
    {
        const FolderInUseMark alone(path);
        EXPECT_FALSE(alone.openElsewhere());
        // A second run in the same process is not another process.
        const FolderInUseMark sameProcess(path);
        EXPECT_FALSE(sameProcess.openElsewhere());
    }
    {
        OtherProcess other([&path] { static FolderInUseMark held(path); });
        ASSERT_TRUE(other.ready());
        EXPECT_TRUE(FolderInUseMark(path).openElsewhere());
        // A run that was killed leaves nothing that still counts.
        other.kill();
        EXPECT_FALSE(FolderInUseMark(path).openElsewhere());
    }
    // Nothing appears in the folder.
    EXPECT_TRUE(
        QDir(QFile::decodeName(path))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .isEmpty());
}

TEST(SaveLock, ALockLeftByAKilledProcessIsTakenOverAndNothingStays)
{
    testsupport::TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray list = folder.nativePath() + "/Wendrel.dat";
    {
        OtherProcess killed([&list] { static SaveLock held(list); });
        ASSERT_TRUE(killed.ready());
        ASSERT_TRUE(QFile::exists(QFile::decodeName(list + ".lock")));
        killed.kill();
        const SaveLock lock(list);
        EXPECT_TRUE(lock.acquired());
    }
    EXPECT_FALSE(QFile::exists(QFile::decodeName(list + ".lock")));
    // A folder where no lock can be made is no reason to refuse: the save there fails by
    // itself, with its own reason.
    EXPECT_TRUE(SaveLock(folder.nativePath() + "/missing/Wendrel.dat").acquired());
}

TEST(AtomicFile, LeftoversAreTheWritersTemporaryNamesBesideTheFileOnly)
{
    testsupport::TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray dir = folder.nativePath();
    const auto put = [&dir](const char* name) {
        const int fd = ::open((dir + '/' + name).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    };
    for (const char* name : {"list.dat", "list.dat.a1B2c3", "list.dat.ZZZZZZ", "list.dat.012345",
                             "list.dat.backup", "list.dat.a1B2c", "list.dat.a1B2c3d",
                             "list.dat.a1-2c3", "other.dat.a1B2c3", "xlist.dat.a1B2c3"})
        put(name);
    ASSERT_EQ(::mkdir((dir + "/list.dat.Q1w2E3").constData(), 0755), 0);
    ASSERT_EQ(::symlink("list.dat", (dir + "/list.dat.L1nk00").constData()), 0);
    EXPECT_EQ(leftoverTemporaries(dir + "/list.dat"),
              (std::vector<QByteArray>{dir + "/list.dat.012345", dir + "/list.dat.ZZZZZZ",
                                       dir + "/list.dat.a1B2c3"}));
    // Through a link, the leftovers are beside the file it leads to.
    ASSERT_EQ(::mkdir((dir + "/sub").constData(), 0755), 0);
    ASSERT_EQ(::symlink("../list.dat", (dir + "/sub/link.dat").constData()), 0);
    EXPECT_EQ(leftoverTemporaries(dir + "/sub/link.dat").size(), 3u);
}

// SPDX-License-Identifier: MIT
// The tests' own temporary folders go away whole, whatever the tests put in them.
#include <gtest/gtest.h>

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TemporaryFolder.h"

using testsupport::TemporaryFolder;

namespace {

// Fills real folders through plain POSIX calls, lets TemporaryFolder remove them, and looks at the
// disk to see what is left. The two helpers take paths as raw bytes, so a name that is not UTF-8
// reaches the system unchanged. The removal tests copy the path first, because they need it once
// the folder is gone. Removal is tried by leaving a scope, by an explicit call and from a forked
// child.
bool exists(const QByteArray& path)
{
    struct stat info;
    // lstat looks at the name itself, so a link counts as present even when its target is gone.
    return lstat(path.constData(), &info) == 0;
}

// A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
// goes on.
void makeFile(const QByteArray& path)
{
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0) << path.constData();
    ASSERT_EQ(write(fd, "x", 1), 1);
    close(fd);
}

} // namespace

TEST(TemporaryFolder, GoesAwayWithNamesThatAreNotUtf8ClosedFoldersAndLinks)
{
    // Declared before the inner block so that it outlives the folder under test, and the target of
    // the links can still be checked afterwards.
    TemporaryFolder outside;
    const QByteArray kept = outside.nativePath() + "/kept";
    makeFile(kept);

    QByteArray root;
    {
        TemporaryFolder folder;
        ASSERT_TRUE(folder.isValid());
        root = folder.nativePath();
        // "あ" in Shift-JIS: not UTF-8, so QDir cannot name it.
        const QByteArray sjis = root + "/\x82\xa0";
        ASSERT_EQ(mkdir(sjis.constData(), 0700), 0);
        makeFile(sjis + "/\x82\xa0.dat");
        ASSERT_EQ(mkdir((sjis + "/deeper").constData(), 0700), 0);
        makeFile(sjis + "/deeper/file");
        // A folder a test closed to make a write fail, with something inside.
        const QByteArray closed = root + "/closed";
        ASSERT_EQ(mkdir(closed.constData(), 0700), 0);
        makeFile(closed + "/inside");
        // Comes after the file is made, since with mode 0 a user other than root can no longer
        // create anything inside.
        ASSERT_EQ(chmod(closed.constData(), 0), 0);
        // Links are removed, not followed: the file outside stays.
        ASSERT_EQ(symlink(outside.nativePath().constData(), (root + "/to-outside").constData()), 0);
        ASSERT_EQ(symlink((kept).constData(), (sjis + "/to-file").constData()), 0);
        ASSERT_EQ(mkfifo((root + "/pipe").constData(), 0600), 0);
        ASSERT_TRUE(exists(root));
    }
    EXPECT_FALSE(exists(root));
    EXPECT_TRUE(exists(kept));
}

TEST(TemporaryFolder, RemoveSaysWhetherEverythingWentAndIsDoneOnce)
{
    TemporaryFolder folder;
    const QByteArray root = folder.nativePath();
    makeFile(root + "/a");
    EXPECT_TRUE(folder.remove());
    EXPECT_FALSE(exists(root));
    EXPECT_FALSE(folder.isValid());
    // A second call, with nothing left to remove, still reports success.
    EXPECT_TRUE(folder.remove());
}

TEST(TemporaryFolder, LivesUnderTheSystemsTemporaryFolder)
{
    const QByteArray tmp = qgetenv("TMPDIR");
    TemporaryFolder folder;
    if (!tmp.isEmpty()) {
        EXPECT_TRUE(folder.nativePath().startsWith(tmp)) << folder.nativePath().constData();
    }
    EXPECT_EQ(folder.filePath(QStringLiteral("x")), folder.path() + QStringLiteral("/x"));
}

TEST(TemporaryFolder, AForkedChildThatEndsLeavesItsParentsFolderAlone)
{
    TemporaryFolder folder;
    const QByteArray path = folder.nativePath();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        folder.remove();
        // The child answers through its exit code, 0 if the folder is still there. _Exit runs no
        // destructors, so the explicit remove() above is the child's one attempt.
        std::_Exit(exists(path) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(exists(path));
}

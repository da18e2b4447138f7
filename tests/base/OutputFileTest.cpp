// SPDX-License-Identifier: MIT
// The output file: which names lead to the same file, and how each kind of target is written
// (replaced, in place, refused) with the error number a failure leaves. Everything happens in
// the test's own folder; device nodes are made there.
#include <cerrno>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>

#include "support/OwnFolderTest.h"
#include "base/AtomicFile.h"
#include "base/OutputFile.h"

namespace {

class OutputFileTest : public testsupport::OwnFolderTest {
protected:
    static void put(const char* path, const char* text)
    {
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, text, std::char_traits<char>::length(text)),
                  ssize_t(std::char_traits<char>::length(text)));
        ::close(fd);
    }
};

TEST_F(OutputFileTest, NamesLeadToTheSameFileByInodeOrByWhereTheyWouldBeCreated)
{
    put("file", "x");
    ASSERT_EQ(::mkdir("sub", 0755), 0);
    ASSERT_EQ(::link("file", "hard"), 0);
    ASSERT_EQ(::symlink("file", "soft"), 0);
    ASSERT_EQ(::symlink("absent", "dangling"), 0);
    ASSERT_EQ(::symlink("../absent", "sub/dangling"), 0);
    ASSERT_EQ(::symlink("sub", "\x90\xdd"), 0); // a link whose name is not UTF-8
    put("other", "y");
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"file", "file", true},
        {"file", "./sub/../file", true},
        {"hard", "file", true},
        {"soft", "file", true},
        {"file", "other", false},
        {"dangling", "absent", true},
        {"sub/dangling", "absent", true},
        {"sub/dangling", "dangling", true},
        {"\x90\xdd/absent", "sub/absent", true},
        {"dangling", "sub/absent", false},
        {"absent", "file", false},                   // one is there, the other not
        {"no/such/absent", "no/such/absent", false}, // no folder: leads nowhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(leadsToSameFile(c.a, c.b), c.same);
        EXPECT_EQ(leadsToSameFile(c.b, c.a), c.same);
    }
}

TEST_F(OutputFileTest, ARegularFileIsReplacedKeepingItsModeAndAFolderIsRefused)
{
    put("file", "old");
    ASSERT_EQ(::chmod("file", 0604), 0);
    ASSERT_EQ(::link("file", "hard"), 0);
    const OutputFileResult replaced = writeOutputFile("file", "new text");
    EXPECT_TRUE(replaced.written);
    EXPECT_FALSE(replaced.inPlace);
    struct stat st {
    }, old{};
    ASSERT_EQ(::stat("file", &st), 0);
    ASSERT_EQ(::stat("hard", &old), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(st.st_size, 8);
    EXPECT_NE(st.st_ino, old.st_ino);
    EXPECT_EQ(old.st_size, 3);

    ASSERT_EQ(::mkdir("folder", 0755), 0);
    const OutputFileResult folder = writeOutputFile("folder", "x");
    EXPECT_FALSE(folder.written);
    EXPECT_EQ(folder.error, EISDIR);
    const OutputFileResult missing = writeOutputFile("no/such/file", "x");
    EXPECT_FALSE(missing.written);
    EXPECT_EQ(missing.error, ENOENT);
}

// Root replacing a user's file (`-o` over it, a close of a root run in the user's folder, the
// settings) must leave the user's file, not one of root's that the user cannot replace.
TEST_F(OutputFileTest, AReplacedFileKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user; not root here";
    struct Writer {
        const char* what;
        std::function<bool(const char*)> write;
    };
    const Writer writers[] = {
        {"the command line's output",
         [](const char* path) { return writeOutputFile(path, "new text").written; }},
        {"an atomic save", [](const char* path) { return writeFileAtomically(path, "new text"); }},
    };
    struct Mode {
        mode_t mode;
        const char* what;
    };
    // A change of owner clears the set-ID bits: they must come back with the mode.
    const Mode modes[] = {{0640, "rw-r-----"}, {06755, "set-ID program"}};
    for (const Writer& writer : writers) {
        for (const Mode& mode : modes) {
            SCOPED_TRACE(std::string(writer.what) + ", " + mode.what);
            put("file", "old");
            ASSERT_EQ(::chown("file", 12345, 12346), 0);
            ASSERT_EQ(::chmod("file", mode.mode), 0);
            ASSERT_TRUE(writer.write("file"));
            struct stat st {};
            ASSERT_EQ(::stat("file", &st), 0);
            EXPECT_EQ(st.st_size, 8);
            EXPECT_EQ(st.st_uid, 12345u);
            EXPECT_EQ(st.st_gid, 12346u);
            EXPECT_EQ(st.st_mode & 07777, mode.mode);
            ASSERT_EQ(::unlink("file"), 0);
        }
    }
}

TEST_F(OutputFileTest, ADeviceIsWrittenInPlaceAndItsWriteErrorIsKept)
{
    // On Linux, character device 1:7 fails every write with ENOSPC and 1:3 accepts and discards
    // everything. Making nodes usually needs privileges, hence the skip.
    if (::mknod("full", S_IFCHR | 0666, makedev(1, 7)) != 0 ||
        ::mknod("null", S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "device nodes cannot be made here";
    // A file system mounted with nodev lets mknod succeed but refuses to open the node, so only a
    // real open tells.
    const int probe = ::open("null", O_WRONLY | O_CLOEXEC);
    if (probe < 0)
        GTEST_SKIP() << "device nodes cannot be opened on this file system";
    ::close(probe);

    const OutputFileResult full = writeOutputFile("full", "text");
    EXPECT_FALSE(full.written);
    EXPECT_TRUE(full.inPlace);
    EXPECT_EQ(full.error, ENOSPC);
    const OutputFileResult null = writeOutputFile("null", "text");
    EXPECT_TRUE(null.written);
    EXPECT_TRUE(null.inPlace);
    for (const char* name : {"full", "null"}) {
        struct stat st {};
        // Had the write replaced the node by name, a regular file would be found here.
        ASSERT_EQ(::lstat(name, &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << name;
    }
}

} // namespace

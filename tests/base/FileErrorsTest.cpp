// SPDX-License-Identifier: MIT
// The reasons a failed save gives: each error number the user can do something about has its
// own Japanese words, and without a telling number the place itself is examined.
#include <cctype>
#include <cerrno>
#include <functional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include "support/TemporaryFolder.h"

#include "base/FileErrors.h"
#include "base/PathQueries.h"
#include "support/FileHelpers.h"

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

struct ReasonCase {
    int error;
    const char* words; // UTF-8, part of the reason
};

TEST(FileErrors, EveryErrorAUserCanActOnHasItsOwnWords)
{
    const ReasonCase cases[] = {
        {ENOSPC, "空き容量が足りません"},
        {EDQUOT, "クォータ"},
        {EROFS, "読み取り専用"},
        {EACCES, "権限がありません"},
        {EPERM, "権限がありません"},
        {ENOENT, "フォルダーがありません"},
        {ENOTDIR, "フォルダーではありません"},
        {EISDIR, "フォルダーです"},
        {EFBIG, "大きさの上限"},
        {EIO, "ディスクの読み書き"},
    };
    for (const ReasonCase& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_TRUE(fileErrorReason(c.error).contains(utf8(c.words)))
            << fileErrorReason(c.error).toStdString();
        // The number wins over what Qt said in English.
        EXPECT_EQ(
            saveFailureReason(QStringLiteral("/nowhere/x"), c.error, QStringLiteral("Some error")),
            fileErrorReason(c.error));
    }
    EXPECT_TRUE(fileErrorReason(0).isEmpty());
}

TEST(FileErrors, WithoutATellingNumberThePlaceIsExamined)
{
    testsupport::TemporaryFolder dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(saveFailureReason(dir.filePath(QStringLiteral("missing/Wendrel.dat")), 0,
                                QStringLiteral("Unknown error")),
              utf8("保存先のフォルダーがありません"));
    testsupport::writeBytes(dir.filePath(QStringLiteral("plain")), "a file");
    EXPECT_TRUE(saveFailureReason(dir.filePath(QStringLiteral("plain/Wendrel.dat")), 0, QString())
                    .contains(utf8("フォルダーではありません")));
    // A writable place with nothing to blame: Qt's words, or a plain "unknown" in Japanese.
    EXPECT_EQ(saveFailureReason(dir.filePath(QStringLiteral("Wendrel.dat")), 0,
                                QStringLiteral("Device busy")),
              QStringLiteral("Device busy"));
    EXPECT_EQ(saveFailureReason(dir.filePath(QStringLiteral("Wendrel.dat")), 0,
                                QStringLiteral("Unknown error")),
              utf8("原因はわかりませんでした"));
}

// One shape of the place a file would go, made in the test's own folder, and what each helper
// tells of it. Texts are the exact words the messages show.
struct PlaceCase {
    const char* label;
    // Makes the shape inside the folder (the current folder at the time); false when it could
    // not be made.
    std::function<bool()> make;
    QByteArray path; // relative to the folder
    FileKind kind;
    const char* unwritable;    // unwritableReason
    const char* notAFile;      // notAFileReason
    const char* missingFolder; // missingFolderReason
};

// GoogleTest would otherwise print the case's bytes, padding included, which are not all set.
void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.label;
}

// A small file under the path's own bytes, which need not be UTF-8.
bool putFile(const char* path, mode_t mode = 0644)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "text", 4) == 4 && ::fchmod(fd, mode) == 0;
    return ::close(fd) == 0 && written;
}

class PlaceReasons : public ::testing::TestWithParam<PlaceCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_EQ(::chdir(folder_.nativePath().constData()), 0);
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    testsupport::TemporaryFolder folder_;
    QString previous_;
};

TEST_P(PlaceReasons, EachHelperTellsWhatStandsThere)
{
    const PlaceCase& c = GetParam();
    ASSERT_TRUE(c.make()) << "could not make the shape";
    int error = -1;
    EXPECT_EQ(fileKind(c.path, &error), c.kind);
    EXPECT_EQ(error == 0, c.kind != FileKind::Nothing && c.kind != FileKind::Unreachable);
    EXPECT_EQ(unwritableReason(c.path), utf8(c.unwritable));
    EXPECT_EQ(notAFileReason(c.path), utf8(c.notAFile));
    EXPECT_EQ(missingFolderReason(c.path), utf8(c.missingFolder));
    // The same place through its absolute path.
    const QByteArray absolute = folder_.nativePath() + '/' + c.path;
    EXPECT_EQ(unwritableReason(absolute), utf8(c.unwritable));
    EXPECT_EQ(notAFileReason(absolute), utf8(c.notAFile));
}

const char* const NoFolder = "保存先のフォルダーがありません";
const char* const NotAFolder = "パスの途中がフォルダーではありません";
const char* const NotAFile = "通常のファイルではありません";

INSTANTIATE_TEST_SUITE_P(
    Shapes, PlaceReasons,
    ::testing::Values(
        PlaceCase{"a regular file", [] { return putFile("file"); }, "file", FileKind::RegularFile,
                  "", "", ""},
        PlaceCase{"nothing yet", [] { return true; }, "new", FileKind::Nothing, "", "", ""},
        PlaceCase{"a missing folder", [] { return true; }, "missing/new", FileKind::Nothing,
                  NoFolder, "", NoFolder},
        PlaceCase{"a file where a folder is expected", [] { return putFile("plain"); }, "plain/new",
                  FileKind::Unreachable, NotAFolder, NotAFolder, ""},
        PlaceCase{"a file deeper on the way", [] { return putFile("plain"); }, "plain/sub/new",
                  FileKind::Unreachable, NotAFolder, NotAFolder, NoFolder},
        PlaceCase{"a folder where a file is expected", [] { return ::mkdir("folder", 0755) == 0; },
                  "folder", FileKind::Folder, "", "ファイルではなくフォルダーです", ""},
        PlaceCase{"a dangling link into a missing folder",
                  [] { return ::symlink("nowhere/new", "dangling") == 0; }, "dangling",
                  FileKind::Nothing, NoFolder, "", NoFolder},
        PlaceCase{"a dangling link in a folder that is there",
                  [] { return ::symlink("absent", "dangling") == 0; }, "dangling",
                  FileKind::Nothing, "", "", ""},
        PlaceCase{"a link to a file",
                  [] { return putFile("file") && ::symlink("file", "link") == 0; }, "link",
                  FileKind::RegularFile, "", "", ""},
        PlaceCase{"a looping link", [] { return ::symlink("loop", "loop") == 0; }, "loop",
                  FileKind::Unreachable, "", "シンボリックリンクが循環しています", NoFolder},
        PlaceCase{"a FIFO", [] { return ::mkfifo("fifo", 0644) == 0; }, "fifo", FileKind::Other, "",
                  NotAFile, ""},
        PlaceCase{"a link to a FIFO",
                  [] { return ::mkfifo("fifo", 0644) == 0 && ::symlink("fifo", "link") == 0; },
                  "link", FileKind::Other, "", NotAFile, ""},
        PlaceCase{"a write-protected file", [] { return putFile("kept", 0444); }, "kept",
                  FileKind::RegularFile, "ファイルが書き込み禁止になっています", "", ""},
        PlaceCase{"a folder whose name is not UTF-8",
                  [] { return ::mkdir("\x83\x74\xff", 0755) == 0 && putFile("\x83\x74\xff/file"); },
                  "\x83\x74\xff/file", FileKind::RegularFile, "", "", ""}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) {
        std::string name;
        for (const char* p = info.param.label; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

// A folder deleted while the process still works in it holds no new file, though a look at
// "." still finds it.
TEST(FileErrors, AFolderDeletedUnderTheProcessIsSaidToBeDeleted)
{
    testsupport::TemporaryFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    const QByteArray gone = folder.nativePath() + "/gone";
    ASSERT_EQ(::mkdir(gone.constData(), 0755), 0);
    ASSERT_EQ(::chdir(gone.constData()), 0);
    ASSERT_EQ(::rmdir(gone.constData()), 0);
    const QString deleted = utf8("保存先のフォルダーは削除されています");
    EXPECT_EQ(unwritableReason("new"), deleted);
    EXPECT_EQ(missingFolderReason("new"), deleted);
    EXPECT_EQ(notAFileReason("new"), QString());
    QDir::setCurrent(previous);
}

} // namespace

// SPDX-License-Identifier: MIT
// The reasons a failed save gives: each error number the user can do something about has its
// own Japanese words, and without a telling number the place itself is examined.
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include "support/TemporaryFolder.h"

#include "base/FileErrors.h"
#include "support/FileHelpers.h"

namespace {

QString Utf8(const char* text)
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
        EXPECT_TRUE(fileErrorReason(c.error).contains(Utf8(c.words)))
            << fileErrorReason(c.error).toStdString();
        // The number wins over what Qt said in English.
        EXPECT_EQ(saveFailureReason(QStringLiteral("/nowhere/x"), c.error, "Some error"),
                  fileErrorReason(c.error));
    }
    EXPECT_TRUE(fileErrorReason(0).isEmpty());
}

TEST(FileErrors, WithoutATellingNumberThePlaceIsExamined)
{
    testsupport::TemporaryFolder dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(saveFailureReason(dir.filePath("missing/Wendrel.dat"), 0, "Unknown error"),
              Utf8("保存先のフォルダーがありません"));
    testsupport::WriteBytes(dir.filePath("plain"), "a file");
    EXPECT_TRUE(saveFailureReason(dir.filePath("plain/Wendrel.dat"), 0, QString())
                    .contains(Utf8("フォルダーではありません")));
    // A writable place with nothing to blame: Qt's words, or a plain "unknown" in Japanese.
    EXPECT_EQ(saveFailureReason(dir.filePath("Wendrel.dat"), 0, "Device busy"), "Device busy");
    EXPECT_EQ(saveFailureReason(dir.filePath("Wendrel.dat"), 0, "Unknown error"),
              Utf8("原因はわかりませんでした"));
}

} // namespace

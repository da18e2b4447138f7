// SPDX-License-Identifier: MIT
#include "base/FileErrors.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>

#include "base/AtomicFile.h"

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// What examining the folder that would hold `path` tells; empty when it looks writable.
QString FolderReason(const QString& path)
{
    // Bytes throughout: a relative name inside a folder that Qt cannot spell must still lead
    // to that folder.
    const QByteArray native = QFile::encodeName(path);
    const QByteArray target = FinalTarget(native);
    const QByteArray folder = DirectoryOf(target.isEmpty() ? native : target);
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0) {
        const QString reason = FileErrorReason(errno);
        return reason.isEmpty() ? FileErrorReason(ENOENT) : reason;
    }
    if (!S_ISDIR(st.st_mode))
        return FileErrorReason(ENOTDIR);
    if (st.st_nlink == 0)
        return Utf8("保存先のフォルダーは削除されています");
    struct statvfs fs {};
    if (::statvfs(folder.constData(), &fs) == 0) {
        if (fs.f_flag & ST_RDONLY)
            return FileErrorReason(EROFS);
        if (fs.f_bavail == 0)
            return FileErrorReason(ENOSPC);
    }
    if (::access(folder.constData(), W_OK) != 0)
        return Utf8("保存先のフォルダーに書き込む権限がありません");
    if (::access(native.constData(), F_OK) == 0 && IsWriteProtected(native))
        return Utf8("ファイルが書き込み禁止になっています");
    return QString();
}

} // namespace

QString FileErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
        return Utf8("ディスクの空き容量が足りません。不要なファイルを削除して空きを作ってください");
    case EDQUOT:
        return Utf8(
            "ディスクの使用量の上限 (クォータ) に達しています。不要なファイルを削除してください");
    case EFBIG:
        return Utf8("ファイルの大きさの上限を超えています");
    case EROFS:
        return Utf8("保存先は読み取り専用の場所です (読み取り専用でマウントされています)");
    case EACCES:
    case EPERM:
        return Utf8("書き込む権限がありません。フォルダーやファイルの権限を確かめてください");
    case ENOENT:
        return Utf8("保存先のフォルダーがありません");
    case ENOTDIR:
        return Utf8("パスの途中がフォルダーではありません");
    case EISDIR:
        return Utf8("ファイルではなくフォルダーです");
    case ELOOP:
        return Utf8("シンボリックリンクが循環しています");
    case ENAMETOOLONG:
        return Utf8("パスが長すぎます");
    case EIO:
        return Utf8("ディスクの読み書きでエラーが起きました。ディスクや接続を確かめてください");
    case EMFILE:
    case ENFILE:
        return Utf8("開いているファイルが多すぎます");
    case EBUSY:
    case ETXTBSY:
        return Utf8("ファイルがほかのプログラムに使われています");
    default:
        return QString();
    }
}

QString SaveFailureReason(const QString& path, int error, const QString& qtText)
{
    if (const QString reason = FileErrorReason(error); !reason.isEmpty())
        return reason;
    if (const QString reason = FolderReason(path); !reason.isEmpty())
        return reason;
    if (!qtText.isEmpty() && qtText != QStringLiteral("Unknown error"))
        return qtText;
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                      : Utf8("原因はわかりませんでした");
}

bool IsWriteProtected(const QByteArray& nativePath)
{
    if (::access(nativePath.constData(), W_OK) != 0)
        return true;
    struct stat st {};
    return ::geteuid() == 0 && ::stat(nativePath.constData(), &st) == 0 &&
           (st.st_mode & S_IWUSR) == 0;
}

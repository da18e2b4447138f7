// SPDX-License-Identifier: MIT
#include "base/FileErrors.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "base/PathQueries.h"
#include "base/Translation.h"

namespace {

// Turns a failed file operation into a sentence for the user, from the error number or from the
// state of the place itself. An empty string means that no reason was found, and callers use it to
// move on to their next source. fileErrorReason is the shared table: the checks of the place
// return its texts too, so a full disk reads the same whether a call reported it or statvfs showed
// it. saveFailureReason chains these sources and ends with a text in every case.
QString deletedFolder()
{
    return QCoreApplication::translate("FileErrors", "保存先のフォルダーは削除されています");
}

} // namespace

QString fileErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate(
            "FileErrors",
            "ディスクの空き容量が足りません。不要なファイルを削除して空きを作ってください");
    case EDQUOT:
        return QCoreApplication::translate(
            "FileErrors",
            "ディスクの使用量の上限 (クォータ) に達しています。不要なファイルを削除してください");
    case EFBIG:
        return QCoreApplication::translate("FileErrors", "ファイルの大きさの上限を超えています");
    case EROFS:
        return QCoreApplication::translate(
            "FileErrors", "保存先は読み取り専用の場所です (読み取り専用でマウントされています)");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate(
            "FileErrors", "書き込む権限がありません。フォルダーやファイルの権限を確かめてください");
    case ENOENT:
        return QCoreApplication::translate("FileErrors", "保存先のフォルダーがありません");
    case ENOTDIR:
        return QCoreApplication::translate("FileErrors", "パスの途中がフォルダーではありません");
    case EISDIR:
        return QCoreApplication::translate("FileErrors", "ファイルではなくフォルダーです");
    case ELOOP:
        return QCoreApplication::translate("FileErrors", "シンボリックリンクが循環しています");
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileErrors", "パスが長すぎます");
    case EIO:
        return QCoreApplication::translate(
            "FileErrors",
            "ディスクの読み書きでエラーが起きました。ディスクや接続を確かめてください");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("FileErrors", "開いているファイルが多すぎます");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("FileErrors",
                                           "ファイルがほかのプログラムに使われています");
    default:
        return QString();
    }
}

QString errorText(int error)
{
    const QString reason = fileErrorReason(error);
    // strerror answers in the locale's encoding, so its bytes are decoded as such.
    return reason.isEmpty() ? QString::fromLocal8Bit(std::strerror(error)) : reason;
}

QString unwritableReason(const QByteArray& nativePath)
{
    // Bytes throughout: a relative name inside a folder that Qt cannot spell must still lead
    // to that folder.
    const QByteArray target = finalTarget(nativePath);
    // An empty target falls back to the path as given, so that there is still a folder to examine.
    const QByteArray folder = directoryOf(target.isEmpty() ? nativePath : target);
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0) {
        // A failed stat must not yield an empty reason, which would read as writable; a number
        // without a text is therefore reported as a missing folder.
        const QString reason = fileErrorReason(errno);
        return reason.isEmpty() ? fileErrorReason(ENOENT) : reason;
    }
    if (!S_ISDIR(st.st_mode))
        return fileErrorReason(ENOTDIR);
    // A removed folder that a process still works in can be reached by a relative path, but no
    // name links to it any more.
    if (st.st_nlink == 0)
        return deletedFolder();
    struct statvfs fs {};
    // This comes before the access check, which also fails on a read-only mount and would blame
    // permissions. If statvfs itself fails, the remaining checks still run.
    if (::statvfs(folder.constData(), &fs) == 0) {
        if (fs.f_flag & ST_RDONLY)
            return fileErrorReason(EROFS);
        if (fs.f_bavail == 0)
            return fileErrorReason(ENOSPC);
    }
    if (::access(folder.constData(), W_OK) != 0)
        return QCoreApplication::translate("FileErrors",
                                           "保存先のフォルダーに書き込む権限がありません");
    // Existence is tested first because isWriteProtected also returns true for a missing file, and
    // a new file would then be called write-protected.
    if (::access(nativePath.constData(), F_OK) == 0 && isWriteProtected(nativePath))
        return QCoreApplication::translate("FileErrors", "ファイルが書き込み禁止になっています");
    return QString();
}

QString missingFolderReason(const QByteArray& nativePath)
{
    const QByteArray target = finalTarget(nativePath);
    struct stat st {};
    if (target.isEmpty() || ::stat(directoryOf(target).constData(), &st) != 0)
        return fileErrorReason(ENOENT);
    if (st.st_nlink == 0)
        return deletedFolder();
    return QString();
}

QString notAFileReason(const QByteArray& nativePath)
{
    int error = 0;
    switch (fileKind(nativePath, &error)) {
    case FileKind::Nothing:
    case FileKind::RegularFile:
        return QString();
    case FileKind::Folder:
        return fileErrorReason(EISDIR);
    case FileKind::Other:
        return QCoreApplication::translate("FileErrors", "通常のファイルではありません");
    case FileKind::Unreachable:
        break;
    }
    // The file-error texts speak of saving; a refused look is also what stops a read, so it is
    // said plainly.
    if (error == EACCES)
        return QCoreApplication::translate("FileErrors", "アクセスが拒否されました");
    return errorText(error);
}

QString saveFailureReason(const QString& path, int error, const QString& qtText)
{
    // With error 0 the table gives nothing, so the place is examined; if f_bavail is 0 there, the
    // user gets the ENOSPC text.
    if (const QString reason = fileErrorReason(error); !reason.isEmpty())
        return reason;
    if (const QString reason = unwritableReason(QFile::encodeName(path)); !reason.isEmpty())
        return reason;
    // Qt's placeholder says nothing and would hide the system's words for the number.
    if (!qtText.isEmpty() && qtText != QStringLiteral("Unknown error"))
        return qtText;
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                      : QCoreApplication::translate("FileErrors", "原因はわかりませんでした");
}

bool isWriteProtected(const QByteArray& nativePath)
{
    if (::access(nativePath.constData(), W_OK) != 0)
        return true;
    struct stat st {};
    // access lets root write whatever the mode says, so the owner's bit decides: 0444 & 0200 is 0,
    // protected; 0644 & 0200 is not.
    return ::geteuid() == 0 && ::stat(nativePath.constData(), &st) == 0 &&
           (st.st_mode & S_IWUSR) == 0;
}

QString fileMessage(const QString& pattern, const QString& path, const QString& reason)
{
    return withArguments(pattern, {QDir::toNativeSeparators(path), reason});
}

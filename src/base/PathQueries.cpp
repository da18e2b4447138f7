// SPDX-License-Identifier: MIT
#include "base/PathQueries.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

// Answers questions about byte paths by asking the system anew each time, so an answer may be out
// of date once it is used. Queries built on stat see what a link leads to, while those built on
// lstat see the link itself. finalTarget walks links one at a time and uses directoryOf, which
// looks at the text alone, to place relative ones.
QByteArray directoryOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray finalTarget(QByteArray path,
                       const std::function<bool(const QByteArray& link)>& stopAtLink)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        if (stopAtLink && stopAtLink(path))
            return path;
        QByteArray target(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), target.size());
        // readlink cuts a long target without an error, so a completely filled buffer counts as a
        // failure too.
        if (n <= 0 || n >= target.size())
            return {};
        target.truncate(n);
        // A relative target starts from the link's own folder: /a/link holding "b/c" leads to
        // /a/b/c.
        path = target.startsWith('/') ? target : directoryOf(path) + '/' + target;
    }
    return {};
}

FileKind fileKind(const QByteArray& nativePath, int* error)
{
    struct stat st {};
    if (::stat(nativePath.constData(), &st) != 0) {
        const int failure = errno;
        if (error)
            *error = failure;
        return failure == ENOENT ? FileKind::Nothing : FileKind::Unreachable;
    }
    if (error)
        *error = 0;
    if (S_ISREG(st.st_mode))
        return FileKind::RegularFile;
    return S_ISDIR(st.st_mode) ? FileKind::Folder : FileKind::Other;
}

qint64 fileSize(const QByteArray& nativePath)
{
    struct stat st {};
    return ::stat(nativePath.constData(), &st) == 0 ? static_cast<qint64>(st.st_size) : -1;
}

bool isSymLink(const QByteArray& nativePath)
{
    struct stat st {};
    return ::lstat(nativePath.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool isOccupied(const QByteArray& nativePath)
{
    struct stat st {};
    return ::lstat(nativePath.constData(), &st) == 0;
}

bool canWriteIn(const QByteArray& nativePath)
{
    return isFolder(nativePath) && ::access(nativePath.constData(), W_OK) == 0;
}

bool makeFolders(const QByteArray& nativePath, unsigned mode)
{
    // For "/a/b" this makes "/a", then "/a/b". Starting at 1 keeps the prefix from being empty,
    // and i == size() stands for the last name, which has no slash after it.
    for (qsizetype i = 1; i <= nativePath.size(); ++i) {
        if (i < nativePath.size() && nativePath[i] != '/')
            continue;
        if (::mkdir(nativePath.left(i).constData(), mode_t(mode)) != 0 && errno != EEXIST)
            return false;
    }
    return isFolder(nativePath);
}

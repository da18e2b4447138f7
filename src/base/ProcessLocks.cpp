// SPDX-License-Identifier: MIT
#include "base/ProcessLocks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QSet>

namespace {

// A save holds its lock for as long as writing and syncing one file takes; a holder that has
// not let go after this long is stuck (a hung network share), and waiting longer helps nobody.
constexpr int SaveLockWaitMs = 10000;
constexpr int SaveLockStaleMs = 5 * 60 * 1000;

// The folders this process has marked, as device and inode. The system's lock on a folder
// belongs to the open file: a second mark in this process would see the first one as another
// process's.
QSet<QByteArray>& markedFolders()
{
    static QSet<QByteArray> folders;
    return folders;
}

QByteArray folderKey(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return QByteArray();
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

} // namespace

SaveLock::SaveLock(const QByteArray& path)
{
    const QByteArray lockPath = path + ".lock";
    const QString name = QFile::decodeName(lockPath);
    // A name Qt cannot spell back would lock another file.
    if (QFile::encodeName(name) != lockPath)
        return;
    file_ = std::make_unique<QLockFile>(name);
    // A dead owner's lock is stale at once. One whose owner cannot be asked (another computer
    // sharing the folder) is stale once it is older than any save takes.
    file_->setStaleLockTime(SaveLockStaleMs);
    if (file_->tryLock(SaveLockWaitMs))
        return;
    if (file_->error() == QLockFile::LockFailedError) {
        acquired_ = false;
        file_->getLockInfo(&holder_, nullptr, nullptr);
    }
    file_.reset();
}

SaveLock::~SaveLock() = default;

FolderInUseMark::FolderInUseMark(const QByteArray& folder)
{
    fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    const QByteArray key = folderKey(fd_);
    if (key.isEmpty() || markedFolders().contains(key)) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // Every run holds a shared lock on the first byte; a run asking for an exclusive one
    // learns whether any other holds one.
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 1;
    if (::fcntl(fd_, F_OFD_GETLK, &probe) == 0)
        openElsewhere_ = probe.l_type != F_UNLCK;
    struct flock hold {};
    hold.l_type = F_RDLCK;
    hold.l_whence = SEEK_SET;
    hold.l_start = 0;
    hold.l_len = 1;
    if (::fcntl(fd_, F_OFD_SETLK, &hold) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    markedFolders().insert(key);
}

FolderInUseMark::~FolderInUseMark()
{
    if (fd_ < 0)
        return;
    markedFolders().remove(folderKey(fd_));
    ::close(fd_);
}

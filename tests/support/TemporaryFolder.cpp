// SPDX-License-Identifier: MIT
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

namespace testsupport {

namespace {

// Empties the folder open as `folder` (the descriptor is taken over and closed).
bool removeEntries(int folder)
{
    // Once this succeeds the stream owns the descriptor and closedir closes it; after a failure it
    // must be closed by hand.
    DIR* listing = fdopendir(folder);
    if (!listing) {
        close(folder);
        return false;
    }
    bool removed = true;
    while (const dirent* entry = readdir(listing)) {
        const char* name = entry->d_name;
        if ((name[0] == '.' && name[1] == '\0') ||
            (name[0] == '.' && name[1] == '.' && name[2] == '\0'))
            continue;
        struct stat info;
        // Looks at a link itself, so a link to a folder takes the unlink branch and its target
        // stays untouched.
        if (fstatat(dirfd(listing), name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            removed = false;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            // A test may have taken the folder's permissions away to make a write fail.
            fchmodat(dirfd(listing), name, S_IRWXU, 0);
            // Names are resolved against the open listing, so the current folder does not matter.
            // Each level of nesting keeps one descriptor open.
            const int inner =
                openat(dirfd(listing), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0 || !removeEntries(inner))
                removed = false;
            if (unlinkat(dirfd(listing), name, AT_REMOVEDIR) != 0)
                removed = false;
        } else if (unlinkat(dirfd(listing), name, 0) != 0) {
            removed = false;
        }
    }
    closedir(listing);
    return removed;
}

} // namespace

bool removeTree(const QByteArray& path)
{
    struct stat info;
    // A path that does not exist counts as removed; any other lstat error is a failure.
    if (lstat(path.constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return unlink(path.constData()) == 0;
    chmod(path.constData(), S_IRWXU);
    const int folder = open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const bool emptied = folder >= 0 && removeEntries(folder);
    // rmdir comes first so that it is tried even when emptying failed.
    return rmdir(path.constData()) == 0 && emptied;
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp fills in the X's in place. If it fails, path_ stays empty and isValid() is false.
    QByteArray name = QFile::encodeName(QDir::tempPath()) + "/wendrel-test-XXXXXX";
    if (mkdtemp(name.data()))
        path_ = name;
    owner_ = getpid();
}

TemporaryFolder::~TemporaryFolder()
{
    remove();
}

bool TemporaryFolder::remove()
{
    if (path_.isEmpty())
        return true;
    // A forked child holds a copy of this object. It only forgets the path and returns true,
    // though the folder still exists.
    if (getpid() != owner_) {
        path_.clear();
        return true;
    }
    const bool removed = removeTree(path_);
    path_.clear();
    return removed;
}

} // namespace testsupport

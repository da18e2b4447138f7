// SPDX-License-Identifier: MIT
#include "base/OutputFile.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "base/AtomicFile.h"
#include "base/PathQueries.h"

namespace {

constexpr long ProcFileSystem = 0x9fa0;

enum class Way { Replace, InPlace, Folder, Unreachable };

bool inProcFileSystem(const QByteArray& path)
{
    struct statfs fs {};
    return ::statfs(directoryOf(path).constData(), &fs) == 0 &&
           static_cast<long>(fs.f_type) == ProcFileSystem;
}

// Whether a link on the way from `path` is one of /proc's links to an open file. Its text
// ("pipe:[123]", or a path of a file that may since have been deleted) is no name to replace.
bool throughOpenFileLink(const QByteArray& path)
{
    bool found = false;
    finalTarget(path, [&found](const QByteArray& link) { return found = inProcFileSystem(link); });
    return found;
}

// Decided on what the name leads to, links followed by the system, before any link is read:
// the text of /dev/stdout's link is no path.
Way wayFor(const QByteArray& path, int& error)
{
    switch (fileKind(path, &error)) {
    case FileKind::Nothing:
        // Nothing there yet, or a link to nothing: a new file.
        return Way::Replace;
    case FileKind::Unreachable:
        return Way::Unreachable;
    case FileKind::Folder:
        error = EISDIR;
        return Way::Folder;
    case FileKind::RegularFile:
        if (!throughOpenFileLink(path))
            return Way::Replace;
        break;
    case FileKind::Other:
        break;
    }
    return Way::InPlace;
}

bool writeAll(int fd, std::string_view data, int& error)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Like a shell's `>`, but never creating: a name that is gone since it was looked at is
// decided again. A regular file met here (an open file reached through /proc) is emptied first,
// as `>` empties it.
OutputFileResult writeInPlace(const QByteArray& path, std::string_view data, bool& vanished)
{
    OutputFileResult result;
    result.inPlace = true;
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        vanished = result.error == ENOENT;
        return result;
    }
    struct stat st {};
    bool ok = true;
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0)) {
        result.error = errno;
        ok = false;
    }
    ok = ok && writeAll(fd, data, result.error);
    // A device may report a failed write only when it is closed.
    if (::close(fd) != 0 && ok) {
        result.error = errno;
        ok = false;
    }
    result.written = ok;
    return result;
}

OutputFileResult replace(const QByteArray& path, std::string_view data, bool& changed)
{
    OutputFileResult result;
    AtomicFile file(path);
    if (!file.open()) {
        result.error = errno;
        // The name led to a regular file or to nothing a moment ago; something else stands
        // there now.
        changed = result.error == 0;
        return result;
    }
    if (!file.write(data.data(), data.size()) || !file.finish() || !file.commit()) {
        result.error = errno;
        return result;
    }
    result.written = true;
    return result;
}

// The folder and the last name of where `path` leads, links followed; false where the folder
// does not exist.
bool placeOf(const QByteArray& path, struct stat& folder, QByteArray& name)
{
    const QByteArray target = finalTarget(path);
    if (target.isEmpty() || ::stat(directoryOf(target).constData(), &folder) != 0)
        return false;
    name = target.mid(target.lastIndexOf('/') + 1);
    return true;
}

} // namespace

OutputFileResult writeOutputFile(const QByteArray& path, std::string_view data)
{
    // Ctrl+C while the command line writes must not leave the new file under its temporary
    // name beside the output.
    removeTemporaryOnTermination();
    OutputFileResult result;
    // A name changing between the look and the write is decided again, a few times at most.
    for (int attempt = 0; attempt < 3; ++attempt) {
        result = OutputFileResult();
        bool again = false;
        switch (wayFor(path, result.error)) {
        case Way::Folder:
        case Way::Unreachable:
            return result;
        case Way::Replace:
            result = replace(path, data, again);
            break;
        case Way::InPlace:
            result = writeInPlace(path, data, again);
            break;
        }
        if (!again)
            return result;
    }
    return result;
}

bool leadsToSameFile(const QByteArray& path, const QByteArray& other)
{
    struct stat a {
    }, b{};
    const bool aThere = ::stat(path.constData(), &a) == 0;
    const bool bThere = ::stat(other.constData(), &b) == 0;
    if (aThere || bThere)
        return aThere && bThere && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    QByteArray aName, bName;
    if (!placeOf(path, a, aName) || !placeOf(other, b, bName))
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && aName == bName;
}

// SPDX-License-Identifier: MIT
#include "support/FileFaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "base/PathQueries.h"

namespace testsupport {

namespace {

// Makes saves fail on demand and shows how far a save has come. Faults sit in one process-wide
// list, and faultsAllow is installed as the save hook while that list has entries; it picks the
// fault by folder and file name and passes on its verdict. pendingSaveBytes finds the temporary
// file among the process's open descriptors, and ScopedFileSizeLimit works apart from the hook,
// through the kernel's limit.
std::string linkTarget(const std::string& link)
{
    char buffer[4096];
    // readlink() adds no terminating NUL, so the string is built from the returned length.
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    return n < 0 ? std::string() : std::string(buffer, static_cast<size_t>(n));
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string readAll(const std::string& path)
{
    // Opening a /proc/self/fd link gives a new descriptor with its own offset, so reading does not
    // move the position of the save that is still writing.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return "<unreadable>";
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

struct FaultyFile {
    QByteArray path;
    SaveFault fault;
};

std::vector<FaultyFile>& faultyFiles()
{
    static std::vector<FaultyFile> files;
    return files;
}

// The same name in the same folder: a relative and an absolute spelling of one path match, and
// so do two spellings through links to the folder. A link at the name itself is not followed,
// as the save is asked for the name it was given.
bool sameFile(const QByteArray& a, const QByteArray& b)
{
    if (a == b)
        return true;
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole path as the name.
    const auto name = [](const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); };
    if (name(a) != name(b))
        return false;
    struct stat folderA {
    }, folderB{};
    // stat() follows links, so device and inode identify the real folder. A folder that cannot be
    // examined matches nothing but the identical spelling.
    return ::stat(directoryOf(a).constData(), &folderA) == 0 &&
           ::stat(directoryOf(b).constData(), &folderB) == 0 && folderA.st_dev == folderB.st_dev &&
           folderA.st_ino == folderB.st_ino;
}

bool faultsAllow(const QByteArray& path, SaveStep step, qint64 bytes)
{
    // A copy of the list, since a fault may set or clear faults.
    const std::vector<FaultyFile> files = faultyFiles();
    for (const FaultyFile& file : files)
        if (sameFile(file.path, path))
            return file.fault(step, bytes);
    return true;
}

} // namespace

void setSaveFault(const QString& path, SaveFault fault)
{
    const QByteArray native = QFile::encodeName(path);
    std::vector<FaultyFile>& files = faultyFiles();
    // The old entry goes first, so a path set twice keeps just the newer fault, and an empty fault
    // leaves none.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const FaultyFile& file) { return file.path == native; }),
                files.end());
    if (fault)
        files.push_back({native, std::move(fault)});
    if (files.empty())
        setSaveFaultHook({});
    else
        setSaveFaultHook(faultsAllow);
}

void clearSaveFaults()
{
    faultyFiles().clear();
    setSaveFaultHook({});
}

std::string pendingSaveBytes(const QString& finalPath)
{
    // A save through a symbolic link writes beside the link's target.
    QFileInfo final(finalPath);
    if (final.isSymLink())
        final = QFileInfo(final.symLinkTarget());
    // The kernel reports descriptor targets with links resolved, so the folder must be canonical
    // too or the prefixes below would not match.
    const std::string dir =
        QFile::encodeName(QFileInfo(final.absolutePath()).canonicalFilePath()).toStdString();
    const std::string named = dir + "/" + QFile::encodeName(final.fileName()).toStdString() + ".";
    // QDir::System is needed to list links whose target does not exist, as is the case for an
    // unnamed file.
    const QStringList fds =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System);
    for (const QString& fd : fds) {
        const std::string link = "/proc/self/fd/" + fd.toStdString();
        const std::string target = linkTarget(link);
        const bool unnamed = startsWith(target, dir + "/#") && endsWith(target, " (deleted)");
        // For "/d/a.dat" the prefix "/d/a.dat." has 9 characters, so only a target of 15 fits; a
        // longer name such as "/d/a.dat.backup1" is passed over.
        const bool temporary = startsWith(target, named) && target.size() == named.size() + 6;
        if (unnamed || temporary)
            return readAll(link);
    }
    return "<none>";
}

ScopedFileSizeLimit::ScopedFileSizeLimit(int64_t bytes)
{
    // Ignored before the limit drops, since SIGXFSZ would by default end the process at the first
    // write past it.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    // Only the soft limit changes; the hard limit stays, so the destructor may raise the soft one
    // again without privileges.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

} // namespace testsupport

// SPDX-License-Identifier: MIT
#include "model/RecoveryJournal.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>

#include "base/AtomicFile.h"
#include "base/FileErrors.h"
#include "base/PathQueries.h"
#include "base/Translation.h"
#include "model/DataFile.h"
#include "model/PersonLine.h"
#include "model/PersonList.h"
#include "model/PersonListFile.h"
#include "model/RescueCopy.h"
#include "model/SettingsPath.h"

namespace {

constexpr qsizetype MaxShownNameBytes = 40;
constexpr int HashBytes = 16;
const char NameSuffix[] = ".dat";
const char LockSuffix[] = ".lock";
// AtomicFile names the file it writes beside its target "<target>.XXXXXX" while it moves it in.
constexpr qsizetype TemporarySuffixBytes = 7;

bool isPlainNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

QByteArray readableName(const QByteArray& name)
{
    QByteArray shown;
    for (qsizetype k = 0; k < name.size(); ++k) {
        const char c = name[k];
        // A leading dot would hide the journal from the user's file listing.
        const QByteArray piece = isPlainNameByte(c) && !(k == 0 && c == '.')
                                     ? QByteArray(1, c)
                                     : '%' + QByteArray(1, c).toHex().toUpper();
        if (shown.size() + piece.size() > MaxShownNameBytes)
            break;
        shown += piece;
    }
    return shown;
}

QByteArray currentFolder()
{
    char* resolved = ::realpath(".", nullptr);
    if (!resolved)
        return QByteArray();
    const QByteArray folder(resolved);
    std::free(resolved);
    return folder;
}

// The whole file, if it is a regular one of no more bytes than a list file can be read with.
std::optional<std::string> readSmallFile(const QByteArray& path)
{
    if (fileKind(path) != FileKind::RegularFile)
        return std::nullopt;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char chunk[16384];
    bool whole = false;
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || static_cast<long long>(bytes.size()) + n > MaxReadBytes) {
            whole = n == 0;
            break;
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!whole)
        return std::nullopt;
    return bytes;
}

// Brings the folder's entry for a file just renamed in it to the disk: without it, a power cut
// may leave the folder naming the journal before the last change.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QByteArray recoveryJournalFolderNativePath()
{
    return xdgFolderNativePath("XDG_STATE_HOME", ".local/state") + "/wendrel";
}

QByteArray recoveryJournalName(const QByteArray& folder)
{
    const QByteArray hash =
        QCryptographicHash::hash(folder, QCryptographicHash::Sha256).left(HashBytes).toHex();
    const QByteArray shown = readableName(folder.mid(folder.lastIndexOf('/') + 1));
    return (shown.isEmpty() ? QByteArray() : shown + '-') + hash + NameSuffix;
}

RecoveryJournal::RecoveryJournal(const QByteArray& listFolder)
{
    const QByteArray folder = listFolder.isEmpty() ? currentFolder() : listFolder;
    if (!folder.isEmpty())
        path_ = recoveryJournalFolderNativePath() + '/' + recoveryJournalName(folder);
}

RecoveryJournal::~RecoveryJournal()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool RecoveryJournal::claim()
{
    if (held_)
        return true;
    if (path_.isEmpty())
        return false;
    if (lockFd_ < 0)
        lockFd_ = ::open((path_ + LockSuffix).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0)
        return false;
    held_ = ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
    return held_;
}

bool RecoveryJournal::heldByAnotherRun()
{
    return !claim() && errno == EWOULDBLOCK;
}

std::optional<std::string> RecoveryJournal::read() const
{
    if (path_.isEmpty())
        return std::nullopt;
    return readSmallFile(path_);
}

std::optional<std::vector<std::string>> RecoveryJournal::linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            return std::nullopt;
        std::string line = bytes.substr(start, end - start);
        // The data file could not give such a line back as it stands, so a save refuses it.
        if (line.size() > MaxStoredLineBytes ||
            line.find_first_of(std::string_view("\r\n\0\x1a", 4)) != std::string::npos)
            return std::nullopt;
        lines.push_back(std::move(line));
        start = end + 2;
    }
    // What the list would take of them, saved again, must be the same bytes: a line the list
    // refuses is not the list of a save.
    PersonList persons;
    try {
        for (const std::string& line : lines)
            persons.appendFromFile(line);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (PersonListFile::bytesToSave(persons) != bytes)
        return std::nullopt;
    return lines;
}

bool RecoveryJournal::record(const std::string& bytes, QString* reason)
{
    // Written even when this run wrote the same bytes last: a second program on the folder may
    // have written its own since.
    if (path_.isEmpty()) {
        *reason = errorText(ENOENT);
        return false;
    }
    const QByteArray folder = directoryOf(path_);
    if (!makePrivateFolder(folder, reason))
        return false;
    // A second program on the folder writes the same journal; whoever writes first holds it.
    claim();
    errno = 0;
    if (!writeFileAtomically(path_, bytes)) {
        const int error = errno;
        *reason = error != 0
                      ? errorText(error)
                      : (isOccupied(path_) && fileKind(path_) != FileKind::RegularFile
                             ? notAFileReason(path_)
                             : QCoreApplication::translate(
                                   "RecoveryJournal", "書き込みが途中で止まりました (ディスクの空き"
                                                      "容量が足りない可能性があります)"));
        return false;
    }
    syncFolder(folder);
    written_ = bytes;
    return true;
}

void RecoveryJournal::adopt(const std::string& bytes)
{
    written_ = bytes;
}

void RecoveryJournal::discard()
{
    if (!written_ || path_.isEmpty())
        return;
    if (readSmallFile(path_) == written_)
        remove();
    written_.reset();
}

void RecoveryJournal::remove()
{
    if (path_.isEmpty())
        return;
    if (fileKind(path_) == FileKind::RegularFile || isSymLink(path_))
        ::unlink(path_.constData());
    const QByteArray folder = directoryOf(path_);
    const QByteArray name = path_.mid(folder.size() + 1);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    std::vector<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (entryName.size() == name.size() + TemporarySuffixBytes &&
            entryName.startsWith(name + '.'))
            leftovers.push_back(folder + '/' + entryName);
    }
    ::closedir(dir);
    for (const QByteArray& leftover : leftovers)
        ::unlink(leftover.constData());
}

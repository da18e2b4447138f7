// SPDX-License-Identifier: MIT
#include "base/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/PathQueries.h"

namespace {

// The hook lives in a function-local static, so it exists from the first call on, whichever of
// setSaveFaultHook and saveMayGoOn comes first.
SaveFaultHook& faultHook()
{
    static SaveFaultHook hook;
    return hook;
}

constexpr int TemporarySuffixLength = 6;

// The temporary name that exists right now, for a handler of a termination signal to remove:
// one name at a time, which is what a process writing one file after another needs.
char namedTemporary[PATH_MAX];
volatile sig_atomic_t temporaryNamed = 0;

void forgetTemporaryName()
{
    temporaryNamed = 0;
}

void noteTemporaryName(const QByteArray& name)
{
    temporaryNamed = 0;
    const size_t size = static_cast<size_t>(name.size());
    if (size >= sizeof namedTemporary)
        return;
    std::memcpy(namedTemporary, name.constData(), size);
    namedTemporary[size] = '\0';
    temporaryNamed = 1;
}

void removeTemporaryAndEnd(int signal)
{
    if (temporaryNamed)
        ::unlink(namedTemporary);
    // The disposition went back to the default on entry: the signal ends the process as it
    // would have without this handler, once the handler returns.
    ::raise(signal);
}

bool isTemporarySuffix(const QByteArray& suffix)
{
    if (suffix.size() != TemporarySuffixLength)
        return false;
    bool allSmall = true;
    for (const char c : suffix) {
        const bool small = c >= 'a' && c <= 'z';
        if (!small && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
        allSmall = allSmall && small;
    }
    return !allSmall;
}

// A free temporary name for `target` is `target` + '.' + this.
QByteArray randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (;;) {
        QByteArray suffix;
        for (int i = 0; i < TemporarySuffixLength; ++i)
            suffix += letters[random() % (sizeof letters - 1)];
        // A word of small letters is a name a user might give a copy; the start-up's clearing
        // of leftovers passes over those.
        if (isTemporarySuffix(suffix))
            return suffix;
    }
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

AtomicFile::AtomicFile(QByteArray path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile()
{
    cancel();
}

bool AtomicFile::open()
{
    target_ = finalTarget(path_);
    if (target_.isEmpty())
        return false;
    struct stat old {};
    const bool replacing = ::stat(target_.constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return false;

    // A file without a name until it is complete: a process killed while writing leaves
    // nothing behind. Where the file system has no such files, a named one beside the target.
    if (::access("/proc/self/fd", X_OK) == 0)
        fd_ = ::open(directoryOf(target_).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            temporary_ = target_ + '.' + randomSuffix();
            noteTemporaryName(temporary_);
            fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        if (fd_ < 0) {
            temporary_.clear();
            return false;
        }
    }
    // The new file belongs to whoever owned the old one: root replacing a user's file must not
    // leave the user a file of root's that their next save is refused. Without the right to
    // give it away (an ordinary user's run), the group alone may still be kept, else the
    // file is the writer's, as any file it makes. Before the mode, which a change of owner
    // may clear the set-ID bits of.
    if (replacing && ::fchown(fd_, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // The writer's own file, as `>` into a new name would give.
    }
    if (::fchmod(fd_, replacing ? (old.st_mode & 07777) : newFileMode()) != 0) {
        cancel();
        return false;
    }
    return true;
}

bool AtomicFile::write(const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
        // Summed over all calls, because finish compares the total with the file's size.
        written_ += n;
    }
    return true;
}

bool AtomicFile::finish()
{
    // A size mismatch sets no errno itself, so an older value must not pass for its cause.
    errno = 0;
    struct stat st {};
    return ::fsync(fd_) == 0 && ::fstat(fd_, &st) == 0 && st.st_size == written_;
}

bool AtomicFile::commit()
{
    if (temporary_.isEmpty() && !giveName())
        return false;
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 || ::rename(temporary_.constData(), target_.constData()) != 0) {
        cancel();
        return false;
    }
    temporary_.clear();
    forgetTemporaryName();
    return true;
}

bool AtomicFile::commitAsNew()
{
    // A link, unlike a rename, fails where the name is taken.
    const bool linked =
        temporary_.isEmpty()
            ? ::linkat(AT_FDCWD, ("/proc/self/fd/" + QByteArray::number(fd_)).constData(), AT_FDCWD,
                       target_.constData(), AT_SYMLINK_FOLLOW) == 0
            : ::link(temporary_.constData(), target_.constData()) == 0;
    if (!linked) {
        cancel();
        return false;
    }
    if (::close(std::exchange(fd_, -1)) != 0) {
        const int error = errno;
        ::unlink(target_.constData());
        cancel();
        errno = error;
        return false;
    }
    // The new name holds the file; the temporary one is only a second name of it now.
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
    forgetTemporaryName();
    return true;
}

// The unnamed file gets a free name beside the target, from where a rename puts it in place.
bool AtomicFile::giveName()
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = target_ + '.' + randomSuffix();
        // Noted before it exists: a signal right after the link must find it.
        noteTemporaryName(name);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            temporary_ = name;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    cancel();
    return false;
}

void AtomicFile::cancel()
{
    const int error = errno;
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
    forgetTemporaryName();
    errno = error;
}

void removeTemporaryOnTermination()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction action {};
        action.sa_handler = removeTemporaryAndEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

bool writeFileAtomically(const QByteArray& path, std::string_view data)
{
    AtomicFile file(path);
    // The chain stops at the first failing step, and the destructor then removes what is left.
    return file.open() && file.write(data.data(), data.size()) && file.finish() && file.commit();
}

std::vector<QByteArray> leftoverTemporaries(const QByteArray& path)
{
    std::vector<QByteArray> found;
    // The temporary names are made beside the file a link leads to.
    const QByteArray target = finalTarget(path);
    const QByteArray folder = directoryOf(target);
    const QByteArray prefix = target.mid(target.lastIndexOf('/') + 1) + '.';
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || !isTemporarySuffix(name.mid(prefix.size())))
            continue;
        const QByteArray leftover = target.contains('/') ? folder + '/' + name : name;
        struct stat st {};
        if (::lstat(leftover.constData(), &st) == 0 && S_ISREG(st.st_mode))
            found.push_back(leftover);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

void setSaveFaultHook(SaveFaultHook hook)
{
    faultHook() = std::move(hook);
}

bool saveMayGoOn(const QByteArray& path, SaveStep step, qint64 bytes)
{
    const SaveFaultHook& hook = faultHook();
    return !hook || hook(path, step, bytes);
}

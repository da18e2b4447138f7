// SPDX-License-Identifier: MIT
#include "model/RescueCopy.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "base/AtomicFile.h"
#include "base/FileErrors.h"
#include "base/NativePath.h"
#include "base/PathQueries.h"
#include "base/Translation.h"
#include "model/SettingsPath.h"

namespace {

// Everything here also runs in the exit hook, after exit() has begun: plain system calls and
// Qt's value types only, nothing that keeps state in objects that may be gone by then.

const char NamePrefix[] = "Wendrel-";
const char NameSuffix[] = ".dat";
const char AnnouncedNote[] = ".announced";
// A note longer than this is not ours; it is read no further.
constexpr qsizetype MaxNoteBytes = 1 << 20;
// The start-up notice names this many copies and counts the rest.
constexpr size_t MaxNamedCopies = 10;

bool isRescueCopyName(const QByteArray& name)
{
    return name.size() > qsizetype(sizeof NamePrefix + sizeof NameSuffix - 2) &&
           name.startsWith(NamePrefix) && name.endsWith(NameSuffix);
}

// A file of its own, not a link to one.
bool isRegularFile(const QByteArray& path)
{
    return !isSymLink(path) && fileKind(path) == FileKind::RegularFile;
}

// The names of the rescue copies in the folder, sorted: the names hold the time, so oldest first.
QList<QByteArray> rescueCopyNames(const QByteArray& folder)
{
    QList<QByteArray> names;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (isRescueCopyName(name) && isRegularFile(folder + '/' + name))
            names << name;
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

QList<QByteArray> announcedNames(const QByteArray& folder)
{
    QByteArray note;
    const int fd = ::open((folder + '/' + AnnouncedNote).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || note.size() + n > MaxNoteBytes)
            break;
        note.append(chunk, n);
    }
    ::close(fd);
    return note.split('\n');
}

QByteArray nameOf(const QByteArray& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// "Wendrel-YYYYMMDD-HHMMSS" of `when` in local time.
QByteArray nameStem(std::time_t when)
{
    std::tm local{};
    char stamp[32] = "";
    if (::localtime_r(&when, &local))
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return QByteArray(NamePrefix) + stamp;
}

} // namespace

bool makePrivateFolder(const QByteArray& folder, QString* reason)
{
    makeFolders(folder, 0700);
    int error = 0;
    const FileKind kind = fileKind(folder, &error);
    if (kind == FileKind::Nothing || kind == FileKind::Unreachable) {
        *reason = errorText(error);
        return false;
    }
    if (kind != FileKind::Folder) {
        *reason =
            QCoreApplication::translate("RescueCopy", "フォルダーの名前がファイルに使われています");
        return false;
    }
    return true;
}

QByteArray rescueFolderNativePath()
{
    // Only an absolute folder, since a relative one would depend on the working folder, which
    // may be the one that is gone.
    return xdgFolderNativePath("XDG_DATA_HOME", ".local/share") + "/wendrel";
}

QByteArray writeRescueCopy(const std::string& bytes, QString* reason, std::time_t when)
{
    QString why;
    const QByteArray folder = rescueFolderNativePath();
    if (makePrivateFolder(folder, &why)) {
        const QByteArray stem = folder + '/' + nameStem(when);
        for (int n = 1; n <= 1000; ++n) {
            const QByteArray path =
                stem + (n == 1 ? QByteArray() : '-' + QByteArray::number(n)) + NameSuffix;
            if (isOccupied(path))
                continue;
            AtomicFile file(path);
            errno = 0;
            if (file.open() && file.write(bytes.data(), bytes.size()) && file.finish() &&
                file.commitAsNew())
                return path;
            const int error = errno;
            // Taken since it was looked at: the next name.
            if (error == EEXIST)
                continue;
            why = error != 0 ? errorText(error)
                             : QCoreApplication::translate(
                                   "RescueCopy",
                                   "書き込みが途中で止まりました (ディスクの空き容量が足りないか、"
                                   "ファイルの大きさの上限を超えています)");
            break;
        }
        if (why.isEmpty())
            why = QCoreApplication::translate("RescueCopy", "空いているファイル名がありません");
    }
    if (reason)
        *reason = why;
    return QByteArray();
}

std::vector<QByteArray> unannouncedRescueCopies()
{
    const QByteArray folder = rescueFolderNativePath();
    const QList<QByteArray> announced = announcedNames(folder);
    std::vector<QByteArray> copies;
    for (const QByteArray& name : rescueCopyNames(folder))
        if (!announced.contains(name))
            copies.push_back(folder + '/' + name);
    return copies;
}

bool noteRescueCopiesAnnounced(const std::vector<QByteArray>& copies)
{
    const QByteArray folder = rescueFolderNativePath();
    const QList<QByteArray> present = rescueCopyNames(folder);
    QList<QByteArray> announced = announcedNames(folder);
    for (const QByteArray& copy : copies)
        announced << nameOf(copy);
    // Copies the user has deleted or moved need no note any more.
    QByteArray note;
    for (const QByteArray& name : present)
        if (announced.contains(name))
            note += name + '\n';
    return writeFileAtomically(
        folder + '/' + AnnouncedNote,
        std::string_view(note.constData(), static_cast<size_t>(note.size())));
}

QString rescueCopiesNotice(const std::vector<QByteArray>& copies)
{
    QStringList text;
    text << QCoreApplication::translate(
        "RescueCopy",
        "以前の終了のときに保存できなかった人の一覧を、次のファイルに残してあります:");
    for (size_t k = 0; k < copies.size() && k < MaxNamedCopies; ++k)
        text << QStringLiteral("  ") + nativePathToDisplay(copies[k]);
    if (copies.size() > MaxNamedCopies)
        text << QStringLiteral("  ") +
                    QCoreApplication::translate("RescueCopy", "ほかに %1 個あります。")
                        .arg(copies.size() - MaxNamedCopies);
    text << QCoreApplication::translate(
        "RescueCopy",
        "元に戻すには、Wendrel を終了してから、内容を確かめたファイルを一覧のフォルダーに "
        "Wendrel.dat という名前でコピーしてください (今の Wendrel.dat は置き換わります)。");
    return text.join(QLatin1Char('\n'));
}

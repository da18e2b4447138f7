// SPDX-License-Identifier: MIT
#include "model/PersonListFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "base/AtomicFile.h"
#include "base/Convert.h"
#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "base/PathQueries.h"
#include "base/ProcessLocks.h"
#include "base/Translation.h"
#include "model/CurrentPerson.h"
#include "model/DataFile.h"
#include "model/PersonLine.h"
#include "model/PersonList.h"
#include "model/RecoveryJournal.h"
#include "model/RescueCopy.h"

namespace {

// What stood at the data file's path when the list was read (or last saved), so that the close
// notices a file that another program, or a second run of this one, saved in the meantime.
struct FileStamp {
    bool present = false;
    bool regular = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
};

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool operator==(const FileStamp& a, const FileStamp& b)
{
    if (a.present != b.present)
        return false;
    return !a.present ||
           (a.regular == b.regular && a.device == b.device && a.inode == b.inode &&
            a.size == b.size && sameTime(a.modified, b.modified) && sameTime(a.changed, b.changed));
}

FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.present = true;
    stamp.regular = S_ISREG(st.st_mode);
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return stamp;
}

// Files larger than this are no list of this program's: their contents are not compared.
constexpr qint64 MaxComparedBytes = 16 * MaxReadBytes;

// All of the file at `native` (links followed) into `bytes`; false when it cannot be read or is
// larger than MaxComparedBytes.
bool readWhole(const QByteArray& native, QByteArray& bytes)
{
    bytes.clear();
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char chunk[65536];
    while (ok) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (bytes.size() + n > MaxComparedBytes)
            ok = false;
        else
            bytes.append(chunk, n);
    }
    ::close(fd);
    return ok;
}

// What the file at `path` holds, as a digest; empty when it cannot be read.
QByteArray digestOf(const QString& path)
{
    QByteArray bytes;
    if (!readWhole(QFile::encodeName(path), bytes))
        return QByteArray();
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Whether the file whose stamp is `now` holds something else than what was read or last saved
// (stamp `read`, contents `readDigest`). A chmod, a chown or a touch changes the stamps alone,
// and so does a program that writes the same bytes again: the list is then still what was
// read, and replacing it loses nobody's work.
bool changedMeanwhile(const FileStamp& read, const QByteArray& readDigest, const FileStamp& now,
                      const QString& path)
{
    if (now == read)
        return false;
    return !now.present || !read.present || readDigest.isEmpty() || digestOf(path) != readDigest;
}

// Keeps the list another program saved at `path` under a free name before this run's list
// replaces or deletes it; returns that name.
QString keepForeignList(const QString& path)
{
    const QString copy = freeBackupPath(path);
    // A copy cut short by a full disk is never put in place.
    const QString reason = copyDataFileAside(path, copy);
    if (!reason.isEmpty()) {
        throw FileError(withArguments(
            QCoreApplication::translate(
                "PersonListFile", "%1 は起動後にほかのプログラムによって書き換えられていましたが、"
                                  "その内容を %2 に残せませんでした: %3\n"
                                  "一覧は保存していません。"),
            {QDir::toNativeSeparators(path), QDir::toNativeSeparators(copy), reason}));
    }
    return copy;
}

// What the start-up found in the data file beyond its persons, for the start-up report, and why
// the file is left alone for the run when it is.
struct LoadNotes {
    std::vector<DataFileFinding> findings;
    // The line of the file whose record could not be taken (0 when every line was taken).
    int stoppedAtLine = 0;
    // The first person's birthday is no date (or the file, left alone for the run, gave no
    // person at all).
    bool firstBirthdayRefused = false;
    bool moreThanMax = false;
    // Where the first rewrite of an oversized file was said to keep the original.
    QString backupPath;
    // Why the file is left alone, for the close: "起動時に … ため".
    QString protectReason;
};

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Findings past this many are counted, not listed: the report must fit on the screen.
constexpr size_t MaxListedFindings = 10;

} // namespace

struct PersonListFile::State {
    // What stood at the path when the list was read or last saved, and what it held.
    FileStamp readStamp;
    QByteArray readDigest;
    LoadNotes notes;
    // The file could not be read whole at start-up: the list does not hold all of it, so the
    // close must neither rewrite nor delete it.
    bool protectedFile = false;
    // The file held more persons than the list: the first rewrite keeps the original beside it.
    bool truncated = false;
    // The file held no person and nothing else (no bytes, or only line ends and end marks): it
    // is the file of an empty list, which the close deletes.
    bool emptyFile = false;
    // This run has the list's folder open, for a second window program to learn of.
    std::unique_ptr<FolderInUseMark> inUse;
};

PersonListFile::PersonListFile(Tell tell)
    : state_(std::make_unique<State>()), tell_(std::move(tell))
{
}

PersonListFile::~PersonListFile() = default;

QString PersonListFile::path()
{
    return QStringLiteral("Wendrel.dat");
}

bool PersonListFile::isProtected() const
{
    return state_->protectedFile;
}

namespace {

// Saves of this list that a kill cut short between the temporary name and the rename: one that
// holds what the file holds is a save that lost nothing and goes, and so is one that holds what
// the folder's recovery journal holds (the start-up offers that list, one question rather than
// a question and a notice about the same persons); a different one is the list the save was
// writing, which becomes a rescue copy for the start-up to name. Called with the save lock
// held, so that no leftover is another run's save in progress.
void clearLeftoverSaves(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const std::vector<QByteArray> leftovers = leftoverTemporaries(native);
    if (leftovers.empty())
        return;
    const std::optional<std::string> journal = RecoveryJournal().read();
    for (const QByteArray& leftover : leftovers) {
        QByteArray saved, current;
        if (!readWhole(leftover, saved))
            continue;
        if ((readWhole(native, current) && current == saved) ||
            (journal && *journal == saved.toStdString())) {
            ::unlink(leftover.constData());
            continue;
        }
        struct stat st {};
        const std::time_t when =
            ::stat(leftover.constData(), &st) == 0 ? st.st_mtime : std::time(nullptr);
        QString reason;
        if (!writeRescueCopy(saved.toStdString(), &reason, when).isEmpty())
            ::unlink(leftover.constData());
    }
}

} // namespace

void PersonListFile::load(PersonList& persons, CurrentPerson& current)
{
    LoadNotes& notes = state_->notes;
    notes = LoadNotes();
    const QString path = PersonListFile::path();
    if (!state_->inUse)
        state_->inUse = std::make_unique<FolderInUseMark>(directoryOf(QFile::encodeName(path)));
    // Leftovers are looked at under the save lock, so that another run's save in progress is
    // not taken for one; the lock is taken only when there is something to look at, since a
    // lock file costs a flush to the disk and nearly every start finds nothing. The list itself
    // needs no lock: a save replaces the file in one rename, so it is read whole. The stamp and
    // the digest come first: a save landing before the read can then only make the close keep
    // that list beside the file as a backup, never write over it unseen.
    const QByteArray native = QFile::encodeName(path);
    if (!leftoverTemporaries(native).empty()) {
        const SaveLock lock(native);
        if (lock.acquired())
            clearLeftoverSaves(path);
    }
    state_->readStamp = stampOf(path);
    state_->readDigest = digestOf(path);
    DataFileContents file = readDataFile(path);
    if (file.state == DataFileState::Missing) {
        current.setDefault();
        return;
    }
    if (file.state == DataFileState::Unreadable) {
        state_->protectedFile = true;
        notes.protectReason =
            QCoreApplication::translate("PersonListFile", "起動時に %1 を読み込めなかったため")
                .arg(nativePath(path));
        current.setDefault();
        throw FileError(withArguments(
            QCoreApplication::translate("PersonListFile", "%1\nこのファイルは今回は変更しません。"),
            {file.error}));
    }
    notes.findings = file.findings;
    notes.moreThanMax = file.moreThanMax;
    // Until every line is in the list, the file must not be rewritten from it.
    state_->protectedFile = true;
    notes.protectReason =
        QCoreApplication::translate("PersonListFile", "起動時に %1 を最後まで読めなかったため")
            .arg(nativePath(path));
    try {
        for (std::string& line : file.lines)
            persons.appendFromFile(std::move(line));
    } catch (const Exception&) {
        // The persons read so far stay to be shown.
        notes.stoppedAtLine = file.lineNumbers[static_cast<size_t>(persons.count())];
        throw;
    }
    // A rewrite from the list would lose what the reading passed over.
    const bool losesBytes =
        std::any_of(file.findings.begin(), file.findings.end(),
                    [](const DataFileFinding& f) { return losesBytesOnRewrite(f); });
    if (losesBytes) {
        notes.protectReason =
            QCoreApplication::translate("PersonListFile",
                                        "起動時に %1 に読み込めない部分が見つかったため")
                .arg(nativePath(path));
    } else {
        // Every byte the file holds is in the list, so edits are saved even when the first
        // person cannot be shown: correcting that person's birthday in the list is the way out.
        state_->protectedFile = false;
        notes.protectReason.clear();
        if (file.moreThanMax) {
            state_->truncated = true;
            notes.backupPath = freeBackupPath(path);
        }
    }
    if (persons.count() == 0) {
        // An empty file is an empty list: nothing to tell, unless the file holds more than the
        // reading took.
        current.setDefault();
        notes.firstBirthdayRefused = state_->protectedFile;
        state_->emptyFile = !state_->protectedFile;
        return;
    }
    notes.firstBirthdayRefused = true;
    current.setFromRecord(persons[0]);
    notes.firstBirthdayRefused = false;
}

void PersonListFile::reportLoadNotes(const PersonList& persons, const CurrentPerson& current) const
{
    const LoadNotes& notes = state_->notes;
    const QString path = nativePath(PersonListFile::path());
    if (state_->inUse && state_->inUse->openElsewhere())
        tell_(QCoreApplication::translate(
                  "PersonListFile", "%1 は、ほかに起動している Wendrel でも開かれています。\n"
                                    "両方で一覧を変更すると、後から終了した方の一覧が保存され、"
                                    "先に保存された一覧は %1.bak などの名前で残ります。")
                  .arg(path));
    QStringList text;
    for (size_t k = 0; k < notes.findings.size() && k < MaxListedFindings; ++k) {
        const DataFileFinding& finding = notes.findings[k];
        text << QCoreApplication::translate("PersonListFile", "%1 の %2 行目: %3。")
                    .arg(path)
                    .arg(finding.line)
                    .arg(describeOddity(finding.oddity));
    }
    if (notes.findings.size() > MaxListedFindings)
        text << QCoreApplication::translate("PersonListFile", "ほかにも %1 か所あります。")
                    .arg(notes.findings.size() - MaxListedFindings);
    if (notes.stoppedAtLine > 0)
        text << QCoreApplication::translate("PersonListFile",
                                            "%1 を最後まで読めませんでした (%2 行目)。")
                    .arg(path)
                    .arg(notes.stoppedAtLine);
    else if (notes.firstBirthdayRefused && persons.count() == 0)
        text << QCoreApplication::translate("PersonListFile",
                                            "%1 には人が 1 人も書かれていません。")
                    .arg(path);
    else if (notes.firstBirthdayRefused)
        text << QCoreApplication::translate(
                    "PersonListFile",
                    "%1 の 1 行目の人は誕生日が日付として読めないため、%2 様を表示"
                    "します。")
                    .arg(path, cp932ToQString(current.name));
    if (notes.moreThanMax) {
        QString more = QCoreApplication::translate(
                           "PersonListFile",
                           "%1 には %2 人を超える人が登録されています。最初の %2 人だけを読み込み"
                           "ました。")
                           .arg(path)
                           .arg(MaxPersons);
        if (!notes.backupPath.isEmpty())
            more += QCoreApplication::translate(
                        "PersonListFile", "\n一覧を変更して保存するときは、元のファイルを %1 として"
                                          "残します。")
                        .arg(nativePath(notes.backupPath));
        text << more;
    }
    if (text.isEmpty())
        return;
    if (state_->protectedFile)
        text << QCoreApplication::translate(
            "PersonListFile", "このファイルは今回は変更せず、一覧の変更は保存されません。");
    else if (!notes.findings.empty())
        text << QCoreApplication::translate(
            "PersonListFile",
            "一覧を変更して保存するときは、行の区切りを CR LF にして書き込みます。");
    tell_(text.join(QLatin1Char('\n')));
}

std::string PersonListFile::bytesToSave(const PersonList& persons)
{
    std::string bytes;
    for (int i = 0; i < persons.count(); ++i)
        bytes.append(persons[i].line).append("\r\n", 2);
    return bytes;
}

void PersonListFile::save(const PersonList& persons)
{
    const QString path = PersonListFile::path();
    const LoadNotes& notes = state_->notes;
    if (state_->protectedFile) {
        if (persons.changed())
            tell_(QCoreApplication::translate(
                      "PersonListFile", "一覧の変更は保存されませんでした。\n%1、"
                                        "元のファイルには何も書き込まずにそのまま残しています。")
                      .arg(notes.protectReason.isEmpty()
                               ? QCoreApplication::translate(
                                     "PersonListFile", "起動時に %1 を最後まで読めなかったため")
                                     .arg(path)
                               : notes.protectReason));
        return;
    }
    // An emptied list only needs the file gone. Writing it empty first would leave an empty
    // file whenever the deletion then fails.
    const bool remove = persons.count() == 0;
    if (!persons.changed() && !(state_->emptyFile && remove))
        return;
    // From the look at the file to the new one in place, no other run may save it: the one
    // that saves second must see the first one's list, and keep it.
    const SaveLock lock(QFile::encodeName(path));
    if (!lock.acquired())
        throw FileError(withArguments(
            QCoreApplication::translate("PersonListFile",
                                        "%1 はほかのプログラム (プロセス %2) が保存している"
                                        "途中のまま終わらないため、一覧を保存できませんでした。"),
            {nativePath(path), QString::number(lock.holder())}));
    if (!persons.changed()) {
        // The file of an empty list goes, as at any close that leaves the list empty; failing
        // to delete it loses nothing. A file saved there since (by another instance) is not
        // this run's to delete.
        if (!changedMeanwhile(state_->readStamp, state_->readDigest, stampOf(path), path)) {
            try {
                removeDataFile(path);
            } catch (const Exception&) {
            }
            state_->emptyFile = false;
            state_->readStamp = stampOf(path);
        }
        return;
    }
    state_->emptyFile = false;
    // A list that another program saved while this run was open is not this run's to replace
    // or delete unseen: it is kept beside it first.
    const FileStamp now = stampOf(path);
    QString foreignCopy;
    QString keptAs;
    if (now.present && now.regular &&
        changedMeanwhile(state_->readStamp, state_->readDigest, now, path))
        foreignCopy = keepForeignList(path);
    // The persons past the list's capacity live only in the original file.
    else if (state_->truncated)
        keptAs = backupDataFile(path);
    state_->truncated = false;
    if (remove)
        removeDataFile(path);
    else
        writeDataFile(path, persons.records(), persons.count());
    state_->readStamp = stampOf(path);
    state_->readDigest = digestOf(path);
    // The name said at start-up was taken meanwhile: say where the original went.
    if (!keptAs.isEmpty() && keptAs != notes.backupPath)
        tell_(QCoreApplication::translate("PersonListFile", "%1 の元の内容は %2 に残しました。")
                  .arg(nativePath(path), nativePath(keptAs)));
    if (!foreignCopy.isEmpty())
        tell_((remove ? QCoreApplication::translate(
                            "PersonListFile",
                            "%1 は起動後にほかのプログラムによって書き換えられていました。"
                            "その内容は %2 に残し、この一覧を空にしたのでファイルを削除しま"
                            "した。")
                      : QCoreApplication::translate(
                            "PersonListFile",
                            "%1 は起動後にほかのプログラムによって書き換えられていました。"
                            "その内容は %2 に残し、この一覧を保存しました。"))
                  .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(foreignCopy)));
}

// SPDX-License-Identifier: MIT
#include "model/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/PersonLine.h"
#include "model/TextRoutines.h"
#include "base/AtomicFile.h"
#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "base/FileErrors.h"
#include "base/PathQueries.h"
#include "base/Translation.h"

namespace {

// A line is taken in pieces of at most this many bytes, its line feed included.
constexpr size_t PieceBytes = 255;
constexpr char EndOfData = 0x1A;
constexpr qint64 ChunkBytes = 64 * 1024;
constexpr qint64 MinChunkBytes = 4 * 1024;

// The file's bytes as text-mode reading delivers them: every CR is dropped (or, in a file of
// CR line ends, taken as the line end) and a byte 0x1A ends the data. Reads in chunks, so a huge
// file is never held whole, and scans each chunk in place, so that a file of nothing but line
// ends costs no more than reading it; either look at the file stops after MaxReadBytes.
class DataBytes {
public:
    // A small file is read into a buffer of its own size (and one more byte, to see that it
    // has ended); the buffer is never zero-filled, only read into.
    explicit DataBytes(QFile& file)
        : file_(file), capacity_(std::clamp<qint64>(file.size() + 1, MinChunkBytes, ChunkBytes)),
          chunk_(new char[static_cast<size_t>(capacity_)])
    {
    }

    // Looks ahead for the line ends of an old editor: no LF before the end of the data, and a CR
    // with more data after it. Then starts again from the first byte. A usual file has an LF in
    // its first chunk, so the look costs one read.
    void detectCrLineEnds()
    {
        bool afterCr = false;
        bool loneCr = false;
        bool done = false;
        while (!done && fill()) {
            const char* p = chunk_.get() + pos_;
            const size_t count = static_cast<size_t>(size_ - pos_);
            const auto* const lf = static_cast<const char*>(std::memchr(p, '\n', count));
            const auto* const mark = static_cast<const char*>(std::memchr(p, EndOfData, count));
            if (lf != nullptr && (mark == nullptr || lf < mark)) {
                loneCr = false;
                break;
            }
            const char* const stop = mark != nullptr ? mark : p + count;
            for (; p < stop; ++p) {
                if (*p == '\r') {
                    afterCr = true;
                } else {
                    loneCr = loneCr || afterCr;
                    afterCr = false;
                }
            }
            done = mark != nullptr;
            pos_ = size_;
        }
        crLineEnds_ = loneCr;
        // A look cut short decided the line ends from the start of the file alone.
        lookCut_ = cut_;
        cut_ = false;
        probed_ = false;
        budget_ = MaxReadBytes;
        if (!file_.seek(0))
            failed_ = true;
        size_ = 0;
        pos_ = 0;
        ended_ = failed_;
    }

    bool crLineEnds() const { return crLineEnds_; }

    // The next piece of a line as a 256-byte line buffer receives it: up to `limit` bytes,
    // ending after a line feed. False when no byte is left.
    bool nextPiece(std::string& piece, size_t limit)
    {
        piece.clear();
        while (piece.size() < limit && fill()) {
            const char* p = chunk_.get() + pos_;
            const char* const end = chunk_.get() + size_;
            bool lineEnded = false;
            while (p < end && piece.size() < limit) {
                // The bytes up to the next CR, LF or end mark go in as one run.
                const char* run = p;
                const size_t room = limit - piece.size();
                const char* const runEnd = static_cast<size_t>(end - p) > room ? p + room : end;
                while (p < runEnd && *p != '\r' && *p != '\n' && *p != EndOfData)
                    ++p;
                piece.append(run, static_cast<size_t>(p - run));
                if (p == runEnd)
                    continue;
                const char c = *p++;
                if (c == '\r' && !crLineEnds_)
                    continue;
                if (c == EndOfData) {
                    ended_ = true;
                    atMark_ = true;
                    break;
                }
                piece.push_back('\n');
                lineEnded = true;
                break;
            }
            pos_ = p - chunk_.get();
            if (lineEnded)
                break;
        }
        return !piece.empty();
    }

    // Anything but line ends still to come. Blank lines past the last kept line lose nothing.
    // Counts the line ends passed over into `line`.
    bool dataLeft(int& line)
    {
        while (fill()) {
            const char* p = chunk_.get() + pos_;
            const char* const end = chunk_.get() + size_;
            for (; p < end && (*p == '\n' || *p == '\r'); ++p) {
                if (*p == '\n' || crLineEnds_)
                    ++line;
            }
            pos_ = p - chunk_.get();
            if (p < end) {
                if (*p != EndOfData)
                    return true;
                ++pos_;
                ended_ = true;
                atMark_ = true;
                return false;
            }
        }
        return false;
    }

    // The data ended at a byte 0x1A with more than line ends (and further end marks) behind
    // it, which the reading rules drop.
    bool dataAfterMark()
    {
        if (!atMark_)
            return false;
        while (load()) {
            const char* p = chunk_.get() + pos_;
            const char* const end = chunk_.get() + size_;
            while (p < end && (*p == '\n' || *p == '\r' || *p == EndOfData))
                ++p;
            pos_ = p - chunk_.get();
            if (p < end)
                return true;
        }
        return false;
    }

    bool failed() const { return failed_; }

    // The file went on past the bytes either look may take, where the look still wanted more.
    bool cut() const { return cut_ || lookCut_; }

private:
    // Makes unread bytes available; false at the end of the data.
    bool fill()
    {
        if (ended_)
            return false;
        if (load())
            return true;
        ended_ = true;
        return false;
    }

    // Makes unread bytes of the file available, whatever the data's end; false at its end.
    // No look takes more than MaxReadBytes: a huge file (gigabytes of zero bytes, or of line
    // ends) costs no more than a full list, and what lies behind is told as not read.
    bool load()
    {
        if (pos_ < size_)
            return true;
        pos_ = 0;
        size_ = 0;
        if (budget_ <= 0) {
            // One byte more tells whether the file ends right at the limit.
            if (!probed_) {
                probed_ = true;
                char probe = 0;
                const qint64 got = file_.read(&probe, 1);
                failed_ = failed_ || got < 0;
                cut_ = got > 0;
            }
            return false;
        }
        const qint64 got = file_.read(chunk_.get(), std::min(capacity_, budget_));
        if (got <= 0) {
            failed_ = failed_ || got < 0;
            return false;
        }
        size_ = got;
        budget_ -= got;
        return true;
    }

    QFile& file_;
    qint64 capacity_;
    std::unique_ptr<char[]> chunk_;
    qint64 size_ = 0;
    qint64 pos_ = 0;
    bool ended_ = false;
    bool atMark_ = false;
    bool crLineEnds_ = false;
    bool failed_ = false;
    qint64 budget_ = MaxReadBytes;
    bool probed_ = false;
    bool cut_ = false;
    bool lookCut_ = false;
};

void addFinding(std::vector<DataFileFinding>& findings, DataFileOddity oddity, int line)
{
    const DataFileFinding finding{oddity, line};
    if (std::find(findings.begin(), findings.end(), finding) == findings.end())
        findings.push_back(finding);
}

DataFileContents unreadable(const QString& path, const QString& reason)
{
    DataFileContents result;
    result.state = DataFileState::Unreadable;
    result.error = fileMessage(QCoreApplication::translate("PersonFile", "%1 を読み込めません: %2"),
                               path, reason);
    return result;
}

FileError cannotSave(const QString& path, const QString& reason)
{
    return FileError(fileMessage(
        QCoreApplication::translate("PersonFile", "%1 に保存できません: %2"), path, reason));
}

// Why `line` would not come back from the file as the same record; empty when it would.
QString lineFault(const std::string& line, int index)
{
    // Every line of a save is checked, so the message is made only for a line at fault.
    if (line.size() > MaxStoredLineBytes)
        return QCoreApplication::translate("PersonFile",
                                           "%1 人目の行が %2 バイトあり、%3 バイトを超えています")
            .arg(index + 1)
            .arg(line.size())
            .arg(MaxStoredLineBytes);
    for (const char c : line)
        if (c == '\n' || c == '\r' || c == '\0' || c == '\x1A')
            return QCoreApplication::translate("PersonFile",
                                               "%1 人目の行に改行などの制御文字が含まれています")
                .arg(index + 1);
    return QString();
}

// What stands at a path once symbolic links are followed, and why it is no file to read or
// replace (for a folder, a pipe or device, or a link that leads nowhere).
struct PathState {
    FileKind kind = FileKind::Nothing;
    QString reason;
};

PathState inspect(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const FileKind kind = fileKind(native);
    if (kind == FileKind::Nothing || kind == FileKind::RegularFile)
        return {kind, QString()};
    return {kind, notAFileReason(native)};
}

// A write that stops part-way tells no reason of its own; the usual one is a full disk.
QString writeStopped()
{
    // The failing write left its error number; clear it before writing to rely on it here.
    const int error = errno;
    const QString known = fileErrorReason(error);
    if (!known.isEmpty())
        return QCoreApplication::translate("PersonFile", "書き込みが途中で止まりました: %1")
            .arg(known);
    const QString reason = QCoreApplication::translate(
        "PersonFile", "書き込みが途中で止まりました (ディスクの空き容量が足りないか、"
                      "ファイルの大きさの上限を超えています)");
    if (error == 0)
        return reason;
    return reason + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool losesBytesOnRewrite(const DataFileFinding& finding)
{
    return finding.oddity != DataFileOddity::CrLineEnds;
}

QString describeOddity(DataFileOddity oddity)
{
    switch (oddity) {
    case DataFileOddity::CrLineEnds:
        return QCoreApplication::translate(
            "PersonFile",
            "行の区切りが CR だけの古い形式です。CR を行の区切りとして読み込みました");
    case DataFileOddity::DataAfterEndMark:
        return QCoreApplication::translate(
            "PersonFile", "データの終わりを示す文字 (0x1A) があり、その後ろを読み込んでいません");
    case DataFileOddity::NulByte:
        return QCoreApplication::translate(
            "PersonFile", "NUL 文字 (0x00) があり、その行のそれより後ろを読み込んでいません");
    case DataFileOddity::LongLine:
        return QCoreApplication::translate(
                   "PersonFile", "%1 バイトを超える長い行です。いくつかの行に分けて読み込みました")
            .arg(MaxStoredLineBytes);
    case DataFileOddity::UnreadRest:
        return QCoreApplication::translate(
                   "PersonFile", "ファイルが一覧として読める大きさ (%1 バイト) を超えているため、"
                                 "ここから後ろを読み込んでいません")
            .arg(MaxReadBytes);
    }
    return QString();
}

DataFileContents readDataFile(const QString& path)
{
    return readDataFile(path, static_cast<size_t>(MaxPersons));
}

DataFileContents readDataFile(const QString& path, size_t maxLines)
{
    // A link is followed to what it points to; a link to a file not there yet reads as no file,
    // and the first save creates it there.
    const PathState at = inspect(path);
    if (at.kind == FileKind::Nothing)
        return DataFileContents();
    // A pipe or a device could block the start-up or never end.
    if (at.kind != FileKind::RegularFile)
        return unreadable(path, at.reason);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return unreadable(path, file.errorString());

    DataFileContents result;
    result.state = DataFileState::Read;
    DataBytes bytes(file);
    bytes.detectCrLineEnds();
    if (bytes.crLineEnds())
        result.findings.push_back({DataFileOddity::CrLineEnds, 1});
    int line = 1;
    // The blank lines at the end of what was taken so far, and whether the next piece starts a
    // line of the file (rather than going on with a long one).
    size_t trailingBlanks = 0;
    bool atLineStart = true;
    std::string piece;
    while (bytes.nextPiece(piece, PieceBytes)) {
        const bool lineEnded = piece.back() == '\n';
        const bool blank = atLineStart && piece.size() == 1 && lineEnded;
        trailingBlanks = blank ? trailingBlanks + 1 : 0;
        atLineStart = lineEnded;
        // A full piece that does not end its line: the line is longer than a save can give back.
        if (!lineEnded && piece.size() == PieceBytes)
            addFinding(result.findings, DataFileOddity::LongLine, line);
        // The line buffer is zero-terminated: a NUL byte ends the text of its line.
        if (const size_t nul = piece.find('\0'); nul != std::string::npos) {
            addFinding(result.findings, DataFileOddity::NulByte, line);
            piece.resize(nul);
        }
        stripNewline(piece);
        result.lines.push_back(std::move(piece));
        result.lineNumbers.push_back(line);
        if (lineEnded)
            ++line;
        if (result.lines.size() == maxLines) {
            result.moreThanMax = bytes.dataLeft(line);
            break;
        }
    }
    // Line ends after the last person are an ordinary end of the data, like an end mark.
    if (!result.moreThanMax) {
        result.lines.resize(result.lines.size() - trailingBlanks);
        result.lineNumbers.resize(result.lines.size());
    }
    if (bytes.dataAfterMark())
        result.findings.push_back({DataFileOddity::DataAfterEndMark, line});
    if (bytes.cut())
        result.findings.push_back({DataFileOddity::UnreadRest, line});
    // A table read only in part must never be taken for the whole file.
    if (bytes.failed())
        return unreadable(path, file.errorString());
    std::sort(result.findings.begin(), result.findings.end(),
              [](const DataFileFinding& a, const DataFileFinding& b) {
                  return a.line != b.line ? a.line < b.line : a.oddity < b.oddity;
              });
    return result;
}

void writeDataFile(const QString& path, const PersonTable& persons, int count)
{
    if (count < 0 || count > MaxPersons)
        throw cannotSave(path, QCoreApplication::translate(
                                   "PersonFile", "人数 %1 は 0 から %2 の範囲にありません")
                                   .arg(count)
                                   .arg(MaxPersons));
    for (int i = 0; i < count; ++i) {
        const QString fault = lineFault(persons[static_cast<size_t>(i)].line, i);
        if (!fault.isEmpty())
            throw cannotSave(path, fault);
    }

    // The new file replaces what is at the path (through a link, what the link points to), so
    // only a regular file may be there: anything else would be replaced by a file, a device
    // node or a looping link included.
    const PathState at = inspect(path);
    if (at.kind != FileKind::Nothing && at.kind != FileKind::RegularFile)
        throw cannotSave(path, at.reason);
    const QByteArray native = QFile::encodeName(path);
    if (const QString missing = missingFolderReason(native); !missing.isEmpty())
        throw cannotSave(path, missing);
    // A list the user made read-only stays as it is.
    if (at.kind == FileKind::RegularFile && isWriteProtected(native))
        throw cannotSave(path, saveFailureReason(path, 0, QString()));
    AtomicFile file(native);
    errno = 0;
    if (!file.open()) {
        const int error = errno;
        throw cannotSave(path, saveFailureReason(path, error, QString()));
    }

    // Lines are gathered and written in chunks; `given` counts the bytes handed over so far.
    qint64 given = 0;
    std::string chunk;
    chunk.reserve(ChunkBytes + MaxStoredLineBytes + 2);
    const auto writeChunk = [&] {
        errno = 0;
        if (!file.write(chunk.data(), chunk.size())) {
            const QString reason = writeStopped();
            file.cancel();
            throw cannotSave(path, reason);
        }
        chunk.clear();
    };
    for (int i = 0; i < count; ++i) {
        if (!saveMayGoOn(native, SaveStep::Write, given)) {
            file.cancel();
            throw cannotSave(
                path, QCoreApplication::translate("PersonFile", "書き込みが途中で失敗しました"));
        }
        const std::string& line = persons[static_cast<size_t>(i)].line;
        chunk.append(line).append("\r\n", 2);
        given += static_cast<qint64>(line.size()) + 2;
        if (chunk.size() >= static_cast<size_t>(ChunkBytes))
            writeChunk();
    }
    writeChunk();
    // Everything must be on disk before the file may replace the old one, or a short write on
    // a full disk would put a truncated list in place.
    if (!file.finish()) {
        const QString reason = writeStopped();
        file.cancel();
        throw cannotSave(path, reason);
    }
    if (!saveMayGoOn(native, SaveStep::Commit, given)) {
        file.cancel();
        throw cannotSave(path, QCoreApplication::translate(
                                   "PersonFile", "新しいファイルに置き換えられませんでした"));
    }
    errno = 0;
    if (!file.commit()) {
        const int error = errno;
        throw cannotSave(path, saveFailureReason(path, error, QString()));
    }
}

void removeDataFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    if (info.isDir() && !info.isSymLink())
        throw FileError(fileMessage(
            QCoreApplication::translate("PersonFile", "%1 を削除できません: %2"), path,
            QCoreApplication::translate("PersonFile", "ファイルではなくフォルダーです")));
    // Only the list is deleted: a link goes (never what it points to), a pipe or device stays.
    if (!info.isSymLink() && !info.isFile())
        throw FileError(
            fileMessage(QCoreApplication::translate("PersonFile", "%1 を削除できません: %2"), path,
                        QCoreApplication::translate("PersonFile", "通常のファイルではありません")));
    QFile file(path);
    errno = 0;
    if (file.remove())
        return;
    const int error = errno;
    const QString reason = saveFailureReason(path, error, file.errorString());
    // Gone in the meantime is as good as deleted.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return;
    throw FileError(fileMessage(
        QCoreApplication::translate("PersonFile", "%1 を削除できません: %2"), path, reason));
}

namespace {

// Copies the file at `path` to the new file `copyPath` in one step; empty when done, else why
// not. The hook, when asked for, runs before each chunk and before the copy takes its name.
QString copyToNewFile(const QString& path, const QString& copyPath, bool hooked)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    const QByteArray native = QFile::encodeName(path);
    const auto mayGoOn = [&](SaveStep step, qint64 bytes) {
        return !hooked || saveMayGoOn(native, step, bytes);
    };
    AtomicFile target(QFile::encodeName(copyPath));
    errno = 0;
    if (!target.open()) {
        const int error = errno;
        return saveFailureReason(copyPath, error, QString());
    }
    std::vector<char> chunk(ChunkBytes);
    for (;;) {
        const qint64 got = source.read(chunk.data(), ChunkBytes);
        if (got < 0)
            return source.errorString();
        if (got == 0)
            break;
        if (!mayGoOn(SaveStep::Write, target.written()))
            return QCoreApplication::translate("PersonFile", "書き込みが途中で失敗しました");
        errno = 0;
        if (!target.write(chunk.data(), static_cast<size_t>(got)))
            return writeStopped();
    }
    // As for the list itself: a short last write must not put a truncated copy in place.
    if (!target.finish())
        return writeStopped();
    if (!mayGoOn(SaveStep::Commit, target.written()))
        return QCoreApplication::translate("PersonFile", "複製を置けませんでした");
    errno = 0;
    if (!target.commit()) {
        const int error = errno;
        return saveFailureReason(copyPath, error, QString());
    }
    return QString();
}

} // namespace

QString freeBackupPath(const QString& path)
{
    QString copy = path + QStringLiteral(".bak");
    for (int n = 1; isOccupied(QFile::encodeName(copy)); ++n)
        copy = path + QStringLiteral(".%1.bak").arg(n);
    return copy;
}

QString backupDataFile(const QString& path)
{
    const PathState at = inspect(path);
    if (at.kind == FileKind::Nothing || at.kind == FileKind::Unreachable)
        return QString();
    // An older copy is the user's too: the copy goes under a name that holds nothing yet.
    const QString backupPath = freeBackupPath(path);
    const auto cannotCopy = [&](const QString& reason) {
        return FileError(withArguments(
            QCoreApplication::translate("PersonFile", "%1 を %2 に複製できません: %3"),
            {QDir::toNativeSeparators(path), QDir::toNativeSeparators(backupPath), reason}));
    };
    if (at.kind != FileKind::RegularFile)
        throw cannotCopy(at.reason);
    if (const QString reason = copyToNewFile(path, backupPath, true); !reason.isEmpty())
        throw cannotCopy(reason);
    return backupPath;
}

QString copyDataFileAside(const QString& path, const QString& copyPath)
{
    return copyToNewFile(path, copyPath, false);
}

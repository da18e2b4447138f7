// SPDX-License-Identifier: MIT
#include "base/IniFile.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include "base/AtomicFile.h"
#include "base/Convert.h"
#include "base/Exceptions.h"
#include "base/FileErrors.h"
#include "base/NativePath.h"
#include "base/PathQueries.h"
#include "base/Translation.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

bool isLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool isTrailByte(unsigned char c)
{
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

// Length of the character at `i`: 2 for a lead byte followed by a valid second byte, else 1.
// Invalid sequences simply count as single bytes, so no input can make a scan stall.
size_t charLength(std::string_view text, size_t i)
{
    if (i + 1 < text.size() && isLeadByte(static_cast<unsigned char>(text[i])) &&
        isTrailByte(static_cast<unsigned char>(text[i + 1])))
        return 2;
    return 1;
}

char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names compare without ASCII case, but only on single-byte characters: the second byte of a
// double-byte character may look like an ASCII letter, and folding it would make two
// different characters equal.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    size_t i = 0;
    while (i < a.size()) {
        const size_t len = charLength(a, i);
        if (len == 2) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
        } else if (foldAscii(a[i]) != foldAscii(b[i])) {
            return false;
        }
        i += len;
    }
    return true;
}

std::string_view trim(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Position of the ']' that closes a section name starting at `from`, or npos when the line
// holds no ']' byte at all. Other programs name their sections in any encoding: read as CP932,
// the last byte of "[設定]" in UTF-8 or "[Café]" in Latin-1 pairs with the ']'. Such a line is a
// section line all the same, or its keys would count as the previous section's; its name then
// runs to the last ']' byte.
size_t findClosingBracket(std::string_view line, size_t from)
{
    for (size_t i = from; i < line.size(); i += charLength(line, i)) {
        if (line[i] == ']')
            return i;
    }
    const size_t last = line.rfind(']');
    return last != std::string_view::npos && last >= from ? last : std::string_view::npos;
}

// The byte order mark some editors put before UTF-8 text. It belongs to no line: a section
// line right after it is still a section line, and a rewrite keeps it where it is.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

size_t byteOrderMarkLength(std::string_view text)
{
    return text.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark ? Utf8ByteOrderMark.size()
                                                                         : 0;
}

// Text of two bytes a character, which no reading of single bytes makes sense of: a UTF-16 byte
// order mark, or without one the zero byte each ASCII character gets, on the same side of at
// least half of the first pairs of bytes. No text of single and double bytes has those.
bool looksLikeUtf16(std::string_view text)
{
    if (text.size() >= 2 &&
        ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF')))
        return true;
    const size_t pairs = std::min<size_t>(text.size() / 2, 256);
    if (pairs < 2)
        return false;
    size_t zeroFirst = 0;
    size_t zeroSecond = 0;
    for (size_t i = 0; i < pairs; ++i) {
        const bool first = text[2 * i] == '\0';
        const bool second = text[2 * i + 1] == '\0';
        zeroFirst += first && !second ? 1 : 0;
        zeroSecond += second && !first ? 1 : 0;
    }
    return std::max(zeroFirst, zeroSecond) * 2 >= pairs;
}

// The line end of a file written by an old editor: no LF anywhere and a CR, which then ends
// every line, as in the person list's file.
bool hasCrLineEnds(std::string_view text)
{
    return std::memchr(text.data(), '\n', text.size()) == nullptr &&
           std::memchr(text.data(), '\r', text.size()) != nullptr;
}

// What one pass over the file found out about one section and key.
struct Scan {
    bool sectionFound = false;
    bool keyFound = false;
    // The key's value, blanks removed, for reading.
    size_t valueBegin = 0;
    size_t valueEnd = 0;
    // The bytes a new value replaces: from the value's first non-blank to the end of the line's
    // text (its line end is not included).
    size_t replaceBegin = 0;
    size_t replaceEnd = 0;
    // Where a new key line goes: just after the section's last key line, or its section line.
    size_t insertAt = 0;
    bool insertAfterUnterminatedLine = false;
    size_t crlfEnds = 0;
    size_t lfEnds = 0;
    bool crEnds = false;
};

Scan scanFile(std::string_view text, std::string_view section, std::string_view key,
              bool countLineEnds)
{
    Scan scan;
    scan.crEnds = hasCrLineEnds(text);
    const char lineEndChar = scan.crEnds ? '\r' : '\n';
    bool inSection = false;
    size_t pos = byteOrderMarkLength(text);
    while (pos < text.size()) {
        const void* found = std::memchr(text.data() + pos, lineEndChar, text.size() - pos);
        const bool terminated = found != nullptr;
        const size_t lineEnd =
            terminated ? static_cast<size_t>(static_cast<const char*>(found) - text.data())
                       : text.size();
        const size_t next = terminated ? lineEnd + 1 : lineEnd;
        size_t contentEnd = lineEnd;
        if (terminated && !scan.crEnds) {
            if (contentEnd > pos && text[contentEnd - 1] == '\r') {
                --contentEnd;
                ++scan.crlfEnds;
            } else {
                ++scan.lfEnds;
            }
        }
        const std::string_view line = text.substr(pos, contentEnd - pos);
        size_t first = 0;
        while (first < line.size() && isBlank(line[first]))
            ++first;

        if (first < line.size()) {
            const char lead = line[first];
            if (lead == '[') {
                const size_t close = findClosingBracket(line, first + 1);
                if (close != std::string_view::npos) {
                    const std::string_view name = trim(line.substr(first + 1, close - first - 1));
                    inSection = !scan.sectionFound && sameName(name, section);
                    if (inSection) {
                        scan.sectionFound = true;
                        scan.insertAt = next;
                        scan.insertAfterUnterminatedLine = !terminated;
                    }
                }
            } else if (lead != ';' && lead != '#' && inSection) {
                const size_t eq = line.find('=', first);
                if (eq != std::string_view::npos) {
                    scan.insertAt = next;
                    scan.insertAfterUnterminatedLine = !terminated;
                    if (!scan.keyFound && sameName(trim(line.substr(first, eq - first)), key)) {
                        scan.keyFound = true;
                        const std::string_view rest = line.substr(eq + 1);
                        const std::string_view value = trim(rest);
                        scan.valueBegin = static_cast<size_t>(value.data() - text.data());
                        scan.valueEnd = scan.valueBegin + value.size();
                        size_t valueStart = 0;
                        while (valueStart < rest.size() && isBlank(rest[valueStart]))
                            ++valueStart;
                        scan.replaceBegin = pos + eq + 1 + valueStart;
                        scan.replaceEnd = contentEnd;
                    }
                }
            }
        }
        // A reader is done once the key is found or its section is over; only a writer needs
        // the line ends of the whole file.
        if (!countLineEnds && (scan.keyFound || (scan.sectionFound && !inSection)))
            break;
        pos = next;
    }
    return scan;
}

// TooLarge and NotText are files in a form the program leaves alone; Failed is anything at the
// path that cannot be read at all.
enum class ReadResult { Missing, Read, Failed, TooLarge, NotText };

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting whether the last buffered data went out.
    bool close()
    {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The whole file. Anything at the path that is not a regular file (a directory, a pipe that
// would block, a device) counts as unreadable, as does a file too large to be settings. Nothing
// there, or a link to a file not there yet (which a write creates), is missing; a link that
// leads nowhere (a loop, a path through a regular file) is something a write would replace by
// a file, so it counts as unreadable.
ReadResult readWholeFile(const QByteArray& path, std::string& text)
{
    text.clear();
    switch (fileKind(path)) {
    case FileKind::Nothing:
        return ReadResult::Missing;
    case FileKind::RegularFile:
        break;
    default:
        return ReadResult::Failed;
    }
    if (fileSize(path) > IniFile::MaxFileSize)
        return ReadResult::TooLarge;
    // Not blocking: something else may have taken the file's place since it was looked at.
    const FileDescriptor file(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return ReadResult::Failed;
    // The file may have grown since it was measured; never take more than the limit.
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadResult::Failed;
        if (n == 0)
            break;
        text.append(chunk, static_cast<size_t>(n));
        if (text.size() > static_cast<size_t>(IniFile::MaxFileSize))
            return ReadResult::TooLarge;
    }
    return looksLikeUtf16(text) ? ReadResult::NotText : ReadResult::Read;
}

bool hasLineBreakOrNul(std::string_view name)
{
    return name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A name that, written into the file, would read back as the same name and nothing else.
bool isWritableSection(std::string_view name)
{
    if (name.empty() || hasLineBreakOrNul(name) || isBlank(name.front()) || isBlank(name.back()))
        return false;
    size_t i = 0;
    while (i < name.size()) {
        const size_t len = charLength(name, i);
        if (len == 1 && name[i] == ']')
            return false;
        // A lone lead byte at the end would pair with the closing ']' and hide it.
        if (len == 1 && i + 1 == name.size() && isLeadByte(static_cast<unsigned char>(name[i])))
            return false;
        i += len;
    }
    return true;
}

bool isWritableKey(std::string_view name)
{
    if (name.empty() || hasLineBreakOrNul(name) || isBlank(name.front()) || isBlank(name.back()))
        return false;
    if (name.front() == ';' || name.front() == '#' || name.front() == '[')
        return false;
    return name.find('=') == std::string_view::npos;
}

// Writes the text to a temporary file beside the final one and puts it in place with a single
// rename, so that the file is always either the old one or the new one, whole.
void saveAtomically(const QByteArray& path, const QString& shownName, const std::string& bytes)
{
    // The reason comes from the error number the failing call left; where that says nothing
    // (a refused step), from what the place shows.
    const auto fail = [&] {
        const int error = errno;
        return IniFileError::cannotWrite(
            shownName, saveFailureReason(QFile::decodeName(path), error, QString()));
    };
    errno = 0;
    if (!isFolder(directoryOf(path)) && !makeFolders(directoryOf(path), 0777))
        throw fail();
    AtomicFile file(path);
    if (!file.open())
        throw fail();
    const auto discard = [&] {
        file.cancel();
        return fail();
    };
    const int64_t size = static_cast<int64_t>(bytes.size());
    if (!saveMayGoOn(path, SaveStep::Write, size) || !file.write(bytes.data(), bytes.size()))
        throw discard();
    // The whole text must be on disk before it replaces the old file: a full disk shows up
    // here, not as a truncated file, other programs' sections cut off, put in place.
    if (!file.finish() || !saveMayGoOn(path, SaveStep::Commit, size))
        throw discard();
    if (!file.commit())
        throw fail();
}

// Why a file that is there could not be read, so that its other contents cannot be kept.
QString unreadableReason(const QByteArray& path)
{
    int error = 0;
    switch (fileKind(path, &error)) {
    case FileKind::Nothing:
    case FileKind::Unreachable:
        if (const QString reason = fileErrorReason(error); !reason.isEmpty())
            return reason;
        break;
    case FileKind::Folder:
        return QCoreApplication::translate("IniFile", "その場所はファイルではなくフォルダーです");
    case FileKind::Other:
        return QCoreApplication::translate("IniFile", "通常のファイルではありません");
    case FileKind::RegularFile:
        if (fileSize(path) > IniFile::MaxFileSize)
            return QCoreApplication::translate("IniFile", "設定ファイルとしては大きすぎます");
        break;
    }
    return QCoreApplication::translate(
        "IniFile", "ファイルを読み込めないため、ほかの内容を残したまま書き換えられません");
}

// Why a file the program leaves alone is not read.
QString notUsableReason(ReadResult read)
{
    if (read == ReadResult::TooLarge)
        return QCoreApplication::translate("IniFile",
                                           "設定ファイルとしては大きすぎます (16 MiB まで)");
    if (read == ReadResult::NotText)
        return QCoreApplication::translate(
            "IniFile", "UTF-16 で書かれています (Shift-JIS か UTF-8 で保存し直すと読み込めます)");
    return QString();
}

} // namespace

IniFile::IniFile(const QString& fileName) : IniFile(QFile::encodeName(fileName)) {}

IniFile::IniFile(QByteArray nativePath)
    : path_(std::move(nativePath)), fileName_(nativePathToDisplay(path_))
{
}

QString IniFile::notUsableReason() const
{
    std::string text;
    return ::notUsableReason(readWholeFile(path_, text));
}

int32_t IniFile::readInteger(const std::string& section, const std::string& key, int32_t def) const
{
    std::string text;
    if (readWholeFile(path_, text) != ReadResult::Read)
        return def;
    const Scan scan = scanFile(text, section, key, false);
    if (!scan.keyFound)
        return def;
    int32_t value = 0;
    if (!tryParseInteger(
            std::string_view(text).substr(scan.valueBegin, scan.valueEnd - scan.valueBegin), value))
        return def;
    return value;
}

bool IniFile::readBool(const std::string& section, const std::string& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int32_t value)
{
    writeValue(section, key, integerText(value));
}

void IniFile::writeBool(const std::string& section, const std::string& key, bool value)
{
    writeValue(section, key, value ? "1" : "0");
}

void IniFile::writeValue(const std::string& section, const std::string& key, std::string_view value)
{
    if (!isWritableSection(section) || !isWritableKey(key))
        throw IniFileError::cannotWrite(
            fileName_, QCoreApplication::translate(
                           "IniFile", "設定の名前にファイルに書けない文字が含まれています"));
    std::string text;
    // A file that exists but cannot be read must not be replaced by one holding only this key.
    const ReadResult read = readWholeFile(path_, text);
    if (read == ReadResult::Failed)
        throw IniFileError::cannotWrite(fileName_, unreadableReason(path_));
    // What the program does not read it does not change either: an 8-bit section appended to
    // UTF-16 text would spoil it for the program that wrote it.
    if (const QString reason = ::notUsableReason(read); !reason.isEmpty())
        throw IniFileNotUsable(fileName_, reason);

    const Scan scan = scanFile(text, section, key, true);
    const char* eol = scan.crEnds ? "\r" : scan.crlfEnds >= scan.lfEnds ? "\r\n" : "\n";
    std::string out;
    out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    if (scan.keyFound) {
        out.append(text, 0, scan.replaceBegin);
        out.append(value);
        out.append(text, scan.replaceEnd, std::string::npos);
    } else if (scan.sectionFound) {
        out.append(text, 0, scan.insertAt);
        if (scan.insertAfterUnterminatedLine)
            out.append(eol);
        out.append(key).append("=").append(value).append(eol);
        out.append(text, scan.insertAt, std::string::npos);
    } else {
        out = text;
        if (out.size() > byteOrderMarkLength(out) && out.back() != (scan.crEnds ? '\r' : '\n'))
            out.append(eol);
        out.append("[").append(section).append("]").append(eol);
        out.append(key).append("=").append(value).append(eol);
    }
    // A file that already holds this value is left alone: closing must not depend on a
    // settings file that could not be written but needs no change.
    if (read == ReadResult::Read && out == text)
        return;
    // A file grown past the reading limit would never be read again.
    if (out.size() > static_cast<size_t>(MaxFileSize))
        throw IniFileNotUsable(
            fileName_, QCoreApplication::translate(
                           "IniFile", "書き足すと設定ファイルの大きさの上限 (16 MiB) を超えます"));
    // The UTF-16 pattern is a matter of where NUL bytes fall among the first pairs: a shorter
    // value, or one byte more or less before them, can give another program's NUL-laden text
    // half of those pairs. Written, the file would be read no more, this key and every other.
    if (looksLikeUtf16(out))
        throw IniFileNotUsable(
            fileName_,
            QCoreApplication::translate(
                "IniFile", "書き換えると UTF-16 で書かれたファイルと見分けがつかなくなります "
                           "(ファイルの中の NUL 文字を取り除くと書き込めます)"));
    saveAtomically(path_, fileName_, out);
}

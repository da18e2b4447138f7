// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>

// Paths here are bytes as the system holds them, relative names included: a folder whose name
// is not valid UTF-8 cannot be spelled as an absolute path through QString, but its files can
// still be reached from inside it.

// The folder part of `path`: "." for a bare name, "/" for a name at the root.
QByteArray DirectoryOf(const QByteArray& path);

// The file a write has to replace: a link is followed to its end, so that the link stays and
// the file it leads to gets the new text. A link to nothing yet gives where it points. A chain
// that does not end gives an empty path.
QByteArray FinalTarget(QByteArray path);

// A new version of a file, written beside it and put in place with a single rename, so that
// the file is always either the old one or the new one, whole. The file at the path (through a
// link, the file it leads to) keeps its permissions; a new file gets the usual ones for the
// user. Every step reports failure with false and leaves errno as the failing call set it
// (0 where no call failed, such as a target that is not a regular file or a file that came out
// shorter than what was written). A temporary file not put in place is removed.
class TAtomicFile {
public:
    explicit TAtomicFile(QByteArray path);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Creates the temporary file. Anything at the target but a regular file is refused: it
    // would be replaced by a file.
    bool Open();
    // Appends all of the bytes; a short write (a full disk) is a failure.
    bool Write(const char* data, size_t size);
    // Brings everything written to the disk and checks that the file holds all of it, so a
    // full disk shows up here and never as a truncated file put in place.
    bool Finish();
    // Replaces the target with the finished file.
    bool PutInPlace();
    // Gives the finished file the target's name only where nothing has that name: a file that
    // is there already, even one made a moment ago by another process, is never replaced
    // (false, errno EEXIST).
    bool PutInPlaceAsNew();
    // Drops the temporary file; errno stays as it was.
    void Cancel();

    int64_t Written() const { return written_; }

private:
    bool GiveName();

    QByteArray path_;
    QByteArray target_;
    QByteArray temporary_;
    int fd_ = -1;
    int64_t written_ = 0;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QByteArray>

// Small questions about what stands at a path. Paths here are bytes as the system holds them,
// relative names included: a folder whose name is not valid UTF-8 cannot be spelled as an
// absolute path through QString, but its files can still be reached from inside it.

// The folder part of `path`: "." for a bare name, "/" for a name at the root.
QByteArray directoryOf(const QByteArray& path);

// The file a write has to replace: a link is followed to its end, so that the link stays and
// the file it leads to gets the new text. A link to nothing yet gives where it points. A chain
// that does not end gives an empty path. `stopAtLink`, when given, sees each link on the way
// before it is read; where it says true the walk ends there and gives that link.
QByteArray finalTarget(QByteArray path,
                       const std::function<bool(const QByteArray& link)>& stopAtLink = nullptr);

// What stands at a path once links are followed.
enum class FileKind {
    Nothing, // nothing there, or a link to something that is not there (yet)
    RegularFile,
    Folder,
    Other,       // a pipe, a device or a socket
    Unreachable, // the look itself failed: a looping link, a path through a file, no access
};

// What stands at `nativePath`. `error`, when given, gets the error number of the failed look
// (ENOENT for Nothing) and 0 otherwise.
FileKind fileKind(const QByteArray& nativePath, int* error = nullptr);

inline bool isFolder(const QByteArray& nativePath)
{
    return fileKind(nativePath) == FileKind::Folder;
}

// Creates the folder at `nativePath` and every missing one above it, each with `mode` (less the
// umask). True when a folder stands there afterwards; on a refused step false, errno as that
// step left it.
bool makeFolders(const QByteArray& nativePath, unsigned mode);

// The size in bytes of what stands at `nativePath` (links followed); -1 where nothing can be
// looked at.
qint64 fileSize(const QByteArray& nativePath);

// Whether the name itself is a symbolic link, wherever it leads.
bool isSymLink(const QByteArray& nativePath);

// Whether anything at all has the name, a link that leads nowhere included.
bool isOccupied(const QByteArray& nativePath);

// Whether this process may create files in the folder at `nativePath`.
bool canWriteIn(const QByteArray& nativePath);

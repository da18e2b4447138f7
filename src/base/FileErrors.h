// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Why a file could not be written (or read), in Japanese words that tell the user what to do
// about it. Every look at the place itself that a message rests on is made here, through the
// queries of base/PathQueries.h.

// The reason an error number stands for; empty for numbers that say nothing a user can act on.
QString fileErrorReason(int error);

// fileErrorReason(), or else the system's own words for the number.
QString errorText(int error);

// Why nothing can be saved at `nativePath`, told from the place itself: the folder that would
// hold it (links followed) is missing, deleted or no folder, it lies on a read-only or full file
// system, this user may not write in it, or the file there is write-protected. Empty when the
// place looks writable.
QString unwritableReason(const QByteArray& nativePath);

// Why no new file can be created at `nativePath` (following a link to where it points) because
// its folder is not there: missing, or deleted while the process still works in it. Empty when
// the folder is there.
QString missingFolderReason(const QByteArray& nativePath);

// Why what stands at `nativePath` (links followed) is no file to read or to replace: a folder,
// a pipe, a device or a socket, or a look refused or leading nowhere. Empty for a regular file
// and for nothing at all.
QString notAFileReason(const QByteArray& nativePath);

// The reason a save to `path` failed. `error` is the error number the failing call left (0 when
// none) and `qtText` what Qt said. When the number tells nothing, the place itself is examined
// (unwritableReason). Qt's own words are the last resort.
QString saveFailureReason(const QString& path, int error, const QString& qtText);

// A message about the file at `path`, as the program's file errors carry it: `pattern`
// (translated) with %1 the path as the system writes it and %2 `reason`.
QString fileMessage(const QString& pattern, const QString& path, const QString& reason);

// Whether the existing file at `nativePath` is made read-only: this process may not write it, or
// it runs as root (whom no permission stops) and the file's owner may not write it. A read-only
// file is the user's way of keeping it as it is, so root keeps it too.
bool isWriteProtected(const QByteArray& nativePath);

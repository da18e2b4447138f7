// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Why a file could not be written, in Japanese words that tell the user what to do about it.

// The reason an error number stands for; empty for numbers that say nothing a user can act on.
QString FileErrorReason(int error);

// The reason a save to `path` failed. `error` is the error number the failing call left (0 when
// none) and `qtText` what Qt said. When the number tells nothing, the place itself is examined:
// a missing or deleted folder, a read-only file system, a folder without write permission, a
// full disk. Qt's own words are the last resort.
QString SaveFailureReason(const QString& path, int error, const QString& qtText);

// Whether the existing file at `nativePath` is made read-only: this process may not write it, or
// it runs as root (whom no permission stops) and the file's owner may not write it. A read-only
// file is the user's way of keeping it as it is, so root keeps it too.
bool IsWriteProtected(const QByteArray& nativePath);

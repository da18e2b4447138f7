// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// File paths as the system holds them: bytes. A folder name that is not valid UTF-8 (a CP932
// name, as archives made on Windows unpack) does not survive a round trip through QString, so
// a path that must lead back to the same folder stays bytes, and only its shown form is text.

// The path for messages: each folder name read as UTF-8 when it is valid UTF-8, else as CP932.
QString nativePathToDisplay(const QByteArray& path);

// The folder at `path` (absolute) under a name Qt can hold, for Qt's own dialogs: `path` itself
// where it survives the trip through QString, else the same folder by its real path (a link
// with a CP932 name to a folder with a UTF-8 one), else the nearest folder above it that Qt can
// name. Qt has no name for a folder such as caf\xe9 under a UTF-8 locale, and a dialog given
// the U+FFFD form of it would open in the working folder instead.
QString nameableFolder(const QByteArray& path);

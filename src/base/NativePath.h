// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// File paths as the system holds them: bytes. A folder name that is not valid UTF-8 (a CP932
// name, as archives made on Windows unpack) does not survive a round trip through QString, so
// a path that must lead back to the same folder stays bytes, and only its shown form is text.

// The path for messages: each folder name read as UTF-8 when it is valid UTF-8, else as CP932.
QString NativePathToDisplay(const QByteArray& path);

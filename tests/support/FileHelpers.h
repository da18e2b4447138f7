// SPDX-License-Identifier: MIT
#pragma once

// Bytes and files for expectations; Qt Core only, for the tests that run without a display.

#include <string>

#include <QByteArray>
#include <QString>

namespace testsupport {

// A CP932 string from a UTF-8 literal, for expectations.
std::string sj(const char* utf8);

// The bytes of a file, or "<missing>" when it cannot be read.
std::string readBytes(const QString& path);
void writeBytes(const QString& path, const std::string& bytes);

// What stands at `path`, as `ls -l` would tell: "nothing", "link to <target>", "pipe",
// "folder" or "file of <n> bytes". Links are not followed.
std::string pathShape(const QString& path);

// The names in a folder given by its bytes, sorted, "|" after each; "<no folder>" when it
// cannot be listed.
std::string entries(const QByteArray& dir);

} // namespace testsupport

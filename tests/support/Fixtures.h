// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QString>

namespace testsupport {

// Fonts, locale and the exception reporter as every test expects them.
void InitTestEnvironment();

// A CP932 string from a UTF-8 literal, for expectations.
std::string Sj(const char* utf8);

// The bytes of a file, or "<missing>" when it cannot be read.
std::string ReadBytes(const QString& path);
void WriteBytes(const QString& path, const std::string& bytes);

// What stands at `path`, as `ls -l` would tell: "nothing", "link to <target>", "pipe",
// "folder" or "file of <n> bytes". Links are not followed.
std::string PathShape(const QString& path);

} // namespace testsupport

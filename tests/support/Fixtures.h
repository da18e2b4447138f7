// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QString>

namespace testsupport {

// Fonts, locale and the exception reporter as every test expects them.
void InitTestEnvironment();

// The standard error report, the program's questions, save dialogs and notices fail the running
// test with their text instead of opening a box that waits for a user who is not there.
// InitTestEnvironment installs this; a fixture that records or answers them puts it back when it
// ends.
void FailUnexpectedReports();

// A CP932 string from a UTF-8 literal, for expectations.
std::string Sj(const char* utf8);

// The bytes of a file, or "<missing>" when it cannot be read.
std::string ReadBytes(const QString& path);
void WriteBytes(const QString& path, const std::string& bytes);

// What stands at `path`, as `ls -l` would tell: "nothing", "link to <target>", "pipe",
// "folder" or "file of <n> bytes". Links are not followed.
std::string PathShape(const QString& path);

} // namespace testsupport

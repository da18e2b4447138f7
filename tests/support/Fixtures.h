// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QString>

#include "support/FileHelpers.h"

class UserDialogs;

namespace testsupport {

// Fonts, locale and the exception reporter as every test expects them.
void initTestEnvironment();

// The standard error report, the program's questions, save dialogs and notices fail the running
// test with their text instead of opening a box that waits for a user who is not there: every
// member of testAnswers() (support/ProgramAccess.h) says so. initTestEnvironment installs this; a
// fixture that records or answers them puts it back when it ends.
void failUnexpectedReports();

// The boxes of a test built without the whole program (a bare window, a handler), answered by
// testAnswers() like the program's.
UserDialogs& testDialogs();

} // namespace testsupport

// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <QString>
#include <QStringList>

#include "support/AppFixture.h"

namespace testsupport {

// The program with the person table driven in memory, for the tests of what the data file
// holds after a start, a save or a fault.
class StoreFixture : public AppFixture {
protected:
    // Adds `line` as a person at the end of the table, as a committed entry does.
    static void addPerson(const std::string& line);

    // Everything in `dir` (the working directory by default), hidden entries included.
    static QStringList entriesOf(const QString& dir);
    static QStringList entries();

    // A report about the data file: its path as the program names it, then `what` (UTF-8).
    static QString message(const char* what);
};

} // namespace testsupport

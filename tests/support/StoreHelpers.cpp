// SPDX-License-Identifier: MIT
#include "support/StoreHelpers.h"

#include <QDir>

#include "windows/MainWindow.h"
#include "support/ProgramAccess.h"
#include "model/PersonListFile.h"
#include "model/PersonLine.h"

namespace testsupport {

// Changes the running program's person list without going through its windows, and supplies the
// folder listings and report text to compare with; addPerson needs a program, since theProgram()
// dereferences the current one.
void StoreFixture::addPerson(const std::string& line)
{
    PersonList& persons = theProgram().persons();
    persons.appendFromFile(line);
    persons.markChanged();
}

QStringList StoreFixture::entriesOf(const QString& dir)
{
    // System adds FIFOs, sockets, devices and broken links to the listing.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

QStringList StoreFixture::entries()
{
    return entriesOf(QDir::currentPath());
}

QString StoreFixture::message(const char* what)
{
    return QDir::toNativeSeparators(PersonListFile::path()) + QString::fromUtf8(what);
}

} // namespace testsupport

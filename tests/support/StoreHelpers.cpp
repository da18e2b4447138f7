// SPDX-License-Identifier: MIT
#include "support/StoreHelpers.h"

#include <QDir>

#include "windows/MainWindow.h"
#include "support/ProgramAccess.h"
#include "model/PersonListFile.h"
#include "model/PersonLine.h"

namespace testsupport {

// Changes the running program's own person table in memory, and gives the folder listings and
// path-prefixed messages that tests compare with.
void StoreFixture::AddPerson(const std::string& line)
{
    PersonList& persons = TheProgram().persons();
    persons.appendFromFile(line);
    persons.markChanged();
}

QStringList StoreFixture::EntriesOf(const QString& dir)
{
    // On Unix, System brings in FIFOs, sockets and broken links, which would otherwise be missing
    // from the listing.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

QStringList StoreFixture::Entries()
{
    return EntriesOf(QDir::currentPath());
}

QString StoreFixture::Message(const char* what)
{
    return QDir::toNativeSeparators(PersonListFile::path()) + QString::fromUtf8(what);
}

} // namespace testsupport

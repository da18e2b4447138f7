// SPDX-License-Identifier: MIT
#include "support/StoreHelpers.h"

#include <QDir>

#include "app/TForm1.h"

namespace testsupport {

void StoreFixture::AddPerson(const std::string& line)
{
    TPersonRecord& record = Form1->Persons[static_cast<size_t>(Form1->PersonCount)];
    record.Line = line;
    Form1->ParsePersonLine(record);
    ++Form1->PersonCount;
    Form1->DataChanged = 1;
}

QStringList StoreFixture::EntriesOf(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

QStringList StoreFixture::Entries()
{
    return EntriesOf(QDir::currentPath());
}

QString StoreFixture::Message(const char* what)
{
    return QDir::toNativeSeparators(TForm1::DataFilePath()) + QString::fromUtf8(what);
}

} // namespace testsupport

// Any bytes as Wendrel.dat: reading never crashes or hangs, and a table that loads completely
// and is saved reloads to exactly itself (or the save refuses it with an error, never a file
// that reads back differently).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QFile>
#include <QTemporaryDir>

#include "data/PersonFile.h"
#include "data/PersonLine.h"
#include "framework/Exceptions.h"

namespace {

bool SameRecord(const TPersonRecord& a, const TPersonRecord& b)
{
    return a.Line == b.Line && a.BirthText == b.BirthText && a.Name == b.Name &&
           a.ClassNo == b.ClassNo;
}

// Loads like the program's start-up; false when a line does not parse.
bool LoadTable(const DataFileContents& file, TPersonTable& table, int& count)
{
    count = 0;
    for (const std::string& line : file.lines) {
        table[count] = TPersonRecord();
        table[count].Line = line;
        try {
            ParsePersonLine(table[count]);
        } catch (const Exception&) {
            return false;
        }
        ++count;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Wendrel.dat"));
    const QString copy = dir.filePath(QStringLiteral("Saved.dat"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const DataFileContents file = ReadDataFile(path);
    if (file.state != DataFileState::Read)
        std::abort(); // a regular file is always readable here
    if (file.lines.size() > static_cast<size_t>(MaxPersons))
        std::abort();
    for (const std::string& line : file.lines)
        if (line.size() > 255 || line.find_first_of(std::string("\n\r\x1A\0", 4)) != std::string::npos)
            std::abort();

    static TPersonTable table, reloaded;
    int count = 0;
    if (!LoadTable(file, table, count))
        return 0;
    try {
        WriteDataFile(copy, table, count);
    } catch (const EFileError&) {
        return 0; // refused, and said so: nothing that would read back differently was written
    }
    const DataFileContents again = ReadDataFile(copy);
    int reloadedCount = 0;
    if (again.state != DataFileState::Read || !LoadTable(again, reloaded, reloadedCount) ||
        reloadedCount != count || again.moreThanMax)
        std::abort();
    for (int i = 0; i < count; ++i)
        if (!SameRecord(table[i], reloaded[i]))
            std::abort();
    return 0;
}

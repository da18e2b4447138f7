// SPDX-License-Identifier: MIT
// Any bytes as Wendrel.dat. Reading never crashes or hangs, and gives exactly the lines that a
// plain model of the reading rules gives; every line parses into the fields a plain split at the
// commas gives, or is refused with a conversion error; the first record's birthday is taken
// apart as at start-up. A table that loads completely, changed or not, is saved and reloads to
// exactly itself, and saving it again gives the same bytes (or the save refuses it, never
// writing a file that reads back differently). A save that fails part-way (a full disk at a
// point the input chooses) leaves the old file byte for byte. The odd shapes the reader reports
// are exactly those of the model, with their lines; and a file with none that would lose bytes
// loses none when it is saved unchanged: only its line ends change.
#include <cstddef>
#include <cstdint>
#include <string>

#include <QDate>

#include "model/DataFile.h"
#include "model/PersonLine.h"
#include "base/AtomicFile.h"
#include "base/Convert.h"
#include "base/Exceptions.h"

#include "FuzzFiles.h"
#include "support/DataFileModel.h"

namespace {

// --- The line's fields, written out plainly ---------------------------------------------------

struct ModelFields {
    std::string birth, classText, name;
};

ModelFields ModelSplit(std::string line, char separator)
{
    line = line.substr(0, line.find('\0'));
    if (line.size() > 255)
        line.resize(255);
    const size_t first = line.find(separator);
    if (first == std::string::npos)
        return {line, line, line};
    const size_t second = line.find(separator, first + 1);
    if (second == std::string::npos)
        return {line.substr(0, first), line.substr(first + 1), line.substr(first + 1)};
    return {line.substr(0, first), line.substr(first + 1, second - first - 1),
            line.substr(second + 1)};
}

// Parses like the start-up; false when the Class is no number. Checks the fields on the way.
bool ParseChecked(Person& record)
{
    const ModelFields want = ModelSplit(record.line, ',');
    int32_t classNo = 0;
    const bool number = tryParseInteger(want.classText, classNo);
    const Person before = record;
    try {
        parsePersonLine(record);
    } catch (const ConversionError&) {
        Check(!number);
        // The birthday is already taken; the rest keeps what it held.
        Check(record.birthText == want.birth);
        Check(record.name == before.name && record.classNo == before.classNo);
        return false;
    }
    Check(number);
    Check(record.birthText == want.birth);
    Check(record.classNo == classNo);
    Check(record.name == want.name);
    return true;
}

// The first record's birthday as the start-up takes it apart and encodes it.
void CheckBirthday(const Person& first)
{
    const ModelFields want = ModelSplit(first.birthText, '/');
    int32_t year = 0, month = 0, day = 0;
    const bool numbers = tryParseInteger(want.birth, year) &&
                         tryParseInteger(want.classText, month) && tryParseInteger(want.name, day);
    DateParts parts;
    try {
        parseBirthText(first, parts);
    } catch (const ConversionError&) {
        Check(!numbers);
        return;
    }
    Check(numbers);
    Check(parts.year == static_cast<uint16_t>(year) &&
          parts.month == static_cast<uint16_t>(month) && parts.day == static_cast<uint16_t>(day));
    // The birthday is the date of the numbers as written, not of their low 16 bits, and only
    // within the years 1 to 9999.
    const QDate written(year, month, day);
    const bool isDate = written.isValid() && year >= 1 && year <= 9999;
    QDate birthday;
    try {
        birthday = birthDateOf(first);
    } catch (const ConversionError&) {
        Check(!isDate);
        return;
    }
    Check(isDate && birthday == written);
}

// --- Files ------------------------------------------------------------------------------------

// Reads and parses like the start-up; false when a line does not parse.
bool Load(const QString& path, PersonTable& table, int& count, bool& moreThanMax)
{
    const DataFileContents file = readDataFile(path);
    Check(file.state == DataFileState::Read);
    moreThanMax = file.moreThanMax;
    count = 0;
    for (const std::string& line : file.lines) {
        table[count] = Person();
        table[count].line = line;
        if (!ParseChecked(table[count]))
            return false;
        ++count;
    }
    return true;
}

// The input's tail steers what happens to a loaded table before it is saved.
struct Steering {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    uint8_t Next() { return pos < size ? data[pos++] : 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ScratchDir() + QStringLiteral("/Wendrel.dat");
    const QString saved = ScratchDir() + QStringLiteral("/Saved.dat");
    const std::string input(reinterpret_cast<const char*>(data), size);
    Put(path, input);

    const DataFileContents file = readDataFile(path);
    Check(file.state == DataFileState::Read); // a regular file is always readable here
    const testsupport::ModelFile model = testsupport::modelRead(input);
    Check(file.lines == model.lines);
    Check(file.moreThanMax == model.moreThanMax);
    Check(file.lineNumbers == model.lineNumbers);
    Check(file.findings == model.findings);
    bool losesBytes = false;
    for (const DataFileFinding& finding : file.findings)
        losesBytes = losesBytes || losesBytesOnRewrite(finding);

    static PersonTable table, reloaded;
    int count = 0;
    bool more = false;
    if (!Load(path, table, count, more))
        return 0;
    if (count > 0)
        CheckBirthday(table[0]);

    // An edit of the table, as the dialogs make them: exchange, delete, or add a line made of
    // input bytes.
    Steering steer{data, size, size > 8 ? size - 8 : 0};
    const uint8_t edit = steer.Next() % 4;
    switch (edit) {
    case 1:
        if (count >= 2)
            std::swap(table[steer.Next() % count], table[steer.Next() % count]);
        break;
    case 2:
        if (count >= 1) {
            const int row = steer.Next() % count;
            for (int k = row; k < count - 1; ++k)
                table[k] = table[k + 1];
            table[--count] = Person();
        }
        break;
    case 3:
        if (count < MaxPersons) {
            const size_t length = steer.Next() % 64;
            Person& added = table[count];
            added = Person();
            added.line = "1990/10/02,1," + input.substr(0, std::min(length, input.size()));
            if (ParseChecked(added))
                ++count;
        }
        break;
    default:
        break;
    }

    // A save that fails part-way leaves the old file as it was.
    if (steer.Next() % 8 == 0) {
        const uint8_t failAt = steer.Next();
        Put(saved, input);
        int steps = 0;
        setSaveFaultHook(
            [&](const QByteArray&, SaveStep, qint64) { return steps++ != failAt % 8; });
        bool failed = false;
        try {
            writeDataFile(saved, table, count);
        } catch (const FileError&) {
            failed = true;
        }
        setSaveFaultHook({});
        if (failed)
            Check(Get(saved) == input);
    }

    try {
        writeDataFile(saved, table, count);
    } catch (const FileError&) {
        return 0; // refused, and said so: nothing that would read back differently was written
    }
    const std::string bytes = Get(saved);
    std::string expected;
    for (int i = 0; i < count; ++i)
        expected += table[i].line + "\r\n";
    Check(bytes == expected);
    if (edit == 0 && !losesBytes && !file.moreThanMax) {
        // Every byte of the data but its line ends is back, in order (as the saved file holds
        // exactly these lines, see above).
        std::string text;
        for (const std::string& line : model.lines)
            text += line + "\n";
        std::string plain = input.substr(0, input.find('\x1A'));
        const bool crLineEnds =
            !file.findings.empty() && file.findings.front().oddity == DataFileOddity::CrLineEnds;
        std::string kept;
        for (const char c : plain) {
            if (c == '\r' && crLineEnds)
                kept.push_back('\n');
            else if (c != '\r')
                kept.push_back(c);
        }
        // Blank lines past the 512th line are line ends too.
        while (!kept.empty() && kept.back() == '\n')
            kept.pop_back();
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        Check(text == kept);
    }

    int reloadedCount = 0;
    bool reloadedMore = false;
    Check(Load(saved, reloaded, reloadedCount, reloadedMore));
    Check(reloadedCount == count && !reloadedMore);
    for (int i = 0; i < count; ++i) {
        Check(reloaded[i].line == table[i].line && reloaded[i].birthText == table[i].birthText &&
              reloaded[i].name == table[i].name && reloaded[i].classNo == table[i].classNo);
    }
    // Saving what was reloaded gives the same file again.
    writeDataFile(saved, reloaded, reloadedCount);
    Check(Get(saved) == bytes);
    return 0;
}

// SPDX-License-Identifier: MIT
#include "cli/PersonChoice.h"

#include <QDir>
#include <QString>

#include "cli/CommandLineError.h"
#include "model/PersonFile.h"
#include "model/PersonLine.h"
#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "model/DateText.h"

namespace {

const char* const DataFileName = "Wendrel.dat";

std::string Utf8(const std::string& cp932)
{
    return Cp932ToQString(cp932).toStdString();
}

std::string LineLabel(int fileLine)
{
    return std::string(DataFileName) + " の " + std::to_string(fileLine) + " 行目";
}

} // namespace

const std::vector<TPersonRecord>& PersonListReader::Persons()
{
    if (persons_)
        return *persons_;
    const QString path = QDir::current().filePath(QString::fromLatin1(DataFileName));
    DataFileContents file = ReadDataFile(path);
    if (file.state == DataFileState::Missing)
        throw CommandLineError("このフォルダーに " + std::string(DataFileName) +
                               " がありません。一覧のあるフォルダーで実行するか、"
                               "--birthday YYYY-MM-DD で誕生日を指定してください");
    if (file.state == DataFileState::Unreadable)
        throw CommandLineError(file.error.simplified().toStdString());
    // What the window's start-up protects the file for, the command line refuses: the persons
    // read would not be the persons the file holds.
    for (const DataFileFinding& finding : file.findings)
        if (LosesBytesOnRewrite(finding))
            throw CommandLineError(LineLabel(finding.line) + ": " +
                                   DescribeOddity(finding.oddity).toStdString() +
                                   "。このままでは一覧を正しく読めません。この行を直してから"
                                   "実行してください");
    std::vector<TPersonRecord> persons;
    persons.reserve(file.lines.size());
    for (size_t i = 0; i < file.lines.size(); ++i) {
        TPersonRecord record;
        record.Line = std::move(file.lines[i]);
        try {
            ParsePersonLine(record);
        } catch (const Exception& error) {
            throw CommandLineError(LineLabel(file.lineNumbers[i]) + "「" + Utf8(record.Line) +
                                   "」を読めません (" + error.Text().simplified().toStdString() +
                                   ")。この行を「yyyy/mm/dd,Class,名前」の形に直してください");
        }
        persons.push_back(std::move(record));
    }
    persons_ = std::move(persons);
    fileLines_ = std::move(file.lineNumbers);
    return *persons_;
}

ChosenPerson PersonNamed(PersonListReader& list, const std::string& nameLocal8Bit)
{
    const std::vector<TPersonRecord>& persons = list.Persons();
    if (persons.empty())
        throw CommandLineError(std::string(DataFileName) +
                               " に人が登録されていません。--birthday YYYY-MM-DD で誕生日を指定"
                               "してください");
    size_t index = 0;
    if (!nameLocal8Bit.empty()) {
        std::string name;
        // A name that CP932 cannot hold is in no list.
        const bool encodable = TryQStringToCp932(QString::fromLocal8Bit(nameLocal8Bit), name);
        index = persons.size();
        for (size_t i = 0; encodable && i < persons.size(); ++i)
            if (persons[i].Name == name) {
                index = i;
                break;
            }
        if (index == persons.size())
            throw CommandLineError("「" + QString::fromLocal8Bit(nameLocal8Bit).toStdString() +
                                   "」は " + DataFileName +
                                   " の一覧にありません。一覧にあるとおりの名前か、"
                                   "--birthday YYYY-MM-DD を指定してください");
    }
    const TPersonRecord& record = persons[index];
    ChosenPerson person;
    person.nameCp932 = record.Name;
    TDateParts parts;
    bool valid = true;
    try {
        // The same check as choosing the person in the window: a year outside 1..9999 is no
        // date, even where its low 16 bits would make one.
        person.birth = BirthDateOf(record, parts);
    } catch (const Exception&) {
        valid = false;
    }
    if (!valid)
        throw CommandLineError(
            LineLabel(list.FileLine(index)) + "の " + Utf8(record.Name) + " 様の誕生日「" +
            Utf8(record.BirthText) +
            "」は日付ではありません。yyyy/mm/dd の形の実在する日付に直してください");
    return person;
}

TDateTime DateFromText(const std::string& text, const std::string& what)
{
    TDateTime date = 0;
    switch (ParseDateText(text, date)) {
    case DateTextProblem::None:
        return date;
    case DateTextProblem::NotADate:
        throw CommandLineError(
            what + " の「" + text +
            "」は日付ではありません。YYYY-MM-DD の形 (例: 1990-10-02) で指定してください");
    case DateTextProblem::YearOutside:
        throw CommandLineError(what + " の「" + text + "」は年が 1 から 9999 の外です。" +
                               "1 年から 9999 年までの日付を指定してください");
    case DateTextProblem::NoSuchDay:
        break;
    }
    throw CommandLineError(what + " の「" + text +
                           "」という日はありません。実在する日付を指定してください");
}

TDateTime BirthdayFromText(const std::string& text, const std::string& what)
{
    return DateFromText(text, what);
}

bool LooksLikeDate(const std::string& text)
{
    TDateTime date = 0;
    return ParseDateText(text, date) != DateTextProblem::NotADate;
}

// SPDX-License-Identifier: MIT
#include "cli/PersonChoice.h"

#include <QDir>
#include <QString>
#include <QStringDecoder>

#include "cli/CommandLineError.h"
#include "model/PersonFile.h"
#include "model/PersonLine.h"
#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "model/DateText.h"

namespace {

const char* const DataFileName = "Wendrel.dat";

// How far past the list a missing name is looked for: a file this long is no person list.
constexpr size_t LinesSearchedForAName = 100000;

QString DataFilePath()
{
    return QDir::current().filePath(QString::fromLatin1(DataFileName));
}

bool IsCp932Text(const std::string& bytes)
{
    // CP932 maps nothing to U+FFFD: it stands for bytes that are no CP932.
    return !Cp932ToQString(bytes).contains(QChar(QChar::ReplacementCharacter));
}

std::string Utf8(const std::string& cp932)
{
    return Cp932ToQString(cp932).toStdString();
}

std::string LineLabel(int fileLine)
{
    return std::string(DataFileName) + " の " + std::to_string(fileLine) + " 行目";
}

// Why no person of the list is called `typed`, and what to do about it.
CommandLineError NotInList(PersonListReader& list, const std::string& typed, bool readable,
                           const std::string& badCharName, const std::string& nameCp932)
{
    const std::string advice = "一覧にあるとおりの名前か、--birthday YYYY-MM-DD を指定してください";
    if (!readable)
        return CommandLineError("名前「" + typed +
                                "」は端末の文字コードの文字になっていないバイトを含み、"
                                "一覧のどの名前のバイトとも一致しません。" +
                                advice);
    const std::string shown = QString::fromLocal8Bit(typed).toStdString();
    if (!badCharName.empty())
        return CommandLineError("「" + shown + "」には CP932 (Shift_JIS) で書けない文字 " +
                                badCharName + " があり、" + DataFileName +
                                " の一覧の名前にはなりません。" + advice);
    if (const int line = list.lineBeyondList(nameCp932); line > 0)
        return CommandLineError(
            "「" + shown + "」は " + DataFileName + " の " + std::to_string(line) +
            " 行目にありますが、一覧に読み込むのは最初の " + std::to_string(MaxPersons) +
            " 人までです。この人を前の方へ移すか、--birthday YYYY-MM-DD "
            "を指定してください");
    // A name whose bytes are no CP932 shows as U+FFFD, which no one can type.
    std::string unreadable;
    for (size_t i = 0; i < list.Persons().size() && unreadable.empty(); ++i)
        if (!IsCp932Text(list.Persons()[i].name))
            unreadable =
                "(" + std::to_string(list.FileLine(i)) +
                " 行目の名前は CP932 として正しくないバイトを含み、表示される名前では選べま"
                "せん) ";
    return CommandLineError("「" + shown + "」は " + DataFileName + " の一覧にありません。" +
                            unreadable + advice);
}

} // namespace

const std::vector<Person>& PersonListReader::Persons()
{
    if (persons_)
        return *persons_;
    DataFileContents file = ReadDataFile(DataFilePath());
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
    std::vector<Person> persons;
    persons.reserve(file.lines.size());
    for (size_t i = 0; i < file.lines.size(); ++i) {
        Person record;
        record.line = std::move(file.lines[i]);
        try {
            ParsePersonLine(record);
        } catch (const Exception& error) {
            throw CommandLineError(LineLabel(file.lineNumbers[i]) + "「" + Utf8(record.line) +
                                   "」を読めません (" + error.Text().simplified().toStdString() +
                                   ")。この行を「yyyy/mm/dd,Class,名前」の形に直してください");
        }
        persons.push_back(std::move(record));
    }
    persons_ = std::move(persons);
    fileLines_ = std::move(file.lineNumbers);
    moreThanMax_ = file.moreThanMax;
    return *persons_;
}

int PersonListReader::lineBeyondList(const std::string& nameCp932) const
{
    if (!moreThanMax_)
        return 0;
    const DataFileContents file = ReadDataFile(DataFilePath(), LinesSearchedForAName);
    for (size_t i = MaxPersons; i < file.lines.size(); ++i) {
        Person record;
        record.line = file.lines[i];
        try {
            ParsePersonLine(record);
        } catch (const Exception&) {
            continue;
        }
        if (record.name == nameCp932)
            return file.lineNumbers[i];
    }
    return 0;
}

ChosenPerson PersonNamed(PersonListReader& list, const std::string& nameLocal8Bit)
{
    const std::vector<Person>& persons = list.Persons();
    if (persons.empty())
        throw CommandLineError(std::string(DataFileName) +
                               " に人が登録されていません。--birthday YYYY-MM-DD で誕生日を指定"
                               "してください");
    size_t index = 0;
    if (!nameLocal8Bit.empty()) {
        const auto find = [&](const std::string& nameCp932) {
            for (size_t i = 0; i < persons.size(); ++i)
                if (persons[i].name == nameCp932)
                    return i;
            return persons.size();
        };
        QStringDecoder local(QStringDecoder::System, QStringDecoder::Flag::Stateless);
        const QString text = local(QByteArray::fromStdString(nameLocal8Bit));
        const bool readable = !local.hasError();
        std::string name;
        QString badChar;
        // A name that CP932 cannot hold is in no list, unless its bytes stand there as they are.
        const bool encodable = readable && TryQStringToCp932(text, name, &badChar);
        index = encodable ? find(name) : persons.size();
        if (index == persons.size())
            index = find(nameLocal8Bit);
        if (index == persons.size())
            throw NotInList(list, nameLocal8Bit, readable,
                            readable && !encodable ? CodePointName(badChar) : std::string(), name);
    }
    const Person& record = persons[index];
    ChosenPerson person;
    person.nameCp932 = record.name;
    DateParts parts;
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
            LineLabel(list.FileLine(index)) + "の " + Utf8(record.name) + " 様の誕生日「" +
            Utf8(record.birthText) +
            "」は日付ではありません。yyyy/mm/dd の形の実在する日付に直してください");
    return person;
}

DayNumber DateFromText(const std::string& text, const std::string& what)
{
    DayNumber date = 0;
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

DayNumber BirthdayFromText(const std::string& text, const std::string& what)
{
    return DateFromText(text, what);
}

bool LooksLikeDate(const std::string& text)
{
    DayNumber date = 0;
    return ParseDateText(text, date) != DateTextProblem::NotADate;
}

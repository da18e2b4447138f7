// SPDX-License-Identifier: MIT
#include "cli/PersonChoice.h"

#include <QCoreApplication>
#include <QString>
#include <QStringDecoder>

#include "arguments/CommandLineError.h"
#include "model/DataFile.h"
#include "model/PersonLine.h"
#include "model/PersonListFile.h"
#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "base/Translation.h"
#include "cli/DisplayText.h"
#include "model/DateText.h"

namespace {

// The list's file as messages name it.
const QString DataFileName = PersonListFile::path();

// How far past the list a missing name is looked for: a file this long is no person list.
constexpr size_t LinesSearchedForAName = 100000;

// Relative, as the window program opens it: the working folder's own path need not survive a
// trip through QString (a name that is not valid UTF-8 comes back with U+FFFD and leads nowhere),
// while the system resolves a relative name against the folder's bytes.
QString dataFilePath()
{
    return PersonListFile::path();
}

bool isCp932Text(const std::string& bytes)
{
    // CP932 maps nothing to U+FFFD: it stands for bytes that are no CP932.
    return !cp932ToQString(bytes).contains(QChar(QChar::ReplacementCharacter));
}

// Messages about the person list.
const ContextMessages Message("PersonChoice");

QString lineLabel(int fileLine)
{
    return Message(QT_TRANSLATE_NOOP("PersonChoice", "%1 の %2 行目"),
                   {DataFileName, QString::number(fileLine)});
}

// Why no person of the list is called `typed`, and what to do about it.
CommandLineError notInList(PersonListReader& list, const std::string& typed, bool readable,
                           const QString& badCharName, const std::string& nameCp932)
{
    const QString advice = Message(QT_TRANSLATE_NOOP(
        "PersonChoice", "一覧にあるとおりの名前か、--birthday YYYY-MM-DD を指定してください"));
    if (!readable)
        return commandLineError(Message(
            QT_TRANSLATE_NOOP("PersonChoice",
                              "名前「%1」は端末の文字コードの文字になっていないバイトを含み、"
                              "一覧のどの名前のバイトとも一致しません。%2"),
            {shownBytes(typed), advice}));
    const QString shown = QString::fromLocal8Bit(typed);
    if (!badCharName.isEmpty())
        return commandLineError(
            Message(QT_TRANSLATE_NOOP("PersonChoice",
                                      "「%1」には CP932 (Shift_JIS) で書けない文字 %2 があり、%3 "
                                      "の一覧の名前にはなりません。%4"),
                    {shown, badCharName, DataFileName, advice}));
    if (const int line = list.lineBeyondList(nameCp932); line > 0)
        return commandLineError(
            Message(QT_TRANSLATE_NOOP("PersonChoice",
                                      "「%1」は %2 の %3 行目にありますが、一覧に読み込むのは最初"
                                      "の %4 人までです。この人を前の方へ移すか、--birthday "
                                      "YYYY-MM-DD を指定してください"),
                    {shown, DataFileName, QString::number(line), QString::number(MaxPersons)}));
    // A name whose bytes are no CP932 shows as U+FFFD, which no one can type.
    QString unreadable;
    for (size_t i = 0; i < list.persons().size() && unreadable.isEmpty(); ++i)
        if (!isCp932Text(list.persons()[i].name))
            unreadable = Message(QT_TRANSLATE_NOOP("PersonChoice",
                                                   "(%1 行目の名前は CP932 として正しくないバイトを"
                                                   "含み、表示される名前では選べません) "),
                                 {QString::number(list.fileLine(i))});
    return commandLineError(
        Message(QT_TRANSLATE_NOOP("PersonChoice", "「%1」は %2 の一覧にありません。%3%4"),
                {shown, DataFileName, unreadable, advice}));
}

} // namespace

const std::vector<Person>& PersonListReader::persons()
{
    if (persons_)
        return *persons_;
    DataFileContents file = readDataFile(dataFilePath());
    if (file.state == DataFileState::Missing && advice_ == MissingAdvice::FolderOnly)
        throw commandLineError(
            Message(QT_TRANSLATE_NOOP("PersonChoice", "このフォルダーに %1 がありません。一覧のある"
                                                      "フォルダーで実行してください"),
                    {DataFileName}));
    if (file.state == DataFileState::Missing)
        throw commandLineError(Message(
            QT_TRANSLATE_NOOP("PersonChoice",
                              "このフォルダーに %1 がありません。一覧のあるフォルダーで"
                              "実行するか、--birthday YYYY-MM-DD で誕生日を指定してください"),
            {DataFileName}));
    if (file.state == DataFileState::Unreadable)
        throw commandLineError(file.error.simplified());
    // What the window's start-up protects the file for, the command line refuses: the persons
    // read would not be the persons the file holds.
    for (const DataFileFinding& finding : file.findings)
        if (losesBytesOnRewrite(finding))
            throw commandLineError(
                Message(QT_TRANSLATE_NOOP("PersonChoice",
                                          "%1: %2。このままでは一覧を正しく読めません。この行を"
                                          "直してから実行してください"),
                        {lineLabel(finding.line), describeOddity(finding.oddity)}));
    std::vector<Person> persons;
    persons.reserve(file.lines.size());
    for (size_t i = 0; i < file.lines.size(); ++i) {
        Person record;
        record.line = std::move(file.lines[i]);
        try {
            parsePersonLine(record);
        } catch (const Exception& error) {
            throw commandLineError(
                Message(QT_TRANSLATE_NOOP("PersonChoice",
                                          "%1「%2」を読めません (%3)。この行を「yyyy/mm/dd,Class,"
                                          "名前」の形に直してください"),
                        {lineLabel(file.lineNumbers[i]), cp932ToQString(record.line),
                         error.message().simplified()}));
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
    const DataFileContents file = readDataFile(dataFilePath(), LinesSearchedForAName);
    for (size_t i = MaxPersons; i < file.lines.size(); ++i) {
        Person record;
        record.line = file.lines[i];
        try {
            parsePersonLine(record);
        } catch (const Exception&) {
            continue;
        }
        if (record.name == nameCp932)
            return file.lineNumbers[i];
    }
    return 0;
}

ChosenPerson personNamed(PersonListReader& list, const std::string& nameLocal8Bit)
{
    const std::vector<Person>& persons = list.persons();
    if (persons.empty())
        throw commandLineError(
            Message(QT_TRANSLATE_NOOP("PersonChoice", "%1 に人が登録されていません。--birthday "
                                                      "YYYY-MM-DD で誕生日を指定してください"),
                    {DataFileName}));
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
        const bool encodable = readable && tryQStringToCp932(text, name, &badChar);
        index = encodable ? find(name) : persons.size();
        if (index == persons.size())
            index = find(nameLocal8Bit);
        if (index == persons.size())
            throw notInList(list, nameLocal8Bit, readable,
                            readable && !encodable ? codePointName(badChar) : QString(), name);
    }
    return personAt(list, index);
}

ChosenPerson personAt(PersonListReader& list, size_t index)
{
    const Person& record = list.persons()[index];
    ChosenPerson person;
    person.nameCp932 = record.name;
    bool valid = true;
    try {
        // The same check as choosing the person in the window: a year outside 1..9999 is no
        // date, even where its low 16 bits would make one.
        person.birth = birthDateOf(record);
    } catch (const Exception&) {
        valid = false;
    }
    if (!valid)
        throw commandLineError(
            Message(QT_TRANSLATE_NOOP("PersonChoice",
                                      "%1の %2 様の誕生日「%3」は日付ではありません。yyyy/mm/dd の"
                                      "形の実在する日付に直してください"),
                    {lineLabel(list.fileLine(index)), cp932ToQString(record.name),
                     cp932ToQString(record.birthText)}));
    return person;
}

QDate dateFromText(const std::string& text, const QString& what)
{
    QDate date;
    switch (parseDateText(text, date)) {
    case DateTextProblem::None:
        return date;
    case DateTextProblem::NotADate:
        throw commandLineError(
            Message(QT_TRANSLATE_NOOP("PersonChoice", "%1 の「%2」は日付ではありません。YYYY-MM-DD "
                                                      "の形 (例: 1990-10-02) で指定してください"),
                    {what, shownBytes(text)}));
    case DateTextProblem::YearOutside:
        throw commandLineError(Message(
            QT_TRANSLATE_NOOP("PersonChoice", "%1 の「%2」は年が 1 から 9999 の外です。"
                                              "1 年から 9999 年までの日付を指定してください"),
            {what, shownBytes(text)}));
    case DateTextProblem::NoSuchDay:
        break;
    }
    throw commandLineError(Message(
        QT_TRANSLATE_NOOP("PersonChoice",
                          "%1 の「%2」という日はありません。実在する日付を指定してください"),
        {what, shownBytes(text)}));
}

QDate birthdayFromText(const std::string& text, const QString& what)
{
    return dateFromText(text, what);
}

bool looksLikeDate(const std::string& text)
{
    QDate date;
    return parseDateText(text, date) != DateTextProblem::NotADate;
}

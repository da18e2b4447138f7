// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include <QCoreApplication>
#include <QFile>

#include "model/Biorhythm.h"
#include "arguments/Arguments.h"
#include "arguments/CommandLineError.h"
#include "cli/PersonChoice.h"
#include "cli/Reports.h"
#include "base/Convert.h"
#include "base/DateTime.h"
#include "base/DayCount.h"
#include "base/Exceptions.h"
#include "base/FileErrors.h"
#include "base/NativePath.h"
#include "base/OutputFile.h"
#include "language/TerminalText.h"
#include "base/Translation.h"
#include "model/Compatibility.h"
#include "model/CriticalDays.h"
#include "model/DateText.h"
#include "model/DayValues.h"
#include "model/ICalendar.h"
#include "model/PersonListFile.h"
#include "model/SettingsPath.h"
#include "cli/DisplayText.h"

#ifndef WENDREL_VERSION
// Given the words after the program name, the code works out the result of one subcommand and
// sends it to a stream or a named file. Control runs from runCommandLine through run to report,
// which turns the option texts into a person, a day range, a filter or a reminder and hands them
// to the model and the report writers. Bad input found on the way is thrown as a CommandLineError,
// which runCommandLine turns into a message on the error stream and an exit code. The parser's
// translation hook has to be set before parsing, so that its messages are in the user's language.
#define WENDREL_VERSION "unknown"
#endif

namespace {

// The context has to match the one in the QT_TRANSLATE_NOOP marks of the messages below, because a
// translation is looked up by context and source text together. The help sections use the context
// "Usage" and are translated by usageText instead.
const ContextMessages Message("CommandLine");

// The help a section at a time, the sections apart by a blank line. Every line within 80
// columns, a full-width character counting two.
const char* const UsageSections[] = {
    QT_TRANSLATE_NOOP("Usage", "使い方: wendrel [サブコマンド [オプション] [人]]\n"
                               "引数なしで起動すると、いつものウィンドウが開きます。\n"),
    QT_TRANSLATE_NOOP(
        "Usage", "サブコマンド:\n"
                 "  values [名前]        一日一行: 日付、生誕日数、知性・感情・身体の %\n"
                 "                       (グラフの表示と同じ値)\n"
                 "  critical [名前]      要注意日 (曲線が 0 の線を横切る日) と、\n"
                 "                       二重・三重の要注意日\n"
                 "  export-ics [名前]    要注意日を iCalendar ファイル (RFC 5545) にして出力\n"
                 "  match A B            二人の相性を周期ごとに % で (A、B は一覧の名前か誕生日)\n"
                 "  chart [名前]         メイン画面の月のグラフを -o FILE (.png か .pdf) に\n"
                 "                       書き出す (画面と同じ絵、PDF は印刷と同じページ)\n"
                 "  list                 一覧の全員を一人一行: 名前、誕生日、Class、生誕日数、\n"
                 "                       --date の日の % と要注意日の種類 (一重・二重…、なし)\n"),
    QT_TRANSLATE_NOOP(
        "Usage", "人の指定: 名前はカレントフォルダーの Wendrel.dat の一覧から (同じ名前なら最初の\n"
                 "  人)、省略すると一覧の最初の人。--birthday YYYY-MM-DD で誕生日を直接指定\n"
                 "  できます。日付に見える名前は --person 名前 で指定します (match でも名前)。\n"),
    QT_TRANSLATE_NOOP(
        "Usage",
        "オプション:\n"
        "  --birthday DATE      名前の代わりに誕生日 (例: 1990-10-02)\n"
        "  --person NAME        一覧の名前 (日付に見えても名前; match では二回まで)\n"
        "  --from DATE          範囲の最初の日 (既定: 今日)\n"
        "  --days N             範囲の日数 (既定: 31、最大 36525 = 100 年)\n"
        "  --date DATE          chart で選ぶ日、list の日 (既定: 今日)\n"
        "  --scale N            chart の PNG を 2、3、4 倍の高解像度画面の絵に (既定: 1)\n"
        "  --format FORMAT      text、csv、json (values、critical、match、list;\n"
        "                       既定: text)\n"
        "  --cycles CYCLES      primary (既定)、all、または周期の英語名・日本語名・日数の\n"
        "                       コンマ区切り (例: physical,美的,53)\n"
        "  --kind KIND          critical、export-ics: ちょうど KIND の日だけ (single、\n"
        "                       double、triple、quadruple … septuple)\n"
        "  --at-least N         critical、export-ics: N 個以上の周期が横切る日だけ\n"
        "  --next               critical: --from から最初の一日だけ (9999-12-31 まで探す)\n"
        "  -o, --output FILE    結果の書き出し先 (既定: 標準出力)\n"
        "  --remind HH:MM       export-ics: 各要注意日に通知を付け、この時刻に知らせる\n"
        "                       (00:00〜23:59; --remind-days だけなら 09:00)\n"
        "  --remind-days N      export-ics: 通知を要注意日の N 日前に (0〜365; 既定: 0)\n"
        "  -h, --help           この説明\n"
        "  -V, --version        版数\n"
        "長いオプションは、ほかと区別できるところまで略せます (--form は --format)。\n"),
    QT_TRANSLATE_NOOP("Usage",
                      "csv と json の列とキー、値の型と単位: man wendrel の OUTPUT FORMATS。\n"),
    QT_TRANSLATE_NOOP(
        "Usage", "要注意日: 誕生日から n 日目は、周期 P の曲線が 0 を横切るとき (ある整数 k で\n"
                 "  n - 1/2 <= k*P/2 < n + 1/2 のとき) その周期の要注意日です。\n"
                 "周期: 知性 33、感情 28、身体 23 日 (primary)。all はさらに直感 38、美的 43、\n"
                 "  認識 48、精神 53 日。\n"
                 "相性: 誕生日の差が d 日のとき、周期 P ごとに (1 + cos(2πd/P)) / 2 × 100 %。\n"
                 "  二人の曲線の一周期の相関を 0〜100 % にしたもので、同じ誕生日は 100 %、\n"
                 "  半周期ずれると 0 %、四分の一周期で 50 %。\n"),
    QT_TRANSLATE_NOOP("Usage",
                      "例:\n"
                      "  wendrel values 山田 --from 2024-04-01 --days 30\n"
                      "  wendrel critical --birthday 1990-10-02 --days 365 --format csv\n"
                      "  wendrel export-ics 山田 --days 365 -o yamada.ics\n"
                      "  wendrel export-ics 山田 --remind 08:30 --remind-days 1 -o yamada.ics\n"
                      "  wendrel match 山田 1985-03-15 --format json\n"
                      "  wendrel match --person 2024-01-01 山田\n"
                      "  wendrel values 山田 --cycles all --days 14\n"
                      "  wendrel critical 山田 --next --kind triple\n"
                      "  wendrel chart 山田 --date 2024-10-02 -o yamada.png\n"
                      "  wendrel list --date 2024-10-02 --format csv -o list.csv\n"),
    QT_TRANSLATE_NOOP("Usage", "終了コード: 0 成功、1 書き出せなかった、2 引数か一覧の誤り\n"
                               "  (標準エラーに一行で理由)。\n"
                               "Wendrel.dat と設定ファイルは読むだけで、書き換えません。\n"),
};

// As GNU programs print it: the version, then the copyright and the licence.
const char* const VersionText = "wendrel " WENDREL_VERSION "\n"
                                "Copyright (C) 2026 Wendrel developers\n"
                                "License MIT: <https://opensource.org/licenses/MIT>\n"
                                "This is free software: you are free to change and redistribute "
                                "it.\n"
                                "There is NO WARRANTY, to the extent permitted by law.\n";

// The days a command covers: `count` days of which `first` is the first, so a count of 1 is that
// day alone. `first` holds no valid date until rangeFrom sets it.
struct DayRange {
    QDate first;
    int count = 31;
};

// Today by the system's clock. A clock set outside the years 1 to 9999 gives no date; the
// message names the option that gives the day instead.
QDate todayForOption(const std::string& option = "--from")
{
    try {
        return today();
    } catch (const Exception&) {
        // The option's name decides the wording: "--from" asks for the first day of a range, any
        // other name for a single date. The name also fills %1, so a caller has to pass the option
        // that really sets its day.
        throw commandLineError(
            option == "--from"
                ? Message(QT_TRANSLATE_NOOP("CommandLine",
                                            "システムの時計が 1 年から 9999 年の外を指していて、"
                                            "今日の日付がわかりません。%1 YYYY-MM-DD で最初の日を"
                                            "指定してください"),
                          {QString::fromStdString(option)})
                : Message(QT_TRANSLATE_NOOP("CommandLine",
                                            "システムの時計が 1 年から 9999 年の外を指していて、"
                                            "今日の日付がわかりません。%1 YYYY-MM-DD で日付を"
                                            "指定してください"),
                          {QString::fromStdString(option)}));
    }
}

// Builds the range from --from and --days, with today and 31 days as defaults. The texts are
// checked first and the finished range after that, because whether a count fits depends on the
// first day too.
DayRange rangeFrom(const Arguments& args)
{
    DayRange range;
    if (args.from) {
        range.first = dateFromText(*args.from, QStringLiteral("--from"));
    } else {
        range.first = todayForOption();
    }
    if (args.days) {
        int32_t count = 0;
        const std::string& text = *args.days;
        // Only plain digits pass, so "+5", "-5", " 5" and "5.0" are refused here, whatever
        // tryParseInteger would make of them. An empty text is refused as well, since
        // find_first_not_of alone would find nothing wrong with it.
        const bool digitsOnly =
            !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        // "0" passes the digit test and is stopped by count < 1. A number that is merely too large
        // for the range, such as 40000, gets past this test and has its own message below.
        if (!digitsOnly || !tryParseInteger(text, count) || count < 1)
            throw commandLineError(Message(
                QT_TRANSLATE_NOOP("CommandLine", "--days の「%1」は日数ではありません。1 から %2 "
                                                 "までの整数を指定してください"),
                {shownBytes(text), QString::number(MaxRangeDays)}));
        range.count = count;
    }
    // The default count is checked as well, so --from alone can fail: 31 days from 9999-12-20
    // would run into January of the year 10000. Each problem has its own message because the user
    // has to change a different option.
    switch (checkRange(range.first, range.count)) {
    case RangeProblem::None:
        break;
    case RangeProblem::NoDays:
        throw commandLineError(Message(
            QT_TRANSLATE_NOOP("CommandLine", "--days には 1 以上の日数を指定してください")));
    case RangeProblem::OverHundredYears:
        throw commandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "範囲が 100 年を超えています。--days は %1 日 "
                                                     "(100 年) までにしてください"),
                    {QString::number(MaxRangeDays)}));
    case RangeProblem::PastLastDate:
        throw commandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "範囲が 9999-12-31 を越えます。--from を早める"
                                                     "か --days を減らしてください")));
    }
    return range;
}

// False for an empty text, which the callers rely on: an empty hour, as in ":30", or an empty
// --remind-days value is refused by this test.
bool allDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The reminder export-ics puts on every event: --remind HH:MM (09:00 when only --remind-days is
// given) and --remind-days N (0, the day itself, when only --remind is given). Neither: none.
std::optional<CalendarReminder> reminderFrom(const Arguments& args)
{
    // No value at all means events without a reminder, which is different from a reminder 0 days
    // before. Once either option is given, the other keeps the default that CalendarReminder
    // starts with.
    if (!args.remind && !args.remindDays)
        return std::nullopt;
    CalendarReminder reminder;
    if (args.remind) {
        // 08:30 or 8:30; the minutes always have two digits, so that 9:5 is not taken for 9:05
        // or 9:50.
        const std::string& text = *args.remind;
        // Without a colon, find gives npos: the hour becomes the whole text and the minute stays
        // empty, which the two-digit test then refuses. Only the first colon splits, so "08:30:00"
        // leaves "30:00" as the minute and is refused by the same test.
        const size_t colon = text.find(':');
        const std::string hour = text.substr(0, colon);
        const std::string minute = colon == std::string::npos ? "" : text.substr(colon + 1);
        int32_t hours = 0, minutes = 0;
        // The sizes and digits are tested before the conversion, so signs and spaces never reach
        // it. No lower bound is needed, because digits alone cannot make a negative number.
        // "24:00" fails on the hour, "8:60" on the minute, and "008:30" on the length of the hour.
        if (hour.size() > 2 || minute.size() != 2 || !allDigits(hour) || !allDigits(minute) ||
            !tryParseInteger(hour, hours) || !tryParseInteger(minute, minutes) || hours > 23 ||
            minutes > 59)
            throw commandLineError(
                Message(QT_TRANSLATE_NOOP("CommandLine",
                                          "--remind の「%1」は時刻ではありません。00:00 から "
                                          "23:59 までの時刻を HH:MM (例: 08:30) で指定して"
                                          "ください"),
                        {shownBytes(text)}));
        // Minutes since midnight: 08:30 gives 8 * 60 + 30 = 510, and the largest value is 23:59,
        // which gives 1439.
        reminder.minuteOfDay = hours * 60 + minutes;
    }
    if (args.remindDays) {
        const std::string& text = *args.remindDays;
        int32_t days = 0;
        // 0 is allowed here, unlike for --days, and means the day itself. The digit test keeps out
        // negative numbers, so only the upper bound has to be compared.
        if (!allDigits(text) || !tryParseInteger(text, days) || days > MaxReminderDays)
            throw commandLineError(Message(
                QT_TRANSLATE_NOOP("CommandLine", "--remind-days の「%1」は日数ではありません。"
                                                 "要注意日の何日前かを 0 から %2 までの整数で"
                                                 "指定してください"),
                {shownBytes(text), QString::number(MaxReminderDays)}));
        reminder.daysBefore = days;
    }
    return reminder;
}

// Finds the one person of the commands other than match and list. --birthday is tested first and
// then neither the operand nor the list is used, so the person has a birth date and otherwise only
// the defaults of ChosenPerson.
ChosenPerson personFrom(const Arguments& args, PersonListReader& list)
{
    if (args.birthday) {
        ChosenPerson person;
        person.birth = birthdayFromText(*args.birthday, QStringLiteral("--birthday"));
        return person;
    }
    // With no operand an empty name is passed on, which stands for "no name given"; by the help
    // text that picks the first person of the list.
    return personNamed(list, args.operands.empty() ? std::string() : args.operands[0].text);
}

// A person of match: a birthday where the operand reads as a date, unless --person made it a
// name.
ChosenPerson matchPerson(const PersonOperand& operand, PersonListReader& list)
{
    // --person sets nameOnly, so a listed name such as "2024-01-01" can still be reached. A text
    // that looks like a date but is not a usable birthday is not tried as a name afterwards; it
    // goes to birthdayFromText and stays there.
    if (!operand.nameOnly && looksLikeDate(operand.text)) {
        ChosenPerson person;
        person.birth =
            birthdayFromText(operand.text, Message(QT_TRANSLATE_NOOP("CommandLine", "誕生日")));
        return person;
    }
    // An empty name has to be stopped here, because personFrom uses the empty text for "no name
    // given" and personNamed could not tell the two apart.
    if (operand.text.empty())
        throw commandLineError(Message(QT_TRANSLATE_NOOP(
            "CommandLine", "match の名前が空です。一覧の名前か誕生日を指定してください")));
    return personNamed(list, operand.text);
}

// --kind and --at-least, already checked against the cycles chosen.
CriticalFilter filterFrom(const Arguments& args)
{
    CriticalFilter filter;
    // Copied as it is, so a missing --kind leaves this condition unset.
    filter.exactly = args.kind;
    if (args.atLeast)
        filter.atLeast = std::stoi(*args.atLeast);
    return filter;
}

std::string stampNowUtc()
{
    // An empty stamp is how calendarStamp reports a clock it cannot write as a date. It has to
    // stop the export, or the calendar file would go out without its time of creation.
    const std::string stamp = calendarStamp(systemMSecsSinceEpoch());
    if (stamp.empty())
        throw commandLineError(Message(
            QT_TRANSLATE_NOOP("CommandLine", "システムの時計が 1 年から 9999 年の外を指していて、"
                                             "カレンダーファイルの作成日時を書けません。時計を"
                                             "合わせてください")));
    return stamp;
}

// Puts the reason of a failed write into words. An error of 0 means that the write stopped without
// a system error code, so errorText would have nothing to describe; ENXIO gets its own text, and
// the rest go to errorText.
QString outputFailure(int error)
{
    if (error == 0)
        return Message(QT_TRANSLATE_NOOP("CommandLine",
                                         "書き込みが途中で止まりました (ディスクの空き容量が"
                                         "足りないか、ファイルの大きさの上限を超えています)"));
    if (error == ENXIO)
        return Message(QT_TRANSLATE_NOOP("CommandLine", "開いて書き込める相手がいません (ソケット"
                                                        "か、つながっていない装置です)"));
    return errorText(error);
}

// The result goes to the file the user named; the list and the settings are never written.
void writeNamedOutputFile(const std::string& pathBytes, const std::string& contents)
{
    // The path stays in the bytes the user typed for comparing and opening the file; only `shown`,
    // the form for messages, is converted to text.
    const QByteArray path = QByteArray::fromStdString(pathBytes);
    const QString shown = nativePathToDisplay(path);
    // The files themselves, wherever the links lead and whatever the names look like.
    if (leadsToSameFile(path, QFile::encodeName(PersonListFile::path())) ||
        leadsToSameFile(path, settingsFileNativePath()))
        throw commandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "「%1」は Wendrel の一覧か設定のファイルです。"
                                                     "別のファイル名を指定してください"),
                    {shown}));
    // This comes after the comparison above, since the write would otherwise already have replaced
    // the list or the settings.
    const OutputFileResult result = writeOutputFile(path, contents);
    if (result.written)
        return;
    // From here on the write has been tried, so both errors carry ExitWriteFailed. The refusal
    // above keeps the default ExitUsage, because there the argument itself has to change.
    if (result.error == EISDIR)
        throw commandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine",
                                      "「%1」はフォルダーです。ファイル名を指定してください"),
                    {shown}),
            ExitWriteFailed);
    throw commandLineError(Message(QT_TRANSLATE_NOOP("CommandLine", "「%1」に書き込めません: %2"),
                                   {shown, outputFailure(result.error)}),
                           ExitWriteFailed);
}

// Carries out one subcommand and writes its result to `out`, which is either standard output or
// the buffer that run fills for a named file. The arguments are taken as parsed and counted; texts
// such as dates and times are converted here, so this can still throw a CommandLineError for them.
void report(const Arguments& args, std::ostream& out, PersonListReader& list,
            const ChartMaker& makeChart)
{
    switch (args.command) {
    case Command::Help:
        out << usageText();
        break;
    case Command::Version:
        out << VersionText;
        break;
    case Command::Values: {
        const ChosenPerson person = personFrom(args, list);
        const DayRange range = rangeFrom(args);
        writeValues(out, args.format, person, range.first, range.count, args.cycles);
        break;
    }
    case Command::Critical: {
        const ChosenPerson person = personFrom(args, list);
        // --next looks for a single day from the first day on, so it needs no range: rangeFrom is
        // not called and the 31-day default does not limit the search. The filter applies in both
        // forms.
        if (args.next) {
            const QDate first =
                args.from ? dateFromText(*args.from, QStringLiteral("--from")) : todayForOption();
            writeNextCriticalDay(
                out, args.format, person, first,
                nextCriticalDay(person.birth, first, args.cycles, filterFrom(args)));
            break;
        }
        const DayRange range = rangeFrom(args);
        writeCriticalDays(
            out, args.format, person, range.first, range.count,
            criticalDaysIn(person.birth, range.first, range.count, args.cycles, filterFrom(args)));
        break;
    }
    case Command::ExportIcs: {
        const ChosenPerson person = personFrom(args, list);
        const DayRange range = rangeFrom(args);
        CriticalDaysExport request;
        request.person = person;
        request.first = range.first;
        request.dayCount = range.count;
        request.cycles = args.cycles;
        request.filter = filterFrom(args);
        request.reminder = reminderFrom(args);
        // The whole file is made as one string before anything reaches `out`, so an unusable clock
        // leaves no partial calendar behind.
        out << criticalDaysExportFile(request, stampNowUtc());
        break;
    }
    case Command::Match: {
        // Both indexes rely on the parser, which refuses match with the wrong number of operands.
        // The first person is resolved before the second, so if both are wrong the message is
        // about the first.
        const ChosenPerson a = matchPerson(args.operands[0], list);
        const ChosenPerson b = matchPerson(args.operands[1], list);
        writeMatch(out, args.format, a, b, args.cycles);
        break;
    }
    case Command::List: {
        const QDate day = args.date ? dateFromText(*args.date, QStringLiteral("--date"))
                                    : todayForOption("--date");
        std::vector<ListedPerson> persons;
        // One index serves both calls, so each person is paired with the class number of the same
        // entry and the order of the list is kept.
        for (size_t i = 0; i < list.persons().size(); ++i)
            persons.push_back({personAt(list, i), list.persons()[i].classNo});
        writeList(out, args.format, persons, day, args.cycles, list.hasMoreThanList());
        break;
    }
    case Command::Chart: {
        // Tested before anything else, so that the user learns of the wrong program first and not
        // of a missing person. Calling an empty std::function would throw std::bad_function_call,
        // which is no CommandLineError and would not be caught in runCommandLine.
        if (!makeChart)
            throw commandLineError(Message(
                QT_TRANSLATE_NOOP("CommandLine", "chart は wendrel chart として起動してください")));
        ChartRequest request;
        request.person = personFrom(args, list);
        request.fromList = !args.birthday;
        request.day = args.date ? dateFromText(*args.date, QStringLiteral("--date"))
                                : todayForOption("--date");
        // The picture's format comes from the output name alone. Without -o the name tested is
        // empty.
        request.pdf = isPdfName(args.output.value_or(std::string()));
        request.scale = args.scale;
        out << makeChart(request);
        break;
    }
    }
}

int run(const Arguments& args, std::ostream& out, const ChartMaker& makeChart)
{
    // The list command takes its people from the file and does not look at --birthday, so the
    // advice for a missing list must not offer a birthday as the way out.
    PersonListReader list(args.command == Command::List
                              ? PersonListReader::MissingAdvice::FolderOnly
                              : PersonListReader::MissingAdvice::BirthdayInstead);
    // Refused before any work is done. An empty name is neither "-" nor a missing option, so it
    // would otherwise be taken for a file name below.
    if (args.output && args.output->empty())
        throw commandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "-o (--output) のファイル名が空です。ファイル"
                                                     "名か、標準出力なら - を指定してください")));
    if (args.output && *args.output != "-") {
        // The whole result first: a file named for it is written only once nothing can fail.
        std::ostringstream result;
        // If this throws, writeNamedOutputFile is not reached and an existing file of that name
        // keeps its contents.
        report(args, result, list, makeChart);
        writeNamedOutputFile(*args.output, result.str());
    } else {
        report(args, out, list, makeChart);
    }
    return ExitSuccess;
}

} // namespace

std::string usageText()
{
    std::string text;
    // Each section ends with its own line break, so one more before every section but the first
    // makes the blank line between them. The sections are translated one by one, so a section
    // without a translation appears in the source language while the others are still translated.
    for (const char* section : UsageSections)
        text += (text.empty() ? "" : "\n") +
                QCoreApplication::translate("Usage", section).toStdString();
    return text;
}

// The argument parser's texts (marked in arguments/Arguments.cpp) in the user's language.
namespace {
// Has the plain signature that setArgumentsTranslation takes. It returns UTF-8, and the source
// text itself where no translation is found.
std::string argumentsText(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}
} // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const ChartMaker& makeChart)
{
    // Must come before parseArguments, whose errors would otherwise be built without the
    // translation.
    setArgumentsTranslation(&argumentsText);
    try {
        const int code = run(parseArguments(args), out, makeChart);
        // The stream may still hold the output in its buffer, so a full disk or a closed pipe can
        // show up only at the flush. Without the flush and the test after it, lost output would
        // end with the exit code for success.
        out.flush();
        if (!out)
            throw commandLineError(
                Message(QT_TRANSLATE_NOOP("CommandLine",
                                          "標準出力に書き込めません。出力先を確かめてください")),
                ExitWriteFailed);
        return code;
    } catch (const CommandLineError& error) {
        // The message can quote what the user typed, so it passes through visibleMessage before it
        // reaches the terminal.
        err << "wendrel: " << visibleMessage(error.what()) << "\n";
        return error.exitCode();
    }
}

// SPDX-License-Identifier: MIT
#include "arguments/Arguments.h"

#include <algorithm>
#include <cctype>

#include "language/Language.h"
#include "arguments/CommandLineError.h"

// Marks a message for the catalogue without Qt's headers, which this parser does without.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace {

// Turns the words of a command line into one Arguments value, or throws a CommandLineError whose
// text is ready to show. parseArguments walks the words once from left to right: the first plain
// word selects a row of Subcommands, and options are looked up in a single table and checked
// against that row. Formats, cycles, kinds and scales are converted on the way, while dates and
// counts stay text for the caller. Rules that involve several options wait until the whole line is
// read. The one shared state is this translation hook, which must be set before parsing if
// messages are to appear in another language.
ArgumentsTranslation translation = nullptr;

// Without a hook the source string itself is the message, so the parser also works before any
// translation is set up.
std::string text(const char* source)
{
    return translation ? translation("Arguments", source) : std::string(source);
}

// A cycle's name within a sentence.
std::string cycleName(size_t tableIndex)
{
    // The index must come from CycleTable. Cycle names are looked up under their own context, not
    // under "Arguments" like the messages.
    const char* const name = CycleTable[tableIndex].nameUtf8;
    return translation ? translation(CycleTextContext, name) : std::string(name);
}

// Between the items of a list within a message.
std::string listSeparator()
{
    return text(QT_TRANSLATE_NOOP("Arguments", "、"));
}

// The flags cover options shared by several subcommands; options tied to particular commands are
// decided in takes() by the command value instead.
struct Subcommand {
    const char* name;
    Command command;
    bool takesPersonAndRange; // [NAME] --birthday --from --days
    bool takesFormat;
    bool takesOutput;
};

// The messages in subcommandNamed and unknownOption spell these names out by hand, so a new row
// means changing them and their translations too.
const Subcommand Subcommands[] = {
    {"values", Command::Values, true, true, true},
    {"critical", Command::Critical, true, true, true},
    {"export-ics", Command::ExportIcs, true, false, true},
    {"match", Command::Match, false, true, true},
    {"chart", Command::Chart, false, false, true},
    {"list", Command::List, false, true, true},
};

// A new value needs a row in Options, a case in takes() and a case in the switch of
// parseArguments. Without the one in takes(), every subcommand refuses the option.
enum class Option {
    Birthday,
    Date,
    Days,
    Format,
    From,
    Help,
    Output,
    Person,
    Scale,
    Version,
    Remind,
    RemindDays,
    Cycles,
    Kind,
    AtLeast,
    Next,
};

// takesValue decides both whether "--name=value" is allowed and whether the next word is consumed
// as the value.
struct OptionSpec {
    const char* longName;
    char shortName; // 0: none
    bool takesValue;
    Option option;
};

// One table for every subcommand, so that an abbreviation means the same option everywhere.
const OptionSpec Options[] = {
    {"birthday", 0, true, Option::Birthday}, {"days", 0, true, Option::Days},
    {"format", 0, true, Option::Format},     {"from", 0, true, Option::From},
    {"help", 'h', false, Option::Help},      {"output", 'o', true, Option::Output},
    {"person", 0, true, Option::Person},     {"version", 'V', false, Option::Version},
    {"remind", 0, true, Option::Remind},     {"remind-days", 0, true, Option::RemindDays},
    {"cycles", 0, true, Option::Cycles},     {"kind", 0, true, Option::Kind},
    {"at-least", 0, true, Option::AtLeast},  {"next", 0, false, Option::Next},
    {"date", 0, true, Option::Date},         {"scale", 0, true, Option::Scale},
};

// `pattern` in the user's language with its %1.. filled in, and where to read more.
CommandLineError usage(const char* pattern, std::initializer_list<std::string_view> arguments = {})
{
    // The pattern is translated before its placeholders are filled, because the catalogue knows
    // only the unfilled text. The error is returned, not thrown: callers write the throw
    // themselves, which lets functions such as formatNamed end without a return.
    return CommandLineError(withArguments(text(pattern), arguments) +
                            text(QT_TRANSLATE_NOOP("Arguments", "（使い方は wendrel --help）")));
}

// The match is exact and case-sensitive: "CSV" or "js" is refused, since only option names may be
// shortened.
OutputFormat formatNamed(const std::string& name)
{
    if (name == "text")
        return OutputFormat::Text;
    if (name == "csv")
        return OutputFormat::Csv;
    if (name == "json")
        return OutputFormat::Json;
    throw usage(QT_TRANSLATE_NOOP("Arguments", "--format には text、csv、json のどれかを指定して"
                                               "ください（'%1' は使えません）"),
                {name});
}

// What --cycles accepts, for its messages.
std::string acceptedCycles()
{
    // Each cycle appears as key/name/period. The name is taken straight from the table, not
    // through cycleName, because this list shows what can be typed.
    std::string names;
    for (size_t i = 0; i < CycleCount; ++i)
        names += (i ? listSeparator() : std::string()) + CycleTable[i].key + "/" +
                 CycleTable[i].nameUtf8 + "/" + std::to_string(CycleTable[i].period);
    return withArguments(
        text(QT_TRANSLATE_NOOP("Arguments",
                               "primary、all か、%1 をコンマで区切って指定してください")),
        {names});
}

// "primary" and "all" are recognised here only as the whole value, not as items of a list. The
// parameter hides the function text(), so messages in here have to go through usage().
CycleList cyclesNamed(const std::string& text)
{
    if (text == "primary")
        return CycleList::primary();
    if (text == "all")
        return CycleList::all();
    if (text.empty())
        throw usage(QT_TRANSLATE_NOOP("Arguments", "--cycles の値が空です。%1"),
                    {acceptedCycles()});
    CycleList cycles;
    size_t start = 0;
    while (true) {
        // For "a,,b" the second round starts at 2 and finds the comma at 2, so the item is empty
        // and refused. A trailing comma leaves start equal to the length, where substr still
        // yields an empty string, so "a," is refused the same way.
        const size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item.empty())
            throw usage(QT_TRANSLATE_NOOP("Arguments", "--cycles の '%1' に空の項目があります。%2"),
                        {text, acceptedCycles()});
        const std::optional<size_t> cycle = cycleNamed(item);
        // With a single item the value and the item are the same text, so this message quotes it
        // once; the next one quotes both.
        if (!cycle && item == text)
            throw usage(QT_TRANSLATE_NOOP("Arguments", "--cycles の '%1' は知らない周期です。%2"),
                        {text, acceptedCycles()});
        if (!cycle)
            throw usage(
                QT_TRANSLATE_NOOP("Arguments", "--cycles の '%1' の「%2」は知らない周期です。%3"),
                {text, item, acceptedCycles()});
        // Duplicates are detected by table index, not by spelling, so naming one cycle in two
        // different ways also counts as twice.
        if (!cycles.add(*cycle))
            throw usage(QT_TRANSLATE_NOOP("Arguments", "--cycles の '%1' で%2が二度出てきます。%3"),
                        {text, cycleName(*cycle), acceptedCycles()});
        // Reached only after an item was added, so a list returned from here is never empty.
        if (comma == std::string::npos)
            return cycles;
        start = comma + 1;
    }
}

// A count of 0 means an unknown word and is thrown here, which leaves 0 in parsed.kind free to
// mean that --kind was not given.
int kindNamed(const std::string& word)
{
    const int count = kindCount(word);
    if (count == 0)
        throw usage(QT_TRANSLATE_NOOP("Arguments",
                                      "--kind には single、double、triple、quadruple、quintuple、"
                                      "sextuple、septuple のどれかを指定してください（'%1' は使えま"
                                      "せん）"),
                    {word});
    return count;
}

// --kind, --at-least and --next against each other and against the cycles chosen.
void checkCriticalChoice(const Arguments& parsed)
{
    // Has to run after the whole line is read, because --cycles may come after --kind or
    // --at-least and changes the number they are compared with.
    const std::string chosen = std::to_string(parsed.cycles.size());
    if (parsed.kind && parsed.atLeast)
        throw usage(QT_TRANSLATE_NOOP("Arguments", "--kind と --at-least は一緒に使えません。"
                                                   "どちらか一方にしてください"));
    // A kind of 3 with two cycles chosen could never occur, so it is refused instead of silently
    // finding nothing. kindKey turns the number back into the word for the message.
    if (parsed.kind > int(parsed.cycles.size()))
        throw usage(QT_TRANSLATE_NOOP("Arguments",
                                      "--kind の '%1' は選んだ周期の数 (%2) より多くの周期を求めて"
                                      "います。--cycles を見直してください"),
                    {kindKey(parsed.kind), chosen});
    if (parsed.atLeast) {
        const std::string& text = *parsed.atLeast;
        // Exactly one digit from 1 to 9 is accepted, so "", "0", "03" and "+2" all fail. With
        // three cycles chosen "3" passes and "4" does not. The value stays text in parsed, but
        // whoever converts it later can rely on this form.
        const bool oneDigit = text.size() == 1 && text[0] >= '1' && text[0] <= '9';
        if (!oneDigit || text[0] - '0' > int(parsed.cycles.size()))
            throw usage(QT_TRANSLATE_NOOP("Arguments",
                                          "--at-least の '%1' は使えません。1 から %2 (選んだ周期の"
                                          "数) までの整数を指定してください"),
                        {text, chosen});
    }
    // --next has its own end, the last supported date, so a length given with --days would
    // contradict it.
    if (parsed.next && parsed.days)
        throw usage(QT_TRANSLATE_NOOP("Arguments", "--next と --days は一緒に使えません。--next は "
                                                   "9999-12-31 まで探します"));
}

// Subcommands must be written in full, unlike long options. The reference points into the static
// table, which is why parseArguments can keep its address.
const Subcommand& subcommandNamed(const std::string& name)
{
    for (const Subcommand& candidate : Subcommands)
        if (name == candidate.name)
            return candidate;
    throw usage(QT_TRANSLATE_NOOP("Arguments",
                                  "'%1' は知らないサブコマンドです。values、critical、"
                                  "export-ics、match、chart、list のどれかを指定してください"),
                {name});
}

// subcommandSeen describes the line up to this word only: an unknown option placed before the
// subcommand gets the longer message, even if a valid subcommand follows.
CommandLineError unknownOption(const std::string& arg, bool subcommandSeen)
{
    if (subcommandSeen)
        return usage(QT_TRANSLATE_NOOP("Arguments", "'%1' は知らないオプションです"), {arg});
    return usage(QT_TRANSLATE_NOOP("Arguments",
                                   "'%1' は知らないオプションです。まずサブコマンド (values、"
                                   "critical、export-ics、match、chart、list) を指定して"
                                   "ください"),
                 {arg});
}

// The option a long name (without "--") stands for: itself, or the one option it begins.
const OptionSpec& longOption(const std::string& name, const std::string& arg, bool subcommandSeen)
{
    // An exact name wins at once, even after candidates were collected; otherwise "remind" would
    // clash with "remind-days". "dat" can only be --date, while "da" fits both --days and --date
    // and is refused as ambiguous.
    std::vector<const OptionSpec*> candidates;
    for (const OptionSpec& known : Options) {
        if (name == known.longName)
            return known;
        // rfind from position 0 is a starts-with test. The empty name, as in "--=x", would begin
        // every option, so it is kept out and ends up as unknown.
        if (!name.empty() && std::string(known.longName).rfind(name, 0) == 0)
            candidates.push_back(&known);
    }
    if (candidates.size() == 1)
        return *candidates.front();
    if (candidates.empty())
        throw unknownOption(arg, subcommandSeen);
    std::string names;
    for (const OptionSpec* known : candidates)
        names += (names.empty() ? "--" : listSeparator() + "--") + std::string(known->longName);
    throw usage(QT_TRANSLATE_NOOP("Arguments", "'--%1' はどのオプションか決まりません (%2)。"
                                               "もっと長く書いてください"),
                {name, names});
}

const OptionSpec* shortOption(char name)
{
    // Options without a short form hold 0, which must not count as a letter to match.
    for (const OptionSpec& known : Options)
        if (known.shortName && known.shortName == name)
            return &known;
    return nullptr;
}

bool takes(const Subcommand& sub, Option option)
{
    // There is no default case, so a compiler that checks enum switches can point out an option
    // that was forgotten here.
    switch (option) {
    case Option::Birthday:
        // chart accepts a birthday but no --from or --days, so its takesPersonAndRange is false
        // and it is admitted separately.
        return sub.takesPersonAndRange || sub.command == Command::Chart;
    case Option::Date:
        return sub.command == Command::Chart || sub.command == Command::List;
    case Option::Scale:
        return sub.command == Command::Chart;
    case Option::From:
    case Option::Days:
        return sub.takesPersonAndRange;
    case Option::Format:
        return sub.takesFormat;
    case Option::Output:
        return sub.takesOutput;
    case Option::Remind:
    case Option::RemindDays:
        return sub.command == Command::ExportIcs;
    // --person passes for every subcommand, list included; the operand counts at the end of
    // parseArguments refuse a surplus person with a more fitting message. --help and --version
    // return before this check is made.
    case Option::Help:
    case Option::Person:
    case Option::Version:
        return true;
    case Option::Cycles:
        return sub.command != Command::Help && sub.command != Command::Version;
    case Option::Kind:
    case Option::AtLeast:
        return sub.command == Command::Critical || sub.command == Command::ExportIcs;
    case Option::Next:
        return sub.command == Command::Critical;
    }
    return false;
}

// Kept for options that appear before the subcommand. The name is the full one from the table,
// even if the user abbreviated it.
struct GivenOption {
    Option option;
    std::string name; // as the messages call it: "--from", "-o"
};

void checkTaken(const Subcommand& sub, const GivenOption& given)
{
    if (!takes(sub, given.option))
        throw usage(QT_TRANSLATE_NOOP("Arguments", "%1 には %2 は使えません"),
                    {sub.name, given.name});
}

// A high-density screen's whole scale; the default 1 is not written.
int scaleFrom(const std::string& text)
{
    // The single character lies between '1' and '4', so the subtraction below gives 1 to 4; "01"
    // and "1.5" are refused.
    if (text.size() != 1 || text[0] < '1' || text[0] > '4')
        throw usage(QT_TRANSLATE_NOOP("Arguments", "--scale には 1、2、3、4 のどれかを指定して"
                                                   "ください（'%1' は使えません）"),
                    {text});
    return text[0] - '0';
}

bool endsWithNoCase(const std::string& text, const std::string& ending)
{
    // The ending must be passed in lower case, since only the characters of text are lowered. The
    // length test comes first so that the iterator does not move before the start of text. The
    // cast matters for UTF-8 names: tolower is undefined for negative char values.
    return text.size() >= ending.size() &&
           std::equal(
               ending.begin(), ending.end(), text.end() - std::ptrdiff_t(ending.size()),
               [](char want, char given) { return std::tolower((unsigned char)given) == want; });
}

void checkChart(const Arguments& parsed)
{
    // The file ending selects the chart's format, so a name is required and "-" is refused as
    // well.
    if (!parsed.output)
        throw usage(QT_TRANSLATE_NOOP("Arguments",
                                      "chart には -o で書き出すファイル (.png か .pdf) "
                                      "を指定してください"));
    const bool pdf = isPdfName(*parsed.output);
    if (!pdf && !endsWithNoCase(*parsed.output, ".png"))
        throw usage(QT_TRANSLATE_NOOP("Arguments", "-o (--output) の「%1」は .png か .pdf で終わる"
                                                   "ファイル名にしてください"),
                    {*parsed.output});
    // An explicit "--scale 1" with a PDF passes, because it cannot be told from the default.
    if (pdf && parsed.scale != 1)
        throw usage(QT_TRANSLATE_NOOP("Arguments",
                                      "--scale は PNG にだけ使えます。PDF には指定しない"
                                      "でください"));
}

} // namespace

// The hook stays in effect for all later messages; passing a null one brings back the source
// texts.
void setArgumentsTranslation(ArgumentsTranslation translate)
{
    translation = translate;
}

// Visible outside this file, so other code can tell PDF from PNG by the same test checkChart uses.
// Only the name is examined, not the file.
bool isPdfName(const std::string& path)
{
    return endsWithNoCase(path, ".pdf");
}

// Expects the words without the program name, since the first plain word is taken as the
// subcommand. Errors are thrown as they are met, so the leftmost usually wins. A repeated option
// replaces its earlier value, except --person, which adds another operand.
Arguments parseArguments(const std::vector<std::string>& args)
{
    Arguments parsed;
    if (args.empty())
        throw usage(QT_TRANSLATE_NOOP("Arguments", "サブコマンドを指定してください"));
    const Subcommand* sub = nullptr;
    std::vector<GivenOption> beforeSubcommand; // checked once the subcommand is known

    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty word count as plain words, and the empty test must precede
        // arg[0]. After "--" even words starting with a dash land here.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            // The false marks a word that may be a name or a birthday; --person stores true, so
            // that a name looking like a date is still taken as a name.
            if (!sub)
                sub = &subcommandNamed(arg);
            else
                parsed.operands.push_back({arg, false});
            continue;
        }
        // Only the first "--" gets here; a second one is already caught above as a plain word.
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const OptionSpec* known = nullptr;
        GivenOption given;
        std::optional<std::string> value;
        if (arg.rfind("--", 0) == 0) {
            // In "--from=2024-01-01" the sign is at 6, so the name is the 4 characters from
            // position 2 and the value starts at 7. Only the first "=" splits, so a value may
            // contain more of them.
            const size_t equals = arg.find('=');
            const std::string name =
                arg.substr(2, equals == std::string::npos ? equals : equals - 2);
            known = &longOption(name, arg.substr(0, equals), sub != nullptr);
            given = {known->option, "--" + std::string(known->longName)};
            // "--output=" yields a value that is present but empty, so the next word is not
            // consumed in its place.
            if (equals != std::string::npos) {
                if (!known->takesValue)
                    throw usage(QT_TRANSLATE_NOOP("Arguments", "%1 には値を付けられません ('%2')"),
                                {given.name, arg});
                value = arg.substr(equals + 1);
            }
        } else {
            // A cluster of short options: -h and -V answer at once, -o takes the rest as its
            // value, so only the first letter can be unknown.
            known = shortOption(arg[1]);
            if (!known)
                throw unknownOption(arg, sub != nullptr);
            given = {known->option, std::string("-") + known->shortName};
            // "-ochart.png" gives "chart.png"; a bare "-o" leaves the value unset and takes the
            // next word below.
            if (known->takesValue && arg.size() > 2)
                value = arg.substr(2);
        }
        // Everything read so far is dropped, but an error further left has already been thrown:
        // "values --help --foo" gives help, while "values --foo --help" fails.
        if (known->option == Option::Help)
            return Arguments();
        if (known->option == Option::Version) {
            Arguments version;
            version.command = Command::Version;
            return version;
        }
        // Checked before the value is fetched, so an option that does not belong here is reported
        // as such and not as lacking a value.
        if (sub)
            checkTaken(*sub, given);
        else
            beforeSubcommand.push_back(given);
        // The next word is taken whatever it looks like, so "--days -5" stores "-5" and "--person
        // --help" looks for that name. Advancing i keeps the loop from reading it again.
        if (!value && known->takesValue) {
            if (i + 1 >= args.size())
                throw usage(QT_TRANSLATE_NOOP("Arguments", "%1 の後ろに値を指定してください"),
                            {given.name});
            value = args[++i];
        }
        // Each option that takes a value has one by now. --next has none, so its case must not
        // dereference value.
        switch (known->option) {
        case Option::Birthday:
            parsed.birthday = *value;
            break;
        case Option::From:
            parsed.from = *value;
            break;
        case Option::Days:
            parsed.days = *value;
            break;
        case Option::Format:
            parsed.format = formatNamed(*value);
            break;
        case Option::Output:
            parsed.output = *value;
            break;
        case Option::Remind:
            parsed.remind = *value;
            break;
        case Option::RemindDays:
            parsed.remindDays = *value;
            break;
        case Option::Date:
            parsed.date = *value;
            break;
        case Option::Scale:
            parsed.scale = scaleFrom(*value);
            break;
        case Option::Person:
            if (value->empty())
                throw usage(QT_TRANSLATE_NOOP("Arguments",
                                              "--person の名前が空です。一覧にあるとおりの"
                                              "名前を指定してください"));
            parsed.operands.push_back({*value, true});
            break;
        case Option::Cycles:
            parsed.cycles = cyclesNamed(*value);
            break;
        case Option::Kind:
            parsed.kind = kindNamed(*value);
            break;
        case Option::AtLeast:
            parsed.atLeast = *value;
            break;
        case Option::Next:
            parsed.next = true;
            break;
        // Both returned above; the cases only keep the switch complete.
        case Option::Help:
        case Option::Version:
            break;
        }
    }
    // Happens when the line holds options only. sub is dereferenced from here on, so this test has
    // to stay first.
    if (!sub)
        throw usage(QT_TRANSLATE_NOOP("Arguments", "サブコマンドを指定してください"));
    parsed.command = sub->command;
    // Goes through them in the order typed, so the first unsuitable one is reported.
    for (const GivenOption& given : beforeSubcommand)
        checkTaken(*sub, given);
    checkCriticalChoice(parsed);

    // match does not take --birthday, so both people arrive as operands, in the order typed,
    // whether as plain words or through --person.
    if (sub->command == Command::Match) {
        if (parsed.operands.size() != 2)
            throw usage(QT_TRANSLATE_NOOP("Arguments",
                                          "match には二人を指定してください: 一覧の名前か誕生日 "
                                          "(例: 1990-10-02) を二つ（日付に見える名前は --person "
                                          "名前）"));
    } else if (sub->command == Command::List) {
        if (!parsed.operands.empty())
            throw usage(QT_TRANSLATE_NOOP("Arguments",
                                          "list は一覧の全員を表示します。人は指定できません"
                                          "（'%1' が余分です）"),
                        {parsed.operands[0].text});
    } else {
        // An unquoted name with a space arrives as two words, so the second is the one quoted. No
        // person at all is accepted here and left to the caller.
        if (parsed.operands.size() > 1)
            throw usage(QT_TRANSLATE_NOOP("Arguments",
                                          "人は一人だけ指定してください（'%1' が余分です。空白を"
                                          "含む名前は引用符で囲んでください）"),
                        {parsed.operands[1].text});
        if (!parsed.operands.empty() && parsed.birthday)
            throw usage(QT_TRANSLATE_NOOP("Arguments", "名前と --birthday は一緒に使えません。"
                                                       "どちらか一方にしてください"));
    }
    // Comes last, so mistakes in the operands are reported before those in the file name or scale.
    if (sub->command == Command::Chart)
        checkChart(parsed);
    return parsed;
}

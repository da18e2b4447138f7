// SPDX-License-Identifier: MIT
#include "cli/Arguments.h"

#include "cli/CommandLineError.h"

namespace {

const char* const HelpHint = "（使い方は wendrel --help）";

// One row of the subcommand table. The three flags decide which option groups ParseArguments lets
// through for that name; operand counts are not held here but checked at its end.
struct Subcommand {
    const char* name;
    Command command;
    bool takesPersonAndRange; // [NAME] --birthday --from --days
    bool takesFormat;
    bool takesOutput;
};

const Subcommand Subcommands[] = {
    {"values", Command::Values, true, true, true},
    {"critical", Command::Critical, true, true, true},
    {"export-ics", Command::ExportIcs, true, false, true},
    {"match", Command::Match, false, true, true},
};

// Builds the error without throwing it, so call sites write `throw Usage(...)` and the compiler
// sees that the path ends there. FormatNamed relies on this to need no return after its last case.
CommandLineError Usage(const std::string& message)
{
    return CommandLineError(message + HelpHint);
}

// The match is exact and case-sensitive: "CSV" is refused, and so is the empty value of
// `--format=`.
OutputFormat FormatNamed(const std::string& name)
{
    if (name == "text")
        return OutputFormat::Text;
    if (name == "csv")
        return OutputFormat::Csv;
    if (name == "json")
        return OutputFormat::Json;
    throw Usage("--format には text、csv、json のどれかを指定してください（'" + name +
                "' は使えません）");
}

} // namespace

// Expects the arguments without the program name, since args[0] is taken as the subcommand.
// Options and operands may then come in any order; the operand rules wait until the loop has seen
// them all.
Arguments ParseArguments(const std::vector<std::string>& args)
{
    Arguments parsed;
    if (args.empty())
        throw Usage("サブコマンドを指定してください");
    const std::string& first = args[0];
    if (first == "--help" || first == "-h") {
        if (args.size() > 1)
            throw Usage("--help の後ろには何も付けないでください");
        // A default-constructed Arguments stands for the help request, here and inside the loop,
        // so its default command must stay the help one.
        return parsed;
    }
    if (first == "--version" || first == "-V") {
        if (args.size() > 1)
            throw Usage("--version の後ろには何も付けないでください");
        parsed.command = Command::Version;
        return parsed;
    }
    const Subcommand* sub = nullptr;
    for (const Subcommand& candidate : Subcommands)
        if (first == candidate.name)
            sub = &candidate;
    if (!sub) {
        if (!first.empty() && first[0] == '-')
            throw Usage("'" + first +
                        "' は知らないオプションです。まずサブコマンド (values、critical、"
                        "export-ics、match) を指定してください");
        throw Usage("'" + first +
                    "' は知らないサブコマンドです。values、critical、export-ics、"
                    "match のどれかを指定してください");
    }
    parsed.command = sub->command;

    bool optionsEnded = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty string count as operands, and testing for empty first keeps
        // arg[0] valid. After "--" even "-x" is an operand.
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Drops whatever was parsed so far and skips the operand checks; a mistake further
            // left has already thrown.
            parsed = Arguments();
            return parsed;
        }
        std::string name = arg;
        // Stays unset for `--output`, which takes the next argument, but holds an empty string for
        // `--output=`.
        std::optional<std::string> value;
        if (arg.rfind("--", 0) == 0) {
            // Only the first "=" splits: `--output=a=b.txt` gives the value "a=b.txt".
            const size_t equals = arg.find('=');
            if (equals != std::string::npos) {
                name = arg.substr(0, equals);
                value = arg.substr(equals + 1);
            }
        } else if (arg.size() > 2 && arg[0] == '-' && arg[1] == 'o') {
            name = "-o";
            value = arg.substr(2);
        }
        const bool personOption = name == "--birthday" || name == "--from" || name == "--days";
        const bool formatOption = name == "--format";
        const bool outputOption = name == "--output" || name == "-o";
        if (!personOption && !formatOption && !outputOption)
            throw Usage("'" + arg + "' は知らないオプションです");
        // Checked before a value is fetched, so `match --days` is told the option does not apply,
        // not that its value is missing.
        if ((personOption && !sub->takesPersonAndRange) || (formatOption && !sub->takesFormat) ||
            (outputOption && !sub->takesOutput))
            throw Usage(std::string(sub->name) + " には " + name + " は使えません");
        if (!value) {
            if (i + 1 >= args.size())
                throw Usage(name + " の後ろに値を指定してください");
            // Advancing i keeps the loop from reading the value again as an option or operand.
            value = args[++i];
        }
        // A repeated option overwrites the earlier value, so the last one counts.
        if (name == "--birthday")
            parsed.birthday = *value;
        else if (name == "--from")
            parsed.from = *value;
        else if (name == "--days")
            parsed.days = *value;
        else if (formatOption)
            parsed.format = FormatNamed(*value);
        else
            parsed.output = *value;
    }

    if (sub->command == Command::Match) {
        if (parsed.operands.size() != 2)
            throw Usage(
                "match には二人を指定してください: 一覧の名前か誕生日 (例: 1990-10-02) を二つ");
    } else {
        if (parsed.operands.size() > 1)
            throw Usage("人は一人だけ指定してください（'" + parsed.operands[1] +
                        "' が余分です。空白を含む名前は引用符で囲んでください）");
        if (!parsed.operands.empty() && parsed.birthday)
            throw Usage("名前と --birthday は一緒に使えません。どちらか一方にしてください");
    }
    return parsed;
}

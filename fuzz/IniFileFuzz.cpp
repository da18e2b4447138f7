// SPDX-License-Identifier: MIT
// Any bytes as the settings file, shared with other programs. Reading never crashes or hangs.
// Writing one key (of this program's section, or of any section and key named in the file, as
// the input chooses) reads back as written, leaves every other key reading as before, and
// changes the bytes of at most one line: the key's own line gets the new value, or new lines
// (the key, and the section when it was missing) are inserted; every other byte stays where it
// was. Writing the same value again changes nothing. A refused write (a name the file cannot
// hold, a file too large, a result that would look like UTF-16) leaves the file byte for byte,
// and so does a write that fails part-way.
// What each key reads, before and after, is taken from the plain model of the reading rules,
// not from the reader under test.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/AtomicFile.h"
#include "base/Convert.h"
#include "base/Exceptions.h"
#include "base/IniFile.h"

#include "FuzzFiles.h"
#include "support/IniFileModel.h"

using testsupport::iniModelRead;
using testsupport::iniModelValue;

namespace {

// The byte that ends the lines of `text`: LF, or CR in a text without any LF.
char LineEndOf(const std::string& text)
{
    return text.find('\n') == std::string::npos ? '\r' : '\n';
}

// "[section]" and "key=" names as a plain line scan sees them; enough to pick keys to compare
// and to write.
std::vector<std::pair<std::string, std::string>> KeysIn(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    const char lineEnd = LineEndOf(text);
    size_t start = 0;
    while (start < text.size() && keys.size() < 64) {
        size_t end = text.find(lineEnd, start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            section = line.substr(1, line.size() - 2);
        else if (const size_t eq = line.find('='); eq != std::string::npos && eq > 0)
            keys.emplace_back(section, line.substr(0, eq));
        start = end + 1;
    }
    return keys;
}

// A name as the file compares it, loosely: without surrounding blanks and ASCII case. Two names
// that may be the same name by the file's rules compare equal here.
std::string Loose(std::string s)
{
    const size_t first = s.find_first_not_of(" \t\r");
    const size_t last = s.find_last_not_of(" \t\r");
    s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    const char lineEnd = LineEndOf(text);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(lineEnd, start);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

// The bytes around the written key are untouched: after the common first and last lines, at
// most one old line is left (the key's own, or an unterminated last line that got its line
// end), and the new lines in its place are that line with the new value, the line with its line
// end, the section line and the key line. A byte order mark at the start belongs to no line and
// stays where it is: in a file of nothing else the new lines follow it directly.
void CheckOnlyTheKeyChanged(const std::string& before, const std::string& after,
                            const std::string& section, const std::string& key,
                            const std::string& value)
{
    const std::string mark = "\xEF\xBB\xBF";
    const bool marked = before.compare(0, mark.size(), mark) == 0;
    Check(marked == (after.compare(0, mark.size(), mark) == 0));
    const size_t textStart = marked ? mark.size() : 0;
    const std::vector<std::string> old = LinesOf(before.substr(textStart));
    const std::vector<std::string> now = LinesOf(after.substr(textStart));
    size_t head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head])
        ++head;
    size_t tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    const char lineEnd = LineEndOf(before);
    const std::vector<const char*> endings = LineEndOf(after) == '\r'
                                                 ? std::vector<const char*>{"\r"}
                                                 : std::vector<const char*>{"\r\n", "\n"};
    const std::vector<std::string> gone(old.begin() + head, old.end() - tail);
    const std::vector<std::string> added(now.begin() + head, now.end() - tail);
    Check(gone.size() <= 1);
    Check(added.size() <= 3);
    for (size_t i = 0; i < added.size(); ++i) {
        // The unterminated last line, now ended (a CR it ended in may join the new line end).
        if (i == 0 && gone.size() == 1 && gone[0].find(lineEnd) == std::string::npos &&
            (added[0] == gone[0] + "\n" || added[0] == gone[0] + "\r\n" ||
             added[0] == gone[0] + "\r"))
            continue;
        std::string line = added[i];
        std::string end;
        for (const char* ending : endings) {
            const std::string e = ending;
            if (end.empty() && line.size() >= e.size() &&
                line.compare(line.size() - e.size(), e.size(), e) == 0) {
                end = e;
                line.resize(line.size() - e.size());
            }
        }
        if (line == "[" + section + "]" || line == key + "=" + value)
            continue;
        Check(i == 0 && gone.size() == 1);
        const std::string& was = gone[0];
        // The key's own line: the same up to its value, the same line end.
        const size_t eq = was.find('=');
        Check(eq != std::string::npos);
        Check(line.compare(0, eq + 1, was, 0, eq + 1) == 0);
        std::string rest = line.substr(eq + 1);
        const size_t blanks = rest.find_first_not_of(" \t\r");
        Check(blanks != std::string::npos && rest.substr(blanks) == value);
        Check(was.size() >= end.size() &&
              was.compare(was.size() - end.size(), end.size(), end) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ScratchDir() + QStringLiteral("/!Ostane.ini");
    const std::string text(reinterpret_cast<const char*>(data), size);
    Put(path, text);
    IniFile ini(path);
    const auto keys = KeysIn(text);
    const auto model = iniModelRead(text);
    // The reader reads what the model reads.
    const auto readsAsModel = [&ini](const auto& lines, const std::string& section,
                                     const std::string& key) {
        const std::optional<std::string> value = iniModelValue(lines, section, key);
        int32_t number = 0;
        const int32_t expected = value && tryParseInteger(*value, number) ? number : -7;
        return ini.readInteger(section, key, -7) == expected;
    };
    for (const auto& [section, key] : keys)
        Check(readsAsModel(model, section, key));
    Check(readsAsModel(model, "Wendrel", "Left"));

    // Which key to write and what: this program's own, or one named in the file.
    std::string section = "Wendrel";
    std::string key = "Left";
    const uint8_t choice = size > 0 ? data[size - 1] : 0;
    if (!keys.empty() && choice % 3 == 0) {
        section = keys[choice % keys.size()].first;
        key = keys[choice % keys.size()].second;
    }
    const int32_t value = static_cast<int32_t>(size * 2654435761u);
    const std::string valueText = std::to_string(value);

    // A write that fails before or after its text is written changes nothing.
    if (choice % 7 == 1) {
        setSaveFaultHook([choice](const QByteArray&, SaveStep step, qint64) {
            return static_cast<int>(step) != choice % 2;
        });
        bool failed = false;
        try {
            ini.writeInteger(section, key, value);
        } catch (const IniFileError&) {
            failed = true;
        }
        setSaveFaultHook({});
        Check(failed);
        Check(Get(path) == text);
    }

    try {
        ini.writeInteger(section, key, value);
    } catch (const IniFileError&) {
        // Refused (a name the file cannot hold, a file too large to rewrite, a result the
        // reading rules would take for UTF-16), and said so.
        Check(Get(path) == text);
        return 0;
    }
    const std::string after = Get(path);
    const auto modelAfter = iniModelRead(after);
    Check(iniModelValue(modelAfter, section, key) == valueText);
    Check(ini.readInteger(section, key, value ^ 1) == value);
    CheckOnlyTheKeyChanged(text, after, section, key, valueText);
    for (const auto& [otherSection, otherKey] : keys) {
        if (Loose(otherSection) == Loose(section) && Loose(otherKey) == Loose(key))
            continue;
        Check(iniModelValue(modelAfter, otherSection, otherKey) ==
              iniModelValue(model, otherSection, otherKey));
    }
    ini.writeInteger(section, key, value);
    Check(Get(path) == after);
    return 0;
}

// Any bytes as the settings file: reading never crashes or hangs, and writing one key changes
// that key only: every other key of every section reads the same afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "framework/Exceptions.h"
#include "framework/IniFile.h"

namespace {

// "[section]" and "key=" names as a plain line scan sees them; enough to pick keys to compare.
std::vector<std::pair<std::string, std::string>> KeysIn(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    size_t start = 0;
    while (start < text.size() && keys.size() < 64) {
        size_t end = text.find('\n', start);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("!Ostane.ini"));
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    TIniFile ini(path);
    const auto keys = KeysIn(text);
    std::vector<int32_t> before;
    for (const auto& [section, key] : keys)
        before.push_back(ini.ReadInteger(section, key, -7));
    const int32_t value = static_cast<int32_t>(size * 2654435761u);
    try {
        ini.WriteInteger("Wendrel", "Left", value);
    } catch (const EIniFileException&) {
        return 0; // refused (e.g. a file too large to rewrite), and said so
    }
    if (ini.ReadInteger("Wendrel", "Left", value + 1) != value)
        std::abort();
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& [section, key] = keys[i];
        // Names compare case-insensitively and without surrounding blanks.
        auto lower = [](std::string s) {
            const size_t first = s.find_first_not_of(" \t");
            const size_t last = s.find_last_not_of(" \t");
            s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
            for (char& c : s)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
            return s;
        };
        if (lower(section) == "wendrel" && lower(key) == "left")
            continue;
        if (ini.ReadInteger(section, key, -7) != before[i])
            std::abort();
    }
    return 0;
}

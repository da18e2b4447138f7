// SPDX-License-Identifier: MIT
#pragma once

// The settings file's reading rules written out plainly, one line at a time: the yardstick the
// fuzz target checks the reader and every write against, sharing none of the reader's code.
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

namespace inimodel {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

inline std::string trim(const std::string& s)
{
    size_t b = 0;
    size_t e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

inline bool lead(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

inline bool trail(unsigned char c)
{
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

inline bool pair(const std::string& s, size_t i)
{
    return i + 1 < s.size() && lead(static_cast<unsigned char>(s[i])) &&
           trail(static_cast<unsigned char>(s[i + 1]));
}

// Same name: ASCII letters fold, double-byte characters compare exactly.
inline bool sameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (pair(a, i)) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
            ++i;
            continue;
        }
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

} // namespace inimodel

struct IniModelLine {
    bool isSection = false;
    bool inSomeSection = false; // for a key: a section line came before it
    std::string name;           // section name, or key
    std::string value;
};

// UTF-16 text is not read at all: its byte order mark, or NUL bytes on one side of at least
// half of the first 256 pairs, where there are two pairs or more.
inline bool iniModelIsUtf16(const std::string& text)
{
    if (text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0)
        return true;
    size_t pairs = text.size() / 2;
    if (pairs > 256)
        pairs = 256;
    if (pairs < 2)
        return false;
    size_t left = 0;
    size_t right = 0;
    for (size_t p = 0; p < pairs; ++p) {
        const char a = text[2 * p];
        const char b = text[2 * p + 1];
        if (a == '\0' && b != '\0')
            ++left;
        if (b == '\0' && a != '\0')
            ++right;
    }
    return 2 * left >= pairs || 2 * right >= pairs;
}

// A byte order mark before the first line is no text; lines end at LF, one CR before it is
// dropped, or, in a text without any LF, at each CR; blanks before a line's first character do
// not count. "[" opens a section line whose
// name runs to the first ']' that is no second byte of a double-byte character, or to the last
// ']' byte when every one is; ';' and '#' open comments; any other line with '=' is a key line.
inline std::vector<IniModelLine> iniModelRead(std::string text)
{
    std::vector<IniModelLine> lines;
    if (iniModelIsUtf16(text))
        return lines;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    const char lineEnd = text.find('\n') == std::string::npos ? '\r' : '\n';
    bool inSomeSection = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(lineEnd, start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = 0;
        while (first < line.size() && inimodel::isBlank(line[first]))
            ++first;
        line.erase(0, first);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            size_t close = std::string::npos;
            for (size_t i = 1; i < line.size(); i += inimodel::pair(line, i) ? 2 : 1) {
                if (line[i] == ']') {
                    close = i;
                    break;
                }
            }
            if (const size_t last = line.rfind(']'); close == std::string::npos && last != 0)
                close = last;
            if (close != std::string::npos) {
                lines.push_back({true, false, inimodel::trim(line.substr(1, close - 1)), ""});
                inSomeSection = true;
            }
            continue;
        }
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            lines.push_back({false, inSomeSection, inimodel::trim(line.substr(0, eq)),
                             inimodel::trim(line.substr(eq + 1))});
    }
    return lines;
}

// The value of the first such key in the first such section, as the file reads.
inline std::optional<std::string> iniModelValue(const std::vector<IniModelLine>& lines,
                                                const std::string& section, const std::string& key)
{
    bool seen = false;
    bool inside = false;
    for (const IniModelLine& line : lines) {
        if (line.isSection) {
            inside = !seen && inimodel::sameName(line.name, section);
            seen = seen || inside;
            if (seen && !inside)
                return std::nullopt;
        } else if (inside && inimodel::sameName(line.name, key)) {
            return line.value;
        }
    }
    return std::nullopt;
}

} // namespace testsupport

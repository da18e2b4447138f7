// SPDX-License-Identifier: MIT
#include "language/TerminalText.h"

#include <cstdio>

#include "language/Utf8.h"

// Shows control characters and undecodable bytes as printable text, and writes such text to
// standard error. Messages are split at newlines first, since visibleMessage would turn each
// newline into ^J.
std::string visibleMessage(std::string_view text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        char32_t code = 0;
        const size_t length = utf8Sequence(text, code);
        if (length == 0) {
            const auto bad = static_cast<unsigned char>(text[0]);
            shown += "\\x";
            shown += hex[bad >> 4];
            shown += hex[bad & 15];
            text.remove_prefix(1);
            continue;
        }
        if (code < 0x20 || code == 0x7f) {
            shown += '^';
            // Flipping bit 6 gives the caret form: 0x0A becomes J, 0x1B becomes [ and 0x7F becomes
            // ?.
            shown += static_cast<char>(code ^ 0x40);
        } else if ((code >= 0x80 && code < 0xa0) || code == 0x2028 || code == 0x2029) {
            shown += "<U+";
            // Four digits are enough, as no code in this branch exceeds 0x2029.
            for (int shift = 12; shift >= 0; shift -= 4)
                shown += hex[(code >> shift) & 15];
            shown += '>';
        } else {
            shown.append(text.data(), length);
        }
        text.remove_prefix(length);
    }
    return shown;
}

void writeToStandardError(std::string_view message, std::string_view prefix)
{
    std::string lines;
    for (;;) {
        const size_t end = message.find('\n');
        lines.append(prefix);
        lines += visibleMessage(message.substr(0, end)) + "\n";
        if (end == std::string_view::npos)
            break;
        // After a final newline the rest is empty, which still yields one more line holding just
        // the prefix.
        message.remove_prefix(end + 1);
    }
    // One write, so that lines of another thread or process do not land between these.
    std::fwrite(lines.data(), 1, lines.size(), stderr);
    std::fflush(stderr);
}

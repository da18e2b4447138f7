// SPDX-License-Identifier: MIT
#include "language/TerminalText.h"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence at the start of `text` and its code point; 0 where the bytes
// are no UTF-8.
size_t Utf8Sequence(std::string_view text, char32_t& code)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    if (lead < 0x80)
        length = 1, code = lead;
    else if (lead >= 0xc2 && lead < 0xe0)
        length = 2, code = lead & 0x1f;
    else if (lead >= 0xe0 && lead < 0xf0)
        length = 3, code = lead & 0x0f;
    else if (lead >= 0xf0 && lead < 0xf5)
        length = 4, code = lead & 0x07;
    if (length == 0 || length > text.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    static const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000))
        return 0;
    return length;
}

} // namespace

std::string VisibleMessage(std::string_view text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        char32_t code = 0;
        const size_t length = Utf8Sequence(text, code);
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
            shown += static_cast<char>(code ^ 0x40);
        } else if ((code >= 0x80 && code < 0xa0) || code == 0x2028 || code == 0x2029) {
            shown += "<U+";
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

void WriteToStandardError(std::string_view message, std::string_view prefix)
{
    std::string lines;
    for (;;) {
        const size_t end = message.find('\n');
        lines.append(prefix);
        lines += VisibleMessage(message.substr(0, end)) + "\n";
        if (end == std::string_view::npos)
            break;
        message.remove_prefix(end + 1);
    }
    // One write, so that lines of another thread or process do not land between these.
    std::fwrite(lines.data(), 1, lines.size(), stderr);
    std::fflush(stderr);
}

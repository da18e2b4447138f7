// SPDX-License-Identifier: MIT
#include "language/Utf8.h"

// Decodes one character: the lead byte gives the length and top bits, each further byte adds six.
// On a 0 result `code` may already hold a partial value, so the length must be checked first.
size_t utf8Sequence(std::string_view text, char32_t& code)
{
    if (text.empty())
        return 0;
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
        if (!isUtf8Continuation(text[i]))
            return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // Smallest code point per length: E0 80 80 has a valid shape but decodes to 0, below the 0x800
    // that three bytes need.
    static const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000))
        return 0;
    return length;
}

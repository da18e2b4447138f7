// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 read a character at a time, without Qt: the launcher's messages need it as much as
// the conversion to CP932 and the calendar file's line folding.

// The length of the UTF-8 sequence at the start of `text` and its code point in `code`; 0 where
// the bytes are no UTF-8 (a stray continuation byte, an overlong form, a surrogate, a sequence
// cut short, past U+10FFFF) or `text` is empty.
size_t utf8Sequence(std::string_view text, char32_t& code);

// Whether `byte` continues a sequence rather than starting a character.
inline bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

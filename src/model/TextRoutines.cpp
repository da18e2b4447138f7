// SPDX-License-Identifier: MIT
#include "model/TextRoutines.h"

// Shortens texts in place and finds bytes by position; each length check also keeps the
// subtraction after it from wrapping below zero.
void cutAt(std::string_view& text, size_t n)
{
    if (n < text.size())
        text.remove_suffix(text.size() - n);
}

void keepLast(std::string_view& text, size_t n)
{
    if (n < text.size())
        text.remove_prefix(text.size() - n);
}

void keepLast(std::string& text, size_t n)
{
    if (n < text.size())
        text.erase(0, text.size() - n);
}

size_t findChar(std::string_view text, char c)
{
    const size_t at = text.find(c);
    // Index 0 becomes 1, leaving 0 free for "not found".
    return at == std::string_view::npos ? 0 : at + 1;
}

void stripNewline(std::string& text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
}

// SPDX-License-Identifier: MIT
#include "model/TextRoutines.h"

// Shortens texts in place and locates bytes, comparing n with the size first so the unsigned
// subtraction cannot wrap.
void CutAt(std::string_view& text, size_t n)
{
    if (n < text.size())
        text.remove_suffix(text.size() - n);
}

void KeepLast(std::string_view& text, size_t n)
{
    if (n < text.size())
        text.remove_prefix(text.size() - n);
}

void KeepLast(std::string& text, size_t n)
{
    if (n < text.size())
        text.erase(0, text.size() - n);
}

size_t FindChar(std::string_view text, char c)
{
    const size_t at = text.find(c);
    // A match at index 0 gives 1, keeping it distinct from no match.
    return at == std::string_view::npos ? 0 : at + 1;
}

void StripNewline(std::string& text)
{
    // The empty test comes first because back() on an empty string is undefined.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
}

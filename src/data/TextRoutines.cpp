/*
 * Trims byte strings in place; the length checks leave short or empty text unchanged.
 */
#include "data/TextRoutines.h"

void KeepLast(std::string& text, size_t n)
{
    if (n < text.size())
        text.erase(0, text.size() - n);
}

void StripNewline(std::string& text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
}

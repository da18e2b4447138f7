#pragma once

#include <cstddef>
#include <string>

// Byte-wise text routines the person line is taken apart with. They act in place, count bytes
// (a full-width CP932 character is two) and give the results the classic zero-terminated
// buffer routines give, so that the fields come out of a line exactly as they always did.

// Ends the text after its first n bytes; a text of at most n bytes is left alone.
void CutAt(std::string& text, size_t n);

// Leaves only the last n bytes of the text; a text of at most n bytes is left alone.
void KeepLast(std::string& text, size_t n);

// 1-based position of the first byte equal to c, or 0 when the text has none.
size_t FindChar(const std::string& text, char c);

// Removes one line feed from the end of the text, if it ends with one.
void StripNewline(std::string& text);

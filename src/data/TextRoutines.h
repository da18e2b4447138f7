#pragma once

#include <cstddef>
#include <string>

// Byte-wise text routines. They act in place and count bytes (a full-width CP932 character is
// two), the way the classic zero-terminated buffer routines do.

// Leaves only the last n bytes of the text; a text of at most n bytes is left alone.
void KeepLast(std::string& text, size_t n);

// Removes one line feed from the end of the text, if it ends with one.
void StripNewline(std::string& text);

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte-wise text routines the person line is taken apart with. They count bytes (a full-width
// CP932 character is two) and give the results the classic zero-terminated buffer routines
// give, so that the fields come out of a line exactly as they always did. The routines that
// shorten a text act in place on a view of it, so taking a line apart copies nothing.

// Ends the text after its first n bytes; a text of at most n bytes is left alone.
void cutAt(std::string_view& text, size_t n);

// Leaves only the last n bytes of the text; a text of at most n bytes is left alone.
void keepLast(std::string_view& text, size_t n);
void keepLast(std::string& text, size_t n);

// 1-based position of the first byte equal to c, or 0 when the text has none.
size_t findChar(std::string_view text, char c);

// Removes one line feed from the end of the text, if it ends with one.
void stripNewline(std::string& text);

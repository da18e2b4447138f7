// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <QString>

#include "arguments/CommandLineError.h"

// Text meant for a terminal: its width in columns as a terminal counts them, and names made
// safe to print there.

// `utf8` with every control character shown visibly, so that a name from the list can neither
// move the cursor, set the terminal's title nor clear the screen: C0 characters (TAB and ESC
// too) and DEL in caret notation ("^[", "^I", "^?"), C1 characters as `cat -v` shows them
// ("M-^[" for U+009B).
// Not language/TerminalText.h's visibleMessage on purpose: the tables' column widths rest on
// this form (characterWidth counts it), and the two differ for C1 characters ("M-^[" here,
// "<U+009B>" there) and for bytes that are no UTF-8 (decoded as U+FFFD here, "\x82" there); the
// command line's output stays byte for byte as it is.
std::string visibleText(const std::string& utf8);

// The columns a terminal gives one character: 0 for combining marks and other zero-width
// characters, 2 for East Asian wide and full-width ones, the width of its visible form for a
// control character (see visibleText), 1 otherwise.
int characterWidth(char32_t character);

// The columns of a UTF-8 text, the sum of characterWidth over its characters.
int displayWidth(const std::string& utf8);

// `text` with spaces before it (right) or after it (left) up to `width` columns; unchanged when
// it is already as wide.
std::string padLeft(const std::string& text, int width);
std::string padRight(const std::string& text, int width);

// A text of the list (CP932) as the terminal takes it, UTF-8.
std::string utf8FromCp932(const std::string& cp932);

// The command line's texts of one translation context in the user's language:
// `Message(pattern, {arguments})` is `pattern` translated with its %1.. filled in, a message for
// people; `Message.utf8(pattern, {arguments})` the same as output bytes, the arguments going
// in byte for byte.
class ContextMessages {
public:
    explicit constexpr ContextMessages(const char* context) : context_(context) {}
    QString operator()(const char* pattern, std::initializer_list<QString> arguments = {}) const;
    std::string utf8(const char* pattern,
                     std::initializer_list<std::string_view> arguments = {}) const;

private:
    const char* context_;
};

// Bytes the user typed or a file holds, in any encoding, for a message: as standard error shows
// them (a byte that is no UTF-8 as \x82, language/TerminalText.h), so that the message says
// what was given byte for byte.
QString shownBytes(std::string_view bytes);

// The error that ends the command line with `message`, which goes out in UTF-8.
CommandLineError commandLineError(const QString& message, int exitCode = ExitUsage);

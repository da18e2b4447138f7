// SPDX-License-Identifier: MIT
// The lines every program of Wendrel writes to standard error: whatever a name or a path holds,
// nothing of it reaches the terminal as a control sequence, and each line says whose it is.
#include <string>

#include <gtest/gtest.h>

#include "language/TerminalText.h"
#include "language/Utf8.h"

namespace {

struct SequenceCase {
    const char* label;
    std::string bytes;
    size_t length; // 0: no UTF-8
    char32_t code;
};

// The one UTF-8 reader the terminal lines, the CP932 conversion and the calendar file share: it
// takes only the shortest form of a scalar value, so that no byte is shown, converted or cut as
// a character it does not stand for.
TEST(Utf8Sequence, TakesOnlyWellFormedCharacters)
{
    const SequenceCase cases[] = {
        {"ASCII", "a!", 1, U'a'},
        {"two bytes", "\xc3\xa9x", 2, U'\u00e9'},
        {"three bytes", "\xe3\x81\x82", 3, U'\u3042'},
        {"four bytes", "\xf0\x9f\x98\x80", 4, U'\U0001f600'},
        {"the last scalar value", "\xf4\x8f\xbf\xbf", 4, U'\U0010ffff'},
        {"empty", "", 0, 0},
        {"stray continuation byte", "\x80", 0, 0},
        {"overlong slash", "\xc0\xaf", 0, 0},
        {"overlong three bytes", "\xe0\x80\xaf", 0, 0},
        {"surrogate", "\xed\xa0\x80", 0, 0},
        {"past U+10FFFF", "\xf4\x90\x80\x80", 0, 0},
        {"cut short", "\xe3\x81", 0, 0},
        {"continuation missing", "\xe3\x41\x82", 0, 0},
        {"CP932 lead byte", "\x82\xa0", 0, 0},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.label);
        char32_t code = 0;
        const size_t length = utf8Sequence(c.bytes, code);
        EXPECT_EQ(length, c.length);
        if (c.length != 0) {
            EXPECT_EQ(code, c.code);
        }
    }
    EXPECT_TRUE(isUtf8Continuation('\x80'));
    EXPECT_TRUE(isUtf8Continuation('\xbf'));
    EXPECT_FALSE(isUtf8Continuation('\xc3'));
    EXPECT_FALSE(isUtf8Continuation('a'));
}

struct LineCase {
    const char* label;
    std::string message;
    std::string prefix;
    std::string written;
};

TEST(TerminalText, EveryLineIsVisibleAndLedByThePrefix)
{
    const LineCase cases[] = {
        {"plain", "保存できません", "wendrel: ", "wendrel: 保存できません\n"},
        {"title and colour sequence", "「\x1b]0;owned\x07\x1b[31m」",
         "wendrel: ", "wendrel: 「^[]0;owned^G^[[31m」\n"},
        {"C1 controls and separators",
         "a\xc2\x9b"
         "2J\xe2\x80\xa8z",
         "wendrel: ", "wendrel: a<U+009B>2J<U+2028>z\n"},
        {"bytes that are no UTF-8", std::string("caf\xe9/\x82\xa0\r", 8),
         "wendrel: ", "wendrel: caf\\xE9/\\x82\\xA0^M\n"},
        {"lines of their own", "first\n\nthird",
         "wendrel: ", "wendrel: first\nwendrel: \nwendrel: third\n"},
        {"Qt's own form", "qt.qpa.xcb: \x1b[2J", "", "qt.qpa.xcb: ^[[2J\n"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.label);
        ::testing::internal::CaptureStderr();
        writeToStandardError(c.message, c.prefix);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.written);
    }
}

} // namespace

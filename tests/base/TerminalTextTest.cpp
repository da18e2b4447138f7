// SPDX-License-Identifier: MIT
// The lines every program of Wendrel writes to standard error: whatever a name or a path holds,
// nothing of it reaches the terminal as a control sequence, and each line says whose it is.
#include <string>

#include <gtest/gtest.h>

#include "language/TerminalText.h"

namespace {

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
        WriteToStandardError(c.message, c.prefix);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.written);
    }
}

} // namespace

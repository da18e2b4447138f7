/*
 * Runs the two text helpers over tables of inputs, editing a copy of each text in place so that
 * the original can still be named in a failure message.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/TextRoutines.h"
#include "support/Fixtures.h"

using testsupport::Sj;

namespace {

struct KeepCase {
    std::string text;
    size_t n;
    std::string expected;
};

TEST(TextRoutines, KeepLastLeavesTheLastNBytesAndShorterTextsUnchanged)
{
    // Counts go below, at and above the length of six. The last case counts bytes, not characters:
    // 表 is 95 5C in Shift-JIS, so keeping one byte cuts it and leaves 5C.
    const KeepCase cases[] = {
        {"abcdef", 2, "ef"},
        {"abcdef", 0, ""},
        {"abcdef", 5, "bcdef"},
        {"abcdef", 6, "abcdef"},
        {"abcdef", 7, "abcdef"},
        {"abcdef", 1000, "abcdef"},
        {"", 0, ""},
        {"", 3, ""},
        {Sj("表"), 1, "\x5C"},
    };
    for (const KeepCase& c : cases) {
        std::string text = c.text;
        KeepLast(text, c.n);
        EXPECT_EQ(text, c.expected) << "KeepLast(\"" << c.text << "\", " << c.n << ")";
    }
}

TEST(TextRoutines, StripNewlineRemovesOnlyOneTrailingLineFeed)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"abc\n", "abc"},     {"abc", "abc"},   {"", ""},           {"\n", ""},
        {"abc\n\n", "abc\n"}, {"a\nb", "a\nb"}, {"abc\r", "abc\r"}, {"abc\n ", "abc\n "},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        StripNewline(text);
        EXPECT_EQ(text, c.expected);
    }
}

} // namespace

// SPDX-License-Identifier: MIT
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "model/TextRoutines.h"
#include "support/FileHelpers.h"

using testsupport::sj;

namespace {

// Runs small table-driven checks of byte-wise text helpers. cutAt, keepLast and stripNewline
// change their argument in place, while findChar returns a position counted from 1. The first two
// tests share the row type below, and failure messages of the table loops mostly repeat the input.
struct CutCase {
    std::string text;
    size_t n;
    std::string expected;
};

TEST(TextRoutines, CutAtEndsTheTextAfterNBytesAndLeavesShorterTextsAlone)
{
    const CutCase cases[] = {
        {"abcdef", 3, "abc"},
        {"abcdef", 0, ""},
        {"abcdef", 6, "abcdef"},
        {"abcdef", 7, "abcdef"},
        {"abcdef", 300, "abcdef"},
        {"", 0, ""},
        {"", 5, ""},
        // Byte-wise: a cut may fall inside a double-byte character.
        {sj("表"), 1, "\x95"},
    };
    for (const CutCase& c : cases) {
        std::string_view text = c.text;
        // Only the view is shortened; the string it looks at keeps its full length.
        cutAt(text, c.n);
        EXPECT_EQ(text, c.expected) << "CutAt(\"" << c.text << "\", " << c.n << ")";
    }
}

TEST(TextRoutines, KeepLastLeavesTheLastNBytesAndShorterTextsUnchanged)
{
    const CutCase cases[] = {
        {"abcdef", 2, "ef"},
        {"abcdef", 0, ""},
        {"abcdef", 5, "bcdef"},
        {"abcdef", 6, "abcdef"},
        {"abcdef", 7, "abcdef"},
        {"abcdef", 1000, "abcdef"},
        {"", 0, ""},
        {"", 3, ""},
        {sj("表"), 1, "\x5C"},
    };
    for (const CutCase& c : cases) {
        // The same on a text and on a view of it.
        std::string text = c.text;
        keepLast(text, c.n);
        EXPECT_EQ(text, c.expected) << "KeepLast(\"" << c.text << "\", " << c.n << ")";
        // Taken from the untouched row, not from the text just shortened, so both forms start from
        // the same input.
        std::string_view view = c.text;
        keepLast(view, c.n);
        EXPECT_EQ(view, c.expected) << "KeepLast(view of \"" << c.text << "\", " << c.n << ")";
    }
}

TEST(TextRoutines, FindCharGivesTheOneBasedPositionOfTheFirstMatchOrZero)
{
    struct Case {
        std::string text;
        char c;
        size_t expected;
    };
    const Case cases[] = {
        {"a,b,c", ',', 2},
        {",abc", ',', 1},
        {"abc,", ',', 4},
        {"abc", ',', 0},
        {"", ',', 0},
        {"1990/10/02", '/', 5},
        // Neither "," nor "/" can be the second byte of a CP932 character, so a search for them
        // never stops inside a name.
        {sj("表ソポ,x"), ',', 7},
    };
    // Positions count bytes: three double-byte characters fill 1 to 6, so the comma after them is
    // at 7. Zero means not found, also for an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(findChar(c.text, c.c), c.expected) << "FindChar(\"" << c.text << "\")";
}

TEST(TextRoutines, StripNewlineRemovesOnlyOneTrailingLineFeed)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // "abc\n\n" loses one line feed and keeps the other. A carriage return stays, as does a line
    // feed that is not the last byte.
    const Case cases[] = {
        {"abc\n", "abc"},     {"abc", "abc"},   {"", ""},           {"\n", ""},
        {"abc\n\n", "abc\n"}, {"a\nb", "a\nb"}, {"abc\r", "abc\r"}, {"abc\n ", "abc\n "},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        stripNewline(text);
        EXPECT_EQ(text, c.expected);
    }
}

} // namespace

// SPDX-License-Identifier: MIT
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include <QString>

#include "model/PersonLine.h"
#include "base/Exceptions.h"
#include "support/FileHelpers.h"

using testsupport::sj;

namespace {

// Checks the conversion between a stored line and its parts, mostly by running tables of cases
// through parsePersonLine and parseBirthText. Both split at the first two separators, turn number
// texts into integers and store results as they go, so an error leaves the earlier parts set and
// the later ones untouched. The failure tests make this visible by filling the targets with known
// values first. The last test joins parts with composePersonLine and parses the line again.
struct LineCase {
    const char* what;
    std::string line;
    std::string birthText;
    int32_t classNo;
    std::string name;
};

TEST(ParsePersonLine, SplitsEveryKindOfLineIntoBirthdayClassAndName)
{
    // The text before the name, "1990/10/02,1,", is 13 bytes, so the whole line comes to exactly
    // MaxStoredLineBytes.
    const std::string maxName(MaxStoredLineBytes - 13, 'n');
    // Only the first two commas separate. When one is lacking, the text after the last one found
    // serves for the remaining parts: "1990/10/02,5" gives Class 5 and the name "5", and "42"
    // gives all three. The Class may have blanks, a sign or zeros in front and is not limited in
    // length by its digits.
    const LineCase cases[] = {
        {"the usual line", "1990/10/02,1,Taro", "1990/10/02", 1, "Taro"},
        {"commas after the second belong to the name", "1990/10/02,12,Ta,ro", "1990/10/02", 12,
         "Ta,ro"},
        {"a name of commas only", "1990/10/02,3,,,", "1990/10/02", 3, ",,"},
        {"one comma: the Class text is also the name", "1990/10/02,5", "1990/10/02", 5, "5"},
        {"no comma and an integer: all three are the line", "42", "42", 42, "42"},
        {"leading zeros in the Class", "1990/10/02,007,Taro", "1990/10/02", 7, "Taro"},
        {"a leading blank in the Class", "1990/10/02, 7,Taro", "1990/10/02", 7, "Taro"},
        {"a signed Class", "1990/10/02,-3,Taro", "1990/10/02", -3, "Taro"},
        {"an empty name", "1990/10/02,2,", "1990/10/02", 2, ""},
        {"an empty birthday", ",2,Taro", "", 2, "Taro"},
        {"CP932 bytes 0x5C and 0x7C inside the name", "1990/10/02,1," + sj("表ソポ"), "1990/10/02",
         1, sj("表ソポ")},
        {"a Class text as long as the birthday", "1990/10/02,0000000001,Taro", "1990/10/02", 1,
         "Taro"},
        {"a long Class text and a name with commas", "1990/10/02,00000000001,Ta,ro", "1990/10/02",
         1, "Ta,ro"},
        {"a very long Class text and a name with two commas",
         "1990/10/02,          +000000000000000007,a,b,c", "1990/10/02", 7, "a,b,c"},
        {"a line of the longest length stored", "1990/10/02,1," + maxName, "1990/10/02", 1,
         maxName},
    };
    for (const LineCase& c : cases) {
        Person record;
        record.line = c.line;
        parsePersonLine(record);
        EXPECT_EQ(record.birthText, c.birthText) << c.what;
        EXPECT_EQ(record.classNo, c.classNo) << c.what;
        EXPECT_EQ(record.name, c.name) << c.what;
        EXPECT_EQ(record.line, c.line) << c.what << ": the line itself is kept as it was";
    }
}

TEST(ParsePersonLine, SeesOnlyWhatALineBufferOf256BytesHolds)
{
    Person record;
    // The line has 313 bytes, of which 255 are seen, leaving 242 for the name after the 13 in
    // front.
    record.line = "1990/10/02,1," + std::string(300, 'n');
    parsePersonLine(record);
    EXPECT_EQ(record.name, std::string(255 - 13, 'n'));

    // The text ends at the first NUL, so "ro" is lost. The length is given explicitly because the
    // literal alone would already stop there. The record is used again, so the checks also show
    // that old values are replaced.
    record.line = std::string("1990/10/02,4,Ta\0ro", 19);
    parsePersonLine(record);
    EXPECT_EQ(record.classNo, 4);
    EXPECT_EQ(record.name, "Ta");
}

// Holds no expected Class or name, because a failed parse must leave both as they were; only the
// birthday can have changed.
struct RaiseCase {
    const char* what;
    std::string line;
    std::string birthText;
    const char* message;
};

TEST(ParsePersonLine, RaisesForAClassThatIsNotAnIntegerAndKeepsTheEarlierState)
{
    // The birthday is stored before the Class is converted, so it is already new when the error is
    // raised. 2147483648 is one more than a signed 32-bit integer can hold. A blank after the
    // digits is refused, although blanks before them are accepted.
    const RaiseCase cases[] = {
        {"an empty line", "", "", "'' は整数ではありません"},
        {"letters as the Class", "1990/10/02,abc,Taro", "1990/10/02", "'abc' は整数ではありません"},
        {"an empty Class", "1990/10/02,,Taro", "1990/10/02", "'' は整数ではありません"},
        {"no comma and no integer", "1990/10/02", "1990/10/02",
         "'1990/10/02' は整数ではありません"},
        {"a Class beyond 32 bits", "1990/10/02,2147483648,Taro", "1990/10/02",
         "'2147483648' は整数ではありません"},
        {"a trailing blank after the Class", "1990/10/02,1 ,Taro", "1990/10/02",
         "'1 ' は整数ではありません"},
    };
    for (const RaiseCase& c : cases) {
        Person record;
        record.line = c.line;
        // These values differ from anything in the cases, so an untouched field can be told from
        // one that was written.
        record.birthText = "before";
        record.classNo = 99;
        record.name = "old name";
        try {
            parsePersonLine(record);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.what;
        }
        EXPECT_EQ(record.birthText, c.birthText) << c.what;
        EXPECT_EQ(record.classNo, 99) << c.what;
        EXPECT_EQ(record.name, "old name") << c.what;
    }
}

struct BirthCase {
    const char* what;
    std::string birthText;
    DateParts parts;
};

TEST(ParseBirthText, SplitsTheBirthdayAtSlashesLikeTheLineAtCommas)
{
    // Numbers are cut to 16 bits without an error: 65537 - 65536 = 1, 70000 - 65536 = 4464, and -1
    // becomes 65535. Month 13 and day 32 also pass, so a caller must check for itself that the
    // parts form a real date.
    const BirthCase cases[] = {
        {"the written form", "1990/10/02", {1990, 10, 2}},
        {"single digits", "2001/1/9", {2001, 1, 9}},
        {"leading blanks", " 1990/ 10/ 02", {1990, 10, 2}},
        {"one slash: month and day are the same text", "2000/02", {2000, 2, 2}},
        {"no slash: all three are the text", "7", {7, 7, 7}},
        {"no range test", "0/13/32", {0, 13, 32}},
        {"the low 16 bits are kept", "65537/70000/-1", {1, 4464, 65535}},
    };
    for (const BirthCase& c : cases) {
        Person record;
        record.birthText = c.birthText;
        DateParts parts;
        parseBirthText(record, parts);
        EXPECT_EQ(parts.year, c.parts.year) << c.what;
        EXPECT_EQ(parts.month, c.parts.month) << c.what;
        EXPECT_EQ(parts.day, c.parts.day) << c.what;
    }
}

TEST(ParseBirthText, RaisesForAPartThatIsNotAnIntegerWithTheEarlierPartsSet)
{
    struct Case {
        const char* what;
        std::string birthText;
        DateParts expected;
        const char* message;
    };
    // The starting values show how far the conversion got: {1990, 22, 33} means that the year was
    // stored and the month failed. Only two slashes split, so "1990/10/02/05" leaves "02/05" as
    // the day text, which is no integer.
    const DateParts old{11, 22, 33};
    const Case cases[] = {
        {"an empty text", "", old, "'' は整数ではありません"},
        {"letters in the year", "yyyy/10/02", old, "'yyyy' は整数ではありません"},
        {"letters in the month", "1990/xx/02", {1990, 22, 33}, "'xx' は整数ではありません"},
        {"an empty day", "1990/10/", {1990, 10, 33}, "'' は整数ではありません"},
        {"a third slash stays in the day",
         "1990/10/02/05",
         {1990, 10, 33},
         "'02/05' は整数ではありません"},
    };
    for (const Case& c : cases) {
        Person record;
        record.birthText = c.birthText;
        // A fresh copy for each case, since the parse changes it even when it fails.
        DateParts parts = old;
        try {
            parseBirthText(record, parts);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.what;
        }
        EXPECT_EQ(parts, c.expected) << c.what;
    }
}

TEST(ComposePersonLine, JoinsBirthdayClassAndNameWithCommasAndParsesBack)
{
    // The Class goes in as text, so "007" keeps its zeros in the line and becomes 7 only when
    // parsed. A comma in the name does no harm because the name comes last; in the birthday or the
    // Class it would shift the split.
    const std::string line = composePersonLine("1990/10/02", "007", sj("山田,太郎"));
    EXPECT_EQ(line, "1990/10/02,007," + sj("山田,太郎"));

    Person record;
    record.line = line;
    parsePersonLine(record);
    EXPECT_EQ(record.birthText, "1990/10/02");
    EXPECT_EQ(record.classNo, 7);
    EXPECT_EQ(record.name, sj("山田,太郎"));
}

} // namespace

// SPDX-License-Identifier: MIT
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "support/TemporaryFolder.h"

#include "base/Exceptions.h"
#include "base/IniFile.h"
#include "support/FileHelpers.h"

using namespace std::string_literals;
using testsupport::readBytes;
using testsupport::sj;
using testsupport::writeBytes;

namespace {

// The text of the IniFileError a call raises, or "<no error>".
template <typename Call> QString iniErrorOf(Call&& call)
{
    // Any exception that is not an IniFileError passes through and fails the test in GoogleTest. A
    // call that throws nothing leaves the try block and reaches the "<no error>" return, so a
    // write that wrongly succeeds can't match an expected message.
    try {
        call();
    } catch (const IniFileError& e) {
        // The message names the file, then gives a reason after ": "; the reason must be there.
        const QString text = e.message();
        // This is the fixed text between the file name and the reason. It ends in a colon and a
        // blank, and the final return takes those two characters off again.
        const QString head = QString::fromUtf8(" に書き込めません: ");
        const qsizetype at = text.indexOf(head);
        // Both a message without the fixed text and one that stops right after it get the marker.
        // The result then differs from cannotWriteText(path), so the comparing test fails and
        // shows the whole message.
        if (at < 0 || text.size() == at + head.size())
            return text + QStringLiteral(" <no reason>");
        // What is left is the path and the words up to the colon, which is what cannotWriteText
        // builds. The reason is dropped because its wording depends on why the write failed.
        return text.left(at + head.size() - 2);
    }
    return QStringLiteral("<no error>");
}

// ASCII text as UTF-16, little- or big-endian, with or without its byte order mark.
std::string utf16(const std::string& ascii, bool bigEndian, bool mark)
{
    // The mark holds no NUL byte, so a plain C string can carry it. With mark false the text
    // starts directly with its first character.
    std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    // Each ASCII character becomes a pair with a zero high byte: 'A' (41) gives 00 41 big-endian
    // and 41 00 little-endian. The NUL is added as a counted string of length one, because as a C
    // string literal it would count as empty.
    for (const char c : ascii)
        out += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    return out;
}

// The expected value for iniErrorOf: the message up to its reason, with the path spelled as it was
// given to IniFile.
QString cannotWriteText(const QString& path)
{
    return path + QString::fromUtf8(" に書き込めません");
}

// GoogleTest builds a new fixture for each test, so each one starts with its own temporary folder
// and a file count of zero. Tests can leave files behind without disturbing one another.
class IniFileTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // valid folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString pathOf(const QString& name) const { return dir_.filePath(name); }

    // A settings file holding `bytes`, or none at all.
    QString settingsWith(const std::optional<std::string>& bytes)
    {
        // The count goes up before it is used, so the calls give settings1.ini, settings2.ini and
        // so on. Table tests rely on this: a case never meets the file of the case before it.
        const QString path = pathOf(QStringLiteral("settings%1.ini").arg(++files_));
        if (bytes)
            writeBytes(path, *bytes);
        return path;
    }

    testsupport::TemporaryFolder dir_;
    int files_ = 0;
};

// In `file`, nullopt means that no file is made, while an empty string makes a file of zero bytes.
// The names are std::string because some rows hold bytes that are not UTF-8.
struct ReadCase {
    const char* description;
    std::optional<std::string> file;
    std::string section;
    std::string key;
    int32_t expected;
};

// The default the integer tests pass in. A row that expects Def says that the file gave no usable
// number for that section and key.
constexpr int32_t Def = 280;

// Each row writes one small file and asks for one key. Nothing here may throw: a missing file, a
// malformed number or one out of range ends in the default.
TEST_F(IniFileTest, ReadsIntegersByTheProfileRules)
{
    const std::string wendrel = "[Wendrel]\r\n";
    // Some rows join two rules. In "Left==5" the key ends at the first '=', so the value is "=5",
    // which is no number; the later "Left=6" is not tried, because the first key of that name
    // already counts. 0X1a is 1*16+10 = 26. 0xFFFFFFFF is 4294967295, above 2147483647, and gives
    // the default instead of wrapping round to -1. Rows with a NUL need the s suffix, since a
    // plain literal would end at the NUL when turned into a std::string.
    const ReadCase cases[] = {
        {"a missing file gives the default", std::nullopt, "Wendrel", "Left", Def},
        {"an empty file gives the default", "", "Wendrel", "Left", Def},
        {"a missing section gives the default", "[Other]\r\nLeft=5\r\n", "Wendrel", "Left", Def},
        {"a missing key gives the default", wendrel + "Top=5\r\n", "Wendrel", "Left", Def},
        {"a decimal value", wendrel + "Left=300\r\n", "Wendrel", "Left", 300},
        {"a negative value", wendrel + "Left=-25\r\n", "Wendrel", "Left", -25},
        {"a plus sign", wendrel + "Left=+7\r\n", "Wendrel", "Left", 7},
        {"hexadecimal after 0x", wendrel + "Left=0x118\r\n", "Wendrel", "Left", 280},
        {"hexadecimal after 0X with lower-case digits", wendrel + "Left=0X1a\r\n", "Wendrel",
         "Left", 26},
        {"blanks around the value and the key", wendrel + "  Left \t=  42 \t\r\n", "Wendrel",
         "Left", 42},
        {"letters give the default", wendrel + "Left=abc\r\n", "Wendrel", "Left", Def},
        {"a number followed by letters gives the default", wendrel + "Left=12abc\r\n", "Wendrel",
         "Left", Def},
        {"an empty value gives the default", wendrel + "Left=\r\n", "Wendrel", "Left", Def},
        {"a blank value gives the default", wendrel + "Left=   \r\n", "Wendrel", "Left", Def},
        {"a sign alone gives the default", wendrel + "Left=-\r\n", "Wendrel", "Left", Def},
        {"0x alone gives the default", wendrel + "Left=0x\r\n", "Wendrel", "Left", Def},
        {"a blank inside the number gives the default", wendrel + "Left=1 2\r\n", "Wendrel", "Left",
         Def},
        {"a fraction gives the default", wendrel + "Left=1.5\r\n", "Wendrel", "Left", Def},
        {"the largest 32-bit value", wendrel + "Left=2147483647\r\n", "Wendrel", "Left",
         std::numeric_limits<int32_t>::max()},
        {"the smallest 32-bit value", wendrel + "Left=-2147483648\r\n", "Wendrel", "Left",
         std::numeric_limits<int32_t>::min()},
        {"one above the 32-bit range gives the default", wendrel + "Left=2147483648\r\n", "Wendrel",
         "Left", Def},
        {"one below the 32-bit range gives the default", wendrel + "Left=-2147483649\r\n",
         "Wendrel", "Left", Def},
        {"hexadecimal above the signed range gives the default", wendrel + "Left=0xFFFFFFFF\r\n",
         "Wendrel", "Left", Def},
        {"twenty digits give the default", wendrel + "Left=99999999999999999999\r\n", "Wendrel",
         "Left", Def},
        {"section and key names ignore ASCII case", "[wENDREL]\r\nlEFT=5\r\n", "Wendrel", "Left",
         5},
        {"blanks inside the brackets do not count", "[ Wendrel ]\r\nLeft=5\r\n", "Wendrel", "Left",
         5},
        {"text after the closing bracket is ignored", "[Wendrel] ; ours\r\nLeft=5\r\n", "Wendrel",
         "Left", 5},
        {"a key of another section is not taken", "[Other]\r\nLeft=5\r\n[Wendrel]\r\nTop=1\r\n",
         "Wendrel", "Left", Def},
        {"a key before the first section is not taken", "Left=5\r\n[Wendrel]\r\n", "Wendrel",
         "Left", Def},
        {"the section ends at the next section line", "[Wendrel]\r\nTop=1\r\n[Other]\r\nLeft=5\r\n",
         "Wendrel", "Left", Def},
        {"the first of duplicate keys wins", wendrel + "Left=1\r\nLeft=2\r\n", "Wendrel", "Left",
         1},
        {"only the first of duplicate sections is read",
         "[Wendrel]\r\nTop=1\r\n[Wendrel]\r\nLeft=2\r\n", "Wendrel", "Left", Def},
        {"a key commented out with ';' is not taken", wendrel + ";Left=5\r\n", "Wendrel", "Left",
         Def},
        {"a key commented out with '#' is not taken", wendrel + "  #Left=5\r\n", "Wendrel", "Left",
         Def},
        {"a section line without ']' does not open the section", "[Wendrel\r\nLeft=5\r\n",
         "Wendrel", "Left", Def},
        {"LF line ends", "[Wendrel]\nTop=1\nLeft=9\n", "Wendrel", "Left", 9},
        {"a last line without line end", "[Wendrel]\r\nLeft=9", "Wendrel", "Left", 9},
        {"the key is the text before the first '='", wendrel + "Left==5\r\nLeft=6\r\n", "Wendrel",
         "Left", Def},
        {"a key name that only starts like ours is another key", wendrel + "LeftX=5\r\n", "Wendrel",
         "Left", Def},
        // "ゾ" is 83 5D: its second byte is ']' and must not end the section name.
        {"a double-byte character ending in ']' belongs to the section name",
         sj("[ゾ]\r\nLeft=5\r\n"), sj("ゾ"), "Left", 5},
        // "ア" is 83 41 and "ヂ" is 83 61: their second bytes differ only in ASCII case.
        {"double-byte characters are not case-folded", sj("[ヂ]\r\nLeft=5\r\n"), sj("ア"), "Left",
         Def},
        // Read as CP932, the last byte of each of these names pairs with the ']'.
        {"a section named in UTF-8 ends the section before it",
         wendrel + "Top=1\r\n[\xE8\xA8\xAD\xE5\xAE\x9A]\r\nLeft=5\r\n", "Wendrel", "Left", Def},
        {"a section named in Latin-1 ends the section before it",
         wendrel + "Top=1\r\n[Caf\xE9]\r\nLeft=5\r\n", "Wendrel", "Left", Def},
        {"a section named in UTF-8 is found by its bytes",
         "[\xE8\xA8\xAD\xE5\xAE\x9A]\r\nLeft=5\r\n", "\xE8\xA8\xAD\xE5\xAE\x9A", "Left", 5},
        {"a UTF-8 byte order mark before the first section line",
         "\xEF\xBB\xBF[Wendrel]\r\nLeft=5\r\n", "Wendrel", "Left", 5},
        {"a byte order mark anywhere else is text of its line",
         "\xEF\xBB\xBF\xEF\xBB\xBF[Wendrel]\r\nLeft=5\r\n", "Wendrel", "Left", Def},
        {"NUL and invalid bytes on other lines do not disturb reading",
         "\0\xff\x81\r\n[Other]\r\nx=\0\x82\r\n[Wendrel]\r\n\x81=\r\nLeft=5\r\n"s, "Wendrel",
         "Left", 5},
        {"a NUL inside the value gives the default", wendrel + "Left=5\0"s + "\r\n", "Wendrel",
         "Left", Def},
        {"a value of a megabyte of digits gives the default",
         wendrel + "Left=" + std::string(1 << 20, '7') + "\r\n", "Wendrel", "Left", Def},
        {"a line of megabytes before the section does not hide it",
         std::string(3 << 20, 'x') + "\r\n" + wendrel + "Left=5\r\n", "Wendrel", "Left", 5},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.description);
        // The object is const, so this also holds the reading methods to being callable on a const
        // IniFile.
        const IniFile ini(settingsWith(c.file));
        EXPECT_EQ(ini.readInteger(c.section, c.key, Def), c.expected);
    }
}

TEST_F(IniFileTest, ReadsAYesNoValueAsAnIntegerThatIsTrueWhenNotZero)
{
    // Where the value is a number, `def` is the opposite of `expected`, so returning the default
    // can't pass by chance. Where it is no number, or the key is missing, `expected` equals `def`.
    // The word "true" is such a case: it is listed with both defaults and gives each of them back.
    struct BoolCase {
        std::optional<std::string> value;
        bool def;
        bool expected;
    };
    const BoolCase cases[] = {
        {"1", false, true},         {"0", true, false},           {"2", false, true},
        {"-1", false, true},        {"0x0", true, false},         {"0x10", false, true},
        {"true", false, false},     {"true", true, true},         {"", true, true},
        {std::nullopt, true, true}, {std::nullopt, false, false},
    };
    for (const BoolCase& c : cases) {
        SCOPED_TRACE(c.value ? "value '" + *c.value + "'" : "no key");
        SCOPED_TRACE(c.def ? "default true" : "default false");
        // No line end follows the value, so each row with a value also reads a last line that is
        // not ended. With nullopt the section is there but holds no key.
        const std::string file = "[Wendrel]\r\n" + (c.value ? "SaveOption=" + *c.value : "");
        const IniFile ini(settingsWith(file));
        EXPECT_EQ(ini.readBool("Wendrel", "SaveOption", c.def), c.expected);
    }
}

// The path exists but can't be read as a file. Reading treats that like a missing file and does
// not throw; writing to such a path is an error, which a later test covers.
TEST_F(IniFileTest, ReadingADirectoryGivesTheDefaults)
{
    const QString path = pathOf(QStringLiteral("dir.ini"));
    ASSERT_TRUE(QDir().mkpath(path));
    const IniFile ini(path);
    EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), Def);
    // The default is true here so that a plain false, returned for want of a file, would be
    // noticed.
    EXPECT_TRUE(ini.readBool("Wendrel", "SaveOption", true));
}

TEST_F(IniFileTest, AFileOverTheSizeLimitIsNeitherReadNorReplaced)
{
    std::string big = "[Wendrel]\r\nLeft=5\r\n";
    // One byte over the limit is the smallest file that must be turned away. The padding begins on
    // a new line with ';', so it is a comment and the settings above it stay well formed. Getting
    // Def instead of 5 thus shows that the size alone stops the reading.
    big.resize(static_cast<size_t>(IniFile::MaxFileSize) + 1, ';');
    const QString path = settingsWith(big);
    IniFile ini(path);

    EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), Def);
    EXPECT_EQ(iniErrorOf([&] { ini.writeInteger("Wendrel", "Left", 6); }), cannotWriteText(path));
    // The two strings are compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes of
    // text on a mismatch.
    EXPECT_TRUE(readBytes(path) == big);
}

TEST_F(IniFileTest, AFileJustAtTheSizeLimitIsReadAndWritten)
{
    std::string file = "[Wendrel]\r\nLeft=5\r\n;";
    // The padding stops two bytes short of the limit and the CR LF fills them, so the file is
    // exactly MaxFileSize bytes long.
    file.resize(static_cast<size_t>(IniFile::MaxFileSize) - 2, ';');
    file += "\r\n";
    IniFile ini(settingsWith(file));

    EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), 5);
    // 5 and 6 are both one digit, so the file keeps its size and the write stays within the limit.
    ini.writeInteger("Wendrel", "Left", 6);
    EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), 6);
}

// A file of CR line ends (an old editor's, no LF anywhere) is read line by line, like the person
// list's file; a file with LF keeps its CRs as blanks of its lines.
TEST_F(IniFileTest, ReadsAFileOfCrLineEndsLineByLine)
{
    // The last row is the counterpart to the others. One LF in the file makes LF the line end, so
    // "Top=1\rLeft=5" is a single line whose key is Top, and Left is not found.
    const ReadCase cases[] = {
        {"CR line ends", "[Other]\rLeft=1\r[Wendrel]\rTop=2\rLeft=5\r", "Wendrel", "Left", 5},
        {"CR line ends, no final one", "[Wendrel]\rLeft=5", "Wendrel", "Left", 5},
        {"CR line ends after a UTF-8 byte order mark", "\xEF\xBB\xBF[Wendrel]\rLeft=5\r", "Wendrel",
         "Left", 5},
        {"the key of another section under CR line ends", "[Wendrel]\rTop=1\r[Other]\rLeft=5\r",
         "Wendrel", "Left", Def},
        {"blank lines and comments under CR line ends", "; c\r\r[Wendrel]\r\r# d\rLeft= 7 \r",
         "Wendrel", "Left", 7},
        {"a lone CR in a file with LF is no line end", "[Wendrel]\nTop=1\rLeft=5\n", "Wendrel",
         "Left", Def},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.description);
        IniFile ini(settingsWith(c.file));
        EXPECT_EQ(ini.readInteger(c.section, c.key, Def), c.expected);
    }
}

// What the program does not read (UTF-16 text with or without its byte order mark, a file over
// the reading limit) and a write that would take the file over the limit: reads give the
// default, a write is refused with IniFileNotUsable and its reason, and the file keeps every
// byte.
TEST_F(IniFileTest, AFileInAFormNotReadIsLeftAloneAndSaysWhy)
{
    const std::string text = "[Wendrel]\r\nLeft=5\r\n";
    std::string justUnder = "[Other]\r\n;";
    // The padding and the CR LF make this file two bytes shorter than the limit, so it can be
    // read. The new section "[Wendrel]\r\nLeft=6\r\n" needs 19 bytes and would end 17 bytes over.
    justUnder.resize(static_cast<size_t>(IniFile::MaxFileSize) - 4, ';');
    justUnder += "\r\n";
    // `reason` is compared with startsWith, so it needs to hold just the beginning of the words
    // that the user sees.
    struct Case {
        const char* description;
        std::string file;
        const char* reason;
    };
    const Case cases[] = {
        {"UTF-16 LE with its mark", utf16(text, false, true), "UTF-16 で書かれています"},
        {"UTF-16 BE with its mark", utf16(text, true, true), "UTF-16 で書かれています"},
        {"UTF-16 LE without a mark", utf16(text, false, false), "UTF-16 で書かれています"},
        {"UTF-16 BE without a mark", utf16(text, true, false), "UTF-16 で書かれています"},
        {"a mark alone", "\xFF\xFE", "UTF-16 で書かれています"},
        {"a file over the limit", text + std::string(IniFile::MaxFileSize, ';'),
         "設定ファイルとしては大きすぎます"},
        {"a file the new section would take over the limit", justUnder,
         "書き足すと設定ファイルの大きさの上限 (16 MiB) を超えます"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const QString path = settingsWith(c.file);
        IniFile ini(path);
        EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), Def);
        // The file just under the limit is the one case that can be read, so notUsableReason is
        // empty for it. Its read still gives Def because it has no [Wendrel] section, and the
        // refusal comes from the write alone.
        const bool readable = c.file == justUnder;
        EXPECT_EQ(ini.notUsableReason().isEmpty(), readable);
        if (!readable) {
            EXPECT_TRUE(ini.notUsableReason().startsWith(QString::fromUtf8(c.reason)));
        }
        // iniErrorOf would not do here: this test needs the exception's own type and its reason.
        // ADD_FAILURE marks the case as failed without ending the test, so the byte comparison
        // below and the remaining cases still run.
        try {
            ini.writeInteger("Wendrel", "Left", 6);
            ADD_FAILURE() << "written";
        } catch (const IniFileNotUsable& e) {
            EXPECT_TRUE(e.reason().startsWith(QString::fromUtf8(c.reason)))
                << e.reason().toStdString();
            // This fixes the form of the message, path, fixed words, colon and reason, which
            // iniErrorOf depends on when it cuts the reason off.
            EXPECT_EQ(e.message(), cannotWriteText(path) + QStringLiteral(": ") + e.reason());
        }
        EXPECT_TRUE(readBytes(path) == c.file);
    }
}

// Exactly at the limit after the write is still a file that is read: the limit is the reading
// limit, not less.
TEST_F(IniFileTest, AWriteThatEndsExactlyAtTheLimitIsMadeAndReadBack)
{
    // This must match what the write appends byte for byte, because its length decides the
    // padding. It uses CR LF since both line ends of the file below are CR LF.
    const std::string added = "[Wendrel]\r\nLeft=6\r\n";
    std::string file = "[Other]\r\n;";
    // With the 19 bytes of `added` and the two of the CR LF left out here, the finished file is 19
    // bytes short of the limit and the new section fills it exactly. One byte more of padding
    // would make the write be refused.
    file.resize(static_cast<size_t>(IniFile::MaxFileSize) - added.size() - 2, ';');
    file += "\r\n";
    const QString path = settingsWith(file);
    IniFile ini(path);
    ini.writeInteger("Wendrel", "Left", 6);
    const std::string after = readBytes(path);
    EXPECT_EQ(after.size(), static_cast<size_t>(IniFile::MaxFileSize));
    EXPECT_TRUE(after == file + added);
    EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), 6);
}

// Text of single bytes with NUL bytes in it is still read: only the pattern of UTF-16 counts.
TEST_F(IniFileTest, NulBytesThatAreNoUtf16PatternDoNotStopTheFile)
{
    // The s suffix keeps the NULs in the string. They stand in two places, ahead of the section
    // and in a value after it, so both the reading and the rewriting have to pass over them.
    const std::string file = "\0\0\0\0\r\n[Wendrel]\r\nLeft=5\r\nx=\0y\r\n"s;
    const QString path = settingsWith(file);
    IniFile ini(path);
    EXPECT_TRUE(ini.notUsableReason().isEmpty());
    EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), 5);
    ini.writeInteger("Wendrel", "Left", 6);
    EXPECT_TRUE(readBytes(path) == "\0\0\0\0\r\n[Wendrel]\r\nLeft=6\r\nx=\0y\r\n"s);
}

// Whether a file looks like UTF-16 depends on where its NUL bytes fall among the first pairs of
// bytes, and a write moves them: a file that is read must not be written into one that is not,
// which would lose this key and every other. Such a write is refused like one that would take
// the file over the size limit; a write that leaves the pattern short of UTF-16 is made.
TEST_F(IniFileTest, AWriteThatWouldMakeTheFileLookLikeUtf16IsRefused)
{
    // Another program keeps a folder name in UTF-16 in this 8-bit file: in the files below, 19
    // of the 39 pairs of bytes hold a NUL, one short of half.
    const std::string other =
        "[Other]\r\nFolder=" + utf16("C:\\Users\\Taro\\Music", false, false) + "\r\n";
    // `value` is the text of Left before the write. Its length sets where the UTF-16 text begins,
    // and so on which side of each pair of bytes the NULs fall.
    struct Case {
        const char* description;
        std::string value;
        int32_t newValue;
        bool refused;
    };
    // With "-1200" the file has 79 bytes, or 39 whole pairs, and 19 of them hold a NUL. Writing
    // 280 leaves 77 bytes, or 38 pairs, still 19 with a NUL, which is half, so the write is
    // refused. "1200" makes 78 bytes and ends at the same 77 after the write. -1300 is as long as
    // -1200, so no byte after it moves.
    const Case cases[] = {
        {"a shorter value leaves fewer pairs", "-1200", 280, true},
        {"a value one byte shorter moves the NUL bytes to the other side", "1200", 280, true},
        {"a value of the same length keeps the pattern", "-1200", -1300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const std::string before = "[Wendrel]\r\nLeft=" + c.value + "\r\n" + other;
        const QString path = settingsWith(before);
        IniFile ini(path);
        // The file has to be readable before the write; otherwise the refusal below could come
        // from its present form instead of from what the write would make of it.
        EXPECT_TRUE(ini.notUsableReason().isEmpty());
        EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), std::stoi(c.value));
        if (!c.refused) {
            ini.writeInteger("Wendrel", "Left", c.newValue);
            EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), c.newValue);
            continue;
        }
        try {
            ini.writeInteger("Wendrel", "Left", c.newValue);
            ADD_FAILURE() << "written";
        } catch (const IniFileNotUsable& e) {
            EXPECT_TRUE(e.reason().startsWith(QString::fromUtf8(
                "書き換えると UTF-16 で書かれたファイルと見分けがつかなくなります")))
                << e.reason().toStdString();
        }
        EXPECT_TRUE(readBytes(path) == before);
        // The refused write must leave the object usable too: the same IniFile still reads the old
        // value.
        EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), std::stoi(c.value));
    }
}

// There is no section member because the loop writes to [Wendrel] in each case. `after` is the
// whole file expected, so a change to any other byte fails the case.
struct WriteCase {
    const char* description;
    std::optional<std::string> before;
    std::string key;
    int32_t value;
    std::string after;
};

TEST_F(IniFileTest, WritesChangeOnlyTheirOwnKeyAndKeepEveryOtherByte)
{
    // The other program's section has a Left of its own, which must stay 5 when Left is written
    // for [Wendrel]. The Japanese name is in double-byte characters, so a write that passed the
    // file through UTF-8 text would damage it.
    const std::string otherCrLf = "; written by another program\r\n[Other]\r\nLeft=5\r\n" +
                                  sj("Name=日本\r\n") + "\r\n# trailing comment\r\n";
    const std::string otherLf = "; written by another program\n[Other]\nLeft=5\n\n# end\n";
    // New lines take the line end that is most frequent in the whole file: with two CR LF and four
    // LF the added key ends in LF, even next to CR LF lines. A file without any line end gets CR
    // LF. A new key goes after the last key of its section, ahead of comments and blank lines, so
    // "; about B" stays with [B]. Replacing a value keeps the blanks before it but drops those
    // after it: "TOP = 5 " becomes "TOP = -7".
    const WriteCase cases[] = {
        {"a missing file is created with the section and the key in CR LF", std::nullopt,
         "SaveOption", 0, "[Wendrel]\r\nSaveOption=0\r\n"},
        {"an empty file gets the section on its first line", "", "SaveOption", 0,
         "[Wendrel]\r\nSaveOption=0\r\n"},
        {"a CR LF file of another program gets the section at its end", otherCrLf, "Left", 280,
         otherCrLf + "[Wendrel]\r\nLeft=280\r\n"},
        {"an LF file of another program gets the section in LF", otherLf, "Left", 280,
         otherLf + "[Wendrel]\nLeft=280\n"},
        {"a file without a final line end is ended before the new section", "[Other]\nA=1", "Top",
         120, "[Other]\nA=1\n[Wendrel]\nTop=120\n"},
        {"a value is replaced in place, keeping the key's spelling, blanks before the value and "
         "the order of keys",
         "[other]\r\nTop=1\r\n[WENDREL]\r\nTOP = 5 \r\nleft=1\r\n", "Top", -7,
         "[other]\r\nTop=1\r\n[WENDREL]\r\nTOP = -7\r\nleft=1\r\n"},
        {"the smallest value is written with its minus sign", "[Wendrel]\r\nLeft=1\r\n", "Left",
         std::numeric_limits<int32_t>::min(), "[Wendrel]\r\nLeft=-2147483648\r\n"},
        {"a value that was empty gets the new value", "[Wendrel]\r\nLeft=\r\n", "Left", 3,
         "[Wendrel]\r\nLeft=3\r\n"},
        {"a key is added after the last key of its section in the middle of the file",
         "[A]\r\nx=1\r\n[Wendrel]\r\nLeft=1\r\n; about B\r\n\r\n[B]\r\ny=2\r\n", "Top", 120,
         "[A]\r\nx=1\r\n[Wendrel]\r\nLeft=1\r\nTop=120\r\n; about B\r\n\r\n[B]\r\ny=2\r\n"},
        {"a section without keys gets the key right after its section line",
         "[Wendrel]\n;Top=2\n\n[B]\ny=2\n", "Top", 120, "[Wendrel]\nTop=120\n;Top=2\n\n[B]\ny=2\n"},
        {"a key is added after a last line that had no line end", "[Wendrel]\r\nLeft=1", "Top", 120,
         "[Wendrel]\r\nLeft=1\r\nTop=120\r\n"},
        {"a value on a last line without line end is replaced", "[Wendrel]\r\nLeft=12345", "Left",
         1, "[Wendrel]\r\nLeft=1"},
        {"new lines end like most lines of the file", "[A]\r\nx=1\n[Wendrel]\ny=2\n", "Top", 120,
         "[A]\r\nx=1\n[Wendrel]\ny=2\nTop=120\n"},
        {"the line ends are counted over the whole file, not only up to the section",
         "[Wendrel]\r\nLeft=1\r\n[B]\na\nb\nc\n", "Top", 120,
         "[Wendrel]\r\nLeft=1\r\nTop=120\n[B]\na\nb\nc\n"},
        {"a file of CR line ends keeps them: a value in place", "[Wendrel]\rLeft=1\rTop=2\r",
         "Left", 30, "[Wendrel]\rLeft=30\rTop=2\r"},
        {"a file of CR line ends gets a new key with a CR", "[Wendrel]\rLeft=1\r[B]\ry=2\r", "Top",
         120, "[Wendrel]\rLeft=1\rTop=120\r[B]\ry=2\r"},
        {"a file of CR line ends gets a new section with CRs", "[Other]\rA=1\r", "Top", 120,
         "[Other]\rA=1\r[Wendrel]\rTop=120\r"},
        {"a file of CR line ends without a final one is ended with a CR", "[Other]\rA=1", "Top",
         120, "[Other]\rA=1\r[Wendrel]\rTop=120\r"},
        {"a file of one line ended by CR takes CR", "[Wendrel]\r", "Top", 120,
         "[Wendrel]\rTop=120\r"},
        {"a lone CR in a file with LF stays text of its line", "[Wendrel]\nA=1\rB=2\n", "Top", 120,
         "[Wendrel]\nA=1\rB=2\nTop=120\n"},
        {"the first of duplicate keys is replaced", "[Wendrel]\nLeft=1\nLeft=2\n", "Left", 3,
         "[Wendrel]\nLeft=3\nLeft=2\n"},
        {"a key goes into the first of duplicate sections",
         "[Wendrel]\nLeft=1\n[Other]\n[Wendrel]\nTop=2\n", "Top", 5,
         "[Wendrel]\nLeft=1\nTop=5\n[Other]\n[Wendrel]\nTop=2\n"},
        {"the same key before any section and in another section is left alone",
         "Top=0\n[Other]\nTop=1\n[Wendrel]\nLeft=2\n", "Top", 9,
         "Top=0\n[Other]\nTop=1\n[Wendrel]\nLeft=2\nTop=9\n"},
        {"NUL and invalid bytes elsewhere survive",
         "\0\xff\x81\r\n[Wendrel]\r\nLeft=1\r\nbin=\0\x82\r\n"s, "Left", 2,
         "\0\xff\x81\r\n[Wendrel]\r\nLeft=2\r\nbin=\0\x82\r\n"s},
        {"a key goes into this section, not into a following one named in UTF-8",
         "[Wendrel]\r\nTop=1\r\n[\xE8\xA8\xAD\xE5\xAE\x9A]\r\nLeft=5\r\n", "Left", 2,
         "[Wendrel]\r\nTop=1\r\nLeft=2\r\n[\xE8\xA8\xAD\xE5\xAE\x9A]\r\nLeft=5\r\n"},
        {"a key goes into this section, not into a following one named in Latin-1",
         "[Wendrel]\nLeft=1\n[Caf\xE9]\nTop=5\n", "Top", 2,
         "[Wendrel]\nLeft=1\nTop=2\n[Caf\xE9]\nTop=5\n"},
        {"a byte order mark stays and the section after it is written in place",
         "\xEF\xBB\xBF[Wendrel]\r\nLeft=1\r\n", "Left", 2, "\xEF\xBB\xBF[Wendrel]\r\nLeft=2\r\n"},
        {"a byte order mark stays before another program's section", "\xEF\xBB\xBF[Other]\nA=1\n",
         "Left", 2, "\xEF\xBB\xBF[Other]\nA=1\n[Wendrel]\nLeft=2\n"},
        {"a file of only a byte order mark gets the section right after it", "\xEF\xBB\xBF", "Left",
         2, "\xEF\xBB\xBF[Wendrel]\r\nLeft=2\r\n"},
        {"a line of megabytes survives", "[Wendrel]\nLeft=1\n" + std::string(2 << 20, 'z'), "Left",
         2, "[Wendrel]\nLeft=2\n" + std::string(2 << 20, 'z')},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.description);
        const QString path = settingsWith(c.before);
        IniFile ini(path);
        ini.writeInteger("Wendrel", c.key, c.value);
        // On a mismatch both texts are printed in full, as raw bytes, so CR and NUL may not show
        // in the output.
        EXPECT_TRUE(readBytes(path) == c.after) << "file holds:\n"
                                                << readBytes(path) << "\nexpected:\n"
                                                << c.after;
    }
}

// "ア" and "ヂ" differ in their second byte only as 'A' and 'a' do. If section names were folded
// bytewise, the write for "ヂ" would change the value under "ア"; it has to add a third section
// instead. The equal key under "ゾ" must keep its 1.
TEST_F(IniFileTest, WritesToASectionNamedInDoubleByteCharactersInPlace)
{
    const QString path = settingsWith(sj("[ゾ]\r\nLeft=1\r\n[ア]\r\nLeft=1\r\n"));
    IniFile ini(path);
    ini.writeInteger(sj("ア"), "Left", 2);
    ini.writeInteger(sj("ヂ"), "Left", 3);
    EXPECT_EQ(readBytes(path), sj("[ゾ]\r\nLeft=1\r\n[ア]\r\nLeft=2\r\n[ヂ]\r\nLeft=3\r\n"));
}

TEST_F(IniFileTest, WrittenValuesReadBack)
{
    // No file exists yet, so the first write creates it. The same object is used throughout, and
    // each read has to see the write just before it.
    IniFile ini(pathOf(QStringLiteral("roundtrip.ini")));
    for (const int32_t value :
         {0, 280, -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        ini.writeInteger("Wendrel", "Left", value);
        EXPECT_EQ(ini.readInteger("Wendrel", "Left", Def), value);
    }
    for (const bool value : {true, false}) {
        ini.writeBool("Wendrel", "Position", value);
        // Passing the opposite value as default makes sure that the result comes from the file.
        EXPECT_EQ(ini.readBool("Wendrel", "Position", !value), value);
    }
    // Seven writes leave one line for each key, holding the last value written: the smallest
    // integer for Left and false, stored as 0, for Position. A write that appended instead of
    // replacing would show up here.
    EXPECT_EQ(readBytes(ini.fileName()), "[Wendrel]\r\nLeft=-2147483648\r\nPosition=0\r\n");
}

TEST_F(IniFileTest, EachWriteKeepsWhatAnotherProgramChangedSinceTheLastOne)
{
    const QString path = pathOf(QStringLiteral("shared.ini"));
    IniFile ini(path);
    ini.writeInteger("Wendrel", "Left", 1);
    // The argument is read in full before writeBytes opens the file, so the old content is not
    // lost. The [Wendrel] section now stands between two sections that the IniFile object has not
    // seen.
    writeBytes(path, "[Other]\r\nA=1\r\n" + readBytes(path) + "[Late]\r\nB=2\r\n");

    // The write has to start from the file as it is now. Working from what the first write left
    // would drop [Other] and [Late].
    ini.writeInteger("Wendrel", "Top", 2);

    EXPECT_EQ(readBytes(path),
              "[Other]\r\nA=1\r\n[Wendrel]\r\nLeft=1\r\nTop=2\r\n[Late]\r\nB=2\r\n");
}

// Neither `config` nor `config/deeper` exists, so the write has to make both before it can put the
// file there.
TEST_F(IniFileTest, AWriteCreatesTheMissingDirectories)
{
    const QString path = pathOf(QStringLiteral("config/deeper/!Ostane.ini"));
    IniFile ini(path);
    ini.writeBool("Wendrel", "SaveOption", true);
    EXPECT_EQ(readBytes(path), "[Wendrel]\r\nSaveOption=1\r\n");
}

// Replacing a file by renaming a new one over it would put a regular file where the link stood and
// leave the target as it was. The write therefore has to find the link's target and replace that.
TEST_F(IniFileTest, AWriteThroughASymbolicLinkUpdatesTheTargetAndKeepsTheLink)
{
    const QString target = settingsWith("[Other]\nA=1\n"s);
    const QString link = pathOf(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(target, link));

    IniFile(link).writeInteger("Wendrel", "Left", 5);

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), "[Other]\nA=1\n[Wendrel]\nLeft=5\n");
}

// A folder can't be made below a regular file, so creating the missing directories fails here,
// unlike in the test for config/deeper. The error must name the path asked for, not the file that
// stands in the way.
TEST_F(IniFileTest, AWriteUnderARegularFileFailsNamingTheFileAndChangesNothing)
{
    const QString blocker = settingsWith("keep"s);
    const QString path = blocker + QStringLiteral("/sub/!Ostane.ini");
    IniFile ini(path);

    EXPECT_EQ(iniErrorOf([&] { ini.writeInteger("Wendrel", "Left", 280); }), cannotWriteText(path));
    EXPECT_EQ(readBytes(blocker), "keep");
}

TEST_F(IniFileTest, AWriteWhereADirectoryStandsFailsAndLeavesTheDirectory)
{
    const QString path = pathOf(QStringLiteral("taken.ini"));
    ASSERT_TRUE(QDir().mkpath(path));
    // The file inside lets the last check see whether the folder kept its content, not merely
    // whether some folder stands at the path.
    writeBytes(path + QStringLiteral("/inside"), "data");
    IniFile ini(path);

    EXPECT_EQ(iniErrorOf([&] { ini.writeBool("Wendrel", "SaveOption", false); }),
              cannotWriteText(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(readBytes(path + QStringLiteral("/inside")), "data");
}

TEST_F(IniFileTest, AWriteThatCannotBeCompletedLeavesTheOldFileIntact)
{
    // A name of 250 bytes can exist, but the temporary name next to it ("name.XXXXXX") is
    // longer than a file name may be, so the replacement can never be put in place.
    const QString path = pathOf(QString(250, QLatin1Char('a')));
    // The temporary name adds a dot and six characters, which makes 257 bytes, while the usual
    // Linux file systems allow 255. The old content already has the key, so a write done in place
    // would change it and be noticed.
    const std::string old = "[Other]\r\nA=1\r\n[Wendrel]\r\nLeft=1\r\n";
    writeBytes(path, old);
    // This shows that the folder accepts a name of 250 bytes. Without it the write might fail
    // because the file itself can't exist, and the test would prove nothing about the replacement.
    ASSERT_EQ(readBytes(path), old);
    IniFile ini(path);

    EXPECT_EQ(iniErrorOf([&] { ini.writeInteger("Wendrel", "Left", 2); }), cannotWriteText(path));
    EXPECT_EQ(readBytes(path), old);
    // One entry, hidden ones counted, means that the failed write left no temporary file behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(IniFileTest, NamesTheFileCouldNotHoldAreRefusedAndTheFileIsLeftAlone)
{
    struct NameCase {
        const char* description;
        std::string section;
        std::string key;
    };
    // Each name would read back as something else. "Left=1" written with 2 gives "Left=1=2", which
    // is the key Left. "Wendrel]\r\n[Other" would open two sections. The byte 83 followed by ']'
    // (5D) reads as "ゾ", so the section would lose its bracket. Blanks around a name are not
    // counted when reading, so " Wendrel" could never be found again under that name.
    const NameCase cases[] = {
        {"an empty section", "", "Left"},
        {"an empty key", "Wendrel", ""},
        {"a line break in a section", "Wendrel]\r\n[Other", "Left"},
        {"a line break in a key", "Wendrel", "Left\nTop"},
        {"a NUL in a key", "Wendrel", "Le\0ft"s},
        {"a ']' in a section", "Wen]drel", "Left"},
        {"a lone lead byte that would swallow the ']'", "Wendrel\x83", "Left"},
        {"a '=' in a key", "Wendrel", "Left=1"},
        {"a key that reads as a comment", "Wendrel", ";Left"},
        {"a key that reads as a section", "Wendrel", "[Left"},
        {"a blank around a section", " Wendrel", "Left"},
        {"a blank around a key", "Wendrel", "Left "},
    };
    const std::string old = "[Wendrel]\r\nLeft=1\r\n";
    const QString path = settingsWith(old);
    IniFile ini(path);
    // The cases share one file, which works because a refused write may not change it. Comparing
    // the bytes after each case shows which name got through.
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(iniErrorOf([&] { ini.writeInteger(c.section, c.key, 2); }),
                  cannotWriteText(path));
        EXPECT_EQ(readBytes(path), old);
    }
}

// The counterpart to the refused "Wen]drel": the byte 5D is allowed when it is the second half of
// a double-byte character. The check on section names therefore has to go by characters, not by
// single bytes. Reading the value back shows that the reader finds the same end of the name.
TEST_F(IniFileTest, ADoubleByteCharacterEndingInABracketIsAWritableSectionName)
{
    const QString path = settingsWith(std::nullopt);
    IniFile ini(path);
    ini.writeInteger(sj("ゾ"), "Left", 4);
    EXPECT_EQ(readBytes(path), sj("[ゾ]\r\nLeft=4\r\n"));
    EXPECT_EQ(ini.readInteger(sj("ゾ"), "Left", Def), 4);
}

} // namespace

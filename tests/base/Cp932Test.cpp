// SPDX-License-Identifier: MIT
// The program's texts are CP932 bytes; these are the conversions at the widget boundary.
#include "base/Cp932.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace {

struct RoundTrip {
    const char* utf8;
    const char* cp932;
};

const RoundTrip RoundTrips[] = {
    {"", ""},
    {"Wendrel 1.00", "Wendrel 1.00"},
    {"\\~", "\\~"}, // single bytes keep their ASCII meaning
    {"あいうえお", "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8"},
    {"カタカナ", "\x83\x4a\x83\x5e\x83\x4a\x83\x69"},
    {"ｱｲｳｴｵﾞﾟ", "\xb1\xb2\xb3\xb4\xb5\xde\xdf"},
    // Second bytes equal to the ASCII backslash.
    {"ソ", "\x83\x5c"},
    {"表", "\x95\x5c"},
    {"能", "\x94\x5c"},
    {"十", "\x8f\x5c"},
    {"―", "\x81\x5c"},
    {"ソ表\\", "\x83\x5c\x95\x5c\x5c"},
    // Characters where CP932 differs from plain Shift-JIS.
    {"～", "\x81\x60"},
    {"∥", "\x81\x61"},
    {"－", "\x81\x7c"},
    {"￢", "\x81\xca"},
    {"①", "\x87\x40"},
    {"髙", "\xfb\xfc"},
    {"お誕生日 (満9歳)", "\x82\xa8\x92\x61\x90\xb6\x93\xfa (\x96\x9e"
                         "9\x8d\xce)"},
};

void PrintTo(const RoundTrip& c, std::ostream* os)
{
    *os << c.utf8;
}

class Cp932RoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(Cp932RoundTrip, KeepsEveryCharacter)
{
    const RoundTrip& c = GetParam();
    const QString text = QString::fromUtf8(c.utf8);
    EXPECT_EQ(qStringToCp932(text), std::string(c.cp932));
    EXPECT_EQ(cp932FromUtf8(c.utf8), std::string(c.cp932));
    EXPECT_EQ(cp932ToQString(c.cp932), text);
    std::string out;
    EXPECT_TRUE(tryQStringToCp932(text, out));
    EXPECT_EQ(out, std::string(c.cp932));
}

INSTANTIATE_TEST_SUITE_P(Table, Cp932RoundTrip, ::testing::ValuesIn(RoundTrips));

TEST(QStringToCp932, RefusesACharacterCp932CannotHoldAndNamesIt)
{
    try {
        qStringToCp932(QString::fromUtf8("山田😀太郎"));
        FAIL() << "no error";
    } catch (const EncodingError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("U+1F600")))
            << error.message().toStdString();
    }
    struct {
        const char* utf8;
        const char* named;
    } const cases[] = {{"€", "U+20AC"}, {"a한b", "U+D55C"}, {"é", "U+00E9"}, {"😀", "U+1F600"}};
    for (const auto& c : cases) {
        std::string out;
        QString bad;
        EXPECT_FALSE(tryQStringToCp932(QString::fromUtf8(c.utf8), out, &bad)) << c.utf8;
        EXPECT_EQ(codePointName(bad), QLatin1String(c.named)) << c.utf8;
        EXPECT_THROW(qStringToCp932(QString::fromUtf8(c.utf8)), EncodingError) << c.utf8;
    }
}

TEST(Cp932FromQStringLossy, PutsAQuestionMarkForWhatCp932CannotHold)
{
    EXPECT_EQ(cp932FromQStringLossy(QString::fromUtf8("a😀b€")), "a?b?");
    EXPECT_EQ(cp932FromQStringLossy(QString::fromUtf8("ソ")), "\x83\x5c");
}

TEST(Cp932ToQString, ShowsBytesThatAreNotCp932AsReplacementCharacters)
{
    const QChar replacement(0xFFFD);
    struct {
        const char* what;
        std::string bytes;
        QString text;
    } const cases[] = {
        {"a lead byte at the end", "A\x81", QStringLiteral("A") + replacement},
        {"an unassigned single byte", "\xa0x", QString(replacement) + QStringLiteral("x")},
        {"0xFF", "\xff", QString(replacement)},
        {"0x80", "\x80", QString(replacement)},
        {"an unassigned double byte", "\x85\x40\x82\xa0",
         QString(replacement) + QStringLiteral("@") + QString::fromUtf8("あ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp932ToQString(c.bytes), c.text) << c.what;
    // A NUL byte inside a text is kept as a character.
    EXPECT_EQ(cp932ToQString(std::string("a\0b", 3)).size(), 3);
}

TEST(CodePointName, IsUPlusAtLeastFourUpperCaseHexDigits)
{
    EXPECT_EQ(codePointName(QStringLiteral("A")), QStringLiteral("U+0041"));
    EXPECT_EQ(codePointName(QString::fromUtf8("€")), QStringLiteral("U+20AC"));
    EXPECT_EQ(codePointName(QString::fromUtf8("😀x")), QStringLiteral("U+1F600"));
}

TEST(Cp932FromUtf8, RefusesAProgramTextWithoutCp932Form)
{
    EXPECT_THROW(cp932FromUtf8("😀"), EncodingError);
}

// The exit hook of the window program reports a failed save after exit() has begun: the
// thread's objects are gone by then (glibc destroys them before any atexit handler runs), and
// the conversions must still work in every direction.
void convertAtExit()
{
    const bool encoded = cp932FromUtf8("保存できません") == "\x95\xdb\x91\xb6\x82\xc5\x82\xab"
                                                            "\x82\xdc\x82\xb9\x82\xf1";
    const bool decoded = cp932ToQString("\x95\xdb\x91\xb6") == QString::fromUtf8("保存");
    const bool lossy = cp932FromQStringLossy(QString::fromUtf8("あ😀")) == "\x82\xa0?";
    std::fprintf(stderr, "at exit: encoded %d decoded %d lossy %d\n", encoded, decoded, lossy);
    std::fflush(stderr);
}

TEST(Cp932DeathTest, ConvertsAfterTheThreadsObjectsAreDestroyedAtExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Registered before the first conversion, as the program registers its exit hook
            // after start-up has converted texts.
            std::atexit(convertAtExit);
            cp932FromUtf8("あ");
            cp932ToQString("\x82\xa0");
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "at exit: encoded 1 decoded 1 lossy 1");
}

} // namespace

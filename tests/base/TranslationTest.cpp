// SPDX-License-Identifier: MIT
// The language chosen from the environment, and texts put together byte for byte.
#include "base/Translation.h"

#include <QCoreApplication>
#include <QFile>

#include <cctype>
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Checks how a language is picked from the locale variables, how numbered arguments are put into a
// pattern, and how texts are looked up once a language is in use. The environment cases form a
// table that runs as one parameterised test per row; each row hands its variables over through a
// lookup function, so the process's own environment need not be changed. The last two tests switch
// the language of the whole process, so each sets the one it needs and the English one ends by
// going back to Japanese.
struct EnvironmentCase {
    const char* what;
    std::map<std::string, std::string> variables;
    Language expected;
};

// The rows agree on one order. The first non-empty of LC_ALL, LC_MESSAGES and LANG is the locale;
// if there is none, or it is C or POSIX, the result is Japanese whatever LANGUAGE says. Otherwise
// the first non-empty entry of LANGUAGE, if there is one, takes the locale's place. Later entries
// do not count: "fr:en" gives Japanese, although English follows.
const EnvironmentCase EnvironmentCases[] = {
    {"nothing set", {}, Language::Japanese},
    {"English locale", {{"LANG", "en_US.UTF-8"}}, Language::English},
    {"English without region", {{"LANG", "en"}}, Language::English},
    {"British with modifier", {{"LANG", "en_GB.ISO-8859-15@euro"}}, Language::English},
    {"Japanese locale", {{"LANG", "ja_JP.UTF-8"}}, Language::Japanese},
    {"C", {{"LANG", "C"}}, Language::Japanese},
    {"C.UTF-8", {{"LANG", "C.UTF-8"}}, Language::Japanese},
    {"POSIX", {{"LANG", "POSIX"}}, Language::Japanese},
    {"German: no catalogue", {{"LANG", "de_DE.UTF-8"}}, Language::Japanese},
    {"a name that only starts like en", {{"LANG", "eo.UTF-8"}}, Language::Japanese},
    {"LC_ALL before LANG",
     {{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}},
     Language::Japanese},
    {"LC_MESSAGES before LANG",
     {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}},
     Language::English},
    {"LC_ALL before LC_MESSAGES",
     {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}},
     Language::English},
    {"empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
    {"LANGUAGE first choice English",
     {{"LANGUAGE", "en_GB:ja"}, {"LANG", "ja_JP.UTF-8"}},
     Language::English},
    {"LANGUAGE first choice Japanese",
     {{"LANGUAGE", "ja:en"}, {"LANG", "en_US.UTF-8"}},
     Language::Japanese},
    {"LANGUAGE first choice without catalogue",
     {{"LANGUAGE", "fr:en"}, {"LANG", "en_US.UTF-8"}},
     Language::Japanese},
    {"empty entries of LANGUAGE skipped",
     {{"LANGUAGE", "::en"}, {"LANG", "ja_JP.UTF-8"}},
     Language::English},
    {"LANGUAGE ignored in the C locale",
     {{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}},
     Language::Japanese},
    {"LANGUAGE ignored without a locale", {{"LANGUAGE", "en"}}, Language::Japanese},
    {"LANGUAGE ignored when LC_ALL is POSIX",
     {{"LANGUAGE", "en"}, {"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}},
     Language::Japanese},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EnvironmentCase; without it a failure would show the struct as raw bytes.
void PrintTo(const EnvironmentCase& c, std::ostream* out)
{
    *out << c.what;
}

class PreferredLanguage : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(PreferredLanguage, FollowsTheLocaleVariables)
{
    const EnvironmentCase& c = GetParam();
    const Language language = preferredLanguage([&c](const char* name) {
        const auto found = c.variables.find(name);
        // A variable missing from the row reads as an empty string, the same as one set to
        // nothing.
        return found == c.variables.end() ? std::string() : found->second;
    });
    EXPECT_EQ(language, c.expected) << c.what;
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique:
// "C.UTF-8" becomes "C_UTF_8". Two labels that differ only in punctuation would collide.
std::string caseName(const testing::TestParamInfo<EnvironmentCase>& info)
{
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Environments, PreferredLanguage, testing::ValuesIn(EnvironmentCases),
                         caseName);

struct ArgumentsCase {
    std::string pattern;
    std::string expected;
};

TEST(WithArguments, PutsEachArgumentInItsPlaceByteForByte)
{
    // A CP932 name (0x95 0x5C holds the byte of a backslash) and a terminal's invalid bytes go in
    // unchanged; an argument holding "%1" is not read again.
    const std::string cp932 = "\x95\x5C";
    const std::string invalid = "\xff\xfe";
    const ArgumentsCase cases[] = {
        {"'%1' は知らないオプションです", "'" + cp932 + "' は知らないオプションです"},
        {"%2 before %1", invalid + " before " + cp932},
        {"%1%1", cp932 + cp932},
        {"100%", "100%"},
        {"%%1 stays", "%" + cp932 + " stays"},
        {"%0 and %4 are no arguments", "%0 and %4 are no arguments"},
        {"%3 is %1", "%1 is " + cp932},
        {"", ""},
    };
    // Three arguments are given, so %4 has no value and stays, as %0 does. The third is itself
    // "%1": "%3 is %1" must keep that inserted "%1", which filling the places one after another
    // over the whole text would replace.
    for (const ArgumentsCase& c : cases)
        EXPECT_EQ(withArguments(c.pattern, {cp932, invalid, "%1"}), c.expected) << c.pattern;
}

TEST(WithArguments, OfQStringsFollowsTheSameRules)
{
    const QString name = QString::fromUtf8("山田😀");
    const QString path = QString::fromUtf8("/tmp/データ");
    // The full-width ％ is another character than % and is plain text. In "%%1" the first % stays
    // and the %1 after it is filled.
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"%1 に書き込めません: %2", "山田😀 に書き込めません: /tmp/データ"},
        {"%2 before %1", "/tmp/データ before 山田😀"},
        {"100％ %%1", "100％ %山田😀"},
        {"%3 is %1, %0 and %4 stay", "%1 is 山田😀, %0 and %4 stay"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withArguments(QString::fromUtf8(c.pattern), {name, path, QStringLiteral("%1")}),
                  QString::fromUtf8(c.expected))
            << c.pattern;
}

TEST(Translated, JapaneseGivesTheSourceBytesUnchanged)
{
    // Set here because the language outlasts a test, and another one may have run before.
    ASSERT_TRUE(useLanguage(Language::Japanese));
    EXPECT_EQ(currentLanguage(), Language::Japanese);
    // With no translation found, translate() returns the source text read as UTF-8, so both the
    // bytes and the QString must match the literal.
    EXPECT_EQ(QCoreApplication::translate("Nowhere", "誕生日：").toStdString(), "誕生日：");
    EXPECT_EQ(QCoreApplication::translate("Nowhere", "誕生日："), QString::fromUtf8("誕生日："));
}

TEST(Translated, EnglishComesFromTheCatalogueBuiltIntoTheProgram)
{
    // Nothing is looked for beside the program or in an installed tree: the test program's own
    // resources hold the catalogue of every part.
    for (const char* part : {":/i18n/common_en.qm", ":/i18n/window_en.qm", ":/i18n/cli_en.qm"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(part))) << part;
    ASSERT_TRUE(useLanguage(Language::English));
    EXPECT_EQ(currentLanguage(), Language::English);
    // The context "Cp932" and the source text together are the key; if either differs from the
    // catalogue, the Japanese text comes back. The %1 stays, as translate() does not fill it in.
    EXPECT_EQ(QCoreApplication::translate("Cp932", "文字 %1 は Shift-JIS (CP932) で表せません"),
              QStringLiteral("The character %1 cannot be written in Shift-JIS (CP932)"));
    // Going back must also take the English texts out of use, which the same lookup shows by
    // returning its source.
    ASSERT_TRUE(useLanguage(Language::Japanese));
    EXPECT_EQ(QCoreApplication::translate("Cp932", "文字 %1 は Shift-JIS (CP932) で表せません"),
              QString::fromUtf8("文字 %1 は Shift-JIS (CP932) で表せません"));
}

} // namespace

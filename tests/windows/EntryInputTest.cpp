// SPDX-License-Identifier: MIT
// What the entry dialog refuses, and that what it accepts reaches the data file and comes back
// byte for byte.
#include <ostream>
#include <string>
#include <vector>

#include <QLineEdit>

#include "program/Program.h"
#include "windows/MainWindow.h"
#include "windows/PersonGrid.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "support/EntryHelpers.h"
#include "support/Fixtures.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::EntryFixture;
using testsupport::GridRow;
using testsupport::readBytes;
using testsupport::sj;

namespace {

// Types or pastes text into the entry dialog, confirms, and compares messages, table, grid,
// current person and data file with what is expected. The refusal tests run one body over a table
// of inputs, in both editing and adding mode, and demand that nothing but the message list
// changes. The acceptance tests follow a name or class into the stored line, and in two of them on
// to the closed file's bytes. Data has to be written before startProgram(), and the file is
// compared after closeMainWindow().
const std::vector<std::string> TwoPersons = {sj("1990/10/02,1,太郎"), sj("1985/03/15,2,花子")};

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// `count` times "あ": two bytes each in CP932.
QString fullWidth(int count)
{
    return QString(count, QChar(0x3042));
}

enum class Field { Name, Class };
enum class Input { Typed, Pasted };

struct Refusal {
    // Becomes part of the generated test name, so it must be unique in the table and consist of
    // ASCII letters, digits or underscores.
    const char* what;
    Field field;
    Input input;
    QString text;
    // The complete expected message, compared for equality, so a change of wording in the program
    // has to be repeated here.
    QString message;
};

// Refusals in both modes of the dialog: editing the second person, and adding a new one.
struct RefusalInMode {
    Refusal refusal;
    bool adding;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusalInMode; without it a failure would print the parameter as raw bytes.
void PrintTo(const RefusalInMode& c, std::ostream* out)
{
    *out << c.refusal.what << (c.adding ? " when adding" : " when editing");
}

class EntryRefuses : public EntryFixture, public ::testing::WithParamInterface<RefusalInMode> {};

TEST_P(EntryRefuses, WithAMessageAndLeavesEverythingAsItWas)
{
    const Refusal& r = GetParam().refusal;
    writeData(TwoPersons);
    startProgram();
    openList();
    // Three rows cover the two persons and the empty row after them, where an appended person
    // would show up.
    const std::vector<GridRow> gridBefore = gridRows(3);
    if (GetParam().adding)
        clickNew();
    else
        doubleClickRow(1);
    ASSERT_TRUE(theEntryDialog()->isVisible());
    // Just one field is replaced; the other keeps what the dialog filled in. The class is one
    // digit in either mode, \"1\" when adding and \"2\" when editing, which the length cases rely
    // on.
    QLineEdit* edit = r.field == Field::Name ? child<PersonTextEdit>(theEntryDialog(), "nameEdit")
                                             : child<PersonTextEdit>(theEntryDialog(), "classEdit");
    if (r.input == Input::Typed)
        type(edit, r.text);
    else
        paste(edit, r.text);
    // The edit must hold the input unaltered, control characters included; had it dropped a pasted
    // tab, the refusal below would be tested on different text.
    ASSERT_EQ(edit->text(), r.text);
    clickConfirm();

    EXPECT_EQ(reports, std::vector<QString>{r.message});
    EXPECT_TRUE(theEntryDialog()->isVisible());
    EXPECT_TRUE(theListDialog()->isVisible());
    EXPECT_EQ(edit->text(), r.text);
    EXPECT_EQ(theProgram().persons().count(), 2);
    EXPECT_EQ(tableLines(), TwoPersons);
    EXPECT_EQ(gridRows(3), gridBefore);
    EXPECT_EQ(theProgram().persons().changed(), 0);
    EXPECT_EQ(theProgram().persons().sortPending(), 0);
    // The current person is still the first record, even when the second one was open for editing.
    EXPECT_EQ(theProgram().currentPerson().name, sj("太郎"));
    EXPECT_EQ(theProgram().currentPerson().classText, "1");

    // Enter refuses the same way.
    edit->setFocus();
    key(theEntryDialog(), Qt::Key_Return);
    // The message list is not cleared after the click, so the refusal by Enter makes it two.
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_TRUE(theEntryDialog()->isVisible());

    // The entry dialog is still open with the refused text in it; closing must succeed and must
    // not carry that text into the file.
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), fileBytes(TwoPersons));
}

// Both constants are message endings; the table puts the field, the position and the code point in
// front of them.
const char* const NotRepresentable = " は Shift-JIS (CP932) で表せないため登録できません。";
const char* const ControlRefused = " があります。改行やタブなどの制御文字は登録できません。";

// Positions count characters from 1, not bytes: the tab after 太郎 is character 3, though four CP932
// bytes precede it. A class such as é or \"1\" with a tab is no integer either, but the message
// about the character wins. 2147483648 is one more than a signed 32-bit integer holds. The longest
// name has 200 * 2 + 3 = 403 bytes; with 13 for date, class and commas that is 416, or 162 above
// 254.
const Refusal Refusals[] = {
    {"ClassOfLetters", Field::Class, Input::Typed, QStringLiteral("abc"),
     u("'abc' は整数ではありません")},
    {"EmptyClass", Field::Class, Input::Typed, QStringLiteral(""), u("'' は整数ではありません")},
    {"ClassWithComma", Field::Class, Input::Typed, QStringLiteral("1,2"),
     u("'1,2' は整数ではありません")},
    {"FullWidthDigit", Field::Class, Input::Typed, u("９"), u("'９' は整数ではありません")},
    {"ClassBeyond32Bits", Field::Class, Input::Typed, QStringLiteral("2147483648"),
     u("'2147483648' は整数ではありません")},
    {"TabInName", Field::Name, Input::Pasted, u("太郎\t"),
     u("氏名の 3 文字目に制御文字 U+0009") + u(ControlRefused)},
    {"LineFeedInName", Field::Name, Input::Pasted, QStringLiteral("a\nb"),
     u("氏名の 2 文字目に制御文字 U+000A") + u(ControlRefused)},
    {"CarriageReturnInName", Field::Name, Input::Pasted, QStringLiteral("ab\r"),
     u("氏名の 3 文字目に制御文字 U+000D") + u(ControlRefused)},
    {"EndOfFileMarkInName", Field::Name, Input::Pasted, QStringLiteral("\x1a"),
     u("氏名の 1 文字目に制御文字 U+001A") + u(ControlRefused)},
    {"DeleteCharacterInName", Field::Name, Input::Pasted, QStringLiteral("a\x7f"),
     u("氏名の 2 文字目に制御文字 U+007F") + u(ControlRefused)},
    {"TabInClass", Field::Class, Input::Pasted, QStringLiteral("1\t"),
     u("Classの 2 文字目に制御文字 U+0009") + u(ControlRefused)},
    {"EmojiInName", Field::Name, Input::Typed, u("笑\U0001F600"),
     u("氏名の 2 文字目の U+1F600") + u(NotRepresentable)},
    {"AccentInName", Field::Name, Input::Typed, u("José"),
     u("氏名の 4 文字目の U+00E9") + u(NotRepresentable)},
    {"AccentInClass", Field::Class, Input::Typed, u("é"),
     u("Classの 1 文字目の U+00E9") + u(NotRepresentable)},
    // 10 + 1 + 1 + 1 + 242 = 255 bytes.
    {"NameOneByteTooLong", Field::Name, Input::Typed, fullWidth(121),
     u("氏名が長すぎます。誕生日・Class・氏名を合わせた 1 人分のデータは Shift-JIS で 254 "
       "バイトまでですが、1 バイト超えています。")},
    {"NameFarTooLong", Field::Name, Input::Typed, fullWidth(200) + QStringLiteral("abc"),
     u("氏名が長すぎます。誕生日・Class・氏名を合わせた 1 人分のデータは Shift-JIS で 254 "
       "バイトまでですが、162 バイト超えています。")},
};

// Pairs every refusal with both modes, editing first, so the 16 table rows give 32 tests.
std::vector<RefusalInMode> allRefusals()
{
    std::vector<RefusalInMode> all;
    for (const Refusal& r : Refusals)
        for (bool adding : {false, true})
            all.push_back({r, adding});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Inputs, EntryRefuses, ::testing::ValuesIn(allRefusals()),
                         [](const ::testing::TestParamInfo<RefusalInMode>& info) {
                             // GoogleTest does not accept spaces in test names, so the text from
                             // PrintTo cannot serve here. A result is EmptyClassWhenAdding.
                             return std::string(info.param.refusal.what) +
                                    (info.param.adding ? "WhenAdding" : "WhenEditing");
                         });

class EntryAccepts : public EntryFixture {};

TEST_F(EntryAccepts, AnEmptyNameAndAClassWithBlanksAndSign)
{
    writeData(TwoPersons);
    startProgram();
    openList();
    doubleClickRow(1);
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), QString());
    type(child<PersonTextEdit>(theEntryDialog(), "classEdit"), QStringLiteral(" -4"));
    clickConfirm();

    EXPECT_TRUE(reports.empty());
    // The stored line keeps the blank before the sign as typed, while the number is parsed to -4
    // and the current person's class text comes without the blank. An empty name leaves the line
    // ending in its second comma.
    EXPECT_EQ(theProgram().persons()[1].line, "1985/03/15, -4,");
    EXPECT_EQ(theProgram().persons()[1].name, "");
    EXPECT_EQ(theProgram().persons()[1].classNo, -4);
    EXPECT_EQ(theProgram().currentPerson().name, "");
    EXPECT_EQ(theProgram().currentPerson().classText, "-4");
}

// A long name with commas and half-width kana, one byte short of the limit, is stored, written at
// close and read back at the next start exactly as typed.
TEST_F(EntryAccepts, ANameAtTheLimitSurvivesCloseAndRestartByteForByte)
{
    // 14 + 226 + 1 = 241 bytes of name: the line is exactly 254 bytes.
    const QString name = u("山田,ﾔﾏﾀﾞ,太郎") + fullWidth(113) + u("ｱ");
    // The expected bytes are put together separately from the QString that is typed, and the two
    // size assertions below catch a miscounted name before the program is involved.
    std::string expectedName = sj("山田,ﾔﾏﾀﾞ,太郎");
    for (int i = 0; i < 113; ++i)
        expectedName += sj("あ");
    expectedName += sj("ｱ");
    ASSERT_EQ(expectedName.size(), 241u);
    const std::string line = "2001/02/03,1," + expectedName;
    ASSERT_EQ(line.size(), 254u);

    startProgram();
    openList();
    clickNew();
    type(child<PersonTextEdit>(theEntryDialog(), "nameEdit"), name);
    // The class is not touched: the 1 in the expected line comes from the default person of a
    // missing data file.
    child<DatePicker>(theEntryDialog(), "birthdayPicker")->setDate(QDate(2001, 2, 3));
    clickConfirm();
    ASSERT_TRUE(reports.empty());
    ASSERT_EQ(tableLines(), std::vector<std::string>{line});

    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), line + "\r\n");

    // The first program has to be gone before the second starts, so that the record can come from
    // nowhere but the file.
    destroyProgram();
    startProgram();
    ASSERT_EQ(theProgram().persons().count(), 1);
    EXPECT_EQ(theProgram().persons()[0].line, line);
    EXPECT_EQ(theProgram().persons()[0].birthText, "2001/02/03");
    // The name contains commas itself, so reading must split the line at its first two commas and
    // leave the rest whole.
    EXPECT_EQ(theProgram().persons()[0].name, expectedName);
    EXPECT_EQ(theProgram().persons()[0].classNo, 1);
    EXPECT_EQ(theProgram().currentPerson().name, expectedName);
    EXPECT_TRUE(reports.empty());
}

// Bytes that the edit shows differently from how it would encode them come back unchanged as
// long as the text is not edited: the second code CP932 has for some characters, and bytes that
// are not CP932 at all.
TEST_F(EntryAccepts, UneditedNamesKeepTheirBytesWhenTheirRowIsRewritten)
{
    const std::vector<std::string> lines = {
        "1990/10/02,1,\xed\x40", // NEC-selected code of U+7E8A; CP932 encodes it as FA 5C
        "1990/10/02,2,ab\x81",   // a lead byte without its second byte
        "1990/10/02,3,\x87\x90", // NEC code of U+2252; CP932 encodes it as 81 E0
    };
    writeData(lines);
    startProgram();
    openList();
    // Marking the table as changed makes the final comparison cover a file that was written again,
    // not one left alone because nothing was edited.
    theProgram().persons().markChanged();
    for (int row = 0; row < 3; ++row) {
        doubleClickRow(row);
        clickConfirm();
        EXPECT_EQ(theProgram().persons()[row].line, lines[row]) << row;
        // The name starts at byte 13, after ten bytes of date, a comma, one digit and another
        // comma.
        EXPECT_EQ(theProgram().currentPerson().name, lines[row].substr(13)) << row;
        // Confirming closes the list as well, so it is reopened for the next row.
        openList();
    }
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(closeMainWindow());
    EXPECT_EQ(readBytes(dataPath()), fileBytes(lines));
}

} // namespace

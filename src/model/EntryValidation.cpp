// SPDX-License-Identifier: MIT
#include "model/EntryValidation.h"

#include <QCoreApplication>
#include <QList>

#include "model/DateText.h"
#include "model/PersonLine.h"
#include "model/PersonRecord.h"
#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "base/Translation.h"

namespace {

// Turns what was typed for a person into the bytes of one stored line, or refuses it with a
// translated message. Each typed field goes through entryFieldBytes first; checkedEntryLine then
// joins the resulting bytes with the birthday text and checks the total length. The remaining
// functions give the birthday's text and the messages about a full list or a person deleted
// meanwhile.
QString translated(const char* sourceText)
{
    return QCoreApplication::translate("EntryValidation", sourceText);
}

QString fieldName(EntryField field)
{
    return translated(field == EntryField::Name ? QT_TRANSLATE_NOOP("EntryValidation", "氏名")
                                                : QT_TRANSLATE_NOOP("EntryValidation", "Class"));
}

bool isControlCharacter(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

// Takes the 0-based index of the loop in entryFieldBytes and shows it from 1: a tab in "A\tB" has
// index 1 and is reported as character 2.
[[noreturn]] void refuseControl(EntryField field, qsizetype index, const QString& character)
{
    throw EncodingError(withArguments(
        translated(QT_TRANSLATE_NOOP("EntryValidation",
                                     "%1の %2 文字目に制御文字 %3 があります。改行やタブなどの制御"
                                     "文字は登録できません。")),
        {fieldName(field), QString::number(index + 1), codePointName(character)}));
}

} // namespace

// An empty text passes and gives no bytes. The first offending character ends the work with an
// exception, so a caller never gets part of a field. Code points are counted, so a character
// outside the BMP, two QChars in the text, moves the reported place by one.
std::string entryFieldBytes(const QString& text, EntryField field)
{
    // Character by character, so that the message can say where the offending one stands.
    const QList<uint> codePoints = text.toUcs4();
    std::string bytes;
    std::string one;
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        const QString character = QString::fromUcs4(&c, 1);
        // This has to be asked before the conversion: CP932 has codes for tabs and line breaks, so
        // they would convert without complaint.
        if (isControlCharacter(c))
            refuseControl(field, i, character);
        if (!tryQStringToCp932(character, one))
            throw EncodingError(withArguments(
                translated(QT_TRANSLATE_NOOP("EntryValidation",
                                             "%1の %2 文字目の %3 は Shift-JIS (CP932) で表せない"
                                             "ため登録できません。")),
                {fieldName(field), QString::number(i + 1), codePointName(character)}));
        bytes += one;
    }
    return bytes;
}

std::string checkedEntryLine(const std::string& birthText, const std::string& classText,
                             const std::string& name)
{
    std::string line = composePersonLine(birthText, classText, name);
    // The limit holds for the composed line in CP932 bytes, where a kanji takes two, so it can
    // only be checked once all three parts are joined. A line of exactly MaxStoredLineBytes
    // passes; one three bytes longer is refused with 3 as the excess.
    if (line.size() > MaxStoredLineBytes)
        throw EncodingError(withArguments(
            translated(QT_TRANSLATE_NOOP("EntryValidation",
                                         "氏名が長すぎます。誕生日・Class・氏名を合わせた 1 人分の"
                                         "データは Shift-JIS で %1 バイトまでですが、%2 バイト超え"
                                         "ています。")),
            {QString::number(MaxStoredLineBytes),
             QString::number(line.size() - MaxStoredLineBytes)}));
    return line;
}

std::string entryBirthText(const QDate& date)
{
    return slashDateText(date);
}

QString tableFullMessage()
{
    return QCoreApplication::translate(
               "EntryValidation",
               "一覧がいっぱいです (最大 %1 人)。この人は一覧に追加されませんでした。")
        .arg(MaxPersons);
}

QString editedPersonDeletedMessage()
{
    return QCoreApplication::translate("EntryValidation",
                                       "編集していた人は、入力中に一覧から削除されていました。"
                                       "入力した内容は新しい人として一覧に追加しました。");
}

QString untouchedPersonDeletedMessage()
{
    return QCoreApplication::translate(
        "EntryValidation", "編集していた人は、入力中に一覧から削除されていました。"
                           "入力欄は開いたときのままだったので、何も保存していません。");
}

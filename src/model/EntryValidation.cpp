// SPDX-License-Identifier: MIT
#include "model/EntryValidation.h"

#include <QList>

#include "model/PersonLine.h"
#include "model/PersonRecord.h"
#include "base/Cp932.h"
#include "base/Exceptions.h"

namespace {

const char* FieldNameUtf8(EntryField field)
{
    return field == EntryField::Name ? "氏名" : "Class";
}

bool IsControlCharacter(char32_t c)
{
    return c < 0x20 || c == 0x7F;
}

std::string Position(EntryField field, qsizetype index)
{
    return Cp932FromUtf8(FieldNameUtf8(field)) + Cp932FromUtf8("の ") + std::to_string(index + 1) +
           Cp932FromUtf8(" 文字目");
}

[[noreturn]] void RefuseControl(EntryField field, qsizetype index, const QString& character)
{
    throw EncodingError(Position(field, index) + Cp932FromUtf8("に制御文字 ") +
                         CodePointName(character) +
                         Cp932FromUtf8(" があります。改行やタブなどの制御文字は登録できません。"));
}

} // namespace

std::string EntryFieldBytes(const QString& text, EntryField field)
{
    // Character by character, so that the message can say where the offending one stands.
    const QList<uint> codePoints = text.toUcs4();
    std::string bytes;
    std::string one;
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        const QString character = QString::fromUcs4(&c, 1);
        if (IsControlCharacter(c))
            RefuseControl(field, i, character);
        if (!TryQStringToCp932(character, one))
            throw EncodingError(
                Position(field, i) + Cp932FromUtf8("の ") + CodePointName(character) +
                Cp932FromUtf8(" は Shift-JIS (CP932) で表せないため登録できません。"));
        bytes += one;
    }
    return bytes;
}

std::string CheckedEntryLine(const std::string& birthText, const std::string& classText,
                             const std::string& name)
{
    std::string line = ComposePersonLine(birthText, classText, name);
    if (line.size() > MaxStoredLineBytes)
        throw EncodingError(
            Cp932FromUtf8("氏名が長すぎます。誕生日・Class・氏名を合わせた 1 人分のデータは "
                          "Shift-JIS で ") +
            std::to_string(MaxStoredLineBytes) + Cp932FromUtf8(" バイトまでですが、") +
            std::to_string(line.size() - MaxStoredLineBytes) +
            Cp932FromUtf8(" バイト超えています。"));
    return line;
}

std::string EntryBirthText(DayNumber date)
{
    return formatDate("yyyy/mm/dd", date);
}

QString TableFullMessage()
{
    return QString::fromUtf8(
               "一覧がいっぱいです (最大 %1 人)。この人は一覧に追加されませんでした。")
        .arg(MaxPersons);
}

QString EditedPersonDeletedMessage()
{
    return QString::fromUtf8("編集していた人は、入力中に一覧から削除されていました。"
                             "入力した内容は新しい人として一覧に追加しました。");
}

QString UntouchedPersonDeletedMessage()
{
    return QString::fromUtf8("編集していた人は、入力中に一覧から削除されていました。"
                             "入力欄は開いたときのままだったので、何も保存していません。");
}

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>Biorhythm</name>
    <message>
        <source>知性：</source>
        <translation>Intel:</translation>
    </message>
    <message>
        <source>感情：</source>
        <translation>Emot:</translation>
    </message>
    <message>
        <source>身体：</source>
        <translation>Phys:</translation>
    </message>
    <message>
        <source>%1 [%2] 作成</source>
        <translation>%2, %1</translation>
    </message>
    <message>
        <source>お誕生日 (満%1歳) おめでとうございます。</source>
        <translation>Happy birthday! (age %1)</translation>
    </message>
    <message>
        <source>祝： 生誕 %1 日</source>
        <translation>Day %1 of life</translation>
    </message>
    <message>
        <source>%1 様</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>誕生日：%1 [%2]</source>
        <translation>Birthday: %2, %1</translation>
    </message>
</context>
<context>
    <name>EntryValidation</name>
    <message>
        <source>氏名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>%1の %2 文字目に制御文字 %3 があります。改行やタブなどの制御文字は登録できません。</source>
        <translation>Character %2 of the %1 is the control character %3. Control characters such as line breaks and tabs cannot be entered.</translation>
    </message>
    <message>
        <source>%1の %2 文字目の %3 は Shift-JIS (CP932) で表せないため登録できません。</source>
        <translation>Character %2 of the %1, %3, cannot be written in Shift-JIS (CP932), so it cannot be entered.</translation>
    </message>
    <message>
        <source>氏名が長すぎます。誕生日・Class・氏名を合わせた 1 人分のデータは Shift-JIS で %1 バイトまでですが、%2 バイト超えています。</source>
        <translation>The name is too long. One person&apos;s data (birthday, Class and name together) may take up to %1 bytes in Shift-JIS; this is %2 bytes over.</translation>
    </message>
    <message>
        <source>一覧がいっぱいです (最大 %1 人)。この人は一覧に追加されませんでした。</source>
        <translation>The list is full (%1 people at most). This person was not added to the list.</translation>
    </message>
    <message>
        <source>編集していた人は、入力中に一覧から削除されていました。入力した内容は新しい人として一覧に追加しました。</source>
        <translation>The person you were editing was deleted from the list while you typed. What you entered was added to the list as a new person.</translation>
    </message>
    <message>
        <source>編集していた人は、入力中に一覧から削除されていました。入力欄は開いたときのままだったので、何も保存していません。</source>
        <translation>The person you were editing was deleted from the list while you typed. The fields were unchanged since they were opened, so nothing was saved.</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sat</translation>
    </message>
</context>
</TS>

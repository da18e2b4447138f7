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
        <translation>Days lived: %1</translation>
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
    <name>Compatibility</name>
    <message>
        <source>誕生日の差 %1 日</source>
        <translation>Birthdays %1 day(s) apart</translation>
    </message>
</context>
<context>
    <name>Cp932</name>
    <message>
        <source>文字 %1 は Shift-JIS (CP932) で表せません</source>
        <translation>The character %1 cannot be written in Shift-JIS (CP932)</translation>
    </message>
</context>
<context>
    <name>CriticalDays</name>
    <message>
        <source>要注意日</source>
        <translation>critical day</translation>
    </message>
    <message>
        <source>%1の要注意日</source>
        <translation>%1 critical day</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>知性</source>
        <translation>intellectual</translation>
    </message>
    <message>
        <source>感情</source>
        <translation>emotional</translation>
    </message>
    <message>
        <source>身体</source>
        <translation>physical</translation>
    </message>
    <message>
        <source>直感</source>
        <translation>intuitive</translation>
    </message>
    <message>
        <source>美的</source>
        <translation>aesthetic</translation>
    </message>
    <message>
        <source>認識</source>
        <translation>awareness</translation>
    </message>
    <message>
        <source>精神</source>
        <translation>spiritual</translation>
    </message>
    <message>
        <source>二重</source>
        <translation>double</translation>
    </message>
    <message>
        <source>三重</source>
        <translation>triple</translation>
    </message>
    <message>
        <source>四重</source>
        <translation>quadruple</translation>
    </message>
    <message>
        <source>五重</source>
        <translation>quintuple</translation>
    </message>
    <message>
        <source>六重</source>
        <translation>sextuple</translation>
    </message>
    <message>
        <source>七重</source>
        <translation>septuple</translation>
    </message>
    <message>
        <source>知性</source>
        <comment>row label</comment>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>感情</source>
        <comment>row label</comment>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>身体</source>
        <comment>row label</comment>
        <translation>Physical</translation>
    </message>
    <message>
        <source>直感</source>
        <comment>row label</comment>
        <translation>Intuitive</translation>
    </message>
    <message>
        <source>美的</source>
        <comment>row label</comment>
        <translation>Aesthetic</translation>
    </message>
    <message>
        <source>認識</source>
        <comment>row label</comment>
        <translation>Awareness</translation>
    </message>
    <message>
        <source>精神</source>
        <comment>row label</comment>
        <translation>Spiritual</translation>
    </message>
    <message>
        <source>知性</source>
        <comment>column</comment>
        <translation>Intel</translation>
    </message>
    <message>
        <source>感情</source>
        <comment>column</comment>
        <translation>Emot</translation>
    </message>
    <message>
        <source>身体</source>
        <comment>column</comment>
        <translation>Phys</translation>
    </message>
    <message>
        <source>直感</source>
        <comment>column</comment>
        <translation>Intui</translation>
    </message>
    <message>
        <source>美的</source>
        <comment>column</comment>
        <translation>Aesth</translation>
    </message>
    <message>
        <source>認識</source>
        <comment>column</comment>
        <translation>Aware</translation>
    </message>
    <message>
        <source>精神</source>
        <comment>column</comment>
        <translation>Spir</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>%1 [%2]</source>
        <translation>%2, %1</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>&apos;%1&apos; は正しい日付ではありません</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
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
    <name>Exceptions</name>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>保存先のフォルダーは削除されています</source>
        <translation>The destination folder has been deleted</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。不要なファイルを削除して空きを作ってください</source>
        <translation>There is not enough free disk space. Delete files you no longer need to make room</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限 (クォータ) に達しています。不要なファイルを削除してください</source>
        <translation>The disk quota has been reached. Delete files you no longer need</translation>
    </message>
    <message>
        <source>ファイルの大きさの上限を超えています</source>
        <translation>The file size limit has been exceeded</translation>
    </message>
    <message>
        <source>保存先は読み取り専用の場所です (読み取り専用でマウントされています)</source>
        <translation>The destination is read-only (it is mounted read-only)</translation>
    </message>
    <message>
        <source>書き込む権限がありません。フォルダーやファイルの権限を確かめてください</source>
        <translation>You do not have permission to write. Check the permissions of the folder and the file</translation>
    </message>
    <message>
        <source>保存先のフォルダーがありません</source>
        <translation>The destination folder does not exist</translation>
    </message>
    <message>
        <source>パスの途中がフォルダーではありません</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>It is a folder, not a file</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環しています</source>
        <translation>The symbolic links form a loop</translation>
    </message>
    <message>
        <source>パスが長すぎます</source>
        <translation>The path is too long</translation>
    </message>
    <message>
        <source>ディスクの読み書きでエラーが起きました。ディスクや接続を確かめてください</source>
        <translation>An error occurred while reading or writing the disk. Check the disk and its connection</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>Too many files are open</translation>
    </message>
    <message>
        <source>ファイルがほかのプログラムに使われています</source>
        <translation>The file is in use by another program</translation>
    </message>
    <message>
        <source>保存先のフォルダーに書き込む権限がありません</source>
        <translation>You do not have permission to write to the destination folder</translation>
    </message>
    <message>
        <source>ファイルが書き込み禁止になっています</source>
        <translation>The file is write-protected</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>It is not a regular file</translation>
    </message>
    <message>
        <source>アクセスが拒否されました</source>
        <translation>Access was denied</translation>
    </message>
    <message>
        <source>原因はわかりませんでした</source>
        <translation>The cause could not be determined</translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message>
        <source>%1 生まれ</source>
        <translation>Person born %1</translation>
    </message>
    <message>
        <source>%1 様</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2の要注意日（%3）</source>
        <translation>%1: %2 critical day (%3)</translation>
    </message>
    <message>
        <source>%1 要注意日（%2）</source>
        <translation>%1: critical day (%2)</translation>
    </message>
    <message>
        <source>%1 の要注意日</source>
        <translation>Critical days: %1</translation>
    </message>
    <message>
        <source>生誕 %1 日。バイオリズムの曲線が 0 の線を横切る日です。</source>
        <translation>Days lived: %1. A biorhythm curve crosses the zero line on this day.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>その場所はファイルではなくフォルダーです</source>
        <translation>That location is a folder, not a file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>It is not a regular file</translation>
    </message>
    <message>
        <source>設定ファイルとしては大きすぎます</source>
        <translation>It is too large for a settings file</translation>
    </message>
    <message>
        <source>ファイルを読み込めないため、ほかの内容を残したまま書き換えられません</source>
        <translation>The file cannot be read, so it cannot be changed without losing its other contents</translation>
    </message>
    <message>
        <source>設定ファイルとしては大きすぎます (16 MiB まで)</source>
        <translation>It is too large for a settings file (16 MiB at most)</translation>
    </message>
    <message>
        <source>UTF-16 で書かれています (Shift-JIS か UTF-8 で保存し直すと読み込めます)</source>
        <translation>It is written in UTF-16 (save it again in Shift-JIS or UTF-8 to make it readable)</translation>
    </message>
    <message>
        <source>設定の名前にファイルに書けない文字が含まれています</source>
        <translation>The setting&apos;s name contains characters that cannot be written to the file</translation>
    </message>
    <message>
        <source>書き足すと設定ファイルの大きさの上限 (16 MiB) を超えます</source>
        <translation>Adding to it would exceed the size limit of a settings file (16 MiB)</translation>
    </message>
    <message>
        <source>書き換えると UTF-16 で書かれたファイルと見分けがつかなくなります (ファイルの中の NUL 文字を取り除くと書き込めます)</source>
        <translation>Changing it would make it indistinguishable from UTF-16 text (remove the NUL characters in it to make it writable)</translation>
    </message>
</context>
<context>
    <name>PersonFile</name>
    <message>
        <source>%1 を読み込めません: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 に保存できません: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>%1 人目の行が %2 バイトあり、%3 バイトを超えています</source>
        <translation>The line of person %1 is %2 bytes long, more than %3 bytes</translation>
    </message>
    <message>
        <source>%1 人目の行に改行などの制御文字が含まれています</source>
        <translation>The line of person %1 contains line breaks or other control characters</translation>
    </message>
    <message>
        <source>書き込みが途中で止まりました: %1</source>
        <translation>Writing stopped partway: %1</translation>
    </message>
    <message>
        <source>書き込みが途中で止まりました (ディスクの空き容量が足りないか、ファイルの大きさの上限を超えています)</source>
        <translation>Writing stopped partway (the disk may be full, or the file size limit was exceeded)</translation>
    </message>
    <message>
        <source>行の区切りが CR だけの古い形式です。CR を行の区切りとして読み込みました</source>
        <translation>Lines end in CR only, an old format. CR was read as the end of a line</translation>
    </message>
    <message>
        <source>データの終わりを示す文字 (0x1A) があり、その後ろを読み込んでいません</source>
        <translation>There is an end-of-data character (0x1A); what follows it was not read</translation>
    </message>
    <message>
        <source>NUL 文字 (0x00) があり、その行のそれより後ろを読み込んでいません</source>
        <translation>There is a NUL character (0x00); the rest of that line was not read</translation>
    </message>
    <message>
        <source>%1 バイトを超える長い行です。いくつかの行に分けて読み込みました</source>
        <translation>The line is longer than %1 bytes. It was read as several lines</translation>
    </message>
    <message>
        <source>ファイルが一覧として読める大きさ (%1 バイト) を超えているため、ここから後ろを読み込んでいません</source>
        <translation>The file is larger than a list can be (%1 bytes), so nothing from here on was read</translation>
    </message>
    <message>
        <source>人数 %1 は 0 から %2 の範囲にありません</source>
        <translation>The number of persons, %1, is not between 0 and %2</translation>
    </message>
    <message>
        <source>書き込みが途中で失敗しました</source>
        <translation>Writing failed partway</translation>
    </message>
    <message>
        <source>新しいファイルに置き換えられませんでした</source>
        <translation>The file could not be replaced with the new one</translation>
    </message>
    <message>
        <source>%1 を削除できません: %2</source>
        <translation>Cannot delete %1: %2</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>It is a folder, not a file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>It is not a regular file</translation>
    </message>
    <message>
        <source>複製を置けませんでした</source>
        <translation>The copy could not be put in place</translation>
    </message>
    <message>
        <source>%1 を %2 に複製できません: %3</source>
        <translation>Cannot copy %1 to %2: %3</translation>
    </message>
</context>
<context>
    <name>PersonLine</name>
    <message>
        <source>&apos;%1&apos; は正しい日付ではありません</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
</context>
<context>
    <name>PersonListFile</name>
    <message>
        <source>%1 は起動後にほかのプログラムによって書き換えられていましたが、その内容を %2 に残せませんでした: %3
一覧は保存していません。</source>
        <translation>%1 was changed by another program after start-up, but its contents could not be kept in %2: %3
The list has not been saved.</translation>
    </message>
    <message>
        <source>起動時に %1 を読み込めなかったため</source>
        <translation>Because %1 could not be read at start-up</translation>
    </message>
    <message>
        <source>%1
このファイルは今回は変更しません。</source>
        <translation>%1
This file will not be changed this time.</translation>
    </message>
    <message>
        <source>起動時に %1 を最後まで読めなかったため</source>
        <translation>Because %1 could not be read to the end at start-up</translation>
    </message>
    <message>
        <source>起動時に %1 に読み込めない部分が見つかったため</source>
        <translation>Because parts of %1 that cannot be read were found at start-up</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3。</source>
        <translation>%1, line %2: %3.</translation>
    </message>
    <message>
        <source>ほかにも %1 か所あります。</source>
        <translation>There are %1 more places like this.</translation>
    </message>
    <message>
        <source>%1 を最後まで読めませんでした (%2 行目)。</source>
        <translation>%1 could not be read to the end (line %2).</translation>
    </message>
    <message>
        <source>%1 には人が 1 人も書かれていません。</source>
        <translation>%1 holds no persons.</translation>
    </message>
    <message>
        <source>%1 の 1 行目の人は誕生日が日付として読めないため、%2 様を表示します。</source>
        <translation>The birthday of the person on line 1 of %1 cannot be read as a date, so %2 is shown.</translation>
    </message>
    <message>
        <source>%1 には %2 人を超える人が登録されています。最初の %2 人だけを読み込みました。</source>
        <translation>%1 holds more than %2 persons. Only the first %2 were read.</translation>
    </message>
    <message>
        <source>
一覧を変更して保存するときは、元のファイルを %1 として残します。</source>
        <translation>
When the changed list is saved, the original file will be kept as %1.</translation>
    </message>
    <message>
        <source>このファイルは今回は変更せず、一覧の変更は保存されません。</source>
        <translation>This file will not be changed this time, and changes to the list will not be saved.</translation>
    </message>
    <message>
        <source>一覧を変更して保存するときは、行の区切りを CR LF にして書き込みます。</source>
        <translation>When the changed list is saved, its lines will end in CR LF.</translation>
    </message>
    <message>
        <source>一覧の変更は保存されませんでした。
%1、元のファイルには何も書き込まずにそのまま残しています。</source>
        <translation>The changes to the list were not saved.
%1, nothing was written to the original file; it is left as it was.</translation>
    </message>
    <message>
        <source>%1 の元の内容は %2 に残しました。</source>
        <translation>The original contents of %1 were kept in %2.</translation>
    </message>
    <message>
        <source>%1 は起動後にほかのプログラムによって書き換えられていました。その内容は %2 に残し、この一覧を空にしたのでファイルを削除しました。</source>
        <translation>%1 was changed by another program after start-up. Its contents were kept in %2, and as this list was emptied, the file was deleted.</translation>
    </message>
    <message>
        <source>%1 は起動後にほかのプログラムによって書き換えられていました。その内容は %2 に残し、この一覧を保存しました。</source>
        <translation>%1 was changed by another program after start-up. Its contents were kept in %2, and this list was saved.</translation>
    </message>
    <message>
        <source>%1 は、ほかに起動している Wendrel でも開かれています。
両方で一覧を変更すると、後から終了した方の一覧が保存され、先に保存された一覧は %1.bak などの名前で残ります。</source>
        <translation>%1 is also open in another running Wendrel.
If the list is changed in both, the list of the one closed last is saved, and the list saved first is kept under a name such as %1.bak.</translation>
    </message>
    <message>
        <source>%1 はほかのプログラム (プロセス %2) が保存している途中のまま終わらないため、一覧を保存できませんでした。</source>
        <translation>The list could not be saved: another program (process %2) started saving %1 and has not finished.</translation>
    </message>
</context>
<context>
    <name>RecoveryJournal</name>
    <message>
        <source>書き込みが途中で止まりました (ディスクの空き容量が足りない可能性があります)</source>
        <translation>The write stopped partway (the disk may be full)</translation>
    </message>
</context>
<context>
    <name>RescueCopy</name>
    <message>
        <source>フォルダーの名前がファイルに使われています</source>
        <translation>A file already has the folder&apos;s name</translation>
    </message>
    <message>
        <source>書き込みが途中で止まりました (ディスクの空き容量が足りないか、ファイルの大きさの上限を超えています)</source>
        <translation>Writing stopped partway (the disk may be full, or the file size limit was exceeded)</translation>
    </message>
    <message>
        <source>空いているファイル名がありません</source>
        <translation>No free file name is left</translation>
    </message>
    <message>
        <source>以前の終了のときに保存できなかった人の一覧を、次のファイルに残してあります:</source>
        <translation>The list of persons that could not be saved when the program last closed has been kept in these files:</translation>
    </message>
    <message>
        <source>ほかに %1 個あります。</source>
        <translation>And %1 more.</translation>
    </message>
    <message>
        <source>元に戻すには、Wendrel を終了してから、内容を確かめたファイルを一覧のフォルダーに Wendrel.dat という名前でコピーしてください (今の Wendrel.dat は置き換わります)。</source>
        <translation>To restore a list, quit Wendrel, check the file&apos;s contents, and copy it into the list&apos;s folder under the name Wendrel.dat (the current Wendrel.dat will be replaced).</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>設定ファイル %1 を読み込めません: %2。
ファイルはそのまま残します。設定は既定の値で始まり、終了するときにも保存しません。</source>
        <translation>Cannot read the settings file %1: %2.
The file is left as it is. The settings start with their default values and will not be saved on exit either.</translation>
    </message>
    <message>
        <source>設定ファイル %1 に設定を保存しませんでした: %2。
ファイルは元のまま残っています。</source>
        <translation>The settings were not saved to the settings file %1: %2.
The file is left as it was.</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>Arguments</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（使い方は wendrel --help）</source>
        <translation> (see wendrel --help)</translation>
    </message>
    <message>
        <source>--format には text、csv、json のどれかを指定してください（&apos;%1&apos; は使えません）</source>
        <translation>--format takes text, csv or json (&apos;%1&apos; cannot be used)</translation>
    </message>
    <message>
        <source>primary、all か、%1 をコンマで区切って指定してください</source>
        <translation>Give primary, all, or a comma-separated list of %1</translation>
    </message>
    <message>
        <source>--cycles の値が空です。%1</source>
        <translation>--cycles has an empty value. %1</translation>
    </message>
    <message>
        <source>--cycles の &apos;%1&apos; に空の項目があります。%2</source>
        <translation>--cycles &apos;%1&apos; has an empty item. %2</translation>
    </message>
    <message>
        <source>--cycles の &apos;%1&apos; は知らない周期です。%2</source>
        <translation>--cycles &apos;%1&apos; is not a known cycle. %2</translation>
    </message>
    <message>
        <source>--cycles の &apos;%1&apos; の「%2」は知らない周期です。%3</source>
        <translation>&quot;%2&quot; in --cycles &apos;%1&apos; is not a known cycle. %3</translation>
    </message>
    <message>
        <source>--cycles の &apos;%1&apos; で%2が二度出てきます。%3</source>
        <translation>--cycles &apos;%1&apos; names the %2 cycle twice. %3</translation>
    </message>
    <message>
        <source>--kind には single、double、triple、quadruple、quintuple、sextuple、septuple のどれかを指定してください（&apos;%1&apos; は使えません）</source>
        <translation>--kind takes single, double, triple, quadruple, quintuple, sextuple or septuple (&apos;%1&apos; cannot be used)</translation>
    </message>
    <message>
        <source>--kind と --at-least は一緒に使えません。どちらか一方にしてください</source>
        <translation>--kind and --at-least cannot be used together. Use only one of them</translation>
    </message>
    <message>
        <source>--kind の &apos;%1&apos; は選んだ周期の数 (%2) より多くの周期を求めています。--cycles を見直してください</source>
        <translation>--kind &apos;%1&apos; asks for more cycles than the number of cycles chosen (%2). Check --cycles</translation>
    </message>
    <message>
        <source>--at-least の &apos;%1&apos; は使えません。1 から %2 (選んだ周期の数) までの整数を指定してください</source>
        <translation>--at-least &apos;%1&apos; cannot be used. Give a whole number from 1 to %2 (the number of cycles chosen)</translation>
    </message>
    <message>
        <source>--next と --days は一緒に使えません。--next は 9999-12-31 まで探します</source>
        <translation>--next and --days cannot be used together. --next searches up to 9999-12-31</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は知らないオプションです</source>
        <translation>&apos;%1&apos; is not a known option</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; はどのオプションか決まりません (%2)。もっと長く書いてください</source>
        <translation>&apos;--%1&apos; could be more than one option (%2). Write more of it</translation>
    </message>
    <message>
        <source>%1 には %2 は使えません</source>
        <translation>%1 does not take %2</translation>
    </message>
    <message>
        <source>--scale には 1、2、3、4 のどれかを指定してください（&apos;%1&apos; は使えません）</source>
        <translation>--scale takes 1, 2, 3 or 4 (&apos;%1&apos; cannot be used)</translation>
    </message>
    <message>
        <source>chart には -o で書き出すファイル (.png か .pdf) を指定してください</source>
        <translation>chart needs the file to write (.png or .pdf) given with -o</translation>
    </message>
    <message>
        <source>-o (--output) の「%1」は .png か .pdf で終わるファイル名にしてください</source>
        <translation>The file name &quot;%1&quot; of -o (--output) must end in .png or .pdf</translation>
    </message>
    <message>
        <source>--scale は PNG にだけ使えます。PDF には指定しないでください</source>
        <translation>--scale applies to PNG only. Do not give it for a PDF</translation>
    </message>
    <message>
        <source>サブコマンドを指定してください</source>
        <translation>Give a subcommand</translation>
    </message>
    <message>
        <source>%1 には値を付けられません (&apos;%2&apos;)</source>
        <translation>%1 takes no value (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>%1 の後ろに値を指定してください</source>
        <translation>%1 needs a value after it</translation>
    </message>
    <message>
        <source>--person の名前が空です。一覧にあるとおりの名前を指定してください</source>
        <translation>The name of --person is empty. Give a name exactly as it is in the list</translation>
    </message>
    <message>
        <source>match には二人を指定してください: 一覧の名前か誕生日 (例: 1990-10-02) を二つ（日付に見える名前は --person 名前）</source>
        <translation>match needs two persons: two names from the list or birthdays (e.g. 1990-10-02) (a name that looks like a date as --person NAME)</translation>
    </message>
    <message>
        <source>人は一人だけ指定してください（&apos;%1&apos; が余分です。空白を含む名前は引用符で囲んでください）</source>
        <translation>Give only one person (&apos;%1&apos; is one too many. Put a name with spaces in quotes)</translation>
    </message>
    <message>
        <source>名前と --birthday は一緒に使えません。どちらか一方にしてください</source>
        <translation>A name and --birthday cannot be used together. Use only one of them</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は知らないサブコマンドです。values、critical、export-ics、match、chart、list のどれかを指定してください</source>
        <translation>&apos;%1&apos; is not a known subcommand. Give one of values, critical, export-ics, match, chart or list</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は知らないオプションです。まずサブコマンド (values、critical、export-ics、match、chart、list) を指定してください</source>
        <translation>&apos;%1&apos; is not a known option. Give a subcommand first (values, critical, export-ics, match, chart, list)</translation>
    </message>
    <message>
        <source>list は一覧の全員を表示します。人は指定できません（&apos;%1&apos; が余分です）</source>
        <translation>list shows everyone on the list and takes no person (&apos;%1&apos; is one too many)</translation>
    </message>
</context>
<context>
    <name>ChartCommand</name>
    <message>
        <source>PDF を作成できません</source>
        <translation>Cannot make the PDF</translation>
    </message>
    <message>
        <source>PNG を作成できません</source>
        <translation>Cannot make the PNG picture</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>システムの時計が 1 年から 9999 年の外を指していて、今日の日付がわかりません。%1 YYYY-MM-DD で最初の日を指定してください</source>
        <translation>The system clock is outside the years 1 to 9999, so today&apos;s date is unknown. Give the first day as %1 YYYY-MM-DD</translation>
    </message>
    <message>
        <source>システムの時計が 1 年から 9999 年の外を指していて、今日の日付がわかりません。%1 YYYY-MM-DD で日付を指定してください</source>
        <translation>The system clock is outside the years 1 to 9999, so today&apos;s date is unknown. Give the date as %1 YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--days の「%1」は日数ではありません。1 から %2 までの整数を指定してください</source>
        <translation>&quot;%1&quot; of --days is not a number of days. Give a whole number from 1 to %2</translation>
    </message>
    <message>
        <source>--days には 1 以上の日数を指定してください</source>
        <translation>--days needs a number of days of 1 or more</translation>
    </message>
    <message>
        <source>範囲が 100 年を超えています。--days は %1 日 (100 年) までにしてください</source>
        <translation>The range is longer than 100 years. Keep --days to %1 days (100 years) or fewer</translation>
    </message>
    <message>
        <source>範囲が 9999-12-31 を越えます。--from を早めるか --days を減らしてください</source>
        <translation>The range goes past 9999-12-31. Give an earlier --from or fewer --days</translation>
    </message>
    <message>
        <source>--remind の「%1」は時刻ではありません。00:00 から 23:59 までの時刻を HH:MM (例: 08:30) で指定してください</source>
        <translation>&quot;%1&quot; of --remind is not a time of day. Give a time from 00:00 to 23:59 as HH:MM (e.g. 08:30)</translation>
    </message>
    <message>
        <source>--remind-days の「%1」は日数ではありません。要注意日の何日前かを 0 から %2 までの整数で指定してください</source>
        <translation>&quot;%1&quot; of --remind-days is not a number of days. Give how many days before the critical day as a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>誕生日</source>
        <translation>birthday</translation>
    </message>
    <message>
        <source>match の名前が空です。一覧の名前か誕生日を指定してください</source>
        <translation>A name for match is empty. Give a name from the list or a birthday</translation>
    </message>
    <message>
        <source>システムの時計が 1 年から 9999 年の外を指していて、カレンダーファイルの作成日時を書けません。時計を合わせてください</source>
        <translation>The system clock is outside the years 1 to 9999, so the calendar file&apos;s creation time cannot be written. Set the clock</translation>
    </message>
    <message>
        <source>書き込みが途中で止まりました (ディスクの空き容量が足りないか、ファイルの大きさの上限を超えています)</source>
        <translation>writing stopped partway (the disk is full, or the file is over its size limit)</translation>
    </message>
    <message>
        <source>開いて書き込める相手がいません (ソケットか、つながっていない装置です)</source>
        <translation>nothing there can be opened for writing (a socket, or a device not connected)</translation>
    </message>
    <message>
        <source>「%1」は Wendrel の一覧か設定のファイルです。別のファイル名を指定してください</source>
        <translation>&quot;%1&quot; is the Wendrel list or settings file. Give another file name</translation>
    </message>
    <message>
        <source>「%1」はフォルダーです。ファイル名を指定してください</source>
        <translation>&quot;%1&quot; is a folder. Give a file name</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: %2</source>
        <translation>Cannot write to &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>chart は wendrel chart として起動してください</source>
        <translation>Start chart as wendrel chart</translation>
    </message>
    <message>
        <source>-o (--output) のファイル名が空です。ファイル名か、標準出力なら - を指定してください</source>
        <translation>The file name of -o (--output) is empty. Give a file name, or - for standard output</translation>
    </message>
    <message>
        <source>標準出力に書き込めません。出力先を確かめてください</source>
        <translation>Cannot write to standard output. Check where the output goes</translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>一重</source>
        <translation>single</translation>
    </message>
</context>
<context>
    <name>PersonChoice</name>
    <message>
        <source>%1 の %2 行目</source>
        <translation>%1 line %2</translation>
    </message>
    <message>
        <source>一覧にあるとおりの名前か、--birthday YYYY-MM-DD を指定してください</source>
        <translation>Give a name exactly as it is in the list, or --birthday YYYY-MM-DD</translation>
    </message>
    <message>
        <source>名前「%1」は端末の文字コードの文字になっていないバイトを含み、一覧のどの名前のバイトとも一致しません。%2</source>
        <translation>The name &quot;%1&quot; holds bytes that are no characters of the terminal&apos;s encoding and match the bytes of no name in the list. %2</translation>
    </message>
    <message>
        <source>「%1」には CP932 (Shift_JIS) で書けない文字 %2 があり、%3 の一覧の名前にはなりません。%4</source>
        <translation>&quot;%1&quot; holds the character %2, which CP932 (Shift_JIS) cannot write, so it is no name in the list of %3. %4</translation>
    </message>
    <message>
        <source>「%1」は %2 の %3 行目にありますが、一覧に読み込むのは最初の %4 人までです。この人を前の方へ移すか、--birthday YYYY-MM-DD を指定してください</source>
        <translation>&quot;%1&quot; is on line %3 of %2, but the list holds only the first %4 persons. Move this person further up, or give --birthday YYYY-MM-DD</translation>
    </message>
    <message>
        <source>(%1 行目の名前は CP932 として正しくないバイトを含み、表示される名前では選べません) </source>
        <translation>(the name on line %1 holds bytes that are not valid CP932 and cannot be chosen by the name shown) </translation>
    </message>
    <message>
        <source>「%1」は %2 の一覧にありません。%3%4</source>
        <translation>&quot;%1&quot; is not in the list of %2. %3%4</translation>
    </message>
    <message>
        <source>このフォルダーに %1 がありません。一覧のあるフォルダーで実行するか、--birthday YYYY-MM-DD で誕生日を指定してください</source>
        <translation>There is no %1 in this folder. Run in the folder of the list, or give a birthday as --birthday YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1: %2。このままでは一覧を正しく読めません。この行を直してから実行してください</source>
        <translation>%1: %2. The list cannot be read correctly like this. Correct this line and run again</translation>
    </message>
    <message>
        <source>%1「%2」を読めません (%3)。この行を「yyyy/mm/dd,Class,名前」の形に直してください</source>
        <translation>%1 &quot;%2&quot; cannot be read (%3). Correct this line to the form &quot;yyyy/mm/dd,Class,name&quot;</translation>
    </message>
    <message>
        <source>%1 に人が登録されていません。--birthday YYYY-MM-DD で誕生日を指定してください</source>
        <translation>%1 holds no persons. Give a birthday as --birthday YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1の %2 様の誕生日「%3」は日付ではありません。yyyy/mm/dd の形の実在する日付に直してください</source>
        <translation>The birthday &quot;%3&quot; of %2 on %1 is not a date. Correct it to a real date in the form yyyy/mm/dd</translation>
    </message>
    <message>
        <source>%1 の「%2」は日付ではありません。YYYY-MM-DD の形 (例: 1990-10-02) で指定してください</source>
        <translation>&quot;%2&quot; of %1 is not a date. Give it in the form YYYY-MM-DD (e.g. 1990-10-02)</translation>
    </message>
    <message>
        <source>%1 の「%2」は年が 1 から 9999 の外です。1 年から 9999 年までの日付を指定してください</source>
        <translation>The year of &quot;%2&quot; of %1 is outside 1 to 9999. Give a date in the years 1 to 9999</translation>
    </message>
    <message>
        <source>%1 の「%2」という日はありません。実在する日付を指定してください</source>
        <translation>There is no day &quot;%2&quot; for %1. Give a real date</translation>
    </message>
    <message>
        <source>このフォルダーに %1 がありません。一覧のあるフォルダーで実行してください</source>
        <translation>There is no %1 in this folder. Run it in the folder that holds the list</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>%1（誕生日 %2）</source>
        <translation>%1 (born %2)</translation>
    </message>
    <message>
        <source>%1 から %2 日間</source>
        <translation>%2 day(s) from %1</translation>
    </message>
    <message>
        <source>・</source>
        <translation>/</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>生誕日数</source>
        <translation>Days lived</translation>
    </message>
    <message>
        <source>%1 から %2 日後</source>
        <translation>%2 day(s) after %1</translation>
    </message>
    <message>
        <source>周期</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>%1の要注意日</source>
        <translation>Critical days: %1</translation>
    </message>
    <message>
        <source>この範囲に要注意日はありません。</source>
        <translation>No critical days in this range.</translation>
    </message>
    <message>
        <source>%1の次の要注意日</source>
        <translation>Next critical day: %1</translation>
    </message>
    <message>
        <source>%1 から</source>
        <translation>From %1</translation>
    </message>
    <message>
        <source>9999-12-31 までに要注意日はありません。</source>
        <translation>No critical day up to 9999-12-31.</translation>
    </message>
    <message>
        <source>%1 と
%2 の相性</source>
        <translation>Compatibility: %1
with %2</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 の一覧（%2 人）</source>
        <translation>The list on %1, %2 in all</translation>
    </message>
    <message>
        <source>%1 に人が登録されていません。</source>
        <translation>%1 holds no persons.</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>誕生日</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>要注意日</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>%1 にはさらに人がいますが、一覧に読み込むのは最初の %2 人までです。</source>
        <translation>%1 holds more persons, but the list takes only the first %2.</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>使い方: wendrel [サブコマンド [オプション] [人]]
引数なしで起動すると、いつものウィンドウが開きます。
</source>
        <translation>Usage: wendrel [SUBCOMMAND [OPTION]... [PERSON]]
Started without arguments, it opens the usual window.
</translation>
    </message>
    <message>
        <source>人の指定: 名前はカレントフォルダーの Wendrel.dat の一覧から (同じ名前なら最初の
  人)、省略すると一覧の最初の人。--birthday YYYY-MM-DD で誕生日を直接指定
  できます。日付に見える名前は --person 名前 で指定します (match でも名前)。
</source>
        <translation>Choosing the person: a NAME comes from the list in Wendrel.dat in the current
  folder (the first person of that name); without one, the list&apos;s first person.
  --birthday YYYY-MM-DD gives a birthday instead. Give a name that looks like a
  date as --person NAME (a name in match too).
</translation>
    </message>
    <message>
        <source>csv と json の列とキー、値の型と単位: man wendrel の OUTPUT FORMATS。
</source>
        <translation>The columns and keys of csv and json, their types and units: OUTPUT FORMATS in
man wendrel.
</translation>
    </message>
    <message>
        <source>要注意日: 誕生日から n 日目は、周期 P の曲線が 0 を横切るとき (ある整数 k で
  n - 1/2 &lt;= k*P/2 &lt; n + 1/2 のとき) その周期の要注意日です。
周期: 知性 33、感情 28、身体 23 日 (primary)。all はさらに直感 38、美的 43、
  認識 48、精神 53 日。
相性: 誕生日の差が d 日のとき、周期 P ごとに (1 + cos(2πd/P)) / 2 × 100 %。
  二人の曲線の一周期の相関を 0〜100 % にしたもので、同じ誕生日は 100 %、
  半周期ずれると 0 %、四分の一周期で 50 %。
</source>
        <translation>Critical days: day n from the birthday is a critical day of the cycle of P days
  when its curve crosses zero (when n - 1/2 &lt;= k*P/2 &lt; n + 1/2 for a whole k).
Cycles: intellectual 33, emotional 28, physical 23 days (primary). all adds
  intuitive 38, aesthetic 43, awareness 48 and spiritual 53 days.
Compatibility: for birthdays d days apart, (1 + cos(2πd/P)) / 2 × 100 % for
  each cycle of P days: the correlation of the two curves over one period as
  0 to 100 %. The same birthday gives 100 %, half a period apart 0 %, a quarter
  of a period 50 %.
</translation>
    </message>
    <message>
        <source>終了コード: 0 成功、1 書き出せなかった、2 引数か一覧の誤り
  (標準エラーに一行で理由)。
Wendrel.dat と設定ファイルは読むだけで、書き換えません。
</source>
        <translation>Exit status: 0 success, 1 could not write, 2 wrong argument or list
  (the reason as one line on standard error).
Wendrel.dat and the settings file are only read, never changed.
</translation>
    </message>
    <message>
        <source>サブコマンド:
  values [名前]        一日一行: 日付、生誕日数、知性・感情・身体の %
                       (グラフの表示と同じ値)
  critical [名前]      要注意日 (曲線が 0 の線を横切る日) と、
                       二重・三重の要注意日
  export-ics [名前]    要注意日を iCalendar ファイル (RFC 5545) にして出力
  match A B            二人の相性を周期ごとに % で (A、B は一覧の名前か誕生日)
  chart [名前]         メイン画面の月のグラフを -o FILE (.png か .pdf) に
                       書き出す (画面と同じ絵、PDF は印刷と同じページ)
  list                 一覧の全員を一人一行: 名前、誕生日、Class、生誕日数、
                       --date の日の % と要注意日の種類 (一重・二重…、なし)
</source>
        <translation>Subcommands:
  values [NAME]        one line a day: date, days lived, intellectual, emotional
                       and physical % (the same values as the chart)
  critical [NAME]      critical days (a curve crosses the zero line), and
                       double and triple critical days
  export-ics [NAME]    the critical days as an iCalendar file (RFC 5545)
  match A B            the compatibility of two persons, in % for each cycle
                       (A and B: names from the list or birthdays)
  chart [NAME]         writes the main window&apos;s month chart to -o FILE (.png or
                       .pdf): the picture on screen, the PDF the printed page
  list                 every person of the list, one line each: name, birthday,
                       Class, days lived, the % of --date and its critical kind
                       (single, double..., none)
</translation>
    </message>
    <message>
        <source>例:
  wendrel values 山田 --from 2024-04-01 --days 30
  wendrel critical --birthday 1990-10-02 --days 365 --format csv
  wendrel export-ics 山田 --days 365 -o yamada.ics
  wendrel export-ics 山田 --remind 08:30 --remind-days 1 -o yamada.ics
  wendrel match 山田 1985-03-15 --format json
  wendrel match --person 2024-01-01 山田
  wendrel values 山田 --cycles all --days 14
  wendrel critical 山田 --next --kind triple
  wendrel chart 山田 --date 2024-10-02 -o yamada.png
  wendrel list --date 2024-10-02 --format csv -o list.csv
</source>
        <translation>Examples:
  wendrel values Smith --from 2024-04-01 --days 30
  wendrel critical --birthday 1990-10-02 --days 365 --format csv
  wendrel export-ics Smith --days 365 -o smith.ics
  wendrel export-ics Smith --remind 08:30 --remind-days 1 -o smith.ics
  wendrel match Smith 1985-03-15 --format json
  wendrel match --person 2024-01-01 Smith
  wendrel values Smith --cycles all --days 14
  wendrel critical Smith --next --kind triple
  wendrel chart Smith --date 2024-10-02 -o smith.png
  wendrel list --date 2024-10-02 --format csv -o list.csv
</translation>
    </message>
    <message>
        <source>オプション:
  --birthday DATE      名前の代わりに誕生日 (例: 1990-10-02)
  --person NAME        一覧の名前 (日付に見えても名前; match では二回まで)
  --from DATE          範囲の最初の日 (既定: 今日)
  --days N             範囲の日数 (既定: 31、最大 36525 = 100 年)
  --date DATE          chart で選ぶ日、list の日 (既定: 今日)
  --scale N            chart の PNG を 2、3、4 倍の高解像度画面の絵に (既定: 1)
  --format FORMAT      text、csv、json (values、critical、match、list;
                       既定: text)
  --cycles CYCLES      primary (既定)、all、または周期の英語名・日本語名・日数の
                       コンマ区切り (例: physical,美的,53)
  --kind KIND          critical、export-ics: ちょうど KIND の日だけ (single、
                       double、triple、quadruple … septuple)
  --at-least N         critical、export-ics: N 個以上の周期が横切る日だけ
  --next               critical: --from から最初の一日だけ (9999-12-31 まで探す)
  -o, --output FILE    結果の書き出し先 (既定: 標準出力)
  --remind HH:MM       export-ics: 各要注意日に通知を付け、この時刻に知らせる
                       (00:00〜23:59; --remind-days だけなら 09:00)
  --remind-days N      export-ics: 通知を要注意日の N 日前に (0〜365; 既定: 0)
  -h, --help           この説明
  -V, --version        版数
長いオプションは、ほかと区別できるところまで略せます (--form は --format)。
</source>
        <translation>Options:
  --birthday DATE      a birthday instead of a name (e.g. 1990-10-02)
  --person NAME        a name from the list (a name even if it looks like a
                       date; up to twice in match)
  --from DATE          the first day of the range (default: today)
  --days N             the days in the range (default: 31, at most 36525 = 100
                       years)
  --date DATE          the day chart selects, the day of list (default: today)
  --scale N            chart&apos;s PNG as for a screen of 2, 3 or 4 times the
                       resolution (default: 1)
  --format FORMAT      text, csv, json (values, critical, match, list; default:
                       text)
  --cycles CYCLES      primary (default), all, or cycles by English name,
                       Japanese name or days, separated by commas
                       (e.g. physical,美的,53)
  --kind KIND          critical, export-ics: only days of exactly KIND (single,
                       double, triple, quadruple ... septuple)
  --at-least N         critical, export-ics: only days N or more cycles cross
  --next               critical: only the first such day from --from (searched
                       up to 9999-12-31)
  -o, --output FILE    where the result goes (default: standard output)
  --remind HH:MM       export-ics: a reminder on each critical day, at this time
                       (00:00 to 23:59; 09:00 when only --remind-days is given)
  --remind-days N      export-ics: the reminder N days before the critical day
                       (0 to 365; default: 0)
  -h, --help           this help
  -V, --version        the version
Long options may be shortened as long as they stay unambiguous (--form for
--format).
</translation>
    </message>
</context>
</TS>

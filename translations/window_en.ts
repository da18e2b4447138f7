<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>CompatibilityDialog</name>
    <message>
        <source>相性</source>
        <translation>Compatibility</translation>
    </message>
    <message>
        <source>相手(&amp;A):</source>
        <translation>&amp;Another person:</translation>
    </message>
    <message>
        <source>相手</source>
        <translation>Another person</translation>
    </message>
    <message>
        <source>一覧にほかの人がいないため、相性を比べられません。</source>
        <translation>The list holds nobody else to compare with.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1（誕生日 %2）と</source>
        <translation>%1 (birthday %2) and</translation>
    </message>
</context>
<context>
    <name>CriticalDaysWindow</name>
    <message>
        <source>要注意日</source>
        <translation>Critical days</translation>
    </message>
    <message>
        <source>要注意日の一覧</source>
        <translation>Critical days</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>周期</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>通知を付ける</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>通知の時刻</source>
        <translation>Reminder time</translation>
    </message>
    <message>
        <source> 日前</source>
        <translation> days before</translation>
    </message>
    <message>
        <source>通知は要注意日の何日前か</source>
        <translation>Days before the critical day</translation>
    </message>
    <message>
        <source>カレンダーに書き出す…</source>
        <translation>Export to calendar…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>時刻(&amp;T)</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source>要注意日の(&amp;B)</source>
        <translation>&amp;Before the day</translation>
    </message>
    <message>
        <source>グラフに表示している人がいません。メイン画面の「データ」から人を選んでください。</source>
        <translation>No person is shown on the chart. Choose a person with Data in the main window.</translation>
    </message>
    <message>
        <source>%1 様の要注意日: %2 から %3 まで</source>
        <translation>Critical days of %1: %2 to %3</translation>
    </message>
    <message>
        <source>この期間に要注意日はありません。</source>
        <translation>No critical days in this period.</translation>
    </message>
    <message>
        <source>カレンダーファイルに書き出す</source>
        <translation>Export to a calendar file</translation>
    </message>
    <message>
        <source>iCalendar ファイル (*.ics)</source>
        <translation>iCalendar files (*.ics)</translation>
    </message>
    <message>
        <source>「%1」は Wendrel の人の一覧のファイルです。カレンダーで置き換えると一覧が失われるため、保存できません。
別のファイル名を選んでください。</source>
        <translation>&quot;%1&quot; is the person list of Wendrel. Replaced by a calendar, the list would be lost, so it cannot be saved there.
Choose another file name.</translation>
    </message>
    <message>
        <source>「%1」は Wendrel の設定ファイルです。カレンダーで置き換えると設定が失われるため、保存できません。
別のファイル名を選んでください。</source>
        <translation>&quot;%1&quot; is the settings file of Wendrel. Replaced by a calendar, the settings would be lost, so it cannot be saved there.
Choose another file name.</translation>
    </message>
    <message>
        <source>「%1」はすでにあります。
カレンダーファイルで置き換えますか?</source>
        <translation>&quot;%1&quot; already exists.
Replace it with the calendar file?</translation>
    </message>
    <message>
        <source>置き換える</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>システムの時計が 1 年から 9999 年の外を指していて、カレンダーファイルの作成日時を書けません。時計を合わせてください。</source>
        <translation>The system clock is outside the years 1 to 9999, so the calendar file cannot be given the time it was written. Set the clock.</translation>
    </message>
    <message>
        <source>%1 にカレンダーファイルを書き出せません: %2</source>
        <translation>Cannot write the calendar file to %1: %2</translation>
    </message>
    <message>
        <source>カレンダーファイルに書き出しました:
%1</source>
        <translation>Calendar file written:
%1</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmation</name>
    <message>
        <source>Wendrel : 確認</source>
        <translation>Wendrel : Confirm</translation>
    </message>
    <message>
        <source>削除します。よろしいですか？</source>
        <translation>Delete it. Are you sure?</translation>
    </message>
    <message>
        <source>削 除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>中 止</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EveryoneWindow</name>
    <message>
        <source>氏名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>誕生日</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>生誕日数</source>
        <translation>Days lived</translation>
    </message>
    <message>
        <source>要注意日</source>
        <translation>Critical day</translation>
    </message>
    <message>
        <source>%1 (%)</source>
        <translation>%1 (%)</translation>
    </message>
    <message>
        <source>この日の全員</source>
        <translation>Everyone on this day</translation>
    </message>
    <message>
        <source>この日の全員の値</source>
        <translation>Everyone&apos;s values on this day</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>一覧に人がいません。メイン画面の「データ」から人を加えてください。</source>
        <translation>The list has no persons. Add persons with Data in the main window.</translation>
    </message>
    <message>
        <source>%1 の全員</source>
        <translation>Everyone on %1</translation>
    </message>
</context>
<context>
    <name>ListRecovery</name>
    <message>
        <source>前回の Wendrel は人の一覧を保存せずに終了したようです。復旧用の記録に残っている一覧 (%1 人) は、%2 の一覧 (%3 人) と違います。

記録の一覧を使いますか? 使うと、記録の一覧に戻り、終了するときに %2 に保存します。使わないときは、%2 の一覧のまま始め、記録はファイルに残してお知らせします。</source>
        <translation>Wendrel seems to have ended last time without saving the person list. The list in the recovery journal (%1 persons) differs from the list in %2 (%3 persons).

Use the journal&apos;s list? If you do, the list becomes the journal&apos;s and is saved to %2 when Wendrel closes. If not, Wendrel starts with the list in %2 and keeps the journal in a file, which it names.</translation>
    </message>
    <message>
        <source>記録を残して始める</source>
        <translation>Keep the journal aside</translation>
    </message>
    <message>
        <source>記録の一覧を使う</source>
        <translation>Use the journal&apos;s list</translation>
    </message>
    <message>
        <source>復旧用の記録 %1 を %2 に残せませんでした: %3
記録はそのままにして、次の起動のときにもう一度お尋ねします。今回の一覧の変更は記録しません (終了するときにはいつもどおり保存します)。</source>
        <translation>The recovery journal %1 could not be kept in %2: %3
The journal stays as it is, and the next start asks again. Changes to the list are not journaled in this run (they are still saved at the close as usual).</translation>
    </message>
    <message>
        <source>人の一覧の変更を復旧用の記録 %1 に書き込めませんでした: %2
一覧は終了するときにいつもどおり保存しますが、それまでに Wendrel が強制終了されると変更は失われます。今回はこのお知らせをもう表示しません。</source>
        <translation>The change to the person list could not be written to the recovery journal %1: %2
The list is still saved at the close as usual, but if Wendrel is killed before then, the changes are lost. This notice is not shown again in this run.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>データ</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>データを編集します</source>
        <translation>Edit the data</translation>
    </message>
    <message>
        <source>設 定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>各種設定をします</source>
        <translation>Change the settings</translation>
    </message>
    <message>
        <source>前の月</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>前の日</source>
        <translation>Previous day</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>今日の表示に戻ります</source>
        <translation>Go back to today</translation>
    </message>
    <message>
        <source>次の日</source>
        <translation>Next day</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>印 刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>かいはつちう</source>
        <translation>Prints the window</translation>
    </message>
    <message>
        <source>コンピューターの時計が 0001/01/01 より前の日時を指しているため、今日の日付を表示できません。暦の最初の日 0001/01/01 を表示します。
コンピューターの時計を合わせてください。</source>
        <translation>The computer&apos;s clock is set before 0001/01/01, so today&apos;s date cannot be shown. Showing the first day of the calendar, 0001/01/01.
Please set the computer&apos;s clock.</translation>
    </message>
    <message>
        <source>コンピューターの時計が 9999/12/31 より後の日時を指しているため、今日の日付を表示できません。暦の最後の日 9999/12/31 を表示します。
コンピューターの時計を合わせてください。</source>
        <translation>The computer&apos;s clock is set after 9999/12/31, so today&apos;s date cannot be shown. Showing the last day of the calendar, 9999/12/31.
Please set the computer&apos;s clock.</translation>
    </message>
    <message>
        <source>グラフのメニュー</source>
        <translation>Chart menu</translation>
    </message>
    <message>
        <source>この日の全員(&amp;E)</source>
        <translation>&amp;Everyone on this day</translation>
    </message>
    <message>
        <source>要注意日(&amp;C)…</source>
        <translation>&amp;Critical days…</translation>
    </message>
    <message>
        <source>グラフを画像で保存(&amp;S)…</source>
        <translation>&amp;Save the chart as a picture…</translation>
    </message>
    <message>
        <source>相性(&amp;P)…</source>
        <translation>Com&amp;patibility…</translation>
    </message>
    <message>
        <source>グラフに要注意日を表示(&amp;M)</source>
        <translation>&amp;Mark critical days on the chart</translation>
    </message>
    <message>
        <source>グラフを画像で保存</source>
        <translation>Save the chart as a picture</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png);;PDF ファイル (*.pdf)</source>
        <translation>PNG picture (*.png);;PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>「%1」は Wendrel の人の一覧のファイルです。画像で置き換えると一覧が失われるため、保存できません。
別のファイル名を選んでください。</source>
        <translation>“%1” is Wendrel&apos;s list of people. Replacing it with a picture would lose the list, so it cannot be saved there.
Please choose another file name.</translation>
    </message>
    <message>
        <source>「%1」は Wendrel の設定ファイルです。画像で置き換えると設定が失われるため、保存できません。
別のファイル名を選んでください。</source>
        <translation>“%1” is Wendrel&apos;s settings file. Replacing it with a picture would lose the settings, so it cannot be saved there.
Please choose another file name.</translation>
    </message>
    <message>
        <source>「%1」はすでにあります。
画像で置き換えますか?</source>
        <translation>“%1” already exists.
Replace it with the picture?</translation>
    </message>
    <message>
        <source>置き換える</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>%1 にグラフの画像を保存できません: %2</source>
        <translation>Cannot save the chart&apos;s picture as %1: %2</translation>
    </message>
    <message>
        <source>PDF を作成できません</source>
        <translation>cannot make the PDF</translation>
    </message>
    <message>
        <source>PNG を作成できません</source>
        <translation>cannot make the PNG picture</translation>
    </message>
</context>
<context>
    <name>PdfPrintout</name>
    <message>
        <source>プリンタが設定されていません。
印刷する内容を PDF ファイルに保存しますか?</source>
        <translation>No printer is set up.
Save the printout as a PDF file instead?</translation>
    </message>
    <message>
        <source>PDF に保存</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF ファイルに保存</source>
        <translation>Save as PDF File</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>保存先の名前にある文字 %1 は Shift-JIS (CP932) で表せません。別の名前を付けてください。</source>
        <translation>The character %1 in the file name cannot be written in Shift-JIS (CP932). Please choose another name.</translation>
    </message>
    <message>
        <source>「%1」は Wendrel の人の一覧のファイルです。PDF で置き換えると一覧が失われるため、保存できません。
別のファイル名を選んでください。</source>
        <translation>“%1” is Wendrel&apos;s list of people. Replacing it with a PDF would lose the list, so it cannot be saved there.
Please choose another file name.</translation>
    </message>
    <message>
        <source>「%1」は Wendrel の設定ファイルです。PDF で置き換えると設定が失われるため、保存できません。
別のファイル名を選んでください。</source>
        <translation>“%1” is Wendrel&apos;s settings file. Replacing it with a PDF would lose the settings, so it cannot be saved there.
Please choose another file name.</translation>
    </message>
    <message>
        <source>「%1」はすでにあります。
PDF ファイルで置き換えますか?</source>
        <translation>“%1” already exists.
Replace it with the PDF file?</translation>
    </message>
    <message>
        <source>置き換える</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>PDF ファイルに保存しました:
%1</source>
        <translation>Saved the PDF file:
%1</translation>
    </message>
</context>
<context>
    <name>PersonEntryDialog</name>
    <message>
        <source>Wendrel : よろしいですか？</source>
        <translation>Wendrel : Is This Correct?</translation>
    </message>
    <message>
        <source>氏名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>誕生日：</source>
        <translation>Born:</translation>
    </message>
    <message>
        <source>Class：</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>氏名を入力してください</source>
        <translation>Enter the name</translation>
    </message>
    <message>
        <source>カーソルキーも使えます</source>
        <translation>The arrow keys work too</translation>
    </message>
    <message>
        <source>優先度の高い人には小さな自然数を与えてください</source>
        <translation>Give a small natural number to people of high priority</translation>
    </message>
    <message>
        <source>氏名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>誕生日</source>
        <translation>Birthday</translation>
    </message>
    <message>
        <source>決 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>表示データで計算します</source>
        <translation>Calculate with the data shown</translation>
    </message>
    <message>
        <source>中 止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キャンセルします</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PersonListDialog</name>
    <message>
        <source>Wendrel : データ選択</source>
        <translation>Wendrel : Choose Data</translation>
    </message>
    <message>
        <source>氏&#x3000;名&#x3000;&#x3000;&#x3000;&#x3000;&#x3000; 誕生日&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;Class</source>
        <translation>Name&#x3000;&#x3000;&#x3000;&#x3000;&#x3000; Birthday&#x3000;&#x3000;&#x3000;&#x3000; Class</translation>
    </message>
    <message>
        <source>ダブルクリックで決定できます</source>
        <translation>Double-click to choose</translation>
    </message>
    <message>
        <source>人の一覧</source>
        <translation>List of people</translation>
    </message>
    <message>
        <source>決 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>選択データを取得します</source>
        <translation>Use the selected data</translation>
    </message>
    <message>
        <source>新 規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>新規データを入力します</source>
        <translation>Enter new data</translation>
    </message>
    <message>
        <source>上に移動します</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下に移動します</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>ソート</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Classごとに並べ替えます</source>
        <translation>Sort by Class</translation>
    </message>
    <message>
        <source>削 除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>選択データを削除します</source>
        <translation>Delete the selected data</translation>
    </message>
    <message>
        <source>中 止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キャンセルします</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>%1 に PDF ファイルを保存できません: %2</source>
        <translation>Cannot save the PDF file to %1: %2</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります</source>
        <translation>a folder of the same name is there</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>保存先のフォルダーがありません</source>
        <translation>the folder to save in does not exist</translation>
    </message>
    <message>
        <source>保存先のフォルダーに書き込む権限がありません</source>
        <translation>no permission to write in the folder</translation>
    </message>
    <message>
        <source>プリンタが見つかりません。既定のプリンタを設定してください。</source>
        <translation>No printer found. Please set up a default printer.</translation>
    </message>
    <message>
        <source>印刷を開始できません: %1</source>
        <translation>Cannot start printing: %1</translation>
    </message>
    <message>
        <source>印刷に失敗しました</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>PDF を作成できません</source>
        <translation>cannot make the PDF</translation>
    </message>
    <message>
        <source>プリンタ %1 が印刷を受け付けませんでした: %2</source>
        <translation>The printer %1 did not accept the print job: %2</translation>
    </message>
</context>
<context>
    <name>QtMessages</name>
    <message>
        <source>表示に使う Qt のプラットフォーム「%1」が見つかりません。QT_QPA_PLATFORM を確かめてください</source>
        <translation>Qt&apos;s display platform &quot;%1&quot; was not found. Please check QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>表示に使う Qt のプラットフォーム「%1」を使えません</source>
        <translation>Cannot use Qt&apos;s display platform &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ディスプレイ %1 に接続できません</source>
        <translation>Cannot open the display %1</translation>
    </message>
    <message>
        <source>ディスプレイがありません (DISPLAY が設定されていません)。デスクトップのセッションで起動するか、仮想のディスプレイなら xvfb-run の下で起動してください</source>
        <translation>No display found (DISPLAY is not set). Start Wendrel in a desktop session, or under xvfb-run for a virtual display</translation>
    </message>
</context>
<context>
    <name>SessionEnd</name>
    <message>
        <source>戻る</source>
        <translation>Go Back</translation>
    </message>
    <message>
        <source>設定 (ウィンドウの位置と設定画面の内容) を保存せずに終了しますか? 人の一覧はこのあと保存します。
「戻る」を選ぶと、原因を取り除いてからもう一度終了できます。</source>
        <translation>Quit without saving the settings (the window position and the settings window&apos;s choices)? The list of people is saved next.
Choose “Go Back” to remove the cause and quit again.</translation>
    </message>
    <message>
        <source>設定を保存せずに終了</source>
        <translation>Quit Without Saving Settings</translation>
    </message>
    <message>
        <source>人の一覧の変更を保存せずに終了しますか? ファイルは元のまま残ります。
「戻る」を選ぶと、原因を取り除いてからもう一度終了できます。</source>
        <translation>Quit without saving the changes to the list of people? The file stays as it was.
Choose “Go Back” to remove the cause and quit again.</translation>
    </message>
    <message>
        <source>保存せずに終了</source>
        <translation>Quit Without Saving</translation>
    </message>
    <message>
        <source>セッションの終了のため、人の一覧の変更を保存できないまま終了しました。</source>
        <translation>The session ended, so Wendrel quit without saving the changes to the list of people.</translation>
    </message>
    <message>
        <source>人の一覧の変更を保存できないまま終了しました。</source>
        <translation>Wendrel quit without saving the changes to the list of people.</translation>
    </message>
    <message>
        <source>変更後の一覧は %1 に残しました (次の起動のときにもお知らせします)。</source>
        <translation>The changed list was kept in %1 (you will be reminded at the next start).</translation>
    </message>
    <message>
        <source>変更後の一覧を %1 に残すこともできませんでした: %2</source>
        <translation>The changed list could not be kept in %1 either: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Wendrel : 設定画面</source>
        <translation>Wendrel : Settings</translation>
    </message>
    <message>
        <source>設定を保存する</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>終了時の位置、設定条件を記憶します</source>
        <translation>Remember the window position and settings on quitting</translation>
    </message>
    <message>
        <source>新規データを優先する</source>
        <translation>New data first</translation>
    </message>
    <message>
        <source>新規データを一番上に登録します</source>
        <translation>Add new data at the top of the list</translation>
    </message>
    <message>
        <source>決 定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>指定の設定に変更します</source>
        <translation>Apply these settings</translation>
    </message>
    <message>
        <source>中 止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キャンセルします</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>初期状態に戻します</source>
        <translation>Restore the initial settings</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存する場所:</source>
        <translation>Save in:</translation>
    </message>
    <message>
        <source>ファイル名:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>ファイルの種類:</source>
        <translation>Save as type:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
</TS>

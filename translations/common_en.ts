<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>ICalendar</name>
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
        <translation>Day %1 of life. A biorhythm curve crosses the zero line on this day.</translation>
    </message>
</context>
</TS>

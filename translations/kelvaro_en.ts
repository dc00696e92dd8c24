<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Kelvaro</name>
    <message>
        <source>エラー：%1行で黒が重複しています。</source>
        <extracomment>%1 is the number of the row, 1 for the top row.</extracomment>
        <translation>Error: row %1 has more than one black piece.</translation>
    </message>
    <message>
        <source>エラー：%1行に黒がありません。</source>
        <extracomment>%1 is the number of the row, 1 for the top row.</extracomment>
        <translation>Error: row %1 has no black piece.</translation>
    </message>
    <message>
        <source>エラー：%1行で白が重複しています。</source>
        <extracomment>%1 is the number of the row, 1 for the top row.</extracomment>
        <translation>Error: row %1 has more than one white piece.</translation>
    </message>
    <message>
        <source>エラー：%1行に白がありません。</source>
        <extracomment>%1 is the number of the row, 1 for the top row.</extracomment>
        <translation>Error: row %1 has no white piece.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <extracomment>%1 is the count as typed. The error box adds a full stop.</extracomment>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>%1行%2列 黒</source>
        <extracomment>A cell as a screen reader names it: %1 is its row and %2 its column, from 1.</extracomment>
        <translation>row %1, column %2, black</translation>
    </message>
    <message>
        <source>%1行%2列 白</source>
        <extracomment>A cell as a screen reader names it: %1 is its row and %2 its column, from 1.</extracomment>
        <translation>row %1, column %2, white</translation>
    </message>
    <message>
        <source>%1行%2列 空き</source>
        <extracomment>A cell as a screen reader names it: %1 is its row and %2 its column, from 1.</extracomment>
        <translation>row %1, column %2, empty</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は0以上の整数ではありません</source>
        <extracomment>%1 is the count as typed. The error box adds a full stop.</extracomment>
        <translation>&apos;%1&apos; is not an integer of 0 or more</translation>
    </message>
    <message>
        <source>盤が大きすぎます（縦の数×横の数は%1まで）</source>
        <extracomment>%1 is the largest number of cells, 4194304. The error box adds a full stop after a last character that sorts after it.</extracomment>
        <translation>The board is too large: rows × columns may be at most %1</translation>
    </message>
    <message>
        <source>盤を作るためのメモリが足りません</source>
        <translation>There is not enough memory to make the board</translation>
    </message>
    <message>
        <source>黒の駒を左右に白の駒を</source>
        <extracomment>The first of the thirteen lines of the instructions in the panel, read top to bottom as one text. Each line must fit in the width the longest Japanese line takes (about 130 pixels of the 11-pixel form font), so break the lines where they fit.</extracomment>
        <translation>Move the black pieces</translation>
    </message>
    <message>
        <source>飛び越さずに移動させます</source>
        <translation>left or right, never</translation>
    </message>
    <message>
        <source>コンピュータは白の駒を移</source>
        <translation>jumping a white one.</translation>
    </message>
    <message>
        <source>動させます</source>
        <translation>The computer moves</translation>
    </message>
    <message>
        <source>移動させる駒がなくなった方</source>
        <translation>white. Whoever cannot</translation>
    </message>
    <message>
        <source>が負けです</source>
        <translation>move loses.</translation>
    </message>
    <message>
        <source>まず、縦の数、横の数を決</source>
        <translation>Choose the rows and</translation>
    </message>
    <message>
        <source>め、ＳＥＴボタンをクリックし</source>
        <translation>columns, click SET and</translation>
    </message>
    <message>
        <source>局面をマウスでセットします</source>
        <translation>place the pieces with</translation>
    </message>
    <message>
        <source>先手か後手かをセットし</source>
        <translation>the mouse. Choose</translation>
    </message>
    <message>
        <source>ＰＬＡＹボタンをクリックし</source>
        <translation>who moves first, click</translation>
    </message>
    <message>
        <source>マウスで移動する位置を</source>
        <translation>PLAY and click the cell</translation>
    </message>
    <message>
        <source>指示します</source>
        <translation>to move to.</translation>
    </message>
    <message>
        <source>縦の数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>横の数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>ＳＥＴ</source>
        <translation>SET</translation>
    </message>
    <message>
        <source>先手 / 黒</source>
        <translation>First / Black</translation>
    </message>
    <message>
        <source>後手 / 白</source>
        <translation>Second / White</translation>
    </message>
    <message>
        <source>ＰＬＡＹ</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>盤 %1行%2列</source>
        <extracomment>The board as a screen reader names it: %1 is its number of rows, %2 of columns.</extracomment>
        <translation>Board of %1 rows and %2 columns</translation>
    </message>
    <message>
        <source>白 %1行%2列から%3行%4列へ</source>
        <extracomment>The computer&apos;s move as a screen reader says it: from row %1, column %2 to row %3, column %4.</extracomment>
        <translation>White from row %1, column %2 to row %3, column %4</translation>
    </message>
</context>
</TS>

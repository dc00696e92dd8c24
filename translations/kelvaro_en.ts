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
        <source>&apos;%1&apos; は0以上の整数ではありません</source>
        <extracomment>%1 is the count as typed. The error box adds a full stop.</extracomment>
        <translation>&apos;%1&apos; is not an integer of 0 or more</translation>
    </message>
    <message>
        <source>盤が大きすぎます（縦の数×横の数は%1まで）</source>
        <extracomment>%1 is the largest number of cells, 4194304.
----------
%1 is the largest number of cells, 4194304. The error box adds a full stop after a last character that sorts after it.</extracomment>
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
        <source>くろ %1ぎょう %2れつ</source>
        <extracomment>A cell as a screen reader names it, what stands there first: %1 is its row and %2 its column, from 1.</extracomment>
        <translation>black, row %1, column %2</translation>
    </message>
    <message>
        <source>しろ %1ぎょう %2れつ</source>
        <extracomment>A cell as a screen reader names it, what stands there first: %1 is its row and %2 its column, from 1.</extracomment>
        <translation>white, row %1, column %2</translation>
    </message>
    <message>
        <source>あき %1ぎょう %2れつ</source>
        <extracomment>A cell as a screen reader names it, what stands there first: %1 is its row and %2 its column, from 1.</extracomment>
        <translation>empty, row %1, column %2</translation>
    </message>
    <message>
        <source>くろ %1れつ</source>
        <translation>black %1</translation>
    </message>
    <message>
        <source>しろ %1れつ</source>
        <translation>white %1</translation>
    </message>
    <message>
        <source>すべて あき</source>
        <extracomment>A row without pieces, as R reads it after the row&apos;s number.</extracomment>
        <translation>all empty</translation>
    </message>
    <message>
        <source>ほか %1こ</source>
        <extracomment>After the first pieces of a crowded row: %1 more pieces follow.</extracomment>
        <translation>%1 more pieces</translation>
    </message>
    <message>
        <source>あいだの あき %1</source>
        <extracomment>The empty cells between a row&apos;s black and white piece: %1 of them.</extracomment>
        <translation>%1 empty between</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>The separator between the moves W reads out.
----------
Between the items of a row read out, such as &quot;black 2&quot; and &quot;white 7&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1ぎょう %2</source>
        <extracomment>A row read out: %1 is its number from the top, %2 its pieces.</extracomment>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>%1ぎょうから %2ぎょう すべて あき</source>
        <translation>rows %1 to %2: all empty</translation>
    </message>
    <message>
        <source>。 </source>
        <extracomment>Between the rows B reads out.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>あたい %1、かてる てが ありません</source>
        <extracomment>The value after the computer&apos;s move, %1 as the status label shows it (&quot;0&quot;).</extracomment>
        <translation>value %1: no winning move</translation>
    </message>
    <message>
        <source>うごかせません、くろの こまは ここです</source>
        <extracomment>A move refused: the player chose the cell of the row&apos;s own black piece.</extracomment>
        <translation>not allowed: the black piece is here already</translation>
    </message>
    <message>
        <source>うごかせません、しろの こまが います</source>
        <extracomment>A move refused: the player chose the cell of the row&apos;s white piece.</extracomment>
        <translation>not allowed: the white piece is here</translation>
    </message>
    <message>
        <source>うごかせません、しろの こまが じゃまです</source>
        <extracomment>A move refused: the cell lies beyond the row&apos;s white piece.</extracomment>
        <translation>not allowed: the white piece is in the way</translation>
    </message>
    <message>
        <source>あたらしい ばん %1ぎょう %2れつ</source>
        <extracomment>What SET says: the new board has %1 rows and %2 columns.</extracomment>
        <translation>new board: %1 rows, %2 columns</translation>
    </message>
    <message>
        <source>あたらしい ばん %1ぎょう %2れつ、うてる ますが ありません</source>
        <extracomment>What SET says of a board with no cells to show (no rows or columns, or more than fit).</extracomment>
        <translation>new board: %1 rows, %2 columns, no cells to play on</translation>
    </message>
    <message>
        <source>ばん %1ぎょう %2れつ</source>
        <extracomment>The board as a screen reader names it: %1 is its number of rows, %2 of columns.</extracomment>
        <translation>Board of %1 rows and %2 columns</translation>
    </message>
    <message>
        <source>はしです</source>
        <extracomment>An arrow, Home or End that cannot move the cursor further.</extracomment>
        <translation>edge of the board</translation>
    </message>
    <message>
        <source>ひだりに こまは ありません</source>
        <translation>no piece to the left</translation>
    </message>
    <message>
        <source>みぎに こまは ありません</source>
        <translation>no piece to the right</translation>
    </message>
    <message>
        <source>まだ ばんが ありません、たての かずと よこの かずを きめて セットを おしてください</source>
        <extracomment>A key on the board before the first SET.</extracomment>
        <translation>no board yet: choose the rows and columns and press SET</translation>
    </message>
    <message>
        <source>この ばんには うてる ますが ありません、ほかの かずで セットを おしてください</source>
        <extracomment>A key on a board with no cells to show: no rows or columns, or more than fit.</extracomment>
        <translation>this board has no cells to play on: choose other counts and press SET</translation>
    </message>
    <message>
        <source>まだ ばんが ありません、さきに セットを おしてください</source>
        <extracomment>PLAY before the first SET.
----------
N before the first ＳＥＴ.</extracomment>
        <translation>no board yet: press SET first</translation>
    </message>
    <message>
        <source>ゲーム かいし、あなたの てばんです</source>
        <translation>game started: your move</translation>
    </message>
    <message>
        <source>ゲーム かいし、コンピュータが さきに うちます</source>
        <translation>game started: the computer moves first</translation>
    </message>
    <message>
        <source>しろ %1ぎょう %2れつ から %4れつへ</source>
        <extracomment>The computer&apos;s move as a screen reader says it: white from row %1, column %2 to column %4 of the same row (%3, the row again, may be left out).</extracomment>
        <translation>white from row %1, column %2 to column %4</translation>
    </message>
    <message>
        <source>たての かず</source>
        <extracomment>The rows box as a screen reader names it.</extracomment>
        <translation>Rows</translation>
    </message>
    <message>
        <source>よこの かず</source>
        <extracomment>The columns box as a screen reader names it.</extracomment>
        <translation>Columns</translation>
    </message>
    <message>
        <source>セット</source>
        <extracomment>The SET button as a screen reader names it.</extracomment>
        <translation>SET</translation>
    </message>
    <message>
        <source>せんて、くろ</source>
        <extracomment>The first radio button as a screen reader names it: the player, black, moves first.</extracomment>
        <translation>first, black</translation>
    </message>
    <message>
        <source>ごて、しろ</source>
        <extracomment>The second radio button as a screen reader names it: the computer, white, moves first.</extracomment>
        <translation>second, white</translation>
    </message>
    <message>
        <source>プレイ</source>
        <extracomment>The PLAY button as a screen reader names it.</extracomment>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>ばん</source>
        <extracomment>The board as a screen reader names it before the first SET.</extracomment>
        <translation>Board</translation>
    </message>
    <message>
        <source>まだ ゲームでは ありません、さきに プレイを おしてください</source>
        <extracomment>A key that cannot act: take-back, replay, hint or last move before ＰＬＡＹ.</extracomment>
        <translation>Not in a game: press PLAY first</translation>
    </message>
    <message>
        <source>もどせる てが ありません</source>
        <extracomment>Ctrl+Z with every move taken back already, or none made.</extracomment>
        <translation>There is no move to take back</translation>
    </message>
    <message>
        <source>やりなおせる てが ありません</source>
        <extracomment>Ctrl+Shift+Z or Ctrl+Y with no move taken back.</extracomment>
        <translation>There is no move to play again</translation>
    </message>
    <message>
        <source>やりなおし、くろ %1ぎょう %2れつ から %4れつへ</source>
        <extracomment>Ctrl+Shift+Z or Ctrl+Y: black&apos;s move played again, in row %1 from column %2 to column %4 (%3, the row again, may be left out); the computer&apos;s answer is said after it.</extracomment>
        <translation>Played again: black from row %1, column %2 to column %4</translation>
    </message>
    <message>
        <source>くろには うごかせる こまが ありません</source>
        <extracomment>H when black has no move left.</extracomment>
        <translation>Black has no piece it can move</translation>
    </message>
    <message>
        <source>あたいは 0、かてる てが ありません、どの ても まけます</source>
        <extracomment>H in a position of value 0.</extracomment>
        <translation>The value is 0: there is no winning move, and every move loses against perfect play</translation>
    </message>
    <message>
        <source>ヒント、くろ %1ぎょう %2れつ から %4れつへ</source>
        <extracomment>H: a winning move for black, in row %1 from column %2 to column %4 (%3, the row again, may be left out).</extracomment>
        <translation>Hint: black from row %1, column %2 to column %4</translation>
    </message>
    <message>
        <source>しろは まだ うごいていません</source>
        <extracomment>L before the computer has moved in this game.</extracomment>
        <translation>White has not moved yet</translation>
    </message>
    <message>
        <source>しろの さいごの て、%1ぎょう %2れつ から %4れつへ</source>
        <extracomment>L: the computer&apos;s last move, in row %1 from column %2 to column %4 (%3, the row again, may be left out).</extracomment>
        <translation>White&apos;s last move: row %1, from column %2 to column %4</translation>
    </message>
    <message>
        <source>よこの かずが 2 いじょうの ばんで なければ こまを ならべられません</source>
        <extracomment>N on a board of one column, where a row has no room for two pieces.</extracomment>
        <translation>A row needs at least two columns for its two pieces</translation>
    </message>
    <message>
        <source>あたらしい きょくめんを ならべました、かえてから プレイを おせます</source>
        <extracomment>N: a new random position has been set up.</extracomment>
        <translation>A new random position is set up. Change it if you like, then press PLAY</translation>
    </message>
    <message>
        <source>遊び方</source>
        <extracomment>A heading of the help of F1.</extracomment>
        <translation>How to play</translation>
    </message>
    <message>
        <source>黒の駒を左右に動かします。駒は自分の行の中を空いたますへ何ますでも動けますが、同じ行の白の駒を飛び越すことも、その上に止まることもできません。コンピュータは白の駒を同じように動かします。動かせる駒がなくなった方が負けです。</source>
        <extracomment>The help of F1: the rules.</extracomment>
        <translation>Move the black pieces left and right. A piece moves along its own row any number of cells onto an empty cell, but never jumps over or lands on the white piece of that row. The computer moves the white pieces the same way. Whoever has no piece left to move loses.</translation>
    </message>
    <message>
        <source>0 と *n の意味</source>
        <extracomment>A heading of the help of F1.</extracomment>
        <translation>What 0 and *n mean</translation>
    </message>
    <message>
        <source>どの行も、黒と白の間の空いたますの数を大きさとするニムの山です。局面の値は、全部の山の大きさのニム和（繰り上がりのない2進の足し算）です。勝てる手とは値を0にする手です。値が0の局面では、どの手も0でない値を相手に渡し、相手はいつでもまた0に戻せるので、手番の側が負けます。コンピュータの手の後、0 は黒に勝てる手がないこと、*n（値n）は勝てる手があることを示します。</source>
        <extracomment>The help of F1: what the status label&apos;s 0 and *n mean, and why.</extracomment>
        <translation>Each row is a nim heap whose size is the number of empty cells between its black and white piece. The value of a position is the nim sum of all heaps: binary addition without carries. A winning move is one that leaves the value 0. In a position of value 0 every move hands the other side a value that is not 0, which it can always bring back to 0, so the side to move loses. After the computer&apos;s move, 0 says black has no winning move, and *n (value n) says black has one.</translation>
    </message>
    <message>
        <source>キー</source>
        <extracomment>A heading of the help of F1.
----------
A heading of the help of F1 as a screen reader reads it.</extracomment>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Ctrl+Z：コンピュータの答えとその前の黒の手を戻す</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>Ctrl+Z: take back the computer&apos;s answer and black&apos;s move before it</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z、Ctrl+Y：戻した手をもう一度指す</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>Ctrl+Shift+Z, Ctrl+Y: play a taken-back move again</translation>
    </message>
    <message>
        <source>L：コンピュータの最後の手を盤に示す</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>L: mark the computer&apos;s last move on the board</translation>
    </message>
    <message>
        <source>Enter：縦の数・横の数の欄でＳＥＴを押す</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>Enter: in the rows or columns box, press SET</translation>
    </message>
    <message>
        <source>Tab：次の欄へ。ＰＬＡＹの次は盤</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>Tab: to the next control; after PLAY comes the board</translation>
    </message>
    <message>
        <source>F1：このヘルプ</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>F1: this help</translation>
    </message>
    <message>
        <source>エラー、%1ぎょうに くろが ふたつ いじょう あります</source>
        <translation>Error: row %1 has more than one black piece.</translation>
    </message>
    <message>
        <source>エラー、%1ぎょうに くろが ありません</source>
        <extracomment>PLAY&apos;s refusal as a reader hears it: row %1 holds no black piece.</extracomment>
        <translation>Error: row %1 has no black piece.</translation>
    </message>
    <message>
        <source>エラー、%1ぎょうに しろが ふたつ いじょう あります</source>
        <translation>Error: row %1 has more than one white piece.</translation>
    </message>
    <message>
        <source>エラー、%1ぎょうに しろが ありません</source>
        <extracomment>PLAY&apos;s refusal as a reader hears it: row %1 holds no white piece.</extracomment>
        <translation>Error: row %1 has no white piece.</translation>
    </message>
    <message>
        <source>あそびかた</source>
        <extracomment>A heading of the help of F1 as a screen reader reads it.</extracomment>
        <translation>How to play</translation>
    </message>
    <message>
        <source>くろの こまを さゆうに うごかします。こまは じぶんの ぎょうの なかを、あいた ますへ なんますでも うごけますが、おなじ ぎょうの しろの こまを とびこすことも、その うえに とまることも できません。コンピュータは しろの こまを おなじように うごかします。うごかせる こまが なくなった ほうが まけです。</source>
        <extracomment>The help of F1 as a screen reader reads it: the rules.</extracomment>
        <translation>Move the black pieces left and right. A piece moves along its own row any number of cells onto an empty cell, but never jumps over or lands on the white piece of that row. The computer moves the white pieces the same way. Whoever has no piece left to move loses.</translation>
    </message>
    <message>
        <source>コンピュータが うっています</source>
        <extracomment>A key pressed while the computer is making its move.</extracomment>
        <translation>the computer is making its move</translation>
    </message>
    <message>
        <source>手を戻す</source>
        <extracomment>The menu item that takes the last round back.</extracomment>
        <translation>Take Back</translation>
    </message>
    <message>
        <source>てを もどす</source>
        <extracomment>The take-back menu item as a screen reader names it.</extracomment>
        <translation>take back</translation>
    </message>
    <message>
        <source>戻した手をもう一度指す</source>
        <extracomment>The menu item that plays a round taken back again.</extracomment>
        <translation>Replay</translation>
    </message>
    <message>
        <source>もどした てを もう いちど さす</source>
        <extracomment>The replay menu item as a screen reader names it.</extracomment>
        <translation>replay</translation>
    </message>
    <message>
        <source>ヒント</source>
        <extracomment>The menu item that shows a winning move.
----------
The hint menu item as a screen reader names it.</extracomment>
        <translation>Hint</translation>
    </message>
    <message>
        <source>コンピュータの最後の手</source>
        <extracomment>The menu item that shows the computer&apos;s last move.</extracomment>
        <translation>Computer&apos;s Last Move</translation>
    </message>
    <message>
        <source>コンピュータの さいごの て</source>
        <extracomment>The last-move menu item as a screen reader names it.</extracomment>
        <translation>computer&apos;s last move</translation>
    </message>
    <message>
        <source>ランダムな局面</source>
        <extracomment>The menu item that sets up a random position.</extracomment>
        <translation>Random Position</translation>
    </message>
    <message>
        <source>ランダムな きょくめん</source>
        <extracomment>The random-position menu item as a screen reader names it.</extracomment>
        <translation>random position</translation>
    </message>
    <message>
        <source>遊び方とキー</source>
        <extracomment>The menu item that shows how to play and the keys.</extracomment>
        <translation>How to Play and Keys</translation>
    </message>
    <message>
        <source>あそびかたと キー</source>
        <extracomment>The help menu item as a screen reader names it.</extracomment>
        <translation>how to play and keys</translation>
    </message>
    <message>
        <source>オーケー</source>
        <extracomment>How a reader says the OK button of a box, whose caption stays &quot;OK&quot;.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>はい</source>
        <extracomment>The Yes button of a question box.</extracomment>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <extracomment>The No button of a question box.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>次へ</source>
        <extracomment>The button of a help box that shows its next part.</extracomment>
        <translation>Next</translation>
    </message>
    <message>
        <source>つぎへ</source>
        <extracomment>The Next button of a help box as a screen reader names it.</extracomment>
        <translation>Next</translation>
    </message>
    <message>
        <source>閉じる</source>
        <extracomment>The button of a help box that closes it.
----------
The button that closes the record&apos;s box.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>とじる</source>
        <extracomment>The Close button of a help box as a screen reader names it.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 は せいすうでは ありません</source>
        <extracomment>The conversion error as a screen reader hears it: %1 is the text as typed, spelled out where a voice would drop or spell its characters.</extracomment>
        <translation>%1 is not an integer</translation>
    </message>
    <message>
        <source>スペース</source>
        <extracomment>The space bar as a screen reader says it.
----------
A space typed in a count box, as a screen reader hears it.</extracomment>
        <translation>space</translation>
    </message>
    <message>
        <source>ぜんかく スペース</source>
        <extracomment>A full-width space typed in a count box, as a screen reader hears it.</extracomment>
        <translation>full-width space</translation>
    </message>
    <message>
        <source>マイナス</source>
        <extracomment>A minus sign typed in a count box, as a screen reader hears it.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>プラス</source>
        <extracomment>A plus sign typed in a count box, as a screen reader hears it.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>ドル</source>
        <extracomment>A dollar sign typed in a count box, as a screen reader hears it.</extracomment>
        <translation>dollar</translation>
    </message>
    <message>
        <source>てん</source>
        <extracomment>A full stop typed in a count box, as a screen reader hears it.</extracomment>
        <translation>point</translation>
    </message>
    <message>
        <source>コンマ</source>
        <extracomment>A comma typed in a count box, as a screen reader hears it.</extracomment>
        <translation>comma</translation>
    </message>
    <message>
        <source>アポストロフィ</source>
        <extracomment>An apostrophe typed in a count box, as a screen reader hears it.</extracomment>
        <translation>apostrophe</translation>
    </message>
    <message>
        <source>パーセント</source>
        <extracomment>A percent sign typed in a count box, as a screen reader hears it.</extracomment>
        <translation>percent</translation>
    </message>
    <message>
        <source>エー ビー シー ディー イー エフ ジー エイチ アイ ジェー ケー エル エム エヌ オー ピー キュー アール エス ティー ユー ブイ ダブリュー エックス ワイ ゼット</source>
        <extracomment>The names of the Latin letters a to z as a screen reader hears them, in order, separated by spaces: a letter typed in a count box is said by its name.</extracomment>
        <translation>a b c d e f g h i j k l m n o p q r s t u v w x y z</translation>
    </message>
    <message>
        <source>からの らん</source>
        <extracomment>An empty count box, as a screen reader names what it holds.</extracomment>
        <translation>an empty box</translation>
    </message>
    <message>
        <source>ほか %1もじ</source>
        <extracomment>After the first characters of a long count as a screen reader hears it: %1 more characters follow.</extracomment>
        <translation>and %1 more characters</translation>
    </message>
    <message>
        <source>したに あと %1ぎょう、もう いちど ビーで つづき</source>
        <extracomment>After the rows B has read on a large board: %1 more rows follow below, which B pressed again reads.</extracomment>
        <translation>%1 more rows below; B again reads on</translation>
    </message>
    <message>
        <source>あたい スター%1、かてる てが あります</source>
        <extracomment>The value after the computer&apos;s move, which the status label shows as &quot;*3&quot;, as a reader says it: %1 is the number, 3. A voice reads &quot;*&quot; as &quot;asterisk&quot;, and the value&apos;s own name is &quot;star&quot;.</extracomment>
        <translation>value star %1: you have a winning move</translation>
    </message>
    <message>
        <source>この きょくめんの あたいは 0、さきに うつと かてる てが ありません</source>
        <extracomment>V in set-up, of a position ready for play of value 0: black, to move first, has no winning move.</extracomment>
        <translation>this position&apos;s value is 0: moving first, you have no winning move</translation>
    </message>
    <message>
        <source>この きょくめんの あたいは スター%1、さきに うつと かてる てが あります</source>
        <extracomment>V in set-up, of a position ready for play: %1 is its value&apos;s number (the value &quot;*3&quot; is said &quot;star 3&quot;); black, to move first, has a winning move.</extracomment>
        <translation>this position&apos;s value is star %1: moving first, you have a winning move</translation>
    </message>
    <message>
        <source>%1ぎょうに くろが %2こ あります</source>
        <translation>row %1 now holds %2 black pieces</translation>
    </message>
    <message>
        <source>%1ぎょうに しろが %2こ あります</source>
        <extracomment>A set-up click has put a second (or further) white piece in a row: row %1 now holds %2 white pieces, which ＰＬＡＹ will refuse.</extracomment>
        <translation>row %1 now holds %2 white pieces</translation>
    </message>
    <message>
        <source>%1 は 0 いじょうの せいすうでは ありません</source>
        <extracomment>The refusal of a negative count as a screen reader hears it: %1 is the count as typed, its minus sign named.</extracomment>
        <translation>%1 is not an integer of 0 or more</translation>
    </message>
    <message>
        <source>おめでとう、あなたの かちです</source>
        <extracomment>&quot;Congratulation!! You Win!!&quot; as a screen reader hears it; in English, the message itself.</extracomment>
        <translation>Congratulation!! You Win!!</translation>
    </message>
    <message>
        <source>コンピュータの かちです</source>
        <extracomment>&quot;Computer Win!!&quot; as a screen reader hears it; in English, the message itself.</extracomment>
        <translation>Computer Win!!</translation>
    </message>
    <message>
        <source>ばんが おおきすぎます、たての かず かける よこの かずは %1 までです</source>
        <extracomment>The refusal of a board too large as a screen reader hears it: %1 is the largest number of cells, 4194304.</extracomment>
        <translation>the board is too large: rows times columns may be %1 at most</translation>
    </message>
    <message>
        <source>ばんを つくる メモリが たりません</source>
        <extracomment>The refusal of a board there is no memory for, as a screen reader hears it.</extracomment>
        <translation>there is not enough memory to make the board</translation>
    </message>
    <message>
        <source>ゲーム かいし、くろは うごかせる こまが ありません、あなたの まけです</source>
        <extracomment>PLAY has started the game with black to move first, and black has no move: the player has lost.</extracomment>
        <translation>game started: black has no piece to move, and you have lost</translation>
    </message>
    <message>
        <source>いまの ばんから やりなおします、あなたの てばんです</source>
        <translation>the game starts again from the board as it stands: your move</translation>
    </message>
    <message>
        <source>いまの ばんから やりなおします、コンピュータが うちます</source>
        <translation>the game starts again from the board as it stands: the computer moves</translation>
    </message>
    <message>
        <source>局面の並べ方</source>
        <extracomment>A heading of the help of F1.</extracomment>
        <translation>Setting up</translation>
    </message>
    <message>
        <source>きょくめんの ならべかた</source>
        <extracomment>A heading of the help of F1 as a screen reader reads it.</extracomment>
        <translation>Setting up</translation>
    </message>
    <message>
        <source>縦の数と横の数を決めてＳＥＴを押すと、空の盤ができます。「先手 / 黒」を選んでますをクリックすると黒の駒が、「後手 / 白」を選ぶと白の駒が置かれます。同じ色の駒をもう一度クリックすると取り除かれ、違う色の駒は置き換わります。どの行にも黒と白の駒が一つずつ要ります。N で同じ盤にランダムな局面を並べることもできます。</source>
        <extracomment>The help of F1: how to set a position up.</extracomment>
        <translation>Choose the numbers of rows and columns and press SET for an empty board. With First / Black chosen, a click on a cell places a black piece; with Second / White, a white one. A click on a piece of the chosen colour removes it, and a piece of the other colour is replaced. Every row needs one black and one white piece. N sets up a random position on the same board instead.</translation>
    </message>
    <message>
        <source>たての かずと よこの かずを きめて セットを おすと、からの ばんが できます。せんて、くろを えらんで ますを クリックすると くろの こまが、ごて、しろを えらぶと しろの こまが おかれます。おなじ いろの こまを もう いちど クリックすると とりのぞかれ、ちがう いろの こまは おきかわります。どの ぎょうにも くろと しろの こまが ひとつずつ いります。エヌで おなじ ばんに ランダムな きょくめんを ならべる ことも できます。</source>
        <extracomment>The help of F1 as a screen reader reads it: how to set a position up.</extracomment>
        <translation>Choose the numbers of rows and columns and press SET for an empty board. With First / Black chosen, a click on a cell places a black piece; with Second / White, a white one. A click on a piece of the chosen colour removes it, and a piece of the other colour is replaced. Every row needs one black and one white piece. N sets up a random position on the same board instead.</translation>
    </message>
    <message>
        <source>ゲームの進め方</source>
        <extracomment>A heading of the help of F1.</extracomment>
        <translation>Playing</translation>
    </message>
    <message>
        <source>ゲームの すすめかた</source>
        <extracomment>A heading of the help of F1 as a screen reader reads it.</extracomment>
        <translation>Playing</translation>
    </message>
    <message>
        <source>先手か後手かを選んでＰＬＡＹを押すと、ゲームが始まります。自分の番には、黒の駒を動かしたい行の、行き先のますをクリックします。コンピュータはすぐに答え、その後の局面の値を示します。</source>
        <extracomment>The help of F1: how a game is played.</extracomment>
        <translation>Choose who moves first and press PLAY to start the game. On your turn, click the cell that the black piece of its row should move to. The computer answers at once and shows the value of the position you then face.</translation>
    </message>
    <message>
        <source>せんてか ごてかを えらんで プレイを おすと、ゲームが はじまります。じぶんの ばんには、くろの こまを うごかしたい ぎょうの、いきさきの ますを クリックします。コンピュータは すぐに こたえ、その あとの きょくめんの あたいを しめします。</source>
        <extracomment>The help of F1 as a screen reader reads it: how a game is played.</extracomment>
        <translation>Choose who moves first and press PLAY to start the game. On your turn, click the cell that the black piece of its row should move to. The computer answers at once and shows the value of the position you then face.</translation>
    </message>
    <message>
        <source>ゼロ と スター エヌ の いみ</source>
        <extracomment>A heading of the help of F1 as a screen reader reads it: &quot;zero and star n&quot;, as the voices read &quot;*&quot; as &quot;asterisk&quot; and spell the letter.</extracomment>
        <translation>What 0 and star n mean</translation>
    </message>
    <message>
        <source>どの ぎょうも、くろと しろの あいだの あいた ますの かずを おおきさと する、ニムの やまです。きょくめんの あたいは、すべての やまの おおきさの ニムわ、つまり くりあがりの ない にしんの たしざんです。かてる てとは、あたいを ゼロに する てです。あたいが ゼロの きょくめんでは、どの ても ゼロで ない あたいを あいてに わたし、あいては いつでも また ゼロに もどせるので、てばんの がわが まけます。コンピュータの ての あと、ゼロは くろに かてる てが ない こと、スター エヌ、つまり あたい エヌは、かてる てが ある ことを しめします。</source>
        <extracomment>The help of F1 as a screen reader reads it: what 0 and *n mean, and why.</extracomment>
        <translation>Each row is a nim heap whose size is the number of empty cells between its black and white piece. The value of a position is the nim sum of all heaps: binary addition without carries. A winning move is one that leaves the value 0. In a position of value 0 every move hands the other side a value that is not 0, which it can always bring back to 0, so the side to move loses. After the computer&apos;s move, 0 says black has no winning move, and star n, the value n, says black has one.</translation>
    </message>
    <message>
        <source>ゲームは おわりました、セットか エヌで つぎの ゲームを はじめます</source>
        <extracomment>H or V once a box has ended the game: it is over, and SET or N starts another.</extracomment>
        <translation>the game is over: SET or N starts another</translation>
    </message>
    <message>
        <source>コントロール ゼット、コンピュータの こたえと、その まえの くろの てを もどす</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>Control Z: take back the computer&apos;s answer and black&apos;s move before it</translation>
    </message>
    <message>
        <source>コントロール シフト ゼット、または コントロール ワイ、もどした てを もう いちど さす</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>Control Shift Z, or Control Y: play a move taken back again</translation>
    </message>
    <message>
        <source>H：黒の勝てる手を盤に示し、カーソルをその駒へ移す</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>H: mark a winning move for black on the board, and take the cursor to its piece</translation>
    </message>
    <message>
        <source>エイチ、くろの かてる てを ばんに しめし、カーソルを その こまへ うつす</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>H: mark a winning move for black on the board, and take the cursor to its piece</translation>
    </message>
    <message>
        <source>エル、コンピュータの さいごの てを ばんに しめす</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>L: mark the computer&apos;s last move on the board</translation>
    </message>
    <message>
        <source>N：同じ盤に新しいランダムな局面を並べる（ゲームの途中では先に確かめる）</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>N: a new random position on the same board (during a game, it asks first)</translation>
    </message>
    <message>
        <source>エヌ、おなじ ばんに あたらしい ランダムな きょくめんを ならべる。ゲームの とちゅうでは さきに たずねる</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>N: a new random position on the same board; during a game, it asks first</translation>
    </message>
    <message>
        <source>エンター、たての かず、よこの かずの らんで セットを おす</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>Enter: in the Rows or Columns box, press SET</translation>
    </message>
    <message>
        <source>タブ、つぎの らんへ。プレイの つぎは ばん</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>Tab: on to the next control; after PLAY comes the board</translation>
    </message>
    <message>
        <source>盤の上で：矢印キー、Home、End でますを選び、Ctrl+Home、Ctrl+End で一番上と一番下の行へ、PageUp、PageDown で16行ずつ動き、Space か Enter でそのますをクリックする</source>
        <extracomment>A key in the help of F1; the key names stay as they are. Page Up and Page Down move the cursor by as many rows as B reads at once, 16.</extracomment>
        <translation>On the board: the arrow keys, Home and End choose a cell, Ctrl+Home and Ctrl+End go to the top and bottom row, Page Up and Page Down move 16 rows, Space or Enter clicks the cell</translation>
    </message>
    <message>
        <source>ばんの うえで、やじるしキー、ホーム、エンドで ますを えらび、コントロール ホーム、コントロール エンドで いちばん うえと いちばん したの ぎょうへ、ページアップ、ページダウンで 16ぎょうずつ うごき、スペースか エンターで その ますを クリックする</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>On the board: the arrow keys, Home and End choose a cell, Control Home and Control End go to the top and bottom row, Page Up and Page Down move 16 rows, Space or Enter clicks the cell</translation>
    </message>
    <message>
        <source>盤の上で：Ctrl+←、Ctrl+→ で行の前後の駒へ</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>On the board: Ctrl+Left and Ctrl+Right go to the previous or next piece of the row</translation>
    </message>
    <message>
        <source>ばんの うえで、コントロール ひだり、コントロール みぎで ぎょうの まえと あとの こまへ</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>On the board: Control Left and Control Right go to the previous or next piece of the row</translation>
    </message>
    <message>
        <source>R でカーソルの行を、B で盤全体を（続けて押すと続きを）、V で値を読み上げる</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>R reads the cursor&apos;s row, B the whole board (pressed again, the rest), V the value</translation>
    </message>
    <message>
        <source>アールで カーソルの ぎょうを、ビーで ばん ぜんたいを、つづけて おすと つづきを、ブイで あたいを よみあげる</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>R reads the cursor&apos;s row, B the whole board, pressed again the rest, V the value</translation>
    </message>
    <message>
        <source>エフワン、この ヘルプ</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>F1: this help</translation>
    </message>
    <message>
        <source>その キーは ありません、エフワンで キーの いちらん</source>
        <extracomment>A key on the board that is no key of the game&apos;s.</extracomment>
        <translation>no such key: F1 lists the keys</translation>
    </message>
    <message>
        <source>もどしました、くろは %1ぎょう %2れつへ、しろは %3ぎょう %4れつへ。%5</source>
        <extracomment>After a take-back: black&apos;s piece is back in row %1, column %2, and white&apos;s in row %3, column %4; %5 is the value of the position black faces now, with its meaning.</extracomment>
        <translation>Taken back: black to row %1, column %2, and white to row %3, column %4. %5</translation>
    </message>
    <message>
        <source>もどしました、くろは %1ぎょう %2れつへ。%3</source>
        <extracomment>After a take-back of a round in which the computer had no answer: black&apos;s piece is back in row %1, column %2; %3 is the value of the position black faces now, with its meaning.</extracomment>
        <translation>Taken back: black to row %1, column %2. %3</translation>
    </message>
    <message>
        <source>ゲームの途中です。新しいランダムな局面を並べますか？</source>
        <translation>A game is in progress. Set up a new random position?</translation>
    </message>
    <message>
        <source>ゲームの とちゅうです。あたらしい ランダムな きょくめんを ならべますか</source>
        <extracomment>N&apos;s question as a screen reader hears it.</extracomment>
        <translation>A game is in progress. Set up a new random position?</translation>
    </message>
    <message>
        <source>ゲームを つづけます</source>
        <extracomment>N during a game answered No: nothing has changed.</extracomment>
        <translation>the game goes on</translation>
    </message>
    <message>
        <source>ケルバロズ ゲーム バージョン 1.2 リナックス エディション</source>
        <extracomment>The window&apos;s caption, &quot;Kelvaro&apos;s Game ver.1.2 Linux edition&quot;, as a screen reader says it; in English, the caption itself.</extracomment>
        <translation>Kelvaro&apos;s Game ver.1.2  Linux edition</translation>
    </message>
    <message>
        <source>ケルバロ</source>
        <extracomment>The program&apos;s name, &quot;Kelvaro&quot;, the title of its boxes, as a screen reader says it; in English, the name itself.</extracomment>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>局面のコードとしては長すぎます</source>
        <extracomment>A pasted text far longer than the code of any board.</extracomment>
        <translation>The text is far too long for a position code</translation>
    </message>
    <message>
        <source>局面のコードではありません（kelvaro: で始まる1行です）</source>
        <extracomment>A pasted text that is no position code: a code is one line starting with &quot;kelvaro:&quot;.</extracomment>
        <translation>This is no position code (a code is one line starting with kelvaro:)</translation>
    </message>
    <message>
        <source>コードの縦の数と横の数が読めません</source>
        <extracomment>A position code whose rows and columns, after &quot;kelvaro:&quot;, cannot be read.</extracomment>
        <translation>The code&apos;s numbers of rows and columns cannot be read</translation>
    </message>
    <message>
        <source>コードの%1行目が盤に合いません</source>
        <extracomment>A position code whose row %1 does not fit the board&apos;s columns.</extracomment>
        <translation>Row %1 of the code does not fit the board</translation>
    </message>
    <message>
        <source>コードの行の数が縦の数と合いません</source>
        <extracomment>A position code that holds more or fewer rows than its row count.</extracomment>
        <translation>The code holds more or fewer rows than its number of rows</translation>
    </message>
    <message>
        <source>きょくめんの コードとしては ながすぎます</source>
        <extracomment>The refusal of a text far too long, as a screen reader hears it.</extracomment>
        <translation>the text is far too long for a position code</translation>
    </message>
    <message>
        <source>きょくめんの コードでは ありません</source>
        <extracomment>The refusal of a text that is no position code, as a screen reader hears it.</extracomment>
        <translation>this is no position code</translation>
    </message>
    <message>
        <source>コードの たての かずと よこの かずが よめません</source>
        <extracomment>The refusal of a code whose counts cannot be read, as a screen reader hears it.</extracomment>
        <translation>the code&apos;s numbers of rows and columns cannot be read</translation>
    </message>
    <message>
        <source>コードの %1ぎょうめが ばんに あいません</source>
        <extracomment>The refusal of a code whose row %1 does not fit, as a screen reader hears it.</extracomment>
        <translation>row %1 of the code does not fit the board</translation>
    </message>
    <message>
        <source>コードの ぎょうの かずが たての かずと あいません</source>
        <extracomment>The refusal of a code of the wrong number of rows, as a screen reader hears it.</extracomment>
        <translation>the code holds more or fewer rows than its number of rows</translation>
    </message>
    <message>
        <source>局面をコピー</source>
        <extracomment>The menu item that copies the position as one line of text.</extracomment>
        <translation>Copy Position</translation>
    </message>
    <message>
        <source>きょくめんを コピー</source>
        <extracomment>The copy menu item as a screen reader names it.</extracomment>
        <translation>copy position</translation>
    </message>
    <message>
        <source>Ctrl+C：局面を1行のコードにしてコピーする（縦の数・横の数の欄の外で）</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>Ctrl+C: copy the position as a one-line code (outside the Rows and Columns boxes)</translation>
    </message>
    <message>
        <source>コントロール シー、きょくめんを 1ぎょうの コードに して コピーする</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>Control C: copy the position as a one-line code</translation>
    </message>
    <message>
        <source>局面を貼り付け</source>
        <extracomment>The menu item that sets up the position a copied code holds.</extracomment>
        <translation>Paste Position</translation>
    </message>
    <message>
        <source>きょくめんを はりつけ</source>
        <extracomment>The paste menu item as a screen reader names it.</extracomment>
        <translation>paste position</translation>
    </message>
    <message>
        <source>Ctrl+V：コピーしたコードの局面を並べる</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>Ctrl+V: set up the position of a copied code</translation>
    </message>
    <message>
        <source>コントロール ブイ、コピーした コードの きょくめんを ならべる</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>Control V: set up the position of a copied code</translation>
    </message>
    <message>
        <source>終了</source>
        <extracomment>The menu item that ends the game.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>しゅうりょう</source>
        <extracomment>The quit menu item as a screen reader names it.</extracomment>
        <translation>quit</translation>
    </message>
    <message>
        <source>Ctrl+Q：ゲームを終える</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>Ctrl+Q: quit the game</translation>
    </message>
    <message>
        <source>コントロール キュー、ゲームを おえる</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>Control Q: quit the game</translation>
    </message>
    <message>
        <source>きょくめんを コピーしました</source>
        <extracomment>Ctrl+C: the position&apos;s code is on the clipboard.</extracomment>
        <translation>The position is copied to the clipboard</translation>
    </message>
    <message>
        <source>きょくめんを はりつけました、かえてから プレイを おせます</source>
        <extracomment>Ctrl+V: the copied position has been set up.</extracomment>
        <translation>The copied position is set up. Change it if you like, then press PLAY</translation>
    </message>
    <message>
        <source>ゲームの途中です。コピーした局面を並べますか？</source>
        <translation>A game is in progress. Set up the copied position?</translation>
    </message>
    <message>
        <source>ゲームの とちゅうです。コピーした きょくめんを ならべますか</source>
        <extracomment>Ctrl+V&apos;s question as a screen reader hears it.</extracomment>
        <translation>A game is in progress. Set up the copied position?</translation>
    </message>
    <message>
        <source>入門</source>
        <extracomment>The easiest level: the computer often plays a random move.</extracomment>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>初級</source>
        <extracomment>The second easiest level.</extracomment>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <extracomment>The middle level.</extracomment>
        <translation>Medium</translation>
    </message>
    <message>
        <source>上級</source>
        <extracomment>The hardest level below perfect: the computer now and then slips.</extracomment>
        <translation>Hard</translation>
    </message>
    <message>
        <source>完璧</source>
        <extracomment>The level at which the computer plays perfectly, as it always did.</extracomment>
        <translation>Perfect</translation>
    </message>
    <message>
        <source>にゅうもん</source>
        <extracomment>The easiest level&apos;s name as a screen reader says it.</extracomment>
        <translation>beginner</translation>
    </message>
    <message>
        <source>しょきゅう</source>
        <extracomment>The second easiest level&apos;s name as a screen reader says it.</extracomment>
        <translation>easy</translation>
    </message>
    <message>
        <source>ちゅうきゅう</source>
        <extracomment>The middle level&apos;s name as a screen reader says it.</extracomment>
        <translation>medium</translation>
    </message>
    <message>
        <source>じょうきゅう</source>
        <extracomment>The hard level&apos;s name as a screen reader says it.</extracomment>
        <translation>hard</translation>
    </message>
    <message>
        <source>かんぺき</source>
        <extracomment>The perfect level&apos;s name as a screen reader says it.</extracomment>
        <translation>perfect</translation>
    </message>
    <message>
        <source>今の手で勝ちを逃しました。勝てる手は %1行目の黒を %2列から %4列へ動かす手でした。この手を戻しますか？</source>
        <extracomment>The coach&apos;s box after a move that threw a win away: black&apos;s winning move was in row %1 from column %2 to column %4 (%3, the row again, may be left out); Yes takes the move back.</extracomment>
        <translation>That move threw a win away. The winning move was black in row %1 from column %2 to column %4. Take this move back?</translation>
    </message>
    <message>
        <source>いまの てで かちを のがしました。かてる ては %1ぎょうの くろを %2れつ から %4れつへ うごかす てでした。この てを もどしますか</source>
        <extracomment>The coach&apos;s box as a screen reader hears it.</extracomment>
        <translation>That move threw a win away. The winning move was black in row %1 from column %2 to column %4. Take this move back?</translation>
    </message>
    <message>
        <source>かてる ては ありません</source>
        <extracomment>W on a position of value 0: every move of black&apos;s loses against perfect play.</extracomment>
        <translation>no winning move: every move loses</translation>
    </message>
    <message>
        <source>%1ぎょう %2れつへ</source>
        <extracomment>One winning move in W&apos;s list: black&apos;s piece of row %1 goes to column %2.</extracomment>
        <translation>row %1 to column %2</translation>
    </message>
    <message>
        <source>かてる ては %1つ、%2</source>
        <extracomment>W: black&apos;s winning moves, %1 of them, listed in %2.</extracomment>
        <translation>%1 winning moves: %2</translation>
    </message>
    <message>
        <source>かてる ては %1つ、はじめの %2つは %3</source>
        <extracomment>W with many winning moves: %1 of them in all, and the first %2 listed in %3.</extracomment>
        <translation>%1 winning moves; the first %2: %3</translation>
    </message>
    <message>
        <source>%1せん %2しょう %3はい、いまの れんしょう %4、さいこうの れんしょう %5</source>
        <extracomment>A level&apos;s record as a screen reader hears it: %1 games, %2 won, %3 lost, %4 won in a row now, %5 the most won in a row.</extracomment>
        <translation>%1 played, %2 won, %3 lost, %4 won in a row now, best run %5</translation>
    </message>
    <message>
        <source>%1戦 %2勝 %3敗（連勝 %4、最多連勝 %5）</source>
        <extracomment>A level&apos;s record: %1 games, %2 won, %3 lost, %4 won in a row now, %5 the most won in a row.</extracomment>
        <translation>%1 played, %2 won, %3 lost (%4 won in a row now, best run %5)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>One line of the record: the level&apos;s name %1, then its record %2.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1、たすけ あり、%2</source>
        <extracomment>One line of the record for the games in which help was used, as a screen reader hears it: the level %1, then the record %2.</extracomment>
        <translation>%1 with help: %2</translation>
    </message>
    <message>
        <source>%1（助けあり）：%2</source>
        <extracomment>One line of the record for the games in which help (take-back, the hint, the coach, the winning moves) was used: the level %1, then the record %2.</extracomment>
        <translation>%1 (with help): %2</translation>
    </message>
    <message>
        <source>まだ きろくは ありません</source>
        <extracomment>The record as a screen reader hears it before any game has ended.</extracomment>
        <translation>no games recorded yet</translation>
    </message>
    <message>
        <source>まだ記録はありません。</source>
        <translation>No games recorded yet.</translation>
    </message>
    <message>
        <source>。</source>
        <extracomment>Between two lines of the record as a screen reader hears it.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>レベルを %1に しました</source>
        <extracomment>A level chosen in the menu, %1 its name; it acts from the computer&apos;s next move.</extracomment>
        <translation>level %1 from the computer&apos;s next move</translation>
    </message>
    <message>
        <source>コーチを つけました</source>
        <extracomment>The coach turned on in the menu.</extracomment>
        <translation>coach on</translation>
    </message>
    <message>
        <source>コーチを けしました</source>
        <translation>coach off</translation>
    </message>
    <message>
        <source>かてる てを ばんに しめします</source>
        <extracomment>The winning moves&apos; marks turned on in the menu.</extracomment>
        <translation>winning moves shown on the board</translation>
    </message>
    <message>
        <source>かてる ての しるしを けしました</source>
        <translation>winning moves no longer shown</translation>
    </message>
    <message>
        <source>その まま つづけます</source>
        <extracomment>The coach&apos;s box answered No: the game goes on from the move as it was played.</extracomment>
        <translation>the game goes on from that move</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <extracomment>The button of the record&apos;s box that clears the record, after asking.</extracomment>
        <translation>Clear Record</translation>
    </message>
    <message>
        <source>きろくを けす</source>
        <extracomment>The clear button of the record&apos;s box as a screen reader names it.</extracomment>
        <translation>clear record</translation>
    </message>
    <message>
        <source>記録をすべて消しますか？元には戻せません。</source>
        <extracomment>The question before the record is cleared.</extracomment>
        <translation>Clear the whole record? This cannot be undone.</translation>
    </message>
    <message>
        <source>きろくを すべて けしますか。もとには もどせません</source>
        <extracomment>The question before the record is cleared, as a screen reader hears it.</extracomment>
        <translation>Clear the whole record? This cannot be undone.</translation>
    </message>
    <message>
        <source>きろくは その ままです</source>
        <extracomment>The record&apos;s clearing answered No.</extracomment>
        <translation>the record is kept</translation>
    </message>
    <message>
        <source>きろくを けしました</source>
        <extracomment>The record has been cleared.</extracomment>
        <translation>the record is cleared</translation>
    </message>
    <message>
        <source>勝てる手をすべて読む</source>
        <extracomment>The menu item that reads out every winning move of black&apos;s.</extracomment>
        <translation>Read All Winning Moves</translation>
    </message>
    <message>
        <source>かてる てを すべて よむ</source>
        <extracomment>The winning-moves menu item as a screen reader names it.</extracomment>
        <translation>read all winning moves</translation>
    </message>
    <message>
        <source>W：黒の勝てる手をすべて読み上げる</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>W: read out every winning move of black&apos;s</translation>
    </message>
    <message>
        <source>ダブリュー、くろの かてる てを すべて よみあげる</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>W: read out every winning move of black&apos;s</translation>
    </message>
    <message>
        <source>成績</source>
        <extracomment>The menu item that shows the record of games.</extracomment>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>せいせき</source>
        <extracomment>The record&apos;s menu item as a screen reader names it.</extracomment>
        <translation>statistics</translation>
    </message>
    <message>
        <source>コーチ</source>
        <extracomment>The setting that has the coach say when a move threw a win away.
----------
The coach&apos;s setting as a screen reader names it.</extracomment>
        <translation>Coach</translation>
    </message>
    <message>
        <source>勝てる手を盤に示す</source>
        <extracomment>The setting that marks every winning move&apos;s cell on black&apos;s turn.</extracomment>
        <translation>Show Winning Moves</translation>
    </message>
    <message>
        <source>かてる てを ばんに しめす</source>
        <extracomment>The winning moves&apos; setting as a screen reader names it.</extracomment>
        <translation>show winning moves</translation>
    </message>
    <message>
        <source>%1。レベルは %2</source>
        <extracomment>V at a level below perfect: the value with its meaning %1, then the level&apos;s name %2.</extracomment>
        <translation>%1. Level %2</translation>
    </message>
    <message>
        <source>エフ %1</source>
        <extracomment>A function key as a screen reader says it: F and its number %1.</extracomment>
        <translation>F%1</translation>
    </message>
    <message>
        <source>エンター</source>
        <extracomment>The Enter key as a screen reader says it.</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>エスケープ</source>
        <extracomment>The Esc key as a screen reader says it.</extracomment>
        <translation>Escape</translation>
    </message>
    <message>
        <source>タブ</source>
        <extracomment>The Tab key as a screen reader says it.</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>コントロール</source>
        <extracomment>The Ctrl key as a screen reader says it, before the key pressed with it.</extracomment>
        <translation>Control</translation>
    </message>
    <message>
        <source>オルト</source>
        <extracomment>The Alt key as a screen reader says it, before the key pressed with it.</extracomment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>シフト</source>
        <extracomment>The Shift key as a screen reader says it, before the key pressed with it.</extracomment>
        <translation>Shift</translation>
    </message>
    <message>
        <source>ＳＥＴ（新しい盤）</source>
        <extracomment>The menu item that presses ＳＥＴ: a new empty board of the counts in the boxes.</extracomment>
        <translation>SET (New Board)</translation>
    </message>
    <message>
        <source>セット、あたらしい ばん</source>
        <extracomment>The SET menu item as a screen reader names it.</extracomment>
        <translation>set, new board</translation>
    </message>
    <message>
        <source>にほんご</source>
        <extracomment>The Japanese language&apos;s menu item as a screen reader names it.</extracomment>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>えいご</source>
        <extracomment>The English language&apos;s menu item as a screen reader names it.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>F10：メニューを開く（Alt と下線の文字でもその見出しを開き、Esc で閉じる）</source>
        <extracomment>A key in the help of F1; the key names stay as they are.</extracomment>
        <translation>F10: open the menus (Alt with the underlined character of a menu opens it too; Esc closes it)</translation>
    </message>
    <message>
        <source>エフテン、メニューを ひらく。オルトと したせんの もじでも その みだしを ひらき、エスケープで とじる</source>
        <extracomment>The help of F1 as a screen reader reads it, the line of the same place; the key names in words a voice can say.</extracomment>
        <translation>F10: open the menus. Alt with the underlined character of a menu opens it too, and Escape closes it</translation>
    </message>
    <message>
        <source>このゲームについて</source>
        <extracomment>The menu item that shows the game&apos;s name, version and licence.</extracomment>
        <translation>About Kelvaro&apos;s Game</translation>
    </message>
    <message>
        <source>この ゲームに ついて</source>
        <extracomment>The about menu item as a screen reader names it.</extracomment>
        <translation>about Kelvaro&apos;s Game</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <extracomment>The Game menu; Alt+G opens it.</extracomment>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <extracomment>The Game menu as a screen reader names it.</extracomment>
        <translation>Game</translation>
    </message>
    <message>
        <source>手(&amp;M)</source>
        <extracomment>The Move menu; Alt+M opens it.</extracomment>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>て</source>
        <extracomment>The Move menu as a screen reader names it.</extracomment>
        <translation>Move</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <extracomment>The Settings menu; Alt+S opens it.</extracomment>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>せってい</source>
        <extracomment>The Settings menu as a screen reader names it.</extracomment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <extracomment>The Help menu; Alt+H opens it.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <extracomment>The Help menu as a screen reader names it.</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>レベル：%1</source>
        <extracomment>The level shown at the right end of the menu bar, %1 its name.</extracomment>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>レベル %1</source>
        <extracomment>The level at the menu bar&apos;s end as a screen reader names it.</extracomment>
        <translation>level %1</translation>
    </message>
    <message>
        <source>にほんごに しました</source>
        <extracomment>Said once the texts are in Japanese, which this text is in whatever the language was.</extracomment>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>えいごに しました</source>
        <extracomment>Said once the texts are in English.</extracomment>
        <translation>texts in English</translation>
    </message>
    <message>
        <source>ケルバロズ ゲーム バージョン %1。くろの こまを うごかして、ニムの ひっしょうほうで うつ コンピュータと たたかう ゲームです。エムアイティー ライセンス</source>
        <extracomment>The About box as a screen reader hears it: %1 is the version.</extracomment>
        <translation>Kelvaro&apos;s Game version %1. Slide your black pieces against a computer that plays Nim&apos;s winning strategy. MIT licence</translation>
    </message>
    <message>
        <source>%1 バージョン %2</source>
        <extracomment>The About box&apos;s first line: %1 is the game&apos;s name, %2 its version.</extracomment>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>黒の駒を動かして、ニムの必勝法で打つコンピュータと戦うゲームです。</source>
        <extracomment>The About box: what the game is, in one line.</extracomment>
        <translation>Slide your black pieces against a computer that plays the winning strategy of Nim.</translation>
    </message>
    <message>
        <source>MIT ライセンス</source>
        <extracomment>The About box: the licence the game is under.</extracomment>
        <translation>MIT licence</translation>
    </message>
    <message>
        <source>メニュー、強さ、コーチ、記録</source>
        <extracomment>A heading of the help of F1.</extracomment>
        <translation>Menus, levels, the coach and the record</translation>
    </message>
    <message>
        <source>メニュー、つよさ、コーチ、きろく</source>
        <extracomment>A heading of the help of F1 as a screen reader reads it.</extracomment>
        <translation>Menus, levels, the coach and the record</translation>
    </message>
    <message>
        <source>ゲーム、手、設定、ヘルプのメニューに、どの操作もキーと並んで載っています。F10 か、Alt と見出しの下線の文字で開きます。今できない項目は灰色です。</source>
        <extracomment>The help of F1: the menus.</extracomment>
        <translation>The Game, Move, Settings and Help menus hold every command, with its key beside it. F10 opens them, and so does Alt with a menu&apos;s underlined character. An item that cannot act now is grey.</translation>
    </message>
    <message>
        <source>ゲーム、て、せってい、ヘルプの メニューに、どの そうさも キーと ならんで のっています。エフテンか、オルトと みだしの したせんの もじで ひらきます。いま できない こうもくは はいいろです。</source>
        <extracomment>The help of F1 as a screen reader reads it: the menus.</extracomment>
        <translation>The Game, Move, Settings and Help menus hold every command, with its key beside it. F10 opens them, and so does Alt with a menu&apos;s underlined character. An item that cannot act now is grey.</translation>
    </message>
    <message>
        <source>設定のメニューで、コンピュータの強さを入門、初級、中級、上級、完璧から選べます。完璧のほかは、コンピュータが毎回ある割合で（入門 50、初級 30、中級 15、上級 5 パーセント）でたらめな手を指します。コーチをつけると、勝ちを逃した手のあとで勝てた手を盤に示し、戻すかどうかたずねます。「勝てる手を盤に示す」では、黒の番に勝てる行き先すべてに印がつきます。W は勝てる手を読み上げます。</source>
        <extracomment>The help of F1: the levels, the coach and the winning moves. The figures are the chances, out of 100, of the computer&apos;s random move at each level.</extracomment>
        <translation>In the Settings menu you choose how well the computer plays: Beginner, Easy, Medium, Hard or Perfect. Below Perfect, on each turn the computer plays a random move now and then (Beginner 50, Easy 30, Medium 15, Hard 5 in 100). With the coach on, after a move that threw a win away the winning move is shown on the board, and you are asked whether to take your move back. Show Winning Moves marks every cell that wins on black&apos;s turn. W reads the winning moves out.</translation>
    </message>
    <message>
        <source>せっていの メニューで、コンピュータの つよさを、にゅうもん、しょきゅう、ちゅうきゅう、じょうきゅう、かんぺきから えらべます。かんぺきの ほかは、コンピュータが まいかい ある わりあいで、にゅうもん 50、しょきゅう 30、ちゅうきゅう 15、じょうきゅう 5 パーセント、でたらめな てを さします。コーチを つけると、かちを のがした ての あとで かてた てを ばんに しめし、もどすか どうか たずねます。かてる てを ばんに しめす では、くろの ばんに かてる いきさき すべてに しるしが つきます。ダブリューは かてる てを よみあげます。</source>
        <extracomment>The help of F1 as a screen reader reads it: the levels, the coach and the winning moves.</extracomment>
        <translation>In the Settings menu you choose how well the computer plays: beginner, easy, medium, hard or perfect. Below perfect, on each turn the computer plays a random move now and then: beginner 50, easy 30, medium 15, hard 5 in 100. With the coach on, after a move that threw a win away the winning move is shown on the board, and you are asked whether to take your move back. Show winning moves marks every cell that wins on black&apos;s turn. W reads the winning moves out.</translation>
    </message>
    <message>
        <source>終わりまで指したゲームは、強さごとに成績として残ります。手を戻す、ヒント、コーチ、勝てる手を使ったゲームは別に数えます。ゲームのメニューの「成績」で見られます。Ctrl+C で局面を1行のコードとしてコピーし、Ctrl+V で貼り付けられます。縦と横の数、先手か後手か、強さ、コーチ、言葉は次の起動にも残ります。</source>
        <extracomment>The help of F1: the record, positions as text and what is kept.</extracomment>
        <translation>Every game played to its end is kept in the record, level by level; games in which take-back, the hint, the coach or the winning moves were used are counted apart. Game → Statistics shows it. Ctrl+C copies the position as a one-line code and Ctrl+V pastes one. The counts, who moves first, the level, the coach and the language are kept for the next start.</translation>
    </message>
    <message>
        <source>おわりまで さした ゲームは、つよさごとに せいせきとして のこります。てを もどす、ヒント、コーチ、かてる てを つかった ゲームは べつに かぞえます。ゲームの メニューの せいせきで みられます。コントロール シーで きょくめんを 1ぎょうの コードとして コピーし、コントロール ブイで はりつけられます。たてと よこの かず、せんてか ごてか、つよさ、コーチ、ことばは つぎの きどうにも のこります。</source>
        <extracomment>The help of F1 as a screen reader reads it: the record, positions and what is kept.</extracomment>
        <translation>Every game played to its end is kept in the record, level by level; games in which take-back, the hint, the coach or the winning moves were used are counted apart. Game, Statistics shows it. Control C copies the position as a one-line code and Control V pastes one. The counts, who moves first, the level, the coach and the language are kept for the next start.</translation>
    </message>
</context>
</TS>

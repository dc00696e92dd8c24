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
        <extracomment>Between the items of a row read out, such as &quot;black 2&quot; and &quot;white 7&quot;.</extracomment>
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
        <source>したに あと %1ぎょう</source>
        <extracomment>After the rows B has read on a large board: %1 more rows follow below.</extracomment>
        <translation>%1 more rows below</translation>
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
        <source>あたい %1、かてる てが あります</source>
        <extracomment>The value after the computer&apos;s move, %1 as the status label shows it (&quot;*3&quot;).</extracomment>
        <translation>value %1: you have a winning move</translation>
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
        <source>ゲームは おわりました、セットで もう いちど</source>
        <extracomment>V once a box has ended the game.</extracomment>
        <translation>the game is over: press SET to play again</translation>
    </message>
    <message>
        <source>まだ あたいは ありません、コンピュータが うったあとに でます</source>
        <extracomment>V before the computer&apos;s first move of the game.</extracomment>
        <translation>no value yet: it comes after the computer&apos;s move</translation>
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
        <extracomment>PLAY has started the game, and black (the player) moves first.</extracomment>
        <translation>game started: your move</translation>
    </message>
    <message>
        <source>ゲーム かいし、コンピュータが さきに うちます</source>
        <extracomment>PLAY has started the game, and the computer moves first.</extracomment>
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
        <source>もどしました、くろ %1ぎょう %2れつ から %4れつへと その こたえ。%5</source>
        <extracomment>After a take-back: black&apos;s move that was taken back, in row %1 from column %2 to column %4 (%3, the row again, may be left out), with the computer&apos;s answer; %5 is the value of the position black faces now, with its meaning.</extracomment>
        <translation>Taken back: black from row %1, column %2 to column %4, and the answer. %5</translation>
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
        <extracomment>A heading of the help box of F1.</extracomment>
        <translation>How to play</translation>
    </message>
    <message>
        <source>黒の駒を左右に動かします。駒は自分の行の中を空いたますへ何ますでも動けますが、同じ行の白の駒を飛び越すことも、その上に止まることもできません。コンピュータは白の駒を同じように動かします。動かせる駒がなくなった方が負けです。</source>
        <extracomment>The help box of F1: the rules.</extracomment>
        <translation>Move the black pieces left and right. A piece moves along its own row any number of cells onto an empty cell, but never jumps over or lands on the white piece of that row. The computer moves the white pieces the same way. Whoever has no piece left to move loses.</translation>
    </message>
    <message>
        <source>0 と *n の意味</source>
        <extracomment>A heading of the help box of F1.</extracomment>
        <translation>What 0 and *n mean</translation>
    </message>
    <message>
        <source>どの行も、黒と白の間の空いたますの数を大きさとするニムの山です。局面の値は、全部の山の大きさのニム和（繰り上がりのない2進の足し算）です。勝てる手とは値を0にする手です。値が0の局面では、どの手も0でない値を相手に渡し、相手はいつでもまた0に戻せるので、手番の側が負けます。コンピュータの手の後、0 は黒に勝てる手がないこと、*n（値n）は勝てる手があることを示します。</source>
        <extracomment>The help box of F1: what the status label&apos;s 0 and *n mean, and why.</extracomment>
        <translation>Each row is a nim heap whose size is the number of empty cells between its black and white piece. The value of a position is the nim sum of all heaps: binary addition without carries. A winning move is one that leaves the value 0. In a position of value 0 every move hands the other side a value that is not 0, which it can always bring back to 0, so the side to move loses. After the computer&apos;s move, 0 says black has no winning move, and *n (value n) says black has one.</translation>
    </message>
    <message>
        <source>キー</source>
        <extracomment>A heading of the help box of F1.
----------
The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Ctrl+Z：コンピュータの答えとその前の黒の手を戻す</source>
        <extracomment>A key in the help box of F1; the key names stay as they are.</extracomment>
        <translation>Ctrl+Z: take back the computer&apos;s answer and black&apos;s move before it</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z、Ctrl+Y：戻した手をもう一度指す</source>
        <extracomment>A key in the help box of F1; the key names stay as they are.</extracomment>
        <translation>Ctrl+Shift+Z, Ctrl+Y: play a taken-back move again</translation>
    </message>
    <message>
        <source>H：黒の勝てる手を盤に示す</source>
        <extracomment>A key in the help box of F1; the key names stay as they are.</extracomment>
        <translation>H: mark a winning move for black on the board</translation>
    </message>
    <message>
        <source>L：コンピュータの最後の手を盤に示す</source>
        <extracomment>A key in the help box of F1; the key names stay as they are.</extracomment>
        <translation>L: mark the computer&apos;s last move on the board</translation>
    </message>
    <message>
        <source>N：同じ盤に新しいランダムな局面を並べる</source>
        <extracomment>A key in the help box of F1; the key names stay as they are.</extracomment>
        <translation>N: a new random position on the same board</translation>
    </message>
    <message>
        <source>Enter：縦の数・横の数の欄でＳＥＴを押す</source>
        <extracomment>A key in the help box of F1; the key names stay as they are.</extracomment>
        <translation>Enter: in the rows or columns box, press SET</translation>
    </message>
    <message>
        <source>Tab：次の欄へ。ＰＬＡＹの次は盤</source>
        <extracomment>A key in the help box of F1; the key names stay as they are.</extracomment>
        <translation>Tab: to the next control; after PLAY comes the board</translation>
    </message>
    <message>
        <source>盤の上で：矢印キー、Home、End でますを選び、Space か Enter でそのますをクリックする</source>
        <extracomment>A key in the help box of F1; the key names stay as they are.</extracomment>
        <translation>On the board: the arrow keys, Home and End choose a cell, Space or Enter clicks it</translation>
    </message>
    <message>
        <source>盤の上で：Ctrl+←、Ctrl+→ で行の前後の駒へ、R で行を、B で盤全体を、V で値を読み上げる</source>
        <extracomment>A key in the help box of F1; the key names stay as they are.</extracomment>
        <translation>On the board: Ctrl+Left and Ctrl+Right go to the previous or next piece of the row; R reads the row, B the whole board, V the value</translation>
    </message>
    <message>
        <source>F1：このヘルプ</source>
        <extracomment>A key in the help box of F1; the key names stay as they are.</extracomment>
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
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>How to play</translation>
    </message>
    <message>
        <source>くろの こまを さゆうに うごかします。こまは じぶんの ぎょうの なかを、あいた ますへ なんますでも うごけますが、おなじ ぎょうの しろの こまを とびこすことも、その うえに とまることも できません。コンピュータは しろの こまを おなじように うごかします。うごかせる こまが なくなった ほうが まけです。</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>Move the black pieces left and right. A piece moves along its own row any number of cells onto an empty cell, but never jumps over or lands on the white piece of that row. The computer moves the white pieces the same way. Whoever has no piece left to move loses.</translation>
    </message>
    <message>
        <source>0 と *n の いみ</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>What 0 and *n mean</translation>
    </message>
    <message>
        <source>どの ぎょうも、くろと しろの あいだの あいた ますの かずを おおきさと する、ニムの やまです。きょくめんの あたいは、すべての やまの おおきさの ニムわ、つまり くりあがりの ない にしんの たしざんです。かてる てとは、あたいを 0に する てです。あたいが 0の きょくめんでは、どの ても 0で ない あたいを あいてに わたし、あいては いつでも また 0に もどせるので、てばんの がわが まけます。コンピュータの ての あと、0は くろに かてる てが ない こと、*n、つまり あたい nは、かてる てが ある ことを しめします。</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>Each row is a nim heap whose size is the number of empty cells between its black and white piece. The value of a position is the nim sum of all heaps: binary addition without carries. A winning move is one that leaves the value 0. In a position of value 0 every move hands the other side a value that is not 0, which it can always bring back to 0, so the side to move loses. After the computer&apos;s move, 0 says black has no winning move, and *n (value n) says black has one.</translation>
    </message>
    <message>
        <source>Ctrl+Z、コンピュータの こたえと、その まえの くろの てを もどす</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>Ctrl+Z: take back the computer&apos;s answer and black&apos;s move before it</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z、Ctrl+Y、もどした てを もう いちど さす</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>Ctrl+Shift+Z, Ctrl+Y: play a taken-back move again</translation>
    </message>
    <message>
        <source>H、くろの かてる てを ばんに しめす</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>H: mark a winning move for black on the board</translation>
    </message>
    <message>
        <source>L、コンピュータの さいごの てを ばんに しめす</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>L: mark the computer&apos;s last move on the board</translation>
    </message>
    <message>
        <source>N、おなじ ばんに あたらしい ランダムな きょくめんを ならべる</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>N: a new random position on the same board</translation>
    </message>
    <message>
        <source>Enter、たての かず、よこの かずの らんで セットを おす</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>Enter: in the rows or columns box, press SET</translation>
    </message>
    <message>
        <source>Tab、つぎの らんへ。プレイの つぎは ばん</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>Tab: to the next control; after PLAY comes the board</translation>
    </message>
    <message>
        <source>ばんの うえで、やじるしキー、Home、End で ますを えらび、Space か Enter で その ますを クリックする</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>On the board: the arrow keys, Home and End choose a cell, Space or Enter clicks it</translation>
    </message>
    <message>
        <source>ばんの うえで、Ctrl+ひだり、Ctrl+みぎ で ぎょうの まえと あとの こまへ、R で ぎょうを、B で ばん ぜんたいを、V で あたいを よみあげる</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>On the board: Ctrl+Left and Ctrl+Right go to the previous or next piece of the row; R reads the row, B the whole board, V the value</translation>
    </message>
    <message>
        <source>F1、この ヘルプ</source>
        <extracomment>The help box of F1 as a screen reader reads it, the line of the same place.</extracomment>
        <translation>F1: this help</translation>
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
</context>
</TS>

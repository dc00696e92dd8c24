#!/bin/bash
# A whole keyboard game heard through Orca, the screen reader of GNOME and Debian: what it says at
# each step, once and in order, in the game's own Japanese (lib/orca.sh has how it is run and
# judged). In two halves, each a scenario of its own: the boxes and the keys before a game (boxes),
# and a game set up and played on a 1 x 4 board (game).
# Usage: orca.sh boxes | game
# shellcheck disable=SC2317  # the steps are called through their names
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# shellcheck source=tests/e2e/lib/orca.sh
source "$E2E_DIR/lib/orca.sh"

# The window's caption as a reader hears it in the game's own language.
TITLE='ケルバロズ ゲーム バージョン 1.2 リナックス エディション'

# said_from MARK TEXT: since the step's mark, Orca has begun a speech with TEXT. A box's text is
# one speech of many lines in Orca's log, which the judging by whole lines does not see; the log's
# other lines name the same texts before Orca speaks them.
said_from() { sed -n "/MARK: $1\$/,\$p" "$ORCA_LOG" | grep -qF -- "SPEECH OUTPUT: '$2"; }

# set_one_by_four: from the rows box, the counts 1 and 4 typed and SET pressed, each heard.
set_one_by_four() {
    step counts ctrl+a 1 Tab ctrl+a 4 Tab
    hears 'セット push button'
    step set Return
    hears 'notification あたらしい ばん 1ぎょう 4れつ'
    board_layout 1 4
    expect_board ....
}

scenario_boxes() {
    start_x
    start_a11y
    start_orca
    # With no window manager the game takes the focus itself as it shows, and again as each box
    # closes, and Orca says where it is.
    step window
    start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    hears 'たての かず text'

    # A count that is no number: the error box is read, text and all, in words the voice can
    # say, and closing it says where the focus is back.
    step typing ctrl+a x Tab ctrl+a 4 Tab
    hears 'セット push button'
    step refused_count Return
    await_box
    hears 'オーケー push button'
    step count_box_closed Escape
    box_closed "on Escape"
    hears 'セット push button'
    # Back in the rows box its text is selected, so what is typed replaces it; a negative count's
    # minus sign is heard.
    step back_to_rows shift+Tab shift+Tab
    hears 'たての かず text'
    step negative minus 3 Tab Tab Return
    await_box
    hears 'オーケー push button'
    step negative_closed Escape
    box_closed "on Escape"
    hears 'セット push button'

    # Before the first SET: PLAY and a key on the board say there is no board yet.
    step early_radio Tab
    hears 'selected radio button'
    step early_play_button Tab
    hears 'プレイ push button'
    step early_play Return
    hears 'notification まだ ばんが ありません、さきに セットを おしてください'
    step early_board Tab
    hears 'ばん canvas'
    step early_key Right
    hears 'notification まだ ばんが ありません、*'
    step back_to_set shift+Tab shift+Tab shift+Tab
    hears 'セット push button'

    step count_boxes shift+Tab shift+Tab
    hears 'たての かず text'
    set_one_by_four
    step radio Tab
    hears 'selected radio button'
    step play_button Tab
    hears 'プレイ push button'
    # PLAY on an empty board: the validation message.
    step refused_play Return
    await_box
    hears 'オーケー push button'
    step play_box_closed Escape
    box_closed "on Escape"
    hears 'プレイ push button'
    # F1: the help in its five parts, a box each, shown as written and read in kana; Return goes
    # on to the next part. Each part is judged by what it is read as. Orca says the focused button
    # after a box's text, but the sanitized game on a loaded machine can be slow to answer it, and
    # Orca then drops that focus event or says it after the box has gone; so each part waits for
    # its own text alone, and the buttons are judged after the other boxes.
    step help F1
    await_box
    retry "$E2E_TIMEOUT" said_from help 'あそびかた' || fail "Orca did not read the help's rules"
    local part
    for part in 'set_up:きょくめんの ならべかた' 'playing:ゲームの すすめかた' \
        'menus:メニュー、つよさ、コーチ、きろく' 'keys:キー'; do
        step "help_${part%%:*}" Return
        retry "$E2E_TIMEOUT" said_from "help_${part%%:*}" "${part#*:}" ||
            fail "Orca did not read the help's part ${part%%:*}"
    done
    retry "$E2E_TIMEOUT" grep -qF "エフワン、この ヘルプ.'" "$ORCA_LOG" ||
        fail "Orca did not read the help to its end"
    step help_closed Return
    box_closed "on Return"
    hears 'プレイ push button'
    step boxes_done

    stop_orca
    # The caption in kana, and a count box's name, then its whole value.
    judge_has window "$TITLE frame" 'たての かず text' '8 selected'
    judge_has refused_count 'alert ケルバロ' 'エックス は せいすうでは ありません' 'オーケー push button'
    judge count_box_closed "$TITLE frame" 'セット push button'
    judge_has back_to_rows 'たての かず text' 'x selected'
    judge_has negative 'alert ケルバロ' 'マイナス 3 は 0 いじょうの せいすうでは ありません' 'オーケー push button'
    judge early_play 'notification まだ ばんが ありません、さきに セットを おしてください'
    judge early_board 'ばん canvas'
    judge early_key 'notification まだ ばんが ありません、たての かずと よこの かずを きめて セットを おしてください'
    # Orca reads a count box's name on Tab; going back with Shift+Tab it sometimes reads only the
    # text that Qt selects as the box takes the focus, so only the box it stops in is judged.
    judge_has count_boxes 'たての かず text'
    judge set 'notification あたらしい ばん 1ぎょう 4れつ'
    judge radio 'せんて、くろ' 'selected radio button'
    judge play_button 'プレイ push button'
    judge refused_play 'alert ケルバロ' 'エラー、1ぎょうに くろが ありません' 'オーケー push button'
    judge play_box_closed "$TITLE frame" 'プレイ push button'
    judge_has help 'alert ケルバロ'
    judge_has help_set_up 'alert ケルバロ'
    # The parts' texts are speeches of many lines, as Orca's log holds them: in kana, no kanji.
    local help
    help=$(sed -n '/MARK: help$/,/MARK: help_closed$/p' "$ORCA_LOG")
    grep -q "SPEECH OUTPUT: 'あそびかた$" <<<"$help" || fail "Orca did not read the help in kana"
    ! grep -q '[黒白盤駒]' <<<"$help" || fail "Orca read the help's kanji: $(grep '[黒白盤駒]' <<<"$help")"
    judge_has help_closed "$TITLE frame" 'プレイ push button'
}

scenario_game() {
    start_x
    start_a11y
    start_orca
    step window
    start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    hears 'たての かず text'
    # The empty 1 x 4 board of the first half, and the keyboard at ＰＬＡＹ.
    set_one_by_four
    step play_button Tab Tab
    hears 'プレイ push button'

    # Set-up with the keyboard: black at the end of the row, then white at its start.
    step board Tab
    hears 'あき 1ぎょう 1れつ'
    step end End
    hears 'あき 1ぎょう 4れつ'
    step put_black space
    hears 'くろ 1ぎょう 4れつ'
    # A second black piece in the row is allowed in set-up, and heard; a second press takes it off.
    step left_cell Left
    hears 'あき 1ぎょう 3れつ'
    step second_black space
    hears 'notification 1ぎょうに くろが 2こ あります'
    step second_black_off space
    hears 'あき 1ぎょう 3れつ'
    step setup_last_key l
    hears 'notification まだ ゲームでは ありません、*'
    # One key a step where Orca's words are judged: of focus changes quicker than it reads, it
    # reads only the last.
    step to_radio shift+Tab shift+Tab
    hears 'せんて、くろ'
    step to_white Down
    hears 'ごて、しろ'
    step to_play Tab
    hears 'プレイ push button'
    step back_to_board Tab
    hears 'あき 1ぎょう 3れつ'
    step home Home
    hears 'あき 1ぎょう 1れつ'
    step put_white space
    hears 'しろ 1ぎょう 1れつ'
    expect_board W..B
    # The value the position would have, before ＰＬＡＹ.
    step setup_value v
    hears 'notification この きょくめんの *'
    step to_radio_again shift+Tab shift+Tab
    hears 'ごて、しろ'
    step to_black Up
    hears 'せんて、くろ'
    step play_button_again Tab
    hears 'プレイ push button'
    step play Return
    hears 'notification ゲーム かいし、あなたの てばんです'
    step board_again Tab
    hears 'しろ 1ぎょう 1れつ'
    step no_last_move l
    hears 'notification しろは まだ うごいていません'
    # The value black faces before the computer has moved, and a key that is no key.
    step value_before v
    hears 'notification あたい *'
    step unknown_key 7
    hears 'notification その キーは *'

    # Play: a move that is not allowed changes nothing; the hint takes the cursor to its piece; a
    # legal move is heard with the answer.
    step illegal space
    hears 'notification うごかせません、しろの こまが います'
    step hint h
    hears 'くろ 1ぎょう 4れつ'
    step left Left
    hears 'あき 1ぎょう 3れつ'
    step move space
    hears 'notification あたい 0、*'
    expect_board .WB.
    # A take-back says where both pieces went back to; the replay plays the round again.
    step take_back ctrl+z
    hears 'notification もどしました、*'
    expect_board W..B
    step replay ctrl+y
    hears 'notification あたい 0、*'
    expect_board .WB.
    # The position from the keyboard: the row, the board, the value again, piece to piece.
    step row_key r
    hears 'notification 1ぎょう *'
    step board_key b
    hears 'notification 1ぎょう *'
    step value_key v
    hears 'notification あたい 0、*'
    step last_key l
    hears 'notification しろの さいごの て、*'
    step piece_left ctrl+Left
    hears 'しろ 1ぎょう 2れつ'
    step no_piece_left ctrl+Left
    hears 'notification ひだりに こまは ありません'
    step piece_right ctrl+Right
    hears 'くろ 1ぎょう 3れつ'
    # N in the game asks first, and No keeps the game.
    step random n
    await_box
    hears 'はい push button'
    step random_declined Escape
    box_closed "on Escape"
    hears 'notification ゲームを つづけます'
    hears 'くろ 1ぎょう 3れつ'
    expect_board .WB.
    step right_end Right
    hears 'あき 1ぎょう 4れつ'
    step last_move Return
    await_box
    hears 'オーケー push button'
    step end_box_closed Return
    box_closed "on Return"
    hears 'くろ 1ぎょう 4れつ'
    step game_over v
    hears 'notification ゲームは おわりました、*'
    step finished

    stop_orca
    judge_has play_button 'プレイ push button'
    # Entering the board names it with its size; the cursor's cell follows, and only that cell,
    # what stands there first.
    judge board 'ばん 1ぎょう 4れつ canvas' 'あき 1ぎょう 1れつ'
    judge end 'あき 1ぎょう 4れつ'
    judge put_black 'くろ 1ぎょう 4れつ'
    judge_has second_black 'くろ 1ぎょう 3れつ' 'notification 1ぎょうに くろが 2こ あります'
    judge second_black_off 'あき 1ぎょう 3れつ'
    # L before ＰＬＡＹ and before the computer's first move: why there is no move to say.
    judge setup_last_key 'notification まだ ゲームでは ありません、さきに プレイを おしてください'
    judge_has to_radio 'せんて、くろ' 'selected radio button'
    judge to_white 'ごて、しろ' 'selected radio button'
    judge to_play 'プレイ push button'
    judge back_to_board 'ばん 1ぎょう 4れつ canvas' 'あき 1ぎょう 3れつ'
    judge home 'あき 1ぎょう 1れつ'
    judge put_white 'しろ 1ぎょう 1れつ'
    judge setup_value 'notification この きょくめんの あたいは スター2、さきに うつと かてる てが あります'
    judge_has to_radio_again 'ごて、しろ' 'selected radio button'
    judge to_black 'せんて、くろ' 'selected radio button'
    judge play_button_again 'プレイ push button'
    judge play 'notification ゲーム かいし、あなたの てばんです'
    judge board_again 'ばん 1ぎょう 4れつ canvas' 'しろ 1ぎょう 1れつ'
    judge no_last_move 'notification しろは まだ うごいていません'
    judge value_before 'notification あたい スター2、かてる てが あります'
    judge unknown_key 'notification その キーは ありません、エフワンで キーの いちらん'
    judge illegal 'notification うごかせません、しろの こまが います'
    judge hint 'notification ヒント、くろ 1ぎょう 4れつ から 2れつへ' 'くろ 1ぎょう 4れつ'
    judge left 'あき 1ぎょう 3れつ'
    # Black's move where the cursor is, the computer's answer, then the value and what it means;
    # the focus stays.
    judge move 'くろ 1ぎょう 3れつ' 'notification しろ 1ぎょう 1れつ から 2れつへ' \
        'notification あたい 0、かてる てが ありません'
    judge_has take_back 'notification もどしました、くろは 1ぎょう 4れつへ、しろは 1ぎょう 1れつへ。あたい スター2、かてる てが あります'
    judge_has replay 'notification やりなおし、くろ 1ぎょう 4れつ から 3れつへ' \
        'notification しろ 1ぎょう 1れつ から 2れつへ' 'notification あたい 0、かてる てが ありません'
    judge row_key 'notification 1ぎょう しろ 2れつ、くろ 3れつ、あいだの あき 0'
    judge board_key 'notification 1ぎょう しろ 2れつ、くろ 3れつ、あいだの あき 0'
    judge value_key 'notification あたい 0、かてる てが ありません'
    # L says again the computer's answer to the move, in the same cells.
    judge last_key 'notification しろの さいごの て、1ぎょう 1れつ から 2れつへ'
    judge piece_left 'しろ 1ぎょう 2れつ'
    judge no_piece_left 'notification ひだりに こまは ありません'
    judge piece_right 'くろ 1ぎょう 3れつ'
    judge_has random 'alert ケルバロ' 'ゲームの とちゅうです。あたらしい ランダムな きょくめんを ならべますか' \
        'はい push button'
    judge_has random_declined 'notification ゲームを つづけます'
    judge_has random_declined "$TITLE frame" 'ばん 1ぎょう 4れつ canvas' 'くろ 1ぎょう 3れつ'
    judge right_end 'あき 1ぎょう 4れつ'
    # The end in order: black's last move, the computer's answer, then the box; no value after it.
    judge last_move 'notification くろ 1ぎょう 4れつ' 'notification しろ 1ぎょう 2れつ から 3れつへ' \
        'alert ケルバロ' 'コンピュータの かちです' 'オーケー push button'
    judge end_box_closed "$TITLE frame" 'ばん 1ぎょう 4れつ canvas' 'くろ 1ぎょう 4れつ'
    judge game_over 'notification ゲームは おわりました、セットか エヌで つぎの ゲームを はじめます'
}

case ${1:-} in
boxes | game)
    "scenario_$1"
    finish_game
    log "PASS: orca $1"
    ;;
*)
    echo "usage: $0 boxes | game" >&2
    exit 2
    ;;
esac

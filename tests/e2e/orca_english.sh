#!/bin/bash
# A whole keyboard game heard through Orca in English (--lang=en): every key answered, the board
# read from R and B, the value after each computer turn, the same value again too, the computer's
# last move again from L, and the end in order (lib/orca.sh has how it is run and judged). The
# computer's moves are its only winning ones. In two halves, each a scenario of its own: the keys
# before a game and the position set up by keyboard (setup), and the game played on that position
# set up by the mouse (game).
# Usage: orca_english.sh setup | game
# shellcheck disable=SC2317  # the steps are called through their names
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# shellcheck source=tests/e2e/lib/orca.sh
source "$E2E_DIR/lib/orca.sh"

scenario_setup() {
    start_heard_game --lang=en
    hears 'Rows text'

    # Before the first SET: a key on the board and PLAY say there is no board yet.
    step early_board Tab Tab Tab Tab Tab
    hears 'Board canvas'
    step early_key r
    hears 'notification no board yet*'
    step early_play_button shift+Tab
    hears 'PLAY push button'
    step early_play Return
    hears 'notification no board yet: press SET first'
    step to_rows shift+Tab shift+Tab shift+Tab shift+Tab
    hears 'Rows text'
    step counts ctrl+a 2 Tab ctrl+a 4 Tab
    hears 'SET push button'
    step set Return
    hears 'notification new board: 2 rows, 4 columns'

    # Black at the start of both rows, white at their ends.
    step to_board Tab Tab Tab
    hears 'empty, row 1, column 1'
    step black_1 space
    hears 'black, row 1, column 1'
    step black_2 Down space
    hears 'black, row 2, column 1'
    step to_radio shift+Tab shift+Tab
    hears 'first, black'
    step to_white Down
    hears 'second, white'
    step board_for_white Tab Tab
    hears 'black, row 2, column 1'
    step white_2 End space
    hears 'white, row 2, column 4'
    step white_1 Up space
    hears 'white, row 1, column 4'
    step back_to_radio shift+Tab shift+Tab
    hears 'second, white'
    step to_black Up
    hears 'first, black'
    step play Tab Return
    hears 'notification game started: your move'
    step board Tab
    hears 'white, row 1, column 4'
    step no_last_move l
    hears 'notification White has not moved yet'
    step setup_done

    stop_orca
    judge_has early_board 'Board canvas'
    judge early_key 'notification no board yet: choose the rows and columns and press SET'
    judge early_play 'notification no board yet: press SET first'
    judge set 'notification new board: 2 rows, 4 columns'
    judge_has to_board 'Board of 2 rows and 4 columns canvas' 'empty, row 1, column 1'
    judge to_white 'second, white' 'selected radio button'
    judge to_black 'first, black' 'selected radio button'
    judge_has play 'PLAY push button' 'notification game started: your move'
    judge board 'Board of 2 rows and 4 columns canvas' 'white, row 1, column 4'
    judge no_last_move 'notification White has not moved yet'
}

scenario_game() {
    start_heard_game --lang=en
    hears 'Rows text'
    # The first half's position, its pieces placed by the mouse, and the game started: black at
    # the start of both rows, white at their ends, the cursor on row 1's white piece.
    step counts ctrl+a 2 Tab ctrl+a 4 Tab
    hears 'SET push button'
    step set Return
    hears 'notification new board: 2 rows, 4 columns'
    step set_up_by_mouse
    board_layout 2 4
    place B..W B..W
    press_play
    hears 'notification game started: your move'
    step board Tab End
    hears 'white, row 1, column 4'
    # The top and bottom rows, and PLAY again, which starts the game again from the board as it
    # stands.
    step ctrl_end ctrl+End
    hears 'white, row 2, column 4'
    step ctrl_home ctrl+Home
    hears 'white, row 1, column 4'
    step play_again shift+Tab Return
    hears 'notification the game starts again*'
    step back_to_board Tab
    hears 'white, row 1, column 4'

    step board_key b
    hears 'notification row 1: *'
    step value_key v
    hears 'notification value 0*'
    step refused space
    hears 'notification not allowed*'
    step piece_left ctrl+Left
    hears 'black, row 1, column 1'
    step no_piece_left ctrl+Left
    hears 'notification no piece to the left'
    step right Right
    hears 'empty, row 1, column 2'
    step move space
    hears 'notification value *'
    step right_again Right
    hears 'empty, row 1, column 3'
    step move_again space
    hears 'notification value *'
    # A take-back says where both pieces went back to; the replay plays the round again.
    step take_back ctrl+z
    hears 'notification Taken back*'
    step replay ctrl+y
    hears 'notification value *'
    # N in the game asks first, and No keeps the game.
    step random n
    await_box
    hears 'Yes push button'
    step random_declined Escape
    box_closed "on Escape"
    hears 'notification the game goes on'
    hears 'black, row 1, column 3'
    step row_key r
    hears 'notification row 1: *'
    step value_again v
    hears 'notification value *'
    step last_key l
    hears "notification White's last move*"
    step edge Up
    hears 'notification edge of the board'
    step home Home
    hears 'empty, row 1, column 1'
    step last_move space
    await_box
    hears 'OK push button'
    step end_box_closed Return
    box_closed "on Return"
    hears 'black, row 1, column 1'
    step game_over v
    hears 'notification the game is over*'
    step finished

    stop_orca
    judge_has board 'white, row 1, column 4'
    judge ctrl_end 'white, row 2, column 4'
    judge ctrl_home 'white, row 1, column 4'
    judge_has play_again 'notification the game starts again from the board as it stands: your move'
    judge board_key 'notification row 1: black 1, white 4, 2 empty between. row 2: black 1, white 4, 2 empty between'
    judge value_key 'notification value 0: no winning move'
    judge refused 'notification not allowed: the white piece is here'
    judge piece_left 'black, row 1, column 1'
    judge no_piece_left 'notification no piece to the left'
    # A value after each computer turn, the same one the second time.
    judge move 'black, row 1, column 2' 'notification white from row 2, column 4 to column 3' \
        'notification value 0: no winning move'
    judge move_again 'black, row 1, column 3' 'notification white from row 2, column 3 to column 2' \
        'notification value 0: no winning move'
    judge_has take_back 'notification Taken back: black to row 1, column 2, and white to row 2, column 3. value 0: no winning move'
    judge_has replay 'notification white from row 2, column 3 to column 2' 'notification value 0: no winning move'
    judge_has random 'alert Kelvaro' 'A game is in progress. Set up a new random position?' 'Yes push button'
    judge_has random_declined 'notification the game goes on'
    judge_has random_declined "$TITLE frame" 'Board of 2 rows and 4 columns canvas' 'black, row 1, column 3'
    judge row_key 'notification row 1: black 3, white 4, 0 empty between'
    judge value_again 'notification value 0: no winning move'
    # L says again the computer's answer to the last move, in the same cells.
    judge last_key "notification White's last move: row 2, from column 3 to column 2"
    judge edge 'notification edge of the board'
    # The end in order: black's last move, the computer's answer, the box; no value after it.
    judge last_move 'notification black, row 1, column 1' 'notification white from row 1, column 4 to column 2' \
        'alert Kelvaro' 'Computer Win!!' 'OK push button'
    judge end_box_closed "$TITLE frame" 'Board of 2 rows and 4 columns canvas' 'black, row 1, column 1'
    judge game_over 'notification the game is over: SET or N starts another'
}

case ${1:-} in
setup | game)
    "scenario_$1"
    finish_game
    log "PASS: orca_english $1"
    ;;
*)
    echo "usage: $0 setup | game" >&2
    exit 2
    ;;
esac

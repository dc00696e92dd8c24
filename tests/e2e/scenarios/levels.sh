# Scenarios of the computer's levels, the coach and the record of games, each set in the menus
# with the mouse: a lost start won thanks to the easiest level's slip, the coach's offer to take a
# move back, and the record kept from one start to the next.
# shellcheck shell=bash
# Sourced by scenarios.sh, after lib.sh and scenarios/menus.sh, whose start_menu_game they share.

# From a lost start, black wins at 入門 thanks to a slip of the computer's. Two rows of gap 1
# give black, moving first, a value of 0: black's only move closes the top row's gap, and the
# computer at 完璧 would close the other (B.W. to BW..), leaving black lost again. With --seed=12
# the first answer at 入門 is a random one instead, which the seed makes the same on every run:
# white steps away in the bottom row (B..W), and the value *2 says black may win now. Black closes
# the gap it opened; white, lost, steps away in the top row; black closes that gap too, and white,
# at the edge beside black in both rows, has no move.
scenario_beginner_win() {
    start_menu_game -- --seed=12 --position=kelvaro:2x4:b1w1*2
    board_layout 2 4
    expect_board B.W. B.W.
    choose せってい にゅうもん
    press_play
    no_box || fail "PLAY refused the position"
    # Black's move, then the board after the computer's answer.
    local -a rounds=(
        "0 1  .BW. B..W"
        "1 2  .B.W ..BW"
        "0 2  ..BW ..BW"
    )
    local round r c rest
    local -a rows
    for round in "${rounds[@]}"; do
        read -r r c rest <<<"$round"
        read -r -a rows <<<"$rest"
        click_cell "$r" "$c"
        # The box that ends the game shows at the screen's centre, over the board's cells.
        [ "$round" != "${rounds[-1]}" ] || break
        expect_board "${rows[@]}"
        no_box || fail "a box ended the game early, at ${rows[*]}"
        log "black to ($r,$c): ${rows[*]}"
        if [ "$round" = "${rounds[0]}" ]; then
            label_reads '*2' || fail "the label does not read *2 after the computer's slip"
        fi
    done
    await_box
    box_message
    [ "$MESSAGE" = win ] || fail "the box does not show the winning message"
    close_box
    expect_board "${rows[@]}"
}

# The coach, turned on in the menu, sees black's move that threw a win away: its box, after the
# computer's answer, names the winning move, here the only one, black from column 1 to column 4.
# Yes takes the round back, with that move marked on the board; with the marks cleared the square
# is the very one before the move. No goes on from the move as it was played.
scenario_coach() {
    start_menu_game -- --position=kelvaro:1x5:b3w
    board_layout 1 5
    expect_board B...W
    choose せってい コーチ
    press_play
    no_box || fail "PLAY refused the position"
    shot
    crop square-before 0 0 600 600
    # The answer, and the board once the box has closed.
    local -a answers=(
        "はい|B...W"
        "いいえ|.BW.."
    )
    local answer button board
    for answer in "${answers[@]}"; do
        IFS='|' read -r button board <<<"$answer"
        # Black steps once towards white, which leaves a gap of 2; white closes it at once. The
        # box shows at the screen's centre, over the row, so the board is read once it has gone.
        click_cell 0 1
        await_box
        expect_atspi 'いまの てで かちを のがしました。かてる ては 1ぎょうの くろを 1れつ から 4れつへ うごかす てでした。この てを もどしますか' box
        press_button "$button"
        expect_board "$board"
        # The box covered part of the row, which is drawn again once it has gone.
        retry "$E2E_TIMEOUT" marks_on "0,0 0,3" || fail "after $button the marks are on '$(marked_cells)', not on the winning move"
        log "the coach answered $button: $board"
        if [ "$button" = はい ]; then
            # A click outside the grid clears the marks and does nothing else.
            click 10 10
            retry "$E2E_TIMEOUT" unchanged square-before 0 0 600 600 ||
                fail "the square after the coach's take-back differs from the one before the move"
        fi
    done
    no_box || fail "a box is open after the coach's No"
}

# marks_on CELLS: are the marks on these cells, and on no other?
marks_on() { [ "$(marked_cells)" = "$1" ]; }

# expect_record READING: the record's box, opened from the menu, says this, as a reader hears it;
# its first button closes it.
expect_record() {
    choose ゲーム せいせき
    await_box
    expect_atspi "$1" box
    close_box
}

# The record counts each game once, at the box that ends it, for the level it was played at, and
# comes back at the next start with the same data folder.
scenario_record() {
    start_menu_game
    expect_record 'まだ きろくは ありません'
    # A win and a loss on 1 x 4 boards: the start, black's moves in the row, and the end.
    local -a games=(
        "B..W|2|win"
        "W..B|2 3|lose"
    )
    local game start columns outcome c
    for game in "${games[@]}"; do
        IFS='|' read -r start columns outcome <<<"$game"
        set_counts 1 4
        board_layout 1 4
        place "$start"
        press_play
        for c in $columns; do
            click_cell 0 "$c"
        done
        await_box
        box_message
        [ "$MESSAGE" = "$outcome" ] || fail "the game from $start ended with '${MESSAGE:-neither message}', not $outcome"
        close_box
    done
    local record='かんぺき：2せん 1しょう 1はい、いまの れんしょう 0、さいこうの れんしょう 1'
    expect_record "$record"
    quit_by_menu
    # Kept in the scenario's own data folder, which the next start is given again.
    [ -s "$WORK/data/kelvaro/record.conf" ] || fail "no record was kept in \$XDG_DATA_HOME/kelvaro"

    start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    expect_record "$record"
}

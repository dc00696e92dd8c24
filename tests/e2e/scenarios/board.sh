# Scenarios of the board: set-up, a refused count, and whole games won, lost and begun by the computer.
# shellcheck shell=bash
# Sourced by scenarios.sh, after lib.sh.

# diagonal ROW COL: the colours met from just inside a cell's top-left corner to its centre, each
# run of one colour once.
diagonal() {
    local x=$((GRID_LEFT + $2 * CELL)) y=$((GRID_TOP + $1 * CELL)) d colour last='' runs=''
    local -a points=()
    for ((d = 1; d <= CELL / 2; d++)); do
        points+=($((x + d)) $((y + d)))
    done
    for colour in $(client_pixels "${points[@]}"); do
        [ "$colour" = "$last" ] || runs+=" $colour"
        last=$colour
    done
    echo "${runs# }"
}

# SET draws the grid the counts ask for, and clicks put, replace and remove pieces.
scenario_setup() {
    start_x
    start_game
    press_set
    board_layout 8 8
    expect_grid

    # colour, row, column, mouse button, then the board that results.
    local -a steps=(
        "B 0 0 1  B....... ........ ........ ........ ........ ........ ........ ........"
        "B 7 7 3  B....... ........ ........ ........ ........ ........ ........ .......B"
        "B 0 0 2  ........ ........ ........ ........ ........ ........ ........ .......B"
        "W 0 0 1  W....... ........ ........ ........ ........ ........ ........ .......B"
        "W 7 7 1  W....... ........ ........ ........ ........ ........ ........ .......W"
        "W 0 0 1  ........ ........ ........ ........ ........ ........ ........ .......W"
        "W 3 4 1  ........ ........ ........ ....W... ........ ........ ........ .......W"
        "B 3 4 1  ........ ........ ........ ....B... ........ ........ ........ .......W"
    )
    local step colour r c button rest
    local -a rows
    for step in "${steps[@]}"; do
        read -r colour r c button rest <<<"$step"
        read -r -a rows <<<"$rest"
        if [ "$colour" = B ]; then choose_black; else choose_white; fi
        click_cell "$r" "$c" "$button"
        log "$colour at ($r,$c) with button $button"
        expect_board "${rows[@]}"
    done
    # Each press of a double click counts: on an empty cell it puts a disc and takes it away.
    # The click after it shows once both have been handled, since X delivers events in order.
    choose_black
    xdotool mousemove --sync "$(screen_x "$(cell_x 5)")" "$(screen_y "$(cell_y 5)")" click --repeat 2 --delay 40 1
    click_cell 6 0
    expect_board ........ ........ ........ ....B... ........ ........ B....... .......W

    # From a cell's corner to its centre: red, then the disc's black outline, then its fill.
    shot
    [ "$(diagonal 3 4)" = "$RED $BLACK" ] || fail "black disc in (3,4), corner to centre: $(diagonal 3 4)"
    [ "$(diagonal 7 7)" = "$RED $BLACK $WHITE" ] || fail "white disc in (7,7), corner to centre: $(diagonal 7 7)"

    # Counts in other accepted forms: a leading space and a hexadecimal prefix.
    set_counts '$3' ' 10'
    board_layout 3 10
    expect_grid
    expect_board .......... .......... ..........
}

# A count that is no integer shows the error box; SET then changes nothing on the board.
scenario_conversion_error() {
    start_x
    start_game
    press_set
    board_layout 8 8
    choose_black
    click_cell 0 0
    expect_board B....... ........ ........ ........ ........ ........ ........ ........
    crop board_before 0 0 600 600

    # edit box, text
    local -a cases=("1|8 " "2|８" "1|" "2|1.5")
    local case edit text
    for case in "${cases[@]}"; do
        edit=${case%%|*}
        text=${case#*|}
        log "edit box $edit holds '$text'"
        type_into "$edit" "$text"
        press_set
        await_box
        box_has_stop_icon || fail "the error box for '$text' shows no stop icon"
        close_box
        # The area under the box comes back from Qt's own copy, a moment after the box goes.
        retry "$E2E_TIMEOUT" unchanged board_before 0 0 600 600 ||
            fail "the board changed after '$text' was refused"
        type_into "$edit" 8
    done
    # The board kept its counts and layout: a click still lands in the 8 x 8 grid.
    click_cell 7 7
    expect_board B....... ........ ........ ........ ........ ........ ........ .......B
}

# A game that black wins at once: white, at the edge beside black, has no move.
scenario_win() {
    start_x
    start_game
    set_counts 1 4
    board_layout 1 4
    expect_grid
    place B..W
    press_play
    # Clicks on white's cell and on black's own cell are no moves and are ignored.
    click_cell 0 3
    click_cell 0 0
    click_cell 0 2
    await_box
    box_message
    [ "$MESSAGE" = win ] || fail "the box does not show the winning message"
    ! box_has_stop_icon || fail "the message box shows the error icon"
    box_centred || fail "the box at $BX,$BY (${BW}x$BH) is not centred on the screen"
    close_box
    expect_board ..BW
    # After the box the game goes on to show the value of the position; no second box follows.
    label_reads 0 || fail "the status label does not read 0"
    no_box || fail "a second box followed"
}

# A game that the computer wins: every answer of white is forced.
scenario_lose() {
    start_x
    start_game
    set_counts 1 4
    board_layout 1 4
    place W..B
    press_play
    click_cell 0 2
    expect_board .WB.
    label_reads 0 || fail "the status label does not read 0 after the computer's move"
    no_box || fail "a box appeared in the middle of the game"
    click_cell 0 3
    await_box
    box_message
    [ "$MESSAGE" = lose ] || fail "the box does not show the losing message"
    ! box_has_stop_icon || fail "the message box shows the error icon"
    close_box
    expect_board ..WB
    label_reads 0 || fail "the status label lost its value"
}

# With the second move chosen, PLAY lets the computer move at once. In this position no move
# wins, so white takes its first legal move: row 0's white next to its black, which leaves gaps
# 0 and 2 and so the value *2.
scenario_computer_first() {
    start_x
    start_game
    set_counts 2 4
    board_layout 2 4
    place B..W B..W
    label_empty || fail "the status label shows text before the game"
    choose_white
    press_play
    expect_board BW.. B..W
    label_reads '*2' || fail "the status label does not read *2"
    no_box || fail "a box appeared"
}

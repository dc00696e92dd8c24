# The keyboard game, read by a screen reader over AT-SPI.
# shellcheck shell=bash
# Sourced by scenarios.sh, after lib.sh.

# cursor_at ROW COL: the keyboard cursor's frame shows in the cell's top-left corner, which a
# disc leaves free, and in no other cell of the row.
cursor_at() {
    local c y=$((GRID_TOP + $1 * CELL + 1)) want got
    shot
    for ((c = 0; c < COLS; c++)); do
        got=$(client_pixel $((GRID_LEFT + c * CELL + 1)) "$y")
        if ((c == $2)); then want=$CURSOR; else want=not; fi
        if [ "$want" = "$CURSOR" ]; then
            [ "$got" = "$CURSOR" ] || return 1
        else
            [ "$got" != "$CURSOR" ] || return 1
        fi
    done
}
expect_cursor() { retry "$E2E_TIMEOUT" cursor_at "$1" "$2" || fail "the cursor is not on cell $1, $2"; }
no_cursor() {
    shot
    ! client_colours 0 0 600 600 | grep -q " $CURSOR$"
}

# A whole game with the keyboard alone, read by a screen reader over AT-SPI: the counts, SET,
# both colours set up, black to move first, PLAY, two moves and the computer's answers, and the
# box that ends the game, closed with Return; no click or window manager gives the game the
# focus, at the start or after the box.
scenario_keyboard() {
    start_x
    start_a11y
    # A reader that listens from the start, as a desktop's screen reader does.
    watch_atspi
    start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    expect_atspi 'たての かず|よこの かず' edits
    expect_atspi '0 0' table

    # The focus starts in the row count, with no click: without a window manager the game takes
    # the focus itself, as a window manager gives it.
    expect_atspi 'たての かず' focus
    keys ctrl+a 1 Tab ctrl+a 4 Tab Return
    board_layout 1 4
    expect_board ....
    expect_atspi '1 4' table
    no_cursor || fail "a cursor shows while the board has no focus"

    # SET, the checked 先手 / 黒, PLAY, then the board: its cursor starts on the first cell.
    keys Tab Tab Tab
    expect_cursor 0 0
    expect_atspi 'あき 1ぎょう 1れつ' focused
    keys End space
    expect_board ...B
    expect_cursor 0 3
    # Back to the radio buttons: the arrow moves the check to 後手 / 白, which places white.
    keys shift+Tab shift+Tab Down Tab Tab Home
    expect_cursor 0 0
    keys space
    expect_board W..B
    expect_atspi 'しろ 1ぎょう 1れつ' focused

    # Black moves first: the check goes back to 先手 / 黒, and Return presses PLAY.
    keys shift+Tab shift+Tab Up Tab Return
    no_box || fail "PLAY refused the position"
    # A reader follows the cursor, and hears the cells and the status change.
    heard_from_here
    keys Tab
    expect_cursor 0 0
    expect_heard 'focus しろ 1ぎょう 1れつ'
    keys Right Right
    expect_cursor 0 2
    expect_heard 'focus あき 1ぎょう 2れつ'
    expect_heard 'focus あき 1ぎょう 3れつ'
    expect_atspi 'あき 1ぎょう 3れつ' focused
    keys space
    expect_heard 'focus くろ 1ぎょう 3れつ'
    expect_heard 'name しろ 1ぎょう 2れつ'
    expect_heard 'name あき 1ぎょう 1れつ'
    expect_heard 'name 0'
    # White answers beside black, and the status label reads the position's value.
    expect_board .WB.
    expect_atspi 'くろ 1ぎょう 3れつ' cell 0 2
    expect_atspi 'しろ 1ぎょう 2れつ' cell 0 1
    expect_atspi '[0]' status
    label_reads 0 || fail "the status label does not read 0"
    keys Right Return
    await_box
    box_message
    [ "$MESSAGE" = lose ] || fail "the box does not show the losing message"
    # The box has the keys, and once it closes the focus is back on the board, with its cursor
    # where it was, with no click either.
    keys Return
    retry "$E2E_TIMEOUT" no_box || fail "the box did not close on Return"
    expect_board ..WB
    expect_atspi '[0]' status
    expect_cursor 0 3
    expect_atspi 'くろ 1ぎょう 4れつ' focus
    # Away from the board the cursor is gone and the board is as the game drew it.
    keys Tab
    retry "$E2E_TIMEOUT" no_cursor || fail "the cursor stayed after the board lost the focus"
    expect_atspi none focused
}

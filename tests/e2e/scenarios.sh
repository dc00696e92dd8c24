#!/usr/bin/env bash
# The end-to-end scenarios: each starts the built game in its own Xvfb, plays it with real input and checks the screen.
# Usage: scenarios.sh SCENARIO, or scenarios.sh screenshot OUT.png to picture a game in progress.
# KELVARO names the program, CLOSE_WINDOW the helper that asks a window to close.
set -euo pipefail
: "${KELVARO:?set KELVARO to the game program}"
: "${CLOSE_WINDOW:?set CLOSE_WINDOW to the close helper}"
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# The window as it first shows: caption, size, place, icon and a blank board square; nothing
# happens on the board before the first SET, and the keyboard starts in the row count.
scenario_start() {
    start_x
    start_game
    local caption
    caption=$(xdotool getwindowname "$MAIN")
    [[ $caption == "Kelvaro's Game ver.1.2  "* ]] || fail "caption is '$caption'"
    [ "${WIN_W}x$WIN_H" = 742x600 ] || fail "client area is ${WIN_W}x$WIN_H, not 742x600"
    framed_centred "$MAIN" "$OX" "$OY" "$WIN_W" "$WIN_H" ||
        fail "window at $OX,$OY is not centred on the ${SCREEN_W}x$SCREEN_H screen"
    xprop -id "$MAIN" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the window has no 32x32 icon"
    # The desktop entry's StartupWMClass relies on this class.
    xprop -id "$MAIN" WM_CLASS | grep -q '"Kelvaro"$' || fail "WM_CLASS is $(xprop -id "$MAIN" WM_CLASS)"

    client_only "$FORM" 0 0 600 600 || fail "the board square is not blank: $(client_colours 0 0 600 600)"
    crop square_before 0 0 600 600

    # Once the window is activated (here as a window manager would do it, since there is none),
    # typed keys go to the row count.
    xdotool windowfocus --sync "$MAIN"
    xdotool key --clearmodifiers ctrl+a
    xdotool type -- 3
    # Before the first SET a click on the square and PLAY change nothing and show nothing. The
    # new column count shows only once the clicks before it have been handled.
    click 300 300
    click 100 500 3
    press_play
    crop columns_before $((PANEL_X + 24)) $((PANEL_Y + 388)) 65 31
    type_into 2 9
    retry "$E2E_TIMEOUT" changed columns_before $((PANEL_X + 24)) $((PANEL_Y + 388)) 65 31 ||
        fail "the column count does not show what was typed"
    no_box || fail "a box appeared before the first SET"
    crop square_after 0 0 600 600
    same_image square_before square_after || fail "the square changed before the first SET"

    # SET takes both typed counts: a 3 x 9 board has cell 54, rows from 219 to 381.
    press_set
    board_layout 3 9
    expect_grid
    expect_board ......... ......... .........
    shot
    [ "$(client_pixels 80 218 80 219 80 381 80 382)" = "$RED $BLACK $BLACK $RED" ] ||
        fail "the grid does not span rows 219 to 381"
}

# changed NAME X Y W H: does the client rectangle now differ from the crop saved as NAME?
changed() { ! unchanged "$@"; }
unchanged() {
    shot
    crop "$1-now" "$2" "$3" "$4" "$5"
    same_image "$1" "$1-now"
}

# grid_is: the grid lines of the current layout are black and one pixel wide, with red on both
# sides. Each line is looked at two pixels from a cell corner, where no disc reaches.
grid_is() {
    local i x y
    local -a points=() got
    for ((i = 0; i <= COLS; i++)); do
        x=$((GRID_LEFT + i * CELL)) y=$((GRID_TOP + 2))
        points+=($((x - 1)) "$y" "$x" "$y" $((x + 1)) "$y")
    done
    for ((i = 0; i <= ROWS; i++)); do
        x=$((GRID_LEFT + 2)) y=$((GRID_TOP + i * CELL))
        points+=("$x" $((y - 1)) "$x" "$y" "$x" $((y + 1)))
    done
    shot
    read -r -a got <<<"$(client_pixels "${points[@]}")"
    for ((i = 0; i < ${#points[@]} / 6; i++)); do
        [ "${got[3 * i]} ${got[3 * i + 1]} ${got[3 * i + 2]}" = "$RED $BLACK $RED" ] || {
            GRID_DIFF="across the line at (${points[6 * i + 2]},${points[6 * i + 3]}): ${got[*]:3*i:3}"
            return 1
        }
    done
    # The margin between the square's outline and the grid is plain red.
    client_only "$RED" 1 1 $((GRID_LEFT - 1)) $((GRID_TOP - 1)) || {
        GRID_DIFF="top-left margin: $(client_colours 1 1 $((GRID_LEFT - 1)) $((GRID_TOP - 1)))"
        return 1
    }
}

expect_grid() {
    GRID_DIFF=''
    retry "$E2E_TIMEOUT" grid_is || fail "the ${ROWS}x$COLS grid is wrong: $GRID_DIFF"
}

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

# box_message: which of the two end-of-game messages BOX shows. No X property holds a box's
# text, but the shape of its text line tells them apart: the winning message is 1.7 times as
# long. Sets MESSAGE to win, lose, or nothing when the line matches neither.
box_message() {
    local size got win lose
    size=$(box_text_size)
    # shellcheck disable=SC2086  # two numbers
    got=$(shape $size)
    ((got > 0)) || fail "the box shows no text"
    win=$(text_shape sans-serif 'Congratulation!! You Win!!')
    lose=$(text_shape sans-serif 'Computer Win!!')
    MESSAGE=''
    if similar "$got" "$win"; then
        MESSAGE=win
    elif similar "$got" "$lose"; then
        MESSAGE=lose
    fi
    log "box text ${size/ /x} (shape $got; win $win, lose $lose): ${MESSAGE:-neither message}"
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

# Enlarging the window moves and scales nothing, and its repaint clears the status label.
scenario_resize() {
    start_x
    start_game
    set_counts 2 4
    board_layout 2 4
    place B..W B..W
    choose_white
    press_play
    expect_board BW.. B..W
    label_reads '*2' || fail "the status label does not read *2"
    crop controls_before 600 330 142 270

    xdotool windowsize "$MAIN" 900 700
    retry "$E2E_TIMEOUT" sized 900 700 || fail "the window is ${WIN_W}x$WIN_H after the resize"
    retry "$E2E_TIMEOUT" label_empty || fail "the status label kept its text: $(client_colours \
        "$LABEL_X" "$LABEL_Y" "$LABEL_W" "$LABEL_H")"
    # The repaint draws the same grid in the same place, with the same pieces, in a square of
    # the same size: its outline still ends at 599.
    expect_grid
    expect_board BW.. B..W
    [ "$(client_pixel 598 300)$(client_pixel 599 300)" = "$RED$BLACK" ] || fail "the square's right edge moved"
    [ "$(client_pixel 300 598)$(client_pixel 300 599)" = "$RED$BLACK" ] || fail "the square's bottom edge moved"
    retry "$E2E_TIMEOUT" unchanged controls_before 600 330 142 270 || fail "the controls moved with the resize"
    # The new room right of the panel and below it is plain form colour.
    client_only "$FORM" 760 0 140 700 || fail "the new right part is not blank"
    client_only "$FORM" 0 620 900 80 || fail "the new bottom part is not blank"
    # Clicks still map to the same cells. Black closes row 1's gap; from a value of 0 no move
    # wins, so white takes its first legal move, in row 0 one cell away from its black.
    click_cell 1 2
    expect_board B.W. ..BW
    label_reads '*1' || fail "the status label does not read *1"
}

sized() {
    read_origin
    [ "${WIN_W}x$WIN_H" = "$1x$2" ]
}

# Closing the window ends the program with status 0 and takes every window with it.
scenario_close() {
    start_x
    start_game
    press_set
    board_layout 8 8
    click_cell 4 4
    expect_board ........ ........ ........ ........ ....B... ........ ........ ........
    close_game
    [ "$GAME_STATUS" -eq 0 ] || fail "the program ended with status $GAME_STATUS"
    retry "$E2E_TIMEOUT" windows_back ||
        fail "$((WINDOWS_NOW - BASE_WINDOWS)) windows are left on the display"
}

# nearest_upscale NAME: could the saved crop be a 1x image enlarged by pixel doubling? Then
# every aligned 2 x 2 block is one colour, and halving and doubling it again changes nothing.
nearest_upscale() {
    convert "$WORK/$1.png" -sample 50% -sample 200% "$WORK/$1-doubled.png"
    same_image "$1" "$1-doubled"
}

# At scale factor 2 the window keeps its logical layout at twice the pixels, and everything is
# drawn at full resolution: grid lines without blended pixels, discs and text with finer steps
# than pixel doubling gives.
scenario_hidpi() {
    start_x 2560x1600x24
    start_game QT_SCALE_FACTOR=2
    SCALE=2
    [ "${WIN_W}x$WIN_H" = 1484x1200 ] || fail "the window is ${WIN_W}x$WIN_H screen pixels, not 1484x1200"
    press_set
    board_layout 8 8
    choose_black
    click_cell 0 0
    expect_board B....... ........ ........ ........ ........ ........ ........ ........
    shot hidpi

    # (a) the grid's place in logical pixels: lines at 60 and 540, cells red between them.
    local x
    for x in 60 120 540; do
        client_only "$BLACK" "$x" 250 1 20 || fail "no black grid line at logical x=$x: $(client_colours "$x" 250 1 20)"
    done
    # (b) across a vertical line only pure black and pure red: no anti-aliased blend.
    local found
    found=$(client_colours 118 250 4 20 | awk '{print $2}' | sort | tr '\n' ' ')
    [ "$found" = "$BLACK $RED " ] || fail "the grid line at x=120 is not crisp: $found"
    # (c) the disc's edge near its upper left, away from the grid lines.
    crop disc_edge 64 64 12 12
    [ "$(convert "$WORK/disc_edge.png" -format %k info:)" -ge 2 ] || fail "no disc edge in the crop"
    ! nearest_upscale disc_edge || fail "the disc is a doubled 1x image"
    # (d) the first instruction line of the panel.
    crop text 608 24 120 13
    [ "$(convert "$WORK/text.png" -format %k info:)" -ge 3 ] || fail "no text in the crop"
    ! nearest_upscale text || fail "the text is a doubled 1x image"
}

# cursor_at ROW COL: the keyboard cursor's frame shows on the cell's left edge, and on no other
# cell of the row.
cursor_at() {
    local c y=$((GRID_TOP + $1 * CELL + CELL / 2)) want got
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
# box that ends the game, closed with Return.
scenario_keyboard() {
    start_x
    start_a11y
    # A reader that listens from the start, as a desktop's screen reader does.
    watch_atspi
    start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    expect_atspi '縦の数|横の数' edits
    expect_atspi '0 0' table

    # The focus starts in the row count.
    xdotool windowfocus --sync "$MAIN"
    keys ctrl+a 1 Tab ctrl+a 4 Tab Return
    board_layout 1 4
    expect_board ....
    expect_atspi '1 4' table
    no_cursor || fail "a cursor shows while the board has no focus"

    # SET, the checked 先手 / 黒, PLAY, then the board: its cursor starts on the first cell.
    keys Tab Tab Tab
    expect_cursor 0 0
    expect_atspi '1行1列 空き' focused
    keys End space
    expect_board ...B
    expect_cursor 0 3
    # Back to the radio buttons: the arrow moves the check to 後手 / 白, which places white.
    keys shift+Tab shift+Tab Down Tab Tab Home
    expect_cursor 0 0
    keys space
    expect_board W..B
    expect_atspi '1行1列 白' focused

    # Black moves first: the check goes back to 先手 / 黒, and Return presses PLAY.
    keys shift+Tab shift+Tab Up Tab Return
    no_box || fail "PLAY refused the position"
    # A reader follows the cursor, and hears the cells and the status change.
    heard_from_here
    keys Tab
    expect_cursor 0 0
    expect_heard 'focus 1行1列 白'
    keys Right Right
    expect_cursor 0 2
    expect_heard 'focus 1行2列 空き'
    expect_heard 'focus 1行3列 空き'
    expect_atspi '1行3列 空き' focused
    keys space
    expect_heard 'focus 1行3列 黒'
    expect_heard 'name 1行2列 白'
    expect_heard 'name 1行1列 空き'
    expect_heard 'name 0'
    # White answers beside black, and the status label reads the position's value.
    expect_board .WB.
    expect_atspi '1行3列 黒' cell 0 2
    expect_atspi '1行2列 白' cell 0 1
    expect_atspi '[0]' status
    label_reads 0 || fail "the status label does not read 0"
    keys Right Return
    await_box
    box_message
    [ "$MESSAGE" = lose ] || fail "the box does not show the losing message"
    close_box
    expect_board ..WB
    expect_atspi '[0]' status

    # The focus comes back to the board with its cursor where it was.
    xdotool windowfocus --sync "$MAIN"
    expect_cursor 0 3
    expect_atspi '1行4列 黒' focused
    # Away from the board the cursor is gone and the board is as the game drew it.
    keys Tab
    retry "$E2E_TIMEOUT" no_cursor || fail "the cursor stayed after the board lost the focus"
    expect_atspi none focused
}

# motif_field ID N: the Nth number (1-based) of the window's _MOTIF_WM_HINTS: 2 functions,
# 3 decorations; 0 when the window has none.
motif_field() {
    local values
    values=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -nE 's/.* = (.*)$/\1/p' | tr -d ' ')
    local -a fields
    IFS=, read -r -a fields <<<"$values"
    echo $((${fields[$2 - 1]:-0}))
}

window_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -nE 's/.*window state: (.*)$/\1/p'; }
state_reports() { (($(grep -c 'window state:' "$WORK/box-state.log") >= $1)); }
both_shown() { [ "$(window_state "$MAIN")" = Normal ] && [ "$(window_state "$BOX")" = Normal ]; }

# green_in_box: the box's greenish pixels; Qt's style puts an olive-green arrow on its own OK
# button, and nothing else in a box is green.
green_in_box() {
    local count colour green=0
    while read -r count colour; do
        if (("0x${colour:2:2}" >= 0x50 && "0x${colour:2:2}" > "0x${colour:0:2}" + 0x0C &&
            "0x${colour:2:2}" > "0x${colour:4:2}" + 0x18)); then
            green=$((green + count))
        fi
    done < <(colours "$BX" "$BY" "$BW" "$BH")
    echo "$green"
}

# A message box is a dialog of the main window: framed with a title and a close button only,
# centred with its frame, kept above the window and tied to it; its one OK button is plain; and a
# window manager's minimising does not take the game away.
scenario_box_manners() {
    start_x
    start_game
    set_counts 1 4
    board_layout 1 4
    place B..W
    press_play
    click_cell 0 2
    await_box
    xprop -id "$BOX" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' ||
        fail "the box is no dialog: $(xprop -id "$BOX" _NET_WM_WINDOW_TYPE)"
    # Motif's bits: 1 all; functions 8 minimise, 16 maximise; decorations 32 and 64 their buttons.
    local functions decorations
    functions=$(motif_field "$BOX" 2) decorations=$(motif_field "$BOX" 3)
    ((functions != 0 && (functions & 25) == 0)) || fail "the box's functions are $functions"
    ((decorations != 0 && (decorations & 97) == 0)) || fail "the box's decorations are $decorations"
    # The whole box, frame and all, stands at the centre of the screen.
    box_centred || fail "the box at $BX,$BY (${BW}x$BH) is not centred on the screen"
    local green
    green=$(green_in_box)
    ((green == 0)) || fail "the OK button shows an icon: $green green pixels"
    if [ -n "${E2E_WM:-}" ]; then
        local actions
        actions=$(xprop -id "$BOX" _NET_WM_ALLOWED_ACTIONS)
        ! grep -q MAXIMIZE <<<"$actions" || fail "the box can be maximised: $actions"
        # The window manager stacks the box above the game's window.
        local stacking
        stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -nE 's/.*# (.*)$/\1/p' | tr -d ' ' | tr , '\n')
        (($(grep -nx "$(printf '0x%x' "$BOX")" <<<"$stacking" | cut -d: -f1) > \
            $(grep -nx "$(printf '0x%x' "$MAIN")" <<<"$stacking" | cut -d: -f1))) ||
            fail "the box is not above the window: $stacking"
        # Openbox minimises a dialog with its main window; the box comes back, and the game too.
        # xprop reports the box's state once at its start and again at each change: the box
        # has gone and come back once two changes are reported.
        xprop -spy -id "$BOX" WM_STATE >"$WORK/box-state.log" 2>&1 &
        remember $!
        retry "$E2E_TIMEOUT" state_reports 1 || fail "xprop did not report the box's state"
        xdotool windowminimize "$BOX"
        retry "$E2E_TIMEOUT" state_reports 3 ||
            fail "the box did not go and come back: $(tr '\n' ' ' <"$WORK/box-state.log")"
        retry "$E2E_TIMEOUT" both_shown ||
            fail "after minimising the box the window is $(window_state "$MAIN"), the box $(window_state "$BOX")"
        one_box || fail "the box is gone after minimising it"
    fi
    close_box
    expect_board ..BW
}

# Windows destroyed by another program: a box so destroyed no longer blocks the game, not even
# the input that follows at once, and the game's own window so destroyed ends the program as
# closing it does.
scenario_destroyed() {
    start_x
    start_game
    type_into 1 x
    press_set
    await_box
    # The person goes on at once, while the program is still busy: the box is destroyed, the
    # counts are typed and SET is pressed, all before the program reads any of it. Stopping the
    # program for that moment gives exactly that order on every run.
    kill -STOP "$GAME_PID"
    "$CLOSE_WINDOW" --destroy "$BOX" || fail "the box could not be destroyed"
    set_counts 3 8
    kill -CONT "$GAME_PID"
    retry "$E2E_TIMEOUT" no_box || fail "the destroyed box is still listed"
    board_layout 3 8
    expect_board ........ ........ ........
    "$CLOSE_WINDOW" --destroy "$MAIN" || fail "the window could not be destroyed"
    retry "$E2E_TIMEOUT" game_ended || fail "the program runs on without its window"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
    [ "$GAME_STATUS" -eq 0 ] || fail "the program ended with status $GAME_STATUS; its log: $(cat "$WORK/game.log")"
    ! grep -q 'Error' "$WORK/game.log" || fail "the program printed X errors: $(cat "$WORK/game.log")"
    retry "$E2E_TIMEOUT" windows_back ||
        fail "$((WINDOWS_NOW - BASE_WINDOWS)) windows are left on the display"
}

# The command line as a person at a terminal meets it: help and version without a display, a
# clear line and status 1 with none, an unknown option refused before any window, and Qt's own
# options still at work.
scenario_command_line() {
    run_cli -- --help
    [ "$CLI_STATUS" -eq 0 ] && [[ $CLI_OUT == "Usage: Kelvaro "* ]] && [ -z "$CLI_ERR" ] ||
        fail "--help: status $CLI_STATUS, out '$CLI_OUT', errors '$CLI_ERR'"
    run_cli -- --version
    [ "$CLI_STATUS" -eq 0 ] && [ "$CLI_OUT" = "Kelvaro's Game ${KELVARO_VERSION:?}" ] ||
        fail "--version: status $CLI_STATUS, out '$CLI_OUT', errors '$CLI_ERR'"
    local display
    for display in '' DISPLAY=:4242; do
        run_cli $display --
        [ "$CLI_STATUS" -eq 1 ] || fail "with '$display' the status is $CLI_STATUS: $CLI_ERR"
        [ "$(wc -l <"$WORK/cli.err")" -eq 1 ] && [[ $CLI_ERR == "Kelvaro: cannot open a display ("*"); start it from a desktop session" ]] ||
            fail "with '$display' the program says: $CLI_ERR"
    done
    start_x
    run_cli DISPLAY="$DISPLAY" -- --no-such-option
    [ "$CLI_STATUS" -eq 2 ] && [ "$CLI_ERR" = "Kelvaro: unknown option '--no-such-option'; 'Kelvaro --help' lists the options" ] ||
        fail "an unknown option: status $CLI_STATUS, errors '$CLI_ERR'"
    [ "$(root_children)" = "$BASE_WINDOWS" ] || fail "an unknown option left a window"
    # Qt's -display names the X display where DISPLAY is unset.
    launch_game -- -display "$DISPLAY"
    retry "$E2E_TIMEOUT" find_main || fail "with -display no window appeared; game log: $(cat "$WORK/game.log")"
    close_game
    [ "$GAME_STATUS" -eq 0 ] || fail "the program ended with status $GAME_STATUS"
}

# On a Wayland compositor alone the game runs natively: the compositor shows its window, it keeps
# running, and it ends cleanly when the session asks it to, as at log-out.
scenario_wayland() {
    start_weston
    launch_game WAYLAND_DISPLAY="$WAYLAND_NAME" XDG_SESSION_TYPE=wayland
    retry "$E2E_TIMEOUT" wayland_window_shown || fail "the compositor never showed the window; game log: $(cat "$WORK/game.log")"
    cp "$SHOT" "$WORK/wayland-window.png"
    pause 2
    game_alive || fail "the program ended by itself; its log: $(cat "$WORK/game.log")"
    end_game TERM
    [ "$GAME_STATUS" -eq 0 ] || fail "asked to end, the program ended with status $GAME_STATUS; its log: $(cat "$WORK/game.log")"
}

# With an X server and a compositor both reachable, as on a Wayland desktop with XWayland, the
# game goes to X11, where it can centre its window; a platform the user names is used as given.
scenario_wayland_choice() {
    start_x
    start_weston
    launch_game DISPLAY="$DISPLAY" WAYLAND_DISPLAY="$WAYLAND_NAME" XDG_SESSION_TYPE=wayland
    retry "$E2E_TIMEOUT" find_main || fail "no window appeared on the X server; game log: $(cat "$WORK/game.log")"
    read_origin
    framed_centred "$MAIN" "$OX" "$OY" "$WIN_W" "$WIN_H" || fail "the window on X11 is not centred"
    ! wayland_window_shown || fail "the window showed on the compositor too"
    close_game
    [ "$GAME_STATUS" -eq 0 ] || fail "the program ended with status $GAME_STATUS"

    launch_game DISPLAY="$DISPLAY" WAYLAND_DISPLAY="$WAYLAND_NAME" XDG_SESSION_TYPE=wayland -- -platform wayland
    retry "$E2E_TIMEOUT" wayland_window_shown || fail "with -platform wayland the compositor never showed the window; game log: $(cat "$WORK/game.log")"
    ! find_main || fail "with -platform wayland a window appeared on the X server"
    end_game TERM
    [ "$GAME_STATUS" -eq 0 ] || fail "asked to end, the program ended with status $GAME_STATUS"
}

# Pictures a game in progress for the README: a 5 x 7 position after the first move each way.
screenshot() {
    local out=$1
    start_x
    start_game
    set_counts 5 7
    board_layout 5 7
    place B....W. .W...B. ..B..W. W.....B .B..W..
    press_play
    click_cell 0 3
    retry "$E2E_TIMEOUT" label_shows_text || fail "no answer to the first move"
    no_box || fail "the game ended early"
    shot
    convert "$SHOT" -crop "742x600+$OX+$OY" +repage -strip "$out"
    log "saved $out"
}

case ${1:-} in
screenshot)
    screenshot "${2:?where to save the picture}"
    finish_game
    ;;
start | setup | conversion_error | win | lose | computer_first | resize | close | hidpi | keyboard | box_manners)
    "scenario_$1"
    finish_game
    log "PASS: $1"
    ;;
destroyed | command_line | wayland | wayland_choice)
    "scenario_$1"
    log "PASS: $1"
    ;;
*)
    echo "usage: $0 start|setup|conversion_error|win|lose|computer_first|resize|close|hidpi|keyboard|box_manners" >&2
    echo "       $0 destroyed|command_line|wayland|wayland_choice" >&2
    echo "       $0 screenshot OUT.png" >&2
    exit 2
    ;;
esac

# Scenarios of the window itself: how it first shows, resized, closed, scaled, destroyed from outside.
# shellcheck shell=bash disable=SC2034  # the helpers read the globals set here
# Sourced by scenarios.sh, after lib.sh.

# The window as it first shows: caption, size, place, icon and a blank board square; nothing
# happens on the board before the first SET, and the keyboard starts in the row count.
scenario_start() {
    start_x
    start_game
    local caption
    caption=$(xdotool getwindowname "$MAIN")
    [[ $caption == "Kelvaro's Game ver.1.2  "* ]] || fail "caption is '$caption'"
    [ "${WIN_W}x$WIN_H" = "${FORM_W}x$FORM_H" ] || fail "client area is ${WIN_W}x$WIN_H, not ${FORM_W}x$FORM_H"
    framed_centred "$MAIN" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_FULL_H" ||
        fail "window at $WIN_X,$WIN_Y is not centred on the ${SCREEN_W}x$SCREEN_H screen"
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
    crop columns_before $((PANEL_X + EDIT2_X)) $((PANEL_Y + EDIT2_Y)) "$EDIT2_W" "$EDIT2_H"
    type_into 2 9
    retry "$E2E_TIMEOUT" changed columns_before $((PANEL_X + EDIT2_X)) $((PANEL_Y + EDIT2_Y)) "$EDIT2_W" "$EDIT2_H" ||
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
    crop controls_before "$PANEL_X" 330 $((FORM_W - PANEL_X)) $((FORM_H - 330))

    xdotool windowsize "$MAIN" 900 700
    retry "$E2E_TIMEOUT" sized 900 700 || fail "the window is ${WIN_W}x$WIN_FULL_H after the resize"
    retry "$E2E_TIMEOUT" label_empty || fail "the status label kept its text: $(client_colours \
        "$LABEL_X" "$LABEL_Y" "$LABEL_W" "$LABEL_H")"
    # The repaint draws the same grid in the same place, with the same pieces, in a square of
    # the same size: its outline still ends at 599.
    expect_grid
    expect_board BW.. B..W
    [ "$(client_pixel 598 300)$(client_pixel 599 300)" = "$RED$BLACK" ] || fail "the square's right edge moved"
    [ "$(client_pixel 300 598)$(client_pixel 300 599)" = "$RED$BLACK" ] || fail "the square's bottom edge moved"
    retry "$E2E_TIMEOUT" unchanged controls_before "$PANEL_X" 330 $((FORM_W - PANEL_X)) $((FORM_H - 330)) || fail "the controls moved with the resize"
    # The new room right of the panel and below it is plain form colour.
    client_only "$FORM" 760 0 140 "$WIN_H" || fail "the new right part is not blank"
    client_only "$FORM" 0 620 900 $((WIN_H - 620)) || fail "the new bottom part is not blank"
    # Clicks still map to the same cells. Black closes row 1's gap; from a value of 0 no move
    # wins, so white takes its first legal move, in row 0 one cell away from its black.
    click_cell 1 2
    expect_board B.W. ..BW
    label_reads '*1' || fail "the status label does not read *1"
}

# sized W H: the whole window, menu bar included, is W x H.
sized() {
    read_origin
    [ "${WIN_W}x$WIN_FULL_H" = "$1x$2" ]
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

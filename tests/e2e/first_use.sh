#!/usr/bin/env bash
# What a person meets the first time: a screen smaller than the window, a mistyped platform, "--", the command's other names, a huge pasted count.
# Usage: first_use.sh SCENARIO. KELVARO names the program, CLOSE_WINDOW the helper that asks a window to close.
set -euo pipefail
: "${KELVARO:?set KELVARO to the game program}"
: "${CLOSE_WINDOW:?set CLOSE_WINDOW to the close helper}"
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# title_bar_reachable ID X Y W H: is the window's frame (its client area when there is none)
# wholly right of and below the screen's top-left corner, and is it centred along each axis it
# fits in? Sets FRAME_X and FRAME_Y to the frame's top-left corner.
title_bar_reachable() {
    local left right top bottom framed_w framed_h
    read -r left right top bottom < <(frame_extents "$1")
    FRAME_X=$(($2 - left)) FRAME_Y=$(($3 - top))
    framed_w=$(($4 + left + right)) framed_h=$(($5 + top + bottom))
    log "window $1: frame ${framed_w}x$framed_h at $FRAME_X,$FRAME_Y on the ${SCREEN_W}x$SCREEN_H screen"
    ((FRAME_X >= 0 && FRAME_Y >= 0)) || return 1
    # The client is placed in whole logical pixels, so a frame of an odd width in screen pixels
    # can start one screen pixel in, never out.
    if ((framed_w <= SCREEN_W)); then
        local dx=$((2 * FRAME_X + framed_w - SCREEN_W))
        ((dx >= -2 && dx <= 2)) || return 1
    else
        ((FRAME_X < ${SCALE:-1})) || return 1
    fi
    if ((framed_h <= SCREEN_H)); then
        local dy=$((2 * FRAME_Y + framed_h - SCREEN_H))
        ((dy >= -2 && dy <= 2)) || return 1
    else
        ((FRAME_Y < ${SCALE:-1})) || return 1
    fi
}

# refuse_a_count: types a count SET refuses and waits for the error box (BOX, BX, BY, BW, BH),
# without checking its caption.
refuse_a_count() {
    type_into 1 x
    press_set
    retry "$E2E_TIMEOUT" one_box || fail "no error box appeared"
    retry "$E2E_TIMEOUT" box_painted || fail "the box was never drawn"
}

# On a 1024 x 600 screen the 742 x 600 window does not fit with its frame: it is still centred
# across, and its title bar is at the top of the screen, where it can be reached. A box, which
# fits, is centred.
scenario_small_screen() {
    start_x 1024x600x24
    start_game
    shot small-screen
    title_bar_reachable "$MAIN" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_FULL_H" || fail "the window's frame is at $FRAME_X,$FRAME_Y"
    refuse_a_count
    cp "$SHOT" "$WORK/small-screen-box.png"
    box_centred || fail "the box is not centred"
    close_box
}

# At QT_SCALE_FACTOR=2 on 1280 x 1024 the window is 1484 x 1200 screen pixels: larger than the
# screen both ways, so its frame's top-left corner is the screen's.
scenario_scaled_screen() {
    start_x 1280x1024x24
    start_game QT_SCALE_FACTOR=2
    SCALE=2
    shot scaled-screen
    [ "${WIN_W}x$WIN_H" = 1484x1200 ] || fail "the window is ${WIN_W}x$WIN_H screen pixels, not 1484x1200"
    title_bar_reachable "$MAIN" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_FULL_H" || fail "the window's frame is at $FRAME_X,$FRAME_Y"
}

# A pasted count far too long: the box holds its two ends around an ellipsis, and shows all of
# it, wrapped onto many lines within the screen, with the message's words at the end.
scenario_long_count() {
    start_x 1024x600x24
    start_game
    local digits
    digits=$(printf '1%.0s' {1..1200})
    xdotool windowfocus --sync "$MAIN"
    click_box 1
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 1 -- "${digits}x"
    press_set
    retry "$E2E_TIMEOUT" one_box || fail "no error box appeared"
    retry "$E2E_TIMEOUT" box_painted || fail "the box was never drawn"
    cp "$SHOT" "$WORK/long-count-box.png"
    log "the box: ${BW}x$BH at $BX,$BY"
    ((BX >= 0 && BY >= 0 && BX + BW <= SCREEN_W && BY + BH <= SCREEN_H)) ||
        fail "the box (${BW}x$BH at $BX,$BY) is not within the ${SCREEN_W}x$SCREEN_H screen"
    # The text's lines, counted as runs of rows with ink left of the OK button's column; a
    # clipped box shows the digits on two lines, one each side of the ellipsis.
    local lines
    lines=$(text_lines)
    log "the box shows $lines lines of text"
    ((lines >= 10)) || fail "the box shows its text on $lines lines"
    close_box
}

# text_lines: the number of lines of text in the box of the last screenshot, above the button.
text_lines() {
    local y value lines=0 inked=0 icon=64
    convert "$SHOT" -crop "$((BW - icon))x$((BH - 50))+$((BX + icon))+$BY" +repage \
        -colorspace gray -threshold 45% -negate -scale "1x$((BH - 50))!" -depth 8 txt:- |
        sed -nE 's/^0,([0-9]+): \(([0-9]+).*/\1 \2/p' >"$WORK/rows.txt"
    while read -r y value; do
        if ((value > 0)); then
            ((inked)) || lines=$((lines + 1))
            inked=1
        else
            inked=0
        fi
    done <"$WORK/rows.txt"
    echo "$lines"
}

# The package installs "kelvaro" beside "Kelvaro"; started by either name, the boxes say
# "Kelvaro", since the title comes from the program's own file. A copy named ".hidden" has an
# empty title, and its boxes carry exactly that, not a name of Qt's choosing.
scenario_names() {
    start_x
    mkdir -p "$WORK/bin"
    ln -s "$(readlink -f "$KELVARO")" "$WORK/bin/kelvaro"
    KELVARO=$WORK/bin/kelvaro start_game
    type_into 1 x
    press_set
    await_box
    close_box
    close_game
    [ "$GAME_STATUS" -eq 0 ] || fail "started as kelvaro, the program ended with status $GAME_STATUS"
    unset GAME_STATUS

    cp "$(readlink -f "$KELVARO")" "$WORK/bin/.hidden"
    KELVARO=$WORK/bin/.hidden start_game
    refuse_a_count
    local names
    names=$(xprop -id "$BOX" WM_NAME _NET_WM_NAME)
    log "the box of .hidden: $(tr '\n' ' ' <<<"$names")"
    [ "$(grep -cE ' = ("")?$' <<<"$names")" -eq 2 ] || fail "the box of .hidden is named: $names"
    close_box
}

# A platform Qt has no plugin for gets one line naming those it has, and a status below 128
# (Qt's own abort was 134); every platform Qt has is still used as given. "--" ends the options.
scenario_platform_choice() {
    start_x
    local case settings argument status name
    for case in "DISPLAY=$DISPLAY|-platform foo|2|'foo'" "DISPLAY=$DISPLAY QT_QPA_PLATFORM=foo||1|'foo' in QT_QPA_PLATFORM"; do
        IFS='|' read -r settings argument status name <<<"$case"
        # shellcheck disable=SC2086  # words
        run_cli $settings -- $argument
        log "$settings $argument: status $CLI_STATUS: $CLI_ERR"
        [ "$CLI_STATUS" -eq "$status" ] || fail "$settings $argument: status $CLI_STATUS, not $status"
        [ "$(wc -l <"$WORK/cli.err")" -eq 1 ] && [[ $CLI_ERR == "Kelvaro: unknown platform $name; the platforms available are "*xcb* ]] ||
            fail "$settings $argument: the program says '$CLI_ERR'"
        [[ $CLI_ERR == *offscreen* && $CLI_ERR == *wayland* ]] || fail "the list misses platforms: $CLI_ERR"
    done
    run_cli DISPLAY="$DISPLAY" -- -- -platform xcb
    [ "$CLI_STATUS" -eq 2 ] && [ "$CLI_ERR" = "Kelvaro: unexpected argument '-platform'; the game takes no file; 'Kelvaro --help' lists the options" ] ||
        fail "after --: status $CLI_STATUS, errors '$CLI_ERR'"
    [ "$(root_children)" = "$BASE_WINDOWS" ] || fail "a refused command line left a window"

    # Qt compares platform names in lowercase, and so does the game.
    for argument in "--" "-platform XCB --"; do
        # shellcheck disable=SC2086  # words
        launch_game DISPLAY="$DISPLAY" -- $argument
        retry "$E2E_TIMEOUT" find_main || fail "with '$argument' no window appeared; game log: $(cat "$WORK/game.log")"
        close_game
        [ "$GAME_STATUS" -eq 0 ] || fail "with '$argument' the program ended with status $GAME_STATUS"
    done
    unset GAME_STATUS
}

case ${1:-} in
small_screen | scaled_screen | long_count | names)
    "scenario_$1"
    finish_game
    log "PASS: $1"
    ;;
platform_choice)
    "scenario_$1"
    log "PASS: $1"
    ;;
*)
    echo "usage: $0 small_screen|scaled_screen|long_count|names|platform_choice" >&2
    exit 2
    ;;
esac

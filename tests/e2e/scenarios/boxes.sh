# The message boxes' manners under a window manager and without one.
# shellcheck shell=bash
# Sourced by scenarios.sh, after lib.sh.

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

# title_ink: the width of the widest run of light pixels in the box's title bar, with gaps of up to
# three pixels inside a run. That run is the title's text: the icon's light squares and each
# button's sign are narrower, and a title cut short, such as "K…ro", is narrower than the whole.
title_ink() {
    local left right top
    read -r left right top _ < <(frame_extents "$BOX")
    shot
    convert "$SHOT" -crop "$((BW + left + right))x$top+$((BX - left))+$((BY - top))" +repage \
        -colorspace gray -threshold 90% txt:- |
        awk -F'[,: ]+' -v start=-1 -v width=$((BW + left + right)) 'NR > 1 && /#FFFFFF/ { light[$1] = 1 }
            END {
                for (x = 0; x <= width + 4; x++) {
                    if (x in light) { if (start < 0 || x - last > 4) start = x; last = x
                                      if (last - start + 1 > widest) widest = last - start + 1 }
                }
                print widest + 0
            }'
}

# A message box is a dialog of the main window: framed with a title and a close button only,
# centred with its frame, kept above the window and tied to it, and wide enough for its whole title
# even when its text is short; its one OK button is plain; and a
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
        # Openbox still draws a maximise button on the box, as it places each button by those
        # beside it, in the look of a greyed-out one that its default theme draws as an active one.
        # A click on it leaves the box as it was. The title bar ends in the close button and then
        # that one, each about as wide as the bar is high less three pixels. Openbox has handled
        # the click once it answers a request made after it.
        local right top
        read -r _ right top _ < <(frame_extents "$BOX")
        xdotool mousemove $((BX + BW + right - top * 7 / 5)) $((BY - top / 2)) click 1
        "$CLOSE_WINDOW" --wm-ready || fail "openbox does not answer after the click"
        [ "$(window_box "$BOX")" = "$BX $BY $BW $BH" ] ||
            fail "the maximise button changed the box to $(window_box "$BOX"), from $BX $BY $BW $BH"
        ! xprop -id "$BOX" _NET_WM_STATE | grep -q MAXIMIZED || fail "the box is maximised"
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
        local whole
        whole=$(title_ink)
    fi
    close_box
    expect_board ..BW
    if [ -n "${E2E_WM:-}" ]; then
        # The narrow box of the lost game is wide enough for the whole title, as the wide one is.
        press_set
        expect_board ....
        place W..B
        press_play
        click_cell 0 2
        expect_board .WB.
        click_cell 0 3
        await_box
        local narrow
        narrow=$(title_ink)
        log "the title's text is $whole pixels wide in the wide box, $narrow in the narrow one (${BW}x$BH)"
        ((whole > 0 && narrow >= whole - 1 && narrow <= whole + 1)) ||
            fail "the narrow box cuts its title: $narrow pixels of text, not $whole"
        close_box
    fi
}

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

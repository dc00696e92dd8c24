# Scenarios of the keys that teach the game: take-back and replay, a random position, the hint, the help box.
# shellcheck shell=bash
# Sourced by scenarios.sh, after lib.sh.

# board_letters: the board as the screen shows it, one word per row of B, W and . (anything
# else shows as ?), read at the cells' centres of the current layout.
board_letters() {
    local r c i=0
    local -a points=() got
    for ((r = 0; r < ROWS; r++)); do
        for ((c = 0; c < COLS; c++)); do
            points+=("$(cell_x "$c")" "$(cell_y "$r")")
        done
    done
    shot
    read -r -a got <<<"$(client_pixels "${points[@]}")"
    for ((r = 0; r < ROWS; r++)); do
        local row=''
        for ((c = 0; c < COLS; c++, i++)); do
            case ${got[i]} in
            "$BLACK") row+=B ;;
            "$WHITE") row+=W ;;
            "$RED") row+=. ;;
            *) row+='?' ;;
            esac
        done
        printf '%s ' "$row"
    done
    echo
}

# board_now_is LETTERS: waits until board_letters gives these letters.
board_now_is() { [ "$(board_letters)" = "$1" ]; }
expect_letters() {
    retry "$E2E_TIMEOUT" board_now_is "$1" || fail "the board shows $(board_letters), not $1"
}

# marked_cells: the cells whose mark shows, as "ROW,COL" words: the mark's frame runs five pixels
# inside a cell's edges, and shows in its corners around a disc.
marked_cells() {
    local r c i=0 marked=''
    local -a points=() got
    for ((r = 0; r < ROWS; r++)); do
        for ((c = 0; c < COLS; c++)); do
            points+=($((GRID_LEFT + c * CELL + 5)) $((GRID_TOP + r * CELL + 5)))
        done
    done
    shot
    read -r -a got <<<"$(client_pixels "${points[@]}")"
    for ((r = 0; r < ROWS; r++)); do
        for ((c = 0; c < COLS; c++, i++)); do
            [ "${got[i]}" = "$MARK" ] && marked+="$r,$c "
        done
    done
    echo "${marked% }"
}
no_marks() {
    shot
    ! client_colours 0 0 600 600 | grep -q " $MARK$"
}

# A game with take-back and replay: Ctrl+Z gives back the position and the label of the point
# before the round, Ctrl+Y and Ctrl+Shift+Z play the round again with the same answer.
scenario_take_back() {
    start_x
    start_game
    set_counts 2 6
    board_layout 2 6
    place B....W .W..B.
    press_play
    no_box || fail "PLAY refused the position"
    local start first second
    start=$(board_letters)
    crop square-start 0 0 600 600

    click_cell 0 1
    retry "$E2E_TIMEOUT" label_shows_text || fail "no answer to the first move"
    first=$(board_letters)
    crop label-first "$LABEL_X" "$LABEL_Y" "$LABEL_W" "$LABEL_H"
    # The second round, from a row that still has room: black steps towards white.
    local r b w row
    read -r -a row <<<"$first"
    for ((r = 0; r < ROWS; r++)); do
        b=${row[r]%%B*} w=${row[r]%%W*}
        b=${#b} w=${#w}
        if ((b + 1 < w)); then click_cell "$r" $((b + 1)) && break; fi
        if ((b > w + 1)); then click_cell "$r" $((b - 1)) && break; fi
    done
    ((r < ROWS)) || fail "black has no step towards white in $first"
    retry "$E2E_TIMEOUT" board_changed_from "$first" || fail "no second round"
    no_box || close_any_box
    second=$(board_letters)
    log "rounds: $start -> $first -> $second"

    keys ctrl+z
    expect_letters "$first"
    retry "$E2E_TIMEOUT" unchanged label-first "$LABEL_X" "$LABEL_Y" "$LABEL_W" "$LABEL_H" ||
        fail "after a take-back the label does not show the value it showed then"
    keys ctrl+z
    expect_letters "$start"
    # Drawn whole, the square is the very one set up before PLAY; the label shows the value.
    retry "$E2E_TIMEOUT" unchanged square-start 0 0 600 600 ||
        fail "the square after taking everything back differs from the one at PLAY"
    retry "$E2E_TIMEOUT" label_shows_text || fail "the label shows no value at the start"
    keys ctrl+y
    expect_letters "$first"
    keys ctrl+shift+z
    expect_letters "$second"
    no_box || fail "a replay showed a box"
}

board_changed_from() { [ "$(board_letters)" != "$1" ]; }
close_any_box() {
    await_box
    close_box
}

# N on 8 x 8: every row gets one piece of each colour, and the game is back in set-up, where
# clicks still change the position.
scenario_random_position() {
    start_x
    start_game
    press_set
    board_layout 8 8
    expect_grid
    keys n
    retry "$E2E_TIMEOUT" board_changed_from "$(printf '........ %.0s' {1..8})" ||
        fail "N put no pieces on the board"
    local row letters
    letters=$(board_letters)
    log "N set up: $letters"
    for row in $letters; do
        [ "${row//[^B]/}" = B ] && [ "${row//[^W]/}" = W ] || fail "the row $row is not one black and one white"
    done
    label_empty || fail "the status label is not empty after N"
    no_box || fail "N showed a box"
    # In set-up: the same keys again make another position, and PLAY accepts it.
    press_play
    no_box || fail "PLAY refused the random position"
}

# H on a position with a winning move: the move is marked, and played it leaves white a position
# of value 0, so that the label after the computer's answer reads "*n", never "0".
scenario_hint() {
    start_x
    start_game
    set_counts 3 7
    board_layout 3 7
    place B.....W .W...B. ..B.W..
    press_play
    no_box || fail "PLAY refused the position"
    local before marks from to
    before=$(board_letters)
    keys h
    retry "$E2E_TIMEOUT" marks_two || fail "H marked '$(marked_cells)', not two cells"
    marks=$(marked_cells)
    # shellcheck disable=SC2086  # two words
    set -- $marks
    from=$1 to=$2
    local -a rows
    read -r -a rows <<<"$before"
    [ "${from%,*}" = "${to%,*}" ] || fail "the marks $marks lie in two rows"
    if [ "${rows[${from%,*}]:${from#*,}:1}" != B ]; then
        local swap=$from
        from=$to to=$swap
    fi
    [ "${rows[${from%,*}]:${from#*,}:1}" = B ] || fail "no marked cell holds black: $marks on $before"
    [ "${rows[${to%,*}]:${to#*,}:1}" = . ] || fail "the marked target is not empty: $marks on $before"
    shot hint
    log "hint: black from $from to $to"
    click_cell "${to%,*}" "${to#*,}"
    retry "$E2E_TIMEOUT" board_changed_from "$before" || fail "the marked move was not played"
    retry "$E2E_TIMEOUT" no_marks || fail "the marks stayed after the click"
    if one_box; then
        # White had no answer at all: black has won.
        await_box
        close_box
        return
    fi
    label_reads '*1' || fail "the label after the hinted move does not read *n"
}
marks_two() { [ "$(wc -w <<<"$(marked_cells)")" -eq 2 ]; }

# H on a lost position changes nothing on the board, and says so in a note over the board's foot;
# a click on the panel takes the note away, and the board square is then pixel for pixel as
# before. (The panel is left out: the radio button place() chose last may still be repainting.)
scenario_notice() {
    start_x
    start_game
    set_counts 2 4
    board_layout 2 4
    press_set
    expect_grid
    place B..W B..W
    press_play
    no_box || fail "PLAY refused the position"
    crop square-before 0 0 600 600
    keys h
    retry "$E2E_TIMEOUT" changed square-before 0 0 600 600 || fail "H on a lost position showed nothing"
    shot notice
    expect_board B..W B..W
    click_panel 4 4
    retry "$E2E_TIMEOUT" unchanged square-before 0 0 600 600 ||
        fail "the board square differs after a click on the panel took the note away"
}

# F1 shows the help box, tall with the rules and every key, and Return closes it, leaving the
# window as it was.
# box_gone ID: the box of that window id is no longer shown.
box_gone() { ! list_boxes | grep -qx "$1"; }

scenario_help() {
    start_x
    start_game
    press_set
    board_layout 8 8
    expect_grid
    crop window-before 0 0 "$FORM_W" "$FORM_H"
    keys F1
    # The help's five parts, a box each at the screen's centre, Return going on to the next; the
    # last one's Return closes the help.
    local part previous=''
    for part in rules set-up playing menus keys; do
        await_box
        [ "$BOX" != "$previous" ] || fail "the help's part '$part' is the box before it"
        log "help part $part: box ${BW}x$BH"
        box_centred || fail "the help's part '$part' is not at the centre of the screen"
        previous=$BOX
        xdotool windowfocus --sync "$BOX" key Return
        retry "$E2E_TIMEOUT" box_gone "$BOX" || fail "the help's part '$part' did not go on Return"
    done
    retry "$E2E_TIMEOUT" no_box || fail "a box is still open after the help's last part"
    retry "$E2E_TIMEOUT" unchanged window-before 0 0 "$FORM_W" "$FORM_H" ||
        fail "the window differs after the help box closed"
}

# The board and the status label, read from the screen.
# shellcheck shell=bash disable=SC2034  # the scenarios read the globals set here
# Sourced by lib.sh, with the helpers of the other files there.

# board_layout ROWS COLS: the grid's cell size and top-left corner, as the game lays it out.
board_layout() {
    ROWS=$1 COLS=$2
    local cw=$((600 / (COLS + 2))) ch=$((600 / (ROWS + 2)))
    CELL=$((ch < cw ? ch : cw))
    GRID_TOP=$(((600 - CELL * ROWS) / 2))
    GRID_LEFT=$(((600 - CELL * COLS) / 2))
}

cell_x() { echo $((GRID_LEFT + $1 * CELL + CELL / 2)); }
cell_y() { echo $((GRID_TOP + $1 * CELL + CELL / 2)); }
click_cell() { click "$(cell_x "$2")" "$(cell_y "$1")" "${3:-1}"; }

# board_is ROW... : does each cell's centre show what the rows say? One word per row, one letter
# per cell: B black disc, W white disc, . empty (red). Sets BOARD_DIFF to what differed.
board_is() {
    local r c row
    local -a points=() wanted=() got
    for ((r = 0; r < $#; r++)); do
        row=${*:r+1:1}
        for ((c = 0; c < ${#row}; c++)); do
            points+=("$(cell_x "$c")" "$(cell_y "$r")")
            case ${row:c:1} in
            B) wanted+=("$BLACK") ;;
            W) wanted+=("$WHITE") ;;
            *) wanted+=("$RED") ;;
            esac
        done
    done
    shot
    read -r -a got <<<"$(client_pixels "${points[@]}")"
    BOARD_DIFF=''
    for ((r = 0; r < ${#wanted[@]}; r++)); do
        [ "${got[r]:-none}" = "${wanted[r]}" ] ||
            BOARD_DIFF+=" centre (${points[2 * r]},${points[2 * r + 1]}) is ${got[r]:-none}, not ${wanted[r]};"
    done
    [ -z "$BOARD_DIFF" ]
}

# expect_board ROW...: waits until the board shows these rows.
expect_board() {
    retry "$E2E_TIMEOUT" board_is "$@" || fail "the board is not $*:$BOARD_DIFF"
}

# place ROW...: on an empty board, clicks every piece of these rows into place, then leaves
# black chosen.
place() {
    local colour r c row
    for colour in B W; do
        if [ "$colour" = B ]; then choose_black; else choose_white; fi
        for ((r = 0; r < $#; r++)); do
            row=${*:r+1:1}
            for ((c = 0; c < ${#row}; c++)); do
                [ "${row:c:1}" = "$colour" ] && click_cell "$r" "$c"
            done
        done
    done
    expect_board "$@"
    choose_black
}

# --- The status label ---------------------------------------------------------------------------

# The label's own box grows with its text; this area, as wide as "*1023", holds any nim value the
# game can show and nothing else.
readonly LABEL_X=$((PANEL_X + STATUS_X)) LABEL_Y=$((PANEL_Y + STATUS_Y)) LABEL_W=48 LABEL_H=$STATUS_H

label_empty() {
    shot
    client_only "$FORM" "$LABEL_X" "$LABEL_Y" "$LABEL_W" "$LABEL_H"
}

# Dark pixels in the label area: some text is shown.
label_shows_text() {
    local count colour
    shot
    while read -r count colour; do
        (("0x${colour:0:2}" < 0x60)) && return 0
    done < <(client_colours "$LABEL_X" "$LABEL_Y" "$LABEL_W" "$LABEL_H")
    return 1
}

# label_reads TEXT: does the status label show text of TEXT's shape in the label's face (IPA
# Gothic stands in for its Japanese face)? That tells "0" from "*n", which is twice as wide, but
# not one n from another of as many digits. Waits for the text to appear.
label_reads() {
    retry "$E2E_TIMEOUT" label_shows_text || fail "the status label stayed empty"
    crop label "$LABEL_X" "$LABEL_Y" "$LABEL_W" "$LABEL_H"
    local size got want
    size=$(ink_size "$WORK/label.png")
    # shellcheck disable=SC2086  # two numbers
    got=$(shape $size)
    want=$(text_shape IPAGothic "$1")
    log "status label ink ${size/ /x} (shape $got; '$1' has $want)"
    similar "$got" "$want"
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

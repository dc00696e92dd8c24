#!/usr/bin/env bash
# The game with English texts (Kelvaro --lang=en) as a person meets it in a private Xvfb: the
# panel read back from the screen by OCR, a refused PLAY's message in its box and a whole game by
# mouse (mouse), and a whole game by keyboard, the locale that leaves the texts in Japanese and a
# language the game has none of (keyboard); the names a screen reader reads over AT-SPI in both.
# Run it inside dbus-run-session, for the accessibility bus.
# Usage: english.sh mouse | keyboard | screenshot ENGLISH.png JAPANESE.png
# KELVARO names the program, CLOSE_WINDOW the helper that asks a window to close.
set -euo pipefail
: "${KELVARO:?set KELVARO to the game program}"
: "${CLOSE_WINDOW:?set CLOSE_WINDOW to the close helper}"
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# start_with ARGUMENT... [-- NAME=VALUE...]: starts the program with these arguments (and
# environment settings) and waits for its painted main window.
start_with() {
    local -a arguments=() settings=()
    while (($# > 0)) && [ "$1" != -- ]; do
        arguments+=("$1")
        shift
    done
    (($# > 0)) && shift
    settings=("$@")
    GAME_STATUS=''
    launch_game DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "${settings[@]}" -- "${arguments[@]}"
    retry "$E2E_TIMEOUT" find_main || fail "no main window appeared; game log: $(cat "$WORK/game.log")"
    read_origin
    retry "$E2E_TIMEOUT" panel_painted || fail "the window was never painted"
}

# ocr NAME X Y W H: the text tesseract reads in that part of the last screenshot (screen
# pixels), enlarged first, as its English model reads small screen text poorly; one line per
# line it finds, blank lines left out.
ocr() {
    convert "$SHOT" -crop "$4x$5+$2+$3" +repage -colorspace gray -filter Lanczos -resize 400% \
        "$WORK/ocr-$1.png"
    tesseract "$WORK/ocr-$1.png" stdout -l eng --psm 6 2>/dev/null | sed '/^[[:space:]]*$/d' |
        tee "$WORK/ocr-$1.log"
}

# expect_read TEXT WORD...: every word is among what OCR read in TEXT.
expect_read() {
    local text=$1 word
    shift
    for word in "$@"; do
        grep -qF -- "$word" <<<"$text" || fail "OCR did not read '$word'; it read: $(tr '\n' '|' <<<"$text")"
    done
}

# expect_box_reads NAME TEXT: waits for the one box, reads TEXT in it by OCR, and closes it.
expect_box_reads() {
    await_box
    local text
    text=$(ocr "$1" "$BX" "$BY" "$BW" "$BH")
    log "the box reads: $(tr '\n' '|' <<<"$text")"
    expect_read "$text" "$2"
    close_box
}

# The whole panel, as far as the window shows it.
read_panel() {
    shot panel
    ocr panel $((OX + PANEL_X)) $((OY + PANEL_Y)) $((FORM_W - PANEL_X)) 560
}

scenario_mouse() {
    start_x
    start_a11y
    start_with --lang=en
    xdotool windowfocus --sync "$MAIN"

    # The panel's words on screen. OCR drops or misreads a letter here and there at 11 pixels,
    # so the words checked are the ones it reads reliably, from every part of the panel.
    local panel
    panel=$(read_panel)
    log "the panel reads: $(tr '\n' '|' <<<"$panel")"
    expect_read "$panel" "Move the black pieces" "The computer moves" "Whoever cannot" \
        "Choose the rows and" "columns, click SET and" "PLAY and click the cell" \
        Rows Columns SET PLAY "First / Black" "Second / White"

    # What a screen reader reads.
    expect_atspi 'Rows|Columns' edits
    expect_atspi '0 0' table

    # A refused PLAY: a 1 x 3 board with black alone.
    set_counts 1 3
    board_layout 1 3
    expect_atspi '1 3' table
    expect_atspi 'empty, row 1, column 1' cell 0 0
    choose_black
    click_cell 0 0
    expect_board B..
    expect_atspi 'black, row 1, column 1' cell 0 0
    press_play
    expect_box_reads refused "Error: row 1 has no white piece."

    # A refused SET: the conversion error's box.
    type_into 1 '8 '
    press_set
    expect_box_reads conversion "'8 ' is not an integer."
    type_into 1 1

    # A whole game by mouse: white, placed beside black at the edge, has no move once black
    # steps up to it.
    choose_white
    click_cell 0 2
    expect_board B.W
    choose_black
    press_play
    no_box || fail "PLAY refused B.W"
    click_cell 0 1
    expect_box_reads win "Congratulation!! You Win!!"
    expect_board .BW
}

scenario_keyboard() {
    start_x
    start_a11y
    start_with --lang=en
    xdotool windowfocus --sync "$MAIN"
    board_layout 1 3

    # A whole game by keyboard, the reader following the cursor in English: from the row count,
    # Tab to SET and Return.
    type_into 2 3
    type_into 1 1
    keys Tab Tab Return
    expect_board ...
    expect_atspi 'empty, row 1, column 1' cell 0 0
    # SET has the focus: the checked radio button, PLAY, then the board.
    keys Tab Tab Tab
    expect_atspi 'empty, row 1, column 1' focused
    keys space
    expect_board B..
    expect_atspi 'black, row 1, column 1' focused
    keys shift+Tab shift+Tab Down Tab Tab End space
    expect_board B.W
    expect_atspi 'white, row 1, column 3' focused
    keys shift+Tab shift+Tab Up Tab Return
    no_box || fail "PLAY refused B.W from the keyboard"
    keys Tab Home Right space
    expect_box_reads keyboard-win "Congratulation!! You Win!!"
    expect_board .BW
    expect_atspi 'black, row 1, column 2' cell 0 1
    finish_game

    # The locale never changes the language: an English desktop still gets the game's own texts.
    start_with -- LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en
    expect_atspi 'たての かず|よこの かず' edits
    finish_game

    # A language the game has no texts in is refused on one line, before any window.
    local status=0 errors
    env -i PATH="$PATH" HOME="$WORK" DISPLAY="$DISPLAY" \
        XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" timeout 20 "$KELVARO" --lang=fr \
        >"$WORK/cli.out" 2>"$WORK/cli.err" || status=$?
    errors=$(cat "$WORK/cli.err")
    [ "$status" -eq 2 ] && [ "$errors" = "Kelvaro: no texts in the language 'fr'; --lang takes ja, en" ] &&
        [ ! -s "$WORK/cli.out" ] || fail "--lang=fr: status $status, errors '$errors'"
    [ "$(root_children)" = "$BASE_WINDOWS" ] || fail "--lang=fr left a window"
}

# The README's pictures of the panel in both languages, side by side there: the part of the
# window right of the board square, as the game starts.
screenshots() {
    local english=$1 japanese=$2 out language
    start_x
    for language in en ja; do
        out=$english
        [ "$language" = ja ] && out=$japanese
        start_with "--lang=$language"
        shot
        convert "$SHOT" -crop "$((FORM_W - PANEL_X))x$FORM_H+$((OX + PANEL_X))+$OY" +repage -strip "$out"
        log "saved $out"
        finish_game
    done
}

case ${1:-} in
mouse | keyboard)
    "scenario_$1"
    log "PASS: english $1"
    ;;
screenshot)
    screenshots "${2:?where to save the English picture}" "${3:?where to save the Japanese one}"
    ;;
*)
    echo "usage: $0 mouse | keyboard | screenshot ENGLISH.png JAPANESE.png" >&2
    exit 2
    ;;
esac

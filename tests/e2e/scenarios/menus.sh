# Scenarios of the menu bar used with the mouse: the moves' items, items that cannot act, the
# settings kept from one start to the next, and a position given on the command line, copied and
# pasted into another game.
# shellcheck shell=bash
# Sourced by scenarios.sh, after lib.sh. Each starts the accessibility bus, whose tree tells
# lib/menus.sh where the titles and items show (see there).

# start_menu_game [NAME=VALUE...] [-- ARGUMENT...]: the X server, the accessibility bus and the
# game with its accessibility on.
start_menu_game() {
    start_x
    start_a11y
    start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
}

# The square and the status label, to tell that an item changed neither, from one screenshot.
# The count box that has the focus blinks its caret, so the panel is left out.
crop_game() {
    shot
    crop "$1-square" 0 0 600 600
    crop "$1-label" "$LABEL_X" "$LABEL_Y" "$LABEL_W" "$LABEL_H"
}
game_unchanged() {
    crop_game "$1-now"
    same_image "$1-square" "$1-now-square" && same_image "$1-label" "$1-now-label"
}

# choose_able TITLE ITEM: as choose does, once the open menu shows the item able to act, in
# black and so told to a reader.
choose_able() {
    open_menu "$1"
    expect_atspi 'unchecked enabled' states "$2"
    expect_ink "$2"
    click_at "$2"
    retry "$E2E_TIMEOUT" menu_closed || fail "the menu '$1' stayed open after a click on '$2'"
    log "chose $1 > $2"
}

# An item that cannot act shows greyed and does nothing when clicked; the menu stays open, as Qt
# keeps a menu open on a click that triggers nothing, and Esc closes it. Then the moves' items act
# as their keys do: take-back gives back the square as it was before the round, and the replay
# the square after it.
scenario_menu_moves() {
    start_menu_game
    # When, the menu, the item that cannot act then, and another item of the same menu: one of
    # each stage of a game before its first round.
    local -a refused=(
        "before SET|ゲーム|きょくめんを コピー、コントロール シー|セット、あたらしい ばん"
        "set-up|て|ヒント、エイチ|てを もどす、コントロール ゼット"
        "in play|て|てを もどす、コントロール ゼット|ヒント、エイチ"
    )
    local entry when menu item other stage=''
    for entry in "${refused[@]}"; do
        IFS='|' read -r when menu item other <<<"$entry"
        if [ "$when" != "$stage" ]; then
            case $when in
            'before SET') ;;
            set-up)
                set_counts 2 6
                board_layout 2 6
                place B....W .W..B.
                ;;
            'in play')
                press_play
                no_box || fail "PLAY refused the position"
                ;;
            esac
            stage=$when
            crop_game before
        fi
        log "$when: $menu > $item"
        open_menu "$menu"
        expect_atspi 'unchecked disabled' states "$item"
        expect_greyed "$item"
        click_here
        # X delivers the pointer's events in order: once the pointer's move onto another item has
        # made that item the active one, the click before it has been handled, and the menu is
        # still open, or no item of it could be active.
        point_at "$other"
        retry "$E2E_TIMEOUT" atspi_reads "$other" active "$menu" ||
            fail "after a click on '$item', the menu's active item is '$ATSPI_GOT', not '$other'"
        close_menu
        no_box || fail "'$item' showed a box"
        retry "$E2E_TIMEOUT" game_unchanged before || fail "the board or the label changed on a click on '$item'"
    done

    # The first round, then the menu's take-back and replay. The take-back draws the board whole,
    # which gives the very square the set-up clicks drew; a round's moves leave the outlines of the
    # cells they erase one pixel inside the grid, as a whole board never has them, so the replay
    # is judged by the pieces.
    shot
    crop square-start 0 0 600 600
    click_cell 0 1
    retry "$E2E_TIMEOUT" label_shows_text || fail "no answer to the first move"
    local first
    first=$(board_letters)
    choose_able て 'てを もどす、コントロール ゼット'
    retry "$E2E_TIMEOUT" unchanged square-start 0 0 600 600 ||
        fail "the square after the menu's take-back differs from the one at PLAY"
    choose_able て 'もどした てを もう いちど さす、コントロール シフト ゼット'
    expect_letters "$first"
    no_box || fail "a take-back or a replay showed a box"
}

# note_unchanged NAME: the bar's right end, where the level shows, is as the crop NAME saved it.
# It starts past the last title and reaches the bar's end.
readonly NOTE_X=400
note_crop() { crop "$1" "$NOTE_X" "-$MENU_H" $((FORM_W - NOTE_X)) "$MENU_H"; }
note_unchanged() { unchanged "$1" "$NOTE_X" "-$MENU_H" $((FORM_W - NOTE_X)) "$MENU_H"; }

# expect_settings_menu LEVEL COACH: the settings menu, opened, checks that level alone and the
# coach as COACH says (checked or unchecked); Esc closes it again.
expect_settings_menu() {
    local level
    open_menu せってい
    for level in にゅうもん しょきゅう ちゅうきゅう じょうきゅう かんぺき; do
        if [ "$level" = "$1" ]; then
            expect_atspi 'checked enabled' states "$level"
        else
            expect_atspi 'unchecked enabled' states "$level"
        fi
    done
    expect_atspi "$2 enabled" states コーチ
    close_menu
}

# What the player chose comes back at the next start with the same settings folder: the counts
# SET took, who moves first, the level (checked in the menu and shown at the bar's end) and the
# coach. The board itself does not: the square stays blank until SET draws the board of those
# counts.
scenario_menu_settings() {
    start_menu_game
    note_crop note-perfect
    expect_settings_menu かんぺき unchecked
    set_counts 3 5
    board_layout 3 5
    expect_grid
    choose_white
    choose せってい にゅうもん
    choose せってい コーチ
    expect_settings_menu にゅうもん checked
    retry "$E2E_TIMEOUT" changed note-perfect "$NOTE_X" "-$MENU_H" $((FORM_W - NOTE_X)) "$MENU_H" ||
        fail "the bar's end shows the same level after 入門 was chosen"
    note_crop note-beginner
    quit_by_menu
    # Kept in the scenario's own settings folder, which the next start is given again.
    [ -s "$WORK/config/kelvaro/kelvaro.conf" ] || fail "no settings were kept in \$XDG_CONFIG_HOME/kelvaro"

    start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    expect_atspi '3|5' counts
    expect_atspi 'checked enabled' states 'ごて、しろ'
    expect_atspi 'unchecked enabled' states 'せんて、くろ'
    retry "$E2E_TIMEOUT" note_unchanged note-beginner || fail "the bar's end does not show 入門 after the start"
    expect_settings_menu にゅうもん checked
    retry "$E2E_TIMEOUT" square_blank || fail "the square is not blank at the start: $(client_colours 0 0 600 600)"
    press_set
    expect_grid
    expect_board ..... ..... .....
}

# square_blank: a fresh screenshot shows the board square blank.
square_blank() {
    shot
    client_only "$FORM" 0 0 600 600
}

# A position given on the command line is set up as the code says, in either case of its letters;
# the menu copies it to the X clipboard in the code's one canonical form; another run of the game,
# with settings of its own, pastes it from there and draws the same square with the code's counts
# in the boxes. A text on the clipboard that is no code is refused in an error box that says so
# (judged by what a reader hears of it, the shown text's kana), and the board stays.
scenario_position_code() {
    local given='KELVARO:3x5:B3W/1w1b1/2Bw1' canonical='kelvaro:3x5:b3w/1w1b1/2bw1'
    start_menu_game -- "--position=$given"
    board_layout 3 5
    expect_board B...W .W.B. ..BW.
    expect_atspi '3|5' counts
    shot
    crop square-given 0 0 600 600
    choose ゲーム 'きょくめんを コピー、コントロール シー'
    # The copy is told in a notice at the board's foot, below the grid, which the next click takes
    # away.
    retry "$E2E_TIMEOUT" notice_below_grid square-given || fail "no notice told of the copy, or the board changed"
    click 10 10
    retry "$E2E_TIMEOUT" unchanged square-given 0 0 600 600 || fail "the copy's notice stayed after a click"
    local copied
    copied=$(xclip -o -selection clipboard 2>&1) || fail "the clipboard holds nothing: $copied"
    [ "$copied" = "$canonical" ] || fail "the clipboard holds '$copied', not '$canonical'"

    # The second game, while the first still owns the clipboard; its window shows above the
    # first one.
    local first_pid=$GAME_PID first_main=$MAIN
    start_game QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME="$WORK/config-second"
    expect_atspi '8|8' counts
    # The second window opens over the first, panel on panel, so its first paint is told by its
    # square: blank, where the first game's shows pieces.
    retry "$E2E_TIMEOUT" square_blank || fail "the second game's square is not blank at the start"
    choose ゲーム 'きょくめんを はりつけ、コントロール ブイ'
    expect_board B...W .W.B. ..BW.
    retry "$E2E_TIMEOUT" unchanged square-given 0 0 600 600 ||
        fail "the pasted square differs from the one the code gave the first game"
    expect_atspi '3|5' counts

    # A text that is no code, on the clipboard from another program, which serves it until it
    # is stopped.
    printf 'hello, Kelvaro\n' >"$WORK/not-a-code.txt"
    xclip -quiet -selection clipboard -i "$WORK/not-a-code.txt" >"$WORK/xclip.log" 2>&1 &
    remember $!
    retry "$E2E_TIMEOUT" clipboard_holds 'hello, Kelvaro' || fail "xclip did not take the clipboard: $(cat "$WORK/xclip.log")"
    choose ゲーム 'きょくめんを はりつけ、コントロール ブイ'
    await_box
    box_has_stop_icon || fail "the refusal shows no stop icon"
    expect_atspi 'きょくめんの コードでは ありません' box
    close_box
    retry "$E2E_TIMEOUT" unchanged square-given 0 0 600 600 || fail "the board changed after the refusal"
    expect_atspi '3|5' counts
    close_game
    [ "$GAME_STATUS" -eq 0 ] || fail "the second game ended with status $GAME_STATUS"
    GAME_PID=$first_pid MAIN=$first_main GAME_STATUS=''
}

# notice_below_grid NAME: the square shows the crop NAME above the grid's foot, and something
# else below it, where a notice shows.
notice_below_grid() {
    local foot=$((GRID_TOP + ROWS * CELL + 1))
    shot
    convert "$WORK/$1.png" -crop "$((600 * SCALE))x$((foot * SCALE))+0+0" +repage "$WORK/$1-grid.png"
    convert "$WORK/$1.png" -crop "$((600 * SCALE))x$(((600 - foot) * SCALE))+0+$((foot * SCALE))" +repage \
        "$WORK/$1-foot.png"
    crop "$1-grid-now" 0 0 600 "$foot"
    crop "$1-foot-now" 0 "$foot" 600 $((600 - foot))
    same_image "$1-grid" "$1-grid-now" && ! same_image "$1-foot" "$1-foot-now"
}

clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

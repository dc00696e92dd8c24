#!/bin/bash
# The menu bar, the levels, the coach and W heard through Orca, in English (--lang=en) or in the
# game's own Japanese: F10 and its items with their keys, an item that cannot act heard as such,
# a level and the coach chosen in the settings menu, V saying the level with the value, W saying
# the winning moves, and the coach's box read and its Yes taking the round back (lib/orca.sh has
# how it is run and judged).
# Usage: orca_menus.sh en | ja
# shellcheck disable=SC2317  # the steps are called through their names
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# shellcheck source=tests/e2e/lib/orca.sh
source "$E2E_DIR/lib/orca.sh"

# Two rows whose gaps are 4 and 3: of value *7, won by black's move in row 1 to column 2 or in
# row 2 to column 6. Black's move in row 1 to column 3 throws that win away. The seed fixes the
# computer's slips at the beginner's level, so that its answer is the same every run.
readonly POSITION='kelvaro:2x6:b4w/w3b1' SEED=3

# What Orca says at each step, in each language: a step's name, then its lines.
declare -A HEARD
heard_in_english() {
    HEARD=(
        [rows]='Rows text'
        [title]="Kelvaro's Game ver.1.2  Linux edition frame"
        [first_item]='set, new board'
        [random_item]='random position, n'
        [refused_item]='take back, Control z grayed'
        [move_menu]='Move'
        [level_item]='beginner'
        [level_checked]='beginner checked'
        [level]="notification level beginner from the computer's next move"
        [coach]='notification coach on'
        [play]='notification game started: your move'
        [board]='Board of 2 rows and 6 columns canvas'
        [cursor]='black, row 1, column 1'
        [value]='notification value star 7: you have a winning move. Level beginner'
        [wins]='notification 2 winning moves: row 1 to column 2, row 2 to column 6'
        [box]='alert Kelvaro'
        [missed]='That move threw a win away. The winning move was black in row 1 from column 1 to column 2. Take this move back?'
        [yes]='Yes push button'
        [taken_back]='notification Taken back: black to row 1, column 1, and white to row 2, column *. value star 7: you have a winning move'
        [moved_from]='empty, row 1, column 3'
    )
}
heard_in_japanese() {
    HEARD=(
        [rows]='たての かず text'
        [title]='ケルバロズ ゲーム バージョン 1.2 リナックス エディション frame'
        [first_item]='セット、あたらしい ばん'
        [random_item]='ランダムな きょくめん、エヌ'
        [refused_item]='てを もどす、コントロール ゼット grayed'
        [move_menu]='て'
        [level_item]='にゅうもん'
        [level_checked]='にゅうもん checked'
        [level]='notification レベルを にゅうもんに しました'
        [coach]='notification コーチを つけました'
        [play]='notification ゲーム かいし、あなたの てばんです'
        [board]='ばん 2ぎょう 6れつ canvas'
        [cursor]='くろ 1ぎょう 1れつ'
        [value]='notification あたい スター7、かてる てが あります。レベルは にゅうもん'
        [wins]='notification かてる ては 2つ、1ぎょう 2れつへ、2ぎょう 6れつへ'
        [box]='alert ケルバロ'
        [missed]='いまの てで かちを のがしました。かてる ては 1ぎょうの くろを 1れつ から 2れつへ うごかす てでした。この てを もどしますか'
        [yes]='はい push button'
        [taken_back]='notification もどしました、くろは 1ぎょう 1れつへ、しろは 2ぎょう *れつへ。あたい スター7、かてる てが あります'
        [moved_from]='あき 1ぎょう 3れつ'
    )
}

# alt_step NAME KEY HEARD: the step NAME, Alt+KEY opening a menu, whose item HEARD it waits for
# before Alt is let go. With a reader on, Qt hands each key to the reader first and delivers it
# once the reader answers, but a menu's letter is a shortcut that fires at once: an Alt that the
# reader has not answered yet overtakes nothing and arrives in the open menu, which closes on it.
# A person's Alt is down long before the letter; so here, until Orca has echoed it.
alt_step() {
    step "$1"
    xdotool keydown alt
    retry "$E2E_TIMEOUT" orca_echoed_alt "$1" || fail "step $1: Orca never echoed Alt"
    xdotool key "$2"
    hears "$3"
    xdotool keyup alt
}
orca_echoed_alt() { sed -n "/MARK: $1\$/,\$p" "$ORCA_LOG" | grep -qF "SPEECH OUTPUT: 'left alt '"; }

scenario_menus() {
    start_heard_game "--lang=$1" "--position=$POSITION" "--seed=$SEED"
    hears "${HEARD[rows]}"

    # F10 opens the first menu on its first item; Down goes to the next item, said with its key;
    # Right opens the next menu, whose first item, take-back, cannot act before a game.
    step first_item F10
    hears "${HEARD[first_item]}"
    step random_item Down
    hears "${HEARD[random_item]}"
    step refused_item Right
    hears "${HEARD[refused_item]}"
    # Esc closes the menu, leaving its title in the bar, and again leaves the bar for the control
    # the focus was on.
    step menu_bar Escape
    hears "${HEARD[move_menu]}"
    step menu_closed Escape
    hears "${HEARD[rows]}"

    # Alt+S opens the settings on the first level, which Return chooses, and which is then heard
    # as checked; the coach is the first item below the five levels.
    alt_step level_item s "${HEARD[level_item]}"
    step level Return
    hears "${HEARD[level]}"
    # Keys pressed before the menu has opened would go to the count box, whose Return is SET:
    # the rest wait until the menu is heard open.
    alt_step coach_menu s "${HEARD[level_checked]}"
    step coach Down Down Down Down Down Return
    hears "${HEARD[coach]}"

    # From the rows box, past the columns and the two radio buttons, to PLAY.
    step play Tab Tab Tab Tab Return
    hears "${HEARD[play]}"
    step board Tab
    hears "${HEARD[cursor]}"
    step value v
    hears "${HEARD[value]}"
    step wins w
    hears "${HEARD[wins]}"
    # The move to column 3 throws the win away: after the computer's answer the coach's box is
    # read, and its Yes takes the round back.
    step missed Right Right space
    await_box
    hears "${HEARD[yes]}"
    step taken_back Return
    box_closed "on Return"
    hears "${HEARD[moved_from]}"
    step wins_again w
    hears "${HEARD[wins]}"
    # With the round taken back there is nothing left to take back: the item says so again.
    step menu_again F10
    hears "${HEARD[first_item]}"
    step refused_again Right
    hears "${HEARD[refused_item]}"
    step finished Escape Escape
    retry "$E2E_TIMEOUT" no_box || fail "the menu did not close on Esc"

    stop_orca
    judge first_item "${HEARD[first_item]}"
    judge random_item "${HEARD[random_item]}"
    judge refused_item "${HEARD[refused_item]}"
    judge menu_bar "${HEARD[move_menu]}"
    judge_has menu_closed "${HEARD[rows]}"
    judge level_item "${HEARD[level_item]}"
    judge_has level "${HEARD[level]}"
    judge coach_menu "${HEARD[level_checked]}"
    judge_has coach "${HEARD[coach]}"
    judge_has play "${HEARD[play]}"
    judge board "${HEARD[board]}" "${HEARD[cursor]}"
    judge value "${HEARD[value]}"
    judge wins "${HEARD[wins]}"
    judge_has missed "${HEARD[box]}" "${HEARD[missed]}" "${HEARD[yes]}"
    # Under a window manager Orca may say the frame before the take-back or after it; the board's
    # cursor, where the move was, is said last either way.
    judge_has taken_back "${HEARD[taken_back]}" "${HEARD[moved_from]}"
    judge_has taken_back "${HEARD[title]}" "${HEARD[board]}" "${HEARD[moved_from]}"
    judge wins_again "${HEARD[wins]}"
    judge refused_again "${HEARD[refused_item]}"
}

case ${1:-} in
en)
    heard_in_english
    scenario_menus en
    finish_game
    log "PASS: orca_menus en"
    ;;
ja)
    heard_in_japanese
    scenario_menus ja
    finish_game
    log "PASS: orca_menus ja"
    ;;
*)
    echo "usage: $0 en | ja" >&2
    exit 2
    ;;
esac

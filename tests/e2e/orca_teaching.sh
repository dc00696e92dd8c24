#!/bin/bash
# The keys that teach the game heard through Orca in English (--lang=en): the help box read out,
# a random position, and take-back and last move refused with their reasons (lib/orca.sh has how
# it is run and judged).
# shellcheck disable=SC2317  # the steps are called through their names
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# shellcheck source=tests/e2e/lib/orca.sh
source "$E2E_DIR/lib/orca.sh"

scenario_orca_teaching() {
    start_heard_game --lang=en
    hears 'Rows text'

    # F1 in the count box: the help in its five parts, which Orca reads as each box shows; Return
    # goes on to the next part, and on the last one closes the help.
    step help F1
    await_box
    retry "$E2E_TIMEOUT" grep -qF "SPEECH OUTPUT: 'How to play" "$ORCA_LOG" ||
        fail "Orca did not read the help's rules"
    local part
    for part in 'set_up:Setting up' 'playing:Playing' 'menus:Menus, levels' 'keys:Keys'; do
        step "help_${part%%:*}" Return
        retry "$E2E_TIMEOUT" grep -qF "SPEECH OUTPUT: '${part#*:}" "$ORCA_LOG" ||
            fail "Orca did not read the help's part ${part%%:*}"
    done
    step help_closed Return
    box_closed "on Return"
    hears 'Rows text'

    # Return in the count box presses SET; N on SET sets up a random position.
    step set Return
    hears 'notification new board: 8 rows, 8 columns'
    step to_set Tab Tab
    hears 'SET push button'
    step random n
    hears 'notification A new random position*'
    # In set-up, take-back and the last move say why they cannot act.
    step take_back ctrl+z
    hears 'notification Not in a game*'
    step to_play Tab Tab
    hears 'PLAY push button'
    step play Return
    hears 'notification game started: your move'
    step nothing_back ctrl+z
    hears 'notification There is no move to take back'
    step no_last_move l
    hears 'notification White has not moved yet'
    step finished

    stop_orca
    judge_has help 'alert Kelvaro'
    # The parts' texts, rules, set-up, values and keys, were among what Orca said, the keys in
    # words a voice says.
    grep -q 'Control Z: take back' "$ORCA_LOG" || fail "Orca never read the help's keys"
    grep -q 'What 0 and star n mean' "$ORCA_LOG" || fail "Orca never read what 0 and *n mean"
    judge set 'notification new board: 8 rows, 8 columns'
    judge random 'notification A new random position is set up. Change it if you like, then press PLAY'
    judge take_back 'notification Not in a game: press PLAY first'
    judge nothing_back 'notification There is no move to take back'
    judge no_last_move 'notification White has not moved yet'
}

scenario_orca_teaching
finish_game
log "PASS: orca_teaching"

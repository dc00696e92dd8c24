#!/usr/bin/env bash
# The end-to-end scenarios: each starts the built game in its own Xvfb, plays it with real input and checks the screen.
# Usage: scenarios.sh SCENARIO, or scenarios.sh screenshot OUT.png to picture a game in progress.
# KELVARO names the program, CLOSE_WINDOW the helper that asks a window to close.
set -euo pipefail
: "${KELVARO:?set KELVARO to the game program}"
: "${CLOSE_WINDOW:?set CLOSE_WINDOW to the close helper}"
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/scenarios/window.sh
source "$E2E_DIR/scenarios/window.sh"
# shellcheck source=tests/e2e/scenarios/board.sh
source "$E2E_DIR/scenarios/board.sh"
# shellcheck source=tests/e2e/scenarios/keyboard.sh
source "$E2E_DIR/scenarios/keyboard.sh"
# shellcheck source=tests/e2e/scenarios/boxes.sh
source "$E2E_DIR/scenarios/boxes.sh"
# shellcheck source=tests/e2e/scenarios/start_up.sh
source "$E2E_DIR/scenarios/start_up.sh"
# shellcheck source=tests/e2e/scenarios/teaching.sh
source "$E2E_DIR/scenarios/teaching.sh"
# shellcheck source=tests/e2e/scenarios/menus.sh
source "$E2E_DIR/scenarios/menus.sh"
# shellcheck source=tests/e2e/scenarios/levels.sh
source "$E2E_DIR/scenarios/levels.sh"

# Pictures a game in progress for the README: a 5 x 7 position after the first move each way.
screenshot() {
    local out=$1
    start_x
    start_game
    set_counts 5 7
    board_layout 5 7
    place B....W. .W...B. ..B..W. W.....B .B..W..
    press_play
    click_cell 0 3
    retry "$E2E_TIMEOUT" label_shows_text || fail "no answer to the first move"
    no_box || fail "the game ended early"
    shot
    convert "$SHOT" -crop "${FORM_W}x$FORM_H+$OX+$OY" +repage -strip "$out"
    log "saved $out"
}

case ${1:-} in
screenshot)
    screenshot "${2:?where to save the picture}"
    finish_game
    ;;
start | setup | conversion_error | win | lose | computer_first | resize | close | hidpi | keyboard | box_manners | take_back | random_position | hint | notice | help | menu_moves | menu_settings | position_code | beginner_win | coach | record)
    "scenario_$1"
    finish_game
    log "PASS: $1"
    ;;
destroyed | command_line | wayland | wayland_choice)
    "scenario_$1"
    log "PASS: $1"
    ;;
*)
    echo "usage: $0 start|setup|conversion_error|win|lose|computer_first|resize|close|hidpi|keyboard|box_manners" >&2
    echo "       $0 take_back|random_position|hint|notice|help" >&2
    echo "       $0 menu_moves|menu_settings|position_code|beginner_win|coach|record" >&2
    echo "       $0 destroyed|command_line|wayland|wayland_choice" >&2
    echo "       $0 screenshot OUT.png" >&2
    exit 2
    ;;
esac

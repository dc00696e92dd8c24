# Helpers of the end-to-end scenarios. This file holds what every scenario needs (its work folder,
# failures that say where, bounded waits, and the cleanup of everything it started) and sources
# the rest, one concern a file in lib/: the X server, the window manager, Wayland, accessibility,
# the game and its input, pixels, the board and the status label, the message boxes, and the
# menu bar.
# shellcheck shell=bash disable=SC2034  # the scenarios read the globals set here
# Sourced by every driver (scenarios.sh, first_use.sh, ...). Needs KELVARO (the program) and
# CLOSE_WINDOW (our WM_DELETE_WINDOW sender). E2E_ARTIFACTS names a folder that keeps the
# screenshots and logs of a failed run (of every run with E2E_KEEP set). E2E_WM=openbox runs the
# scenario under that window manager, which reparents and frames the windows as a full desktop
# does. Every wait polls with short pauses up to a bound, so a slow machine only makes a scenario
# slower, and a broken program makes it fail instead of hang.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd) # this folder, where the helpers are
E2E_TIMEOUT=${E2E_TIMEOUT:-30} # seconds that any single wait may take

WORK=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-e2e.XXXXXX")
STARTED=() # every process this scenario started, oldest first
GAME_PID=''
GAME_STATUS='' # the program's exit status, once it has ended
MAIN=''   # the main window's X id
OX=0 OY=0 # the main window's client origin on the screen, in screen pixels
SCALE=1   # screen pixels per client pixel
SHOT=''   # the last screenshot

log() { printf '%s\n' "$*" >&2; }

# fail MESSAGE: ends the scenario. Besides MESSAGE (which says what a check saw), it prints the
# step that failed, that is the scenario's line and each helper's line down to the check, and
# keeps a picture of the screen as it was, so that one failure in CI is enough to find the cause.
fail() {
    log "FAIL: $*"
    failed_at
    exit 1
}

# failed_at: the lines of the call chain that led to its caller, outermost first.
failed_at() {
    local i file line
    local -a lines=()
    for ((i = 1; i < ${#FUNCNAME[@]} - 1; i++)); do
        file=${BASH_SOURCE[i + 1]} line=${BASH_LINENO[i]}
        lines=("  ${file##*/}:$line in ${FUNCNAME[i + 1]}: $(sed -n "${line}{s/^[[:space:]]*//;p;}" "$file")" "${lines[@]}")
    done
    log "the step that failed:"
    printf '%s\n' "${lines[@]}" >&2
    if [ -n "${DISPLAY:-}" ] && import -window root "$WORK/failed.png" 2>/dev/null; then
        log "the screen at that moment: failed.png${SHOT:+, the last screenshot a check read: ${SHOT##*/}}"
    fi
    if [ -s "$WORK/game.log" ]; then
        log "the program's log, last lines:"
        tail -n 15 "$WORK/game.log" | sed 's/^/  | /' >&2
    fi
}

# A command that fails outside any check (set -e ends the scenario there) says where, too.
set -E
trap 'failed_command $? "$BASH_COMMAND"' ERR
failed_command() {
    ((BASH_SUBSHELL == 0)) || return 0
    trap - ERR
    log "FAIL: '$2' ended with status $1"
    failed_at
}

# A pause that forks no process, so that nothing is left running however the scenario ends.
mkfifo "$WORK/tick"
pause() { read -r -t "$1" <>"$WORK/tick" || true; }

# retry SECONDS COMMAND...: runs COMMAND until it succeeds; fails once SECONDS have passed. It
# polls every RETRY_PAUSE seconds: a screenshot is worth waiting for, while a check that only
# reads a log is cheap enough to poll more often.
RETRY_PAUSE=0.2
retry() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        pause "$RETRY_PAUSE"
    done
}

remember() {
    STARTED+=("$1")
    printf '%s\n' "$1" >>"$WORK/pids"
}

# Ends one process we started: politely first, then for sure.
stop_pid() {
    local pid=$1 i
    if kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null || true
        # A scenario may have stopped the program for a moment, and failed then.
        kill -CONT "$pid" 2>/dev/null || true
        for ((i = 0; i < 50; i++)); do
            kill -0 "$pid" 2>/dev/null || break
            pause 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

cleanup() {
    local rc=$? i
    set +e
    trap - ERR
    # Newest first: the game goes before the X server it draws on.
    for ((i = ${#STARTED[@]} - 1; i >= 0; i--)); do
        stop_pid "${STARTED[i]}"
    done
    # Kept when the scenario failed, or always when E2E_KEEP is set, for a person to look at.
    if { [ "$rc" -ne 0 ] || [ -n "${E2E_KEEP:-}" ]; } && [ -n "${E2E_ARTIFACTS:-}" ]; then
        mkdir -p "$E2E_ARTIFACTS"
        cp "$WORK"/*.png "$WORK"/*.log "$E2E_ARTIFACTS"/ 2>/dev/null
        log "screenshots and logs kept in $E2E_ARTIFACTS"
    fi
    if [ -n "${WATCHDOG:-}" ]; then
        kill -TERM "$WATCHDOG" 2>/dev/null
        wait "$WATCHDOG" 2>/dev/null
    fi
    rm -rf "$WORK"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# If this shell is killed outright (SIGKILL, so no trap runs), the watchdog still ends what it
# started and removes its files. It polls with the fifo pause, so it leaves no child behind.
start_watchdog() {
    local driver=$$
    (
        trap 'exit 0' TERM
        while kill -0 "$driver" 2>/dev/null; do
            pause 1
        done
        if [ -f "$WORK/pids" ]; then
            while read -r pid; do kill -KILL "$pid" 2>/dev/null; done <"$WORK/pids"
        fi
        rm -rf "$WORK"
    ) &
    WATCHDOG=$!
}
start_watchdog

# The helpers, one concern a file.
# shellcheck source=tests/e2e/lib/x_server.sh
source "$E2E_DIR/lib/x_server.sh"
# shellcheck source=tests/e2e/lib/window_manager.sh
source "$E2E_DIR/lib/window_manager.sh"
# shellcheck source=tests/e2e/lib/wayland.sh
source "$E2E_DIR/lib/wayland.sh"
# shellcheck source=tests/e2e/lib/accessibility.sh
source "$E2E_DIR/lib/accessibility.sh"
# shellcheck source=tests/e2e/lib/game.sh
source "$E2E_DIR/lib/game.sh"
# shellcheck source=tests/e2e/lib/pixels.sh
source "$E2E_DIR/lib/pixels.sh"
# shellcheck source=tests/e2e/lib/board.sh
source "$E2E_DIR/lib/board.sh"
# shellcheck source=tests/e2e/lib/boxes.sh
source "$E2E_DIR/lib/boxes.sh"
# shellcheck source=tests/e2e/lib/menus.sh
source "$E2E_DIR/lib/menus.sh"

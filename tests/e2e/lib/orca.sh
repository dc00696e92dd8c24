# What Orca, the screen reader of GNOME and Debian, says while a scenario plays the game by ear:
# Orca started on the scenario's own buses, the steps marked in its log, and each step judged by
# what Orca said between its mark and the next.
# shellcheck shell=bash disable=SC2034  # the drivers read TITLE
# Sourced by orca.sh (Japanese), orca_english.sh and orca_teaching.sh (English) and orca_menus.sh
# (either), after lib.sh.
#
# Runs in a private D-Bus session (dbus-run-session), with the accessibility bus started first and
# Orca (orca_run.py) before the game. Every step writes a mark into Orca's log, presses its keys
# and waits until Orca has said the step's last line; once the game is over Orca is stopped, and
# each step is judged by the lines Orca said between its mark and the next one. Orca's echo of the
# keys pressed ("tab", "space") is left out of the judging; everything else it said must be what
# the step expects. Needs KELVARO, BIND_KEYS and CLOSE_WINDOW as scenarios.sh does.

ORCA_LOG="$WORK/orca.log"
# Each step waits twice on Orca's log, for its mark and for its last line: a short poll keeps the
# fifty steps of a game from waiting out most of their time, and a log is cheap to read.
RETRY_PAUSE=0.05

# start_orca: Orca with a home of its own, speaking English, ready once it has said so.
start_orca() {
    mkdir -p "$WORK/orca-home"
    mkfifo "$WORK/orca-marks"
    : >"$ORCA_LOG"
    HOME="$WORK/orca-home" XDG_DATA_HOME="$WORK/orca-home/data" XDG_CONFIG_HOME="$WORK/orca-home/config" \
        XDG_CACHE_HOME="$WORK/orca-home/cache" XDG_RUNTIME_DIR="$WORK/a11y-runtime" \
        LANGUAGE=en LC_ALL=C.UTF-8 \
        /usr/bin/python3 "$E2E_DIR/orca_run.py" "$ORCA_LOG" "$WORK/orca-marks" \
        >"$WORK/orca-out.log" 2>&1 &
    ORCA_PID=$!
    remember "$ORCA_PID"
    retry "$E2E_TIMEOUT" orca_said 'Screen reader on' || fail "Orca did not start: $(tail -n 20 "$WORK/orca-out.log")"
    log "Orca runs"
}

# start_heard_game ARGUMENT...: an X server, the accessibility bus and Orca, then the game with
# the arguments and its accessibility on, in the step "window".
start_heard_game() {
    start_x
    start_a11y
    start_orca
    step window
    launch_game DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 -- "$@"
    retry "$E2E_TIMEOUT" find_main || fail "no main window appeared; game log: $(cat "$WORK/game.log")"
    read_origin
}

orca_said() {
    kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca ended: $(tail -n 20 "$WORK/orca-out.log")"
    spoken <"$ORCA_LOG" | grep -qxF "$1"
}

# spoken: Orca's log on standard input, as the lines it said and the marks ("MARK: name"), with
# the full stop it puts after a phrase taken off. A key's echo ends in a space and is left out.
spoken() {
    grep -E '^[0-9:.]+ - (SPEECH OUTPUT|MARK): ' | sed -nE "s/^[0-9:.]+ - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)? ?\{.*\}$/\1/p; s/^[0-9:.]+ - (MARK: .*)$/\1/p" |
        grep -v ' $' | sed -E 's/\.$//'
}

# since MARK: what Orca said after the mark, up to the next mark.
since() { spoken <"$ORCA_LOG" | sed -n "/^MARK: $1\$/,\$p" | sed '1d; /^MARK: /,$d'; }

# step NAME KEY...: marks the step in Orca's log, waits for the mark, then presses the keys.
STEPS=()
step() {
    local name=$1
    shift
    STEPS+=("$name")
    printf '%s\n' "$name" >"$WORK/orca-marks"
    retry "$E2E_TIMEOUT" orca_said "MARK: $name" || fail "Orca did not take the mark $name"
    (($# == 0)) || keys "$@"
}

# hears PATTERN: waits until Orca has said a line matching the glob since the last step's mark.
hears() {
    local name=${STEPS[-1]}
    retry "$E2E_TIMEOUT" said_since "$name" "$1" ||
        fail "step $name: Orca did not say '$1'; it said: $(since "$name" | tr '\n' '|')"
}
said_since() {
    local line
    while IFS= read -r line; do
        # shellcheck disable=SC2053  # a glob on purpose
        [[ $line == $2 ]] && return 0
    done < <(since "$1")
    return 1
}

# After Orca has ended: judge NAME PATTERN...: the step's lines are exactly these, in this order.
judge() {
    local name=$1
    shift
    local -a got=()
    mapfile -t got < <(since "$name")
    local i ok=1
    ((${#got[@]} == $#)) || ok=0
    for ((i = 0; ok && i < $#; i++)); do
        local want=${*:i+1:1}
        # shellcheck disable=SC2053
        [[ ${got[i]} == $want ]] || ok=0
    done
    ((ok)) || fail "step $name: Orca said [$(printf '%s|' "${got[@]}")], not [$(printf '%s|' "$@")]"
    log "step $name: $(printf '%s|' "${got[@]}")"
}
# judge_has NAME PATTERN...: the step's lines include these, in this order, among others.
judge_has() {
    local name=$1
    shift
    local line want_index=1
    while IFS= read -r line && ((want_index <= $#)); do
        # shellcheck disable=SC2053
        [[ $line == ${*:want_index:1} ]] && want_index=$((want_index + 1))
    done < <(since "$name")
    ((want_index > $#)) || fail "step $name: Orca did not say '${*:want_index:1}'; it said: $(since "$name" | tr '\n' '|')"
    log "step $name: $(since "$name" | tr '\n' '|')"
}

stop_orca() {
    kill -TERM "$ORCA_PID"
    retry "$E2E_TIMEOUT" orca_gone || fail "Orca did not end on SIGTERM"
    wait "$ORCA_PID" || true
}
orca_gone() { ! kill -0 "$ORCA_PID" 2>/dev/null; }

TITLE="Kelvaro's Game ver.1.2*"

# box_closed HOW: waits until the box has closed. Orca then says the main window's frame, and
# the control the focus is back on with what it holds, which the step hears for last: on a busy
# machine Orca takes those events late, and a step marked before them would hear them as its own.
box_closed() {
    retry "$E2E_TIMEOUT" no_box || fail "the box did not close $1"
}

# The accessibility bus, and what a screen reader reads and hears of the game over AT-SPI.
# shellcheck shell=bash disable=SC2034  # the scenarios read the globals set here
# Sourced by lib.sh, with the helpers of the other files there.

# start_a11y: the accessibility bus on the private session bus this scenario runs in
# (dbus-run-session), as a desktop starts it at log-in, so that the program speaks AT-SPI once
# told to. The launcher ends its bus, and the bus the registry, when the launcher goes.
start_a11y() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run the scenario in dbus-run-session"
    # Under the sanitizers, the stack of a leak that Qt's bridge leaves (see
    # tests/sanitizer/lsan.supp) reaches the frame its suppression names only with the slow
    # unwinder.
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
    fi
    # Its socket goes in a runtime folder of the scenario's own, not the user's.
    mkdir -m 700 "$WORK/a11y-runtime"
    XDG_RUNTIME_DIR="$WORK/a11y-runtime" /usr/libexec/at-spi-bus-launcher --launch-immediately \
        >"$WORK/a11y.log" 2>&1 &
    remember $!
    retry "$E2E_TIMEOUT" a11y_bus_up >/dev/null ||
        fail "the accessibility bus did not start: $(cat "$WORK/a11y.log")"
    log "accessibility bus at $(a11y_bus_up)"
}

# Asking for the bus's address before the launcher owns its name would have D-Bus start a second
# launcher, so the name is looked for first.
a11y_bus_up() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true &&
        dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null | sed -n 's/^ *//p' | grep .
}

# atspi QUERY [ARGS]: what a screen reader reads of the game (see atspi.py).
atspi() { /usr/bin/python3 "$E2E_DIR/atspi.py" "$GAME_PID" "$@"; }

# watch_atspi: from now on, what a reader hears is written to $WORK/heard.log (see atspi.py).
# Start it before the game, as a desktop starts its screen reader: a program asks for the
# listeners when it connects to the accessibility bus, but learns of one that comes later only
# some time after, with nothing to show when. Before the game it hears every program on the
# scenario's own bus, which is the game alone.
watch_atspi() {
    : >"$WORK/heard.log"
    HEARD_FROM=0
    /usr/bin/python3 "$E2E_DIR/atspi.py" "${GAME_PID:-0}" watch \
        >"$WORK/heard.log" 2>&1 &
    WATCHER=$!
    remember "$WATCHER"
    retry "$E2E_TIMEOUT" grep -q '^listening$' "$WORK/heard.log" || fail "the AT-SPI watcher did not start"
}

# heard_from_here: expect_heard looks only at what the reader hears from now on.
heard_from_here() { HEARD_FROM=$(wc -l <"$WORK/heard.log"); }

heard_since() { tail -n +"$((${HEARD_FROM:-0} + 1))" "$WORK/heard.log" | grep -qxF "$1"; }

# expect_heard LINE: waits until the reader has heard it.
expect_heard() {
    retry "$E2E_TIMEOUT" heard_since "$1" ||
        fail "a reader did not hear '$1'; it heard: $(tail -n +"$((${HEARD_FROM:-0} + 1))" "$WORK/heard.log" | tr '\n' ';')"
    log "heard: $1"
}

# expect_atspi EXPECTED QUERY [ARGS]: waits until the query reads EXPECTED.
atspi_reads() {
    local expected=$1
    shift
    ATSPI_GOT=$(atspi "$@" 2>&1)
    [ "$ATSPI_GOT" = "$expected" ]
}
expect_atspi() {
    local expected=$1
    shift
    retry "$E2E_TIMEOUT" atspi_reads "$expected" "$@" ||
        fail "AT-SPI $*: read '$ATSPI_GOT', not '$expected'"
    log "AT-SPI $*: $expected"
}

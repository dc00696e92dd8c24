# Helpers of the end-to-end scenarios: a private Xvfb, the game under it, clicks, typing, screenshots, pixel checks, cleanup.
# shellcheck shell=bash disable=SC2034  # the scenarios read the globals set here
# Sourced by scenarios.sh. Needs KELVARO (the program) and CLOSE_WINDOW (our WM_DELETE_WINDOW
# sender). E2E_ARTIFACTS names a folder that keeps the screenshots and logs of a failed run (of
# every run with E2E_KEEP set). E2E_WM=openbox runs the scenario under that window manager, which
# reparents and frames the windows as a full desktop does. Every wait polls with short pauses up to a bound, so a slow
# machine only makes a scenario slower, and a broken program makes it fail instead of hang.

E2E_TIMEOUT=${E2E_TIMEOUT:-30} # seconds that any single wait may take

# Colours, as the screenshots give them.
readonly FORM=F0F0F0 RED=FF0000 BLACK=000000 WHITE=FFFFFF CURSOR=0099FF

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

# retry SECONDS COMMAND...: runs COMMAND until it succeeds; fails once SECONDS have passed.
retry() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        pause 0.2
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

# --- The X server -------------------------------------------------------------------------------

display_ready() {
    local n
    kill -0 "${STARTED[-1]}" 2>/dev/null || fail "Xvfb ended at start: $(cat "$WORK/xvfb.log")"
    IFS= read -r n <"$WORK/display" 2>/dev/null && [[ $n =~ ^[0-9]+$ ]]
}

# start_x [WIDTHxHEIGHTxDEPTH]: our own Xvfb on a display number it picks itself (-displayfd
# writes the number once the server accepts clients), so scenarios can run side by side.
start_x() {
    local screen=${1:-1280x1024x24}
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp -noreset \
        3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    remember $!
    retry "$E2E_TIMEOUT" display_ready || fail "Xvfb gave no display number"
    DISPLAY=":$(head -n 1 "$WORK/display")"
    export DISPLAY
    SCREEN_W=${screen%%x*}
    SCREEN_H=${screen#*x}
    SCREEN_H=${SCREEN_H%%x*}
    log "Xvfb on $DISPLAY ($screen)"
    # Fullwidth digit eight: without a key of its own, xdotool would remap a key for an instant
    # while typing it, and a busy program can read the key press after the remap is undone.
    if [ -n "${BIND_KEYS:-}" ]; then
        "$BIND_KEYS" FF18 || fail "the keymap could not be extended"
    fi
    case ${E2E_WM:-} in
    '') ;;
    openbox) start_openbox ;;
    *) fail "unknown window manager '$E2E_WM'" ;;
    esac
    # The windows that belong to the server and the window manager, so that a scenario can tell
    # whether the game left any of its own behind.
    BASE_WINDOWS=$(root_children)
}

root_children() { xwininfo -root -children | sed -nE 's/^ *([0-9]+) child(ren)?.*/\1/p'; }

# windows_back: are the root window's children those of the start again? A window manager takes
# the frame of a window away only once it has learnt that the window is gone, a moment after.
windows_back() {
    WINDOWS_NOW=$(root_children)
    [ "$WINDOWS_NOW" = "$BASE_WINDOWS" ]
}

# Openbox with its packaged configuration; a configuration of the user running the tests must
# not change how it places or frames windows.
start_openbox() {
    mkdir -p "$WORK/config"
    XDG_CONFIG_HOME="$WORK/config" openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    remember $!
    retry "$E2E_TIMEOUT" wm_ready || fail "openbox did not start: $(cat "$WORK/openbox.log")"
    # It announces itself before it has made all its own windows, which the scenarios count.
    "$CLOSE_WINDOW" --wm-ready || fail "openbox does not answer: $(cat "$WORK/openbox.log")"
    log "openbox manages $DISPLAY"
}

# A window manager announces itself on the root window once it manages the screen.
wm_ready() {
    kill -0 "${STARTED[-1]}" 2>/dev/null || fail "openbox ended at start: $(cat "$WORK/openbox.log")"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# frame_extents ID: the widths of the frame a window manager put around the window, on one line:
# left, right, top, bottom. All 0 without a window manager.
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -nE 's/.* = ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)$/\1 \2 \3 \4/p')
    echo "${extents:-0 0 0 0}"
}

# framed_centred ID X Y W H: is the window, frame and all, at the centre of the screen? X, Y, W
# and H are its client area on the screen.
framed_centred() {
    local left right top bottom dx dy
    read -r left right top bottom < <(frame_extents "$1")
    dx=$((2 * ($2 - left) + $4 + left + right - SCREEN_W))
    dy=$((2 * ($3 - top) + $5 + top + bottom - SCREEN_H))
    log "window $1: client $4x$5 at $2,$3, frame $left $right $top $bottom, off centre by $((dx / 2)),$((dy / 2))"
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2))
}

# run_cli NAME=VALUE... -- ARGUMENT...: runs the program to its end with only these settings;
# sets CLI_STATUS, CLI_OUT and CLI_ERR.
run_cli() {
    local -a settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    CLI_STATUS=0
    env -i PATH="$PATH" HOME="$WORK" XDG_RUNTIME_DIR="$(runtime_dir)" "${settings[@]}" \
        timeout 20 "$KELVARO" "$@" >"$WORK/cli.out" 2>"$WORK/cli.err" || CLI_STATUS=$?
    CLI_OUT=$(cat "$WORK/cli.out") CLI_ERR=$(cat "$WORK/cli.err")
}

# --- A Wayland compositor ----------------------------------------------------------------------

# Clients and the compositor meet in the runtime folder, which must be private to the user.
runtime_dir() {
    [ -d "$WORK/runtime" ] || mkdir -m 700 "$WORK/runtime"
    echo "$WORK/runtime"
}

# start_weston: a headless Weston with a 1280 x 1024 output, drawn in software. --debug lets
# weston-screenshooter take pictures of it.
start_weston() {
    WAYLAND_NAME=kelvaro-e2e
    XDG_RUNTIME_DIR=$(runtime_dir) weston --backend=headless-backend.so --use-pixman --debug \
        --socket="$WAYLAND_NAME" --width=1280 --height=1024 --idle-time=0 \
        >"$WORK/weston.log" 2>&1 &
    remember $!
    retry "$E2E_TIMEOUT" weston_ready || fail "weston gave no socket: $(cat "$WORK/weston.log")"
    log "weston on $WAYLAND_NAME"
}

weston_ready() {
    kill -0 "${STARTED[-1]}" 2>/dev/null || fail "weston ended at start: $(cat "$WORK/weston.log")"
    [ -S "$WORK/runtime/$WAYLAND_NAME" ]
}

# wayland_shot: the compositor's whole output, as SHOT.
wayland_shot() {
    rm -rf "$WORK/wayland-shots"
    mkdir "$WORK/wayland-shots"
    (cd "$WORK/wayland-shots" && XDG_RUNTIME_DIR=$WORK/runtime WAYLAND_DISPLAY=$WAYLAND_NAME \
        weston-screenshooter >/dev/null 2>&1) || return 1
    local pictures=("$WORK/wayland-shots"/*.png)
    [ -f "${pictures[0]}" ] || return 1
    SHOT="$WORK/wayland.png"
    mv "${pictures[0]}" "$SHOT"
}

# wayland_window_shown: does the compositor show the game's window? Its blank board square and
# panel are a large area of the form's colour, which nothing else on Weston's desktop has.
wayland_window_shown() {
    wayland_shot || return 1
    local count
    count=$(colours 0 0 1280 1024 | awk -v form="$FORM" '$2 == form {print $1}')
    log "the compositor shows ${count:-0} pixels of the form's colour"
    ((${count:-0} >= 600 * 600))
}

# --- The accessibility bus ----------------------------------------------------------------------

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
atspi() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$GAME_PID" "$@"; }

# watch_atspi: from now on, what a reader hears is written to $WORK/heard.log (see atspi.py).
# Start it before the game, as a desktop starts its screen reader: a program asks for the
# listeners when it connects to the accessibility bus, but learns of one that comes later only
# some time after, with nothing to show when. Before the game it hears every program on the
# scenario's own bus, which is the game alone.
watch_atspi() {
    : >"$WORK/heard.log"
    HEARD_FROM=0
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "${GAME_PID:-0}" watch \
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

# --- The game -----------------------------------------------------------------------------------

find_main() {
    MAIN=$(xdotool search --all --onlyvisible --pid "$GAME_PID" --name "^Kelvaro's Game" 2>/dev/null |
        head -n 1) && [ -n "$MAIN" ]
}

game_alive() { kill -0 "$GAME_PID" 2>/dev/null; }

# launch_game [NAME=VALUE...] [-- ARGUMENT...]: starts the program as a desktop session would,
# with the session's own display settings and nothing of the test's, and does not wait for it.
launch_game() {
    local -a settings=()
    while (($# > 0)) && [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    (($# > 0)) && shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_SCALE_FACTOR \
        -u QT_STYLE_OVERRIDE XDG_RUNTIME_DIR="$(runtime_dir)" "${settings[@]}" \
        "$KELVARO" "$@" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    remember "$GAME_PID"
}

# end_game SIGNAL: sends the signal and waits for the program to end; sets GAME_STATUS.
end_game() {
    kill "-$1" "$GAME_PID"
    retry "$E2E_TIMEOUT" game_ended || fail "the program did not end after SIG$1"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
}
game_ended() { ! game_alive; }

# start_game [NAME=VALUE...]: starts the program with these extra environment settings, and
# waits for its main window. Settings of the calling shell that would change the scale or the
# Qt platform are dropped, so every scenario sees the same screen.
start_game() {
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
        -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u QT_SCALE_FACTOR_ROUNDING_POLICY \
        -u QT_STYLE_OVERRIDE -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$(runtime_dir)" "$@" \
        "$KELVARO" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    remember "$GAME_PID"
    retry "$E2E_TIMEOUT" find_main || fail "no main window appeared; game log: $(cat "$WORK/game.log")"
    read_origin
    # The first paint: the panel's background is drawn once the window shows its controls.
    retry "$E2E_TIMEOUT" panel_painted || fail "the window was never painted"
}

panel_painted() {
    shot
    [ "$(client_pixel 604 300)" = "$FORM" ]
}

# The client area's position on the root window, whether a window manager framed it or not.
read_origin() {
    read -r OX OY WIN_W WIN_H < <(window_box "$MAIN")
}

# window_box ID: the window's x and y on the root window, its width and its height, on one line.
# xwininfo gives the client's own position even in a frame, where xdotool counts the frame twice.
window_box() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print x, y, w, h}'
}

# finish_game: closes the game if a scenario left it running, and fails unless it ends with
# status 0, so that a crash or a sanitizer report at any point of a scenario fails it.
finish_game() {
    if [ -z "${GAME_STATUS:-}" ]; then
        game_alive || fail "the program ended by itself; its log: $(cat "$WORK/game.log")"
        no_box || fail "a box is still open at the end"
        close_game
    fi
    [ "$GAME_STATUS" -eq 0 ] || fail "the program ended with status $GAME_STATUS; its log: $(cat "$WORK/game.log")"
}

# Asks the window to close as a window manager would, and waits for the program to end.
# Sets GAME_STATUS to the program's exit status.
close_game() {
    "$CLOSE_WINDOW" "$MAIN" || fail "the close request could not be sent"
    retry "$E2E_TIMEOUT" game_ended || fail "the program did not end after the close request"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
}

# --- Input --------------------------------------------------------------------------------------

# Screen position of a client point: the centre of the screen pixels that show it.
screen_x() { echo $((OX + $1 * SCALE + SCALE / 2)); }
screen_y() { echo $((OY + $1 * SCALE + SCALE / 2)); }

# click X Y [BUTTON]: a press and release at a client point, through the X test extension, as a
# real mouse would.
click() {
    xdotool mousemove --sync "$(screen_x "$1")" "$(screen_y "$2")" click "${3:-1}"
}

# Controls, by their place on the panel (the panel sits at client 600, 8).
readonly PANEL_X=600 PANEL_Y=8
click_panel() { click $((PANEL_X + $1)) $((PANEL_Y + $2)); }
press_set() { click_panel 61 437; }
press_play() { click_panel 61 532; }
choose_black() { click_panel 40 472; }
choose_white() { click_panel 40 505; }

# type_into EDIT TEXT: replaces the text of edit box 1 (rows) or 2 (columns).
type_into() {
    local top
    case $1 in
    1) top=332 ;;
    2) top=388 ;;
    *) fail "no edit box $1" ;;
    esac
    # A closed box leaves the X input focus on no window at all, and with no window manager
    # nothing gives it back: hand it to the main window before typing.
    xdotool windowfocus --sync "$MAIN"
    click_panel 32 $((top + 15))
    xdotool key --clearmodifiers ctrl+a
    if [ -n "$2" ]; then
        xdotool type --delay 20 -- "$2"
    else
        xdotool key BackSpace
    fi
}

# set_counts ROWS COLS: types both counts and presses SET.
set_counts() {
    type_into 1 "$1"
    type_into 2 "$2"
    press_set
}

# keys KEY...: real key presses (through the X test extension) to the window that has the input
# focus; xdotool's events sent to a named window are synthetic, and Qt ignores those.
keys() { xdotool key --delay 40 "$@"; }

# --- Screenshots and pixels ---------------------------------------------------------------------

# shot [NAME]: the whole screen, as a person would see it.
# shellcheck disable=SC2120  # the scenarios name some screenshots; lib.sh alone never does
shot() {
    SHOT="$WORK/${1:-screen}.png"
    import -window root "$SHOT"
}

# pixel X Y: the colour of a screen pixel as RRGGBB.
pixel() { convert "$SHOT" -depth 8 -format "%[hex:p{$1,$2}]" info:; }

# client_pixel X Y: the colour of the top-left screen pixel of a client point.
client_pixel() { pixel $((OX + $1 * SCALE)) $((OY + $2 * SCALE)); }

# client_pixels X1 Y1 X2 Y2 ...: the colours of many client points, in one pass over the
# screenshot, separated by spaces.
client_pixels() {
    local format=''
    while (($# >= 2)); do
        format+="%[hex:p{$((OX + $1 * SCALE)),$((OY + $2 * SCALE))}] "
        shift 2
    done
    convert "$SHOT" -depth 8 -format "${format% }" info:
}

# colours X Y W H: the colours of a screen rectangle, one "COUNT RRGGBB" line each.
colours() {
    convert "$SHOT" -crop "$3x$4+$1+$2" +repage -depth 8 -format %c histogram:info:- |
        sed -nE 's/^ *([0-9]+):.*#([0-9A-Fa-f]{6}).*/\1 \2/p'
}

# client_colours X Y W H: the colours of a client rectangle.
client_colours() {
    colours $((OX + $1 * SCALE)) $((OY + $2 * SCALE)) $(($3 * SCALE)) $(($4 * SCALE))
}

# client_only COLOUR X Y W H: does the client rectangle hold that colour and no other?
client_only() {
    local found
    found=$(client_colours "$2" "$3" "$4" "$5" | awk '{print $2}')
    [ "$found" = "$1" ]
}

# crop NAME X Y W H: saves a client rectangle of the last screenshot, to compare it later.
crop() {
    convert "$SHOT" -crop "$(($4 * SCALE))x$(($5 * SCALE))+$((OX + $2 * SCALE))+$((OY + $3 * SCALE))" \
        +repage "$WORK/$1.png"
}

# same_image A B: are two saved crops identical pixel for pixel?
same_image() {
    local differing
    differing=$(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1) || true
    [ "$differing" = 0 ]
}

# --- The board ----------------------------------------------------------------------------------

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

# The label's own box is 10 x 19 at panel 16, 288, but it grows with its text; this area holds
# any nim value the game can show and nothing else.
readonly LABEL_X=$((PANEL_X + 16)) LABEL_Y=$((PANEL_Y + 288)) LABEL_W=48 LABEL_H=19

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

# --- Message boxes ------------------------------------------------------------------------------

# The game's boxes are its later visible windows that say they belong to the main window.
list_boxes() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        [ "$id" = "$MAIN" ] && continue
        [ "$(transient_for "$id")" = "$MAIN" ] && echo "$id"
    done
}

transient_for() {
    xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -nE 's/.*window id # (0x[0-9a-fA-F]+).*/\1/p' |
        { read -r hex && echo $((hex)); }
}

one_box() {
    BOX=$(list_boxes)
    [ -n "$BOX" ] && [ "$(wc -w <<<"$BOX")" -eq 1 ]
}
no_box() { [ -z "$(list_boxes)" ]; }

# await_box: waits for exactly one box, checks its caption and that it is drawn, sets BOX.
await_box() {
    retry "$E2E_TIMEOUT" one_box || fail "no message box appeared (windows: $(list_boxes | tr '\n' ' '))"
    local name
    name=$(xdotool getwindowname "$BOX")
    [ "$name" = Kelvaro ] || fail "the box is captioned '$name', not 'Kelvaro'"
    retry "$E2E_TIMEOUT" box_painted || fail "the box was never drawn"
    cp "$SHOT" "$WORK/box-$BOX.png"
}

# A box is drawn once its OK button's frame shows: something darker than the form colour.
box_painted() {
    read -r BX BY BW BH < <(window_box "$BOX")
    shot
    [ "$(colours "$BX" "$BY" "$BW" "$BH" | wc -l)" -gt 2 ]
}

# box_has_stop_icon: does the box show the error box's red stop sign? The message boxes of the
# game show no icon, and nothing else in a box is red.
box_has_stop_icon() {
    local count colour red=0
    while read -r count colour; do
        if (("0x${colour:0:2}" >= 0xC0 && "0x${colour:2:2}" < 0x60 && "0x${colour:4:2}" < 0x60)); then
            red=$((red + count))
        fi
    done < <(colours "$BX" "$BY" "$BW" "$BH")
    log "the box has $red red pixels"
    ((red >= 20))
}

# box_centred: is the box, with its frame if it has one, at the centre of the screen, where the
# game places its boxes?
box_centred() { framed_centred "$BOX" "$BX" "$BY" "$BW" "$BH"; }

# ink_size IMAGE: width and height of the box around the image's dark pixels; "0 0" for none.
ink_size() {
    convert "$1" -colorspace gray -threshold 45% -negate -format '%@' info: 2>/dev/null |
        sed -nE 's/^([0-9]+)x([0-9]+).*/\1 \2/p'
}

# shape W H: width over height, times 1000; 0 when there is nothing.
shape() { if (($2 > 0)); then echo $(($1 * 1000 / $2)); else echo 0; fi; }

# text_shape FONT TEXT: the shape of TEXT's ink in that font face, rendered large so that
# hinting at small sizes does not skew it.
text_shape() {
    local file
    file=$(fc-match -f '%{file}' "$1")
    convert -background white -fill black -font "$file" -pointsize 100 label:"$2" "$WORK/reference.png"
    # shellcheck disable=SC2046  # two numbers
    shape $(ink_size "$WORK/reference.png")
}

# similar SHAPE REFERENCE: within a quarter of each other; text on screen is hinted to whole
# pixels, so its shape is never exact.
similar() { (($1 * 4 >= $2 * 3 && $1 * 4 <= $2 * 5)); }

# box_text_size: width and height of the ink of the box's first line of text, in screen pixels.
box_text_size() {
    local box="$WORK/box-only.png" first='' last='' y value
    convert "$SHOT" -crop "${BW}x$BH+$BX+$BY" +repage "$box"
    # Rows with ink, top down; the first run of them is the text, a gap parts it from the button.
    while read -r y value; do
        if ((value > 0)); then
            [ -n "$first" ] || first=$y
            last=$y
        elif [ -n "$first" ]; then
            break
        fi
    done < <(convert "$box" -colorspace gray -threshold 45% -negate -scale "1x$BH!" -depth 8 txt:- |
        sed -nE 's/^0,([0-9]+): \(([0-9]+).*/\1 \2/p')
    if [ -z "$first" ]; then
        echo "0 0"
        return
    fi
    convert "$box" -crop "${BW}x$((last - first + 1))+0+$first" +repage "$WORK/box-line.png"
    ink_size "$WORK/box-line.png"
}

# close_box: Return on the box, as a person would press it, and waits until it is gone.
close_box() {
    xdotool windowfocus --sync "$BOX" key Return
    retry "$E2E_TIMEOUT" no_box || fail "the box did not close on Return"
}

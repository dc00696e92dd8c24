# A Wayland compositor: a headless Weston, and what it shows.
# shellcheck shell=bash disable=SC2034  # the scenarios read the globals set here
# Sourced by lib.sh, with the helpers of the other files there.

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

# no_gl_driver: fails when the running game has a GL driver mapped: Mesa's DRI or gallium driver,
# or its EGL library. The game draws without GL, so loading one only costs memory and start-up.
# The maps must name Qt's GUI library, or they were not read from the game.
no_gl_driver() {
    local maps driver
    maps=$(cat "/proc/$GAME_PID/maps") || fail "the game's mappings could not be read"
    grep -q 'libQt6Gui' <<<"$maps" || fail "the mappings read are not the game's: no libQt6Gui in them"
    driver=$(awk '$6 ~ /\/dri\/|gallium|libEGL_mesa/ {print $6}' <<<"$maps" | sort -u | tr '\n' ' ')
    [ -z "$driver" ] || fail "the game maps a GL driver it never draws with: $driver"
}

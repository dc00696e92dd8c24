# The X server: a private Xvfb, and the windows on it.
# shellcheck shell=bash disable=SC2034  # the scenarios read the globals set here
# Sourced by lib.sh, with the helpers of the other files there.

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

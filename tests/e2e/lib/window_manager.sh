# A window manager (openbox) and the frame it puts around a window.
# shellcheck shell=bash
# Sourced by lib.sh, with the helpers of the other files there.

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

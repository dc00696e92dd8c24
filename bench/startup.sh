#!/usr/bin/env bash
# Measures the game's start-up to its first painted window under a private Xvfb, and its memory,
# beside two plain Qt Widgets programs with none of the game's framework:
#   content  (baseline_content): the game's own window written with Qt alone: the same menu bar
#            over its top, with the same menus, items, keys and the note at its right end, and
#            below it the same client size, panel, Japanese texts in the same faces and sizes and
#            places, and controls. This is the yardstick: what the game costs beyond it is what
#            its framework costs.
#   plain    (baseline_window): a window of the game's size with a few Latin-lettered controls.
#            What content costs beyond it is what the texts and their fonts cost any program.
# All three run in the same session, alternating, so the ratios of their figures hold on any
# machine, where the absolute times do not.
#
# Memory is the peak: the maximum resident set size that /usr/bin/time -v reports.
#
# Usage: bench/startup.sh [BUILD-DIR] [RUNS] [WAYLAND_RUNS]
#        (defaults: build/default, 20 runs of each, 10 of each on Wayland and X11)
#
# Start-up: first_paint forks and executes the program and stops its clock when the program's
# window, mapped on an X server with no other client, shows its first full frame: the form's
# colour (#F0F0F0) at the centre of the board square, and, for the game and content, the menu bar
# above the client area painted with its titles and its note. The bar's height is the font's, so
# the client area is found as the window's bottom rows, as many as the client area's height in
# window/panel_layout.h; the bar is what lies above them. That is everything a person waits for
# from launching it to seeing it: loading the program and its libraries, Qt's set-up and fonts,
# building the window, its menus and its controls, mapping it and painting it. One run of each
# before the measured ones warms the file cache, so the numbers are those of a second start, not
# of a cold disk.
#
# Memory: each program runs under /usr/bin/time -v until its first full frame and is then asked to
# close, five times each, alternating, and the median counts; a further measurement of the game
# also sets up the largest board SET accepts (2048 x 2048, typed and clicked with xdotool) and
# waits for its red square before closing.
#
# Wayland beside X11: the same game on a private headless Weston (drawn in software, as Xvfb is)
# and on the Xvfb, WAYLAND_RUNS starts of each (10 unless given), alternating, each Weston run on
# a compositor of its own so no earlier window lingers on its output. Two figures each: the CPU
# time to the first frame, the game's user and system time (all its threads, from their
# schedstat) read once its window shows its first full frame, after which it waits idle; and the
# peak resident set size of that start, ended with SIGTERM as a log-out ends it.
#
# The bars: the game's start-up and its peak memory at most 1.10 times those of content; on
# Wayland, its CPU time to the first frame and its peak memory at most 1.10 times those on X11.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
runs=${2:-20}
wayland_runs=${3:-10}
kelvaro=$build/window/Kelvaro
content=$build/bench/baseline_content
plain=$build/bench/baseline_window
probe=$build/bench/first_paint
for tool in "$kelvaro" "$content" "$plain" "$probe"; do
    [ -x "$tool" ] || {
        echo "missing $tool: build Kelvaro, baseline_content, baseline_window and first_paint" >&2
        exit 2
    }
done
for command in Xvfb xdotool /usr/bin/time weston weston-screenshooter convert; do
    command -v "$command" >/dev/null || { echo "missing $command" >&2; exit 2; }
done
# The client area's height, below the menu bar of the game and content; the probe finds the bar
# above it.
client_height=$(sed -nE 's/^inline constexpr int FormClientHeight = ([0-9]+);.*/\1/p' \
    window/panel_layout.h)
[ -n "$client_height" ] || { echo "no FormClientHeight in window/panel_layout.h" >&2; exit 2; }
below_bar=(-H "$client_height")

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-startup.XXXXXX")
started=()
cleanup() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Our own X server on a display number it picks itself; -br gives a black root, so the window's
# colour can only come from its own paint.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset -br \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
mkdir -m 700 "$work/runtime"
mkdir -m 700 "$work/config" "$work/data"
# The same settings the game gets on a plain desktop session, whatever this shell holds, and
# folders of its own, so that it starts as a first start does and keeps nothing among a person's.
game_env=(env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING
    -u QT_STYLE_OVERRIDE QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data")

# median FILE: the median of the numbers in FILE, one a line.
median() {
    sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
# ratio A B: A / B to two places.
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'
}

# spread FILE: the lowest and highest of the numbers in FILE.
spread() {
    echo "$(sort -n "$1" | head -n 1) to $(sort -n "$1" | tail -n 1)"
}

# report HEADING EXTENSION UNIT: prints the median and spread of each program's figures in
# $work/NAME.EXTENSION and their ratios, with the bar beside game / content; sets CONTENT to the
# yardstick's median.
report() {
    local game content plain
    game=$(median "$work/game.$2")
    content=$(median "$work/content.$2")
    plain=$(median "$work/plain.$2")
    echo "$1 (median, lowest to highest):"
    echo "  game    $game $3 ($(spread "$work/game.$2"))"
    echo "  content $content $3 ($(spread "$work/content.$2"))"
    echo "  plain   $plain $3 ($(spread "$work/plain.$2"))"
    echo "  game / content: $(ratio "$game" "$content") (bar: 1.10);" \
        "game / plain: $(ratio "$game" "$plain"); content / plain: $(ratio "$content" "$plain")"
    CONTENT=$content
}

# One unmeasured start of each warms the file cache.
"${game_env[@]}" "$probe" "${below_bar[@]}" -- "$kelvaro" >/dev/null
"${game_env[@]}" "$probe" "${below_bar[@]}" -- "$content" >/dev/null
"${game_env[@]}" "$probe" -- "$plain" >/dev/null
for ((i = 0; i < runs; i++)); do
    "${game_env[@]}" "$probe" "${below_bar[@]}" -- "$kelvaro" >>"$work/game.times"
    "${game_env[@]}" "$probe" "${below_bar[@]}" -- "$content" >>"$work/content.times"
    "${game_env[@]}" "$probe" -- "$plain" >>"$work/plain.times"
done
report "start-up to the first full frame, $runs runs of each, alternating" times ms

# peak_memory NAME PROGRAM TITLE FRAME [ROWS COLS]: one run; sets PEAK to its maximum resident set
# size in MiB. The window is found by its title; FRAME is "bar" for a window with a menu bar
# above its client area, "plain" for one without.
peak_memory() {
    local name=$1 program=$2 title=$3 window frame=()
    [ "$4" = bar ] && frame=("${below_bar[@]}")
    "${game_env[@]}" /usr/bin/time -v -o "$work/$name.time" "$program" >/dev/null 2>&1 &
    local game=$!
    started+=("$game")
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
    "$probe" "${frame[@]}" --wait "$window" >/dev/null
    if [ $# -eq 6 ]; then
        # Without a window manager the window sits at its origin and the keyboard follows the
        # pointer. The client area starts below the menu bar, which is as high as the window
        # less the client area; the panel starts at client 600, 8, and the boxes and SET lie on
        # it.
        eval "$(xdotool getwindowgeometry --shell "$window")"
        local top=$((Y + HEIGHT - client_height))
        xdotool mousemove --sync $((X + 632)) $((top + 355)) click 1 key ctrl+a type -- "$5"
        xdotool mousemove --sync $((X + 632)) $((top + 411)) click 1 key ctrl+a type -- "$6"
        xdotool mousemove --sync $((X + 661)) $((top + 445)) click 1
        "$probe" -c FF0000 "${frame[@]}" --wait "$window" >/dev/null
    fi
    "$probe" --close "$window"
    wait "$game"
    PEAK=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$work/$name.time")
}
for ((i = 0; i < 5; i++)); do
    peak_memory game "$kelvaro" "^Kelvaro's Game" bar
    echo "$PEAK" >>"$work/game.peaks"
    peak_memory content "$content" "^Kelvaro content baseline$" bar
    echo "$PEAK" >>"$work/content.peaks"
    peak_memory plain "$plain" "^Kelvaro baseline$" plain
    echo "$PEAK" >>"$work/plain.peaks"
done
report "peak memory, started and closed, 5 runs of each, alternating" peaks MiB
peak_memory largest "$kelvaro" "^Kelvaro's Game" bar 2048 2048
echo "peak memory of the game with a 2048 x 2048 board set up: $PEAK MiB;" \
    "/ content: $(ratio "$PEAK" "$CONTENT")"

# --- The game on Wayland beside X11 ---------------------------------------------------------------

# cpu_ms PID: the CPU time, user and system, of every thread of the process so far, in ms.
cpu_ms() {
    cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%.1f\n", ns / 1e6}'
}

# game_pid PARENT: the game, which /usr/bin/time started as its child.
game_pid() {
    local pid
    for _ in $(seq 100); do
        pid=$(pgrep -P "$1" | head -n 1) && [ -n "$pid" ] && { echo "$pid"; return; }
        sleep 0.05
    done
    echo "the game did not start under /usr/bin/time" >&2
    exit 1
}

# end_measured PID TIMEPID NAME: ends the game as a log-out does and records its peak memory.
end_measured() {
    kill -TERM "$1"
    wait "$2"
    awk -F': ' '/Maximum resident set size/ {printf "%.1f\n", $2 / 1024}' "$work/$3.time" \
        >>"$work/$3.peaks"
}

# on_x11: one start of the game on the Xvfb; its CPU time to the first frame goes to x11.cpu,
# its peak memory to x11.peaks.
on_x11() {
    "${game_env[@]}" /usr/bin/time -v -o "$work/x11.time" "$kelvaro" >/dev/null 2>&1 &
    local timer=$! game window
    started+=("$timer")
    game=$(game_pid "$timer")
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" --name "^Kelvaro's Game" |
        head -n 1)
    "$probe" "${below_bar[@]}" --wait "$window" >/dev/null
    cpu_ms "$game" >>"$work/x11.cpu"
    end_measured "$game" "$timer" x11
}

# wayland_frame: does the compositor show the game's window? Its blank board square and panel
# are a large area of the form's colour, which nothing else on Weston's desktop has. A Wayland
# surface shows each buffer it is given whole, so the frame that shows the client area shows the
# menu bar above it too.
wayland_frame() {
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=kelvaro-bench \
        weston-screenshooter >/dev/null 2>&1) || return 1
    local count
    count=$(convert "$work/shots"/*.png -depth 8 -format %c histogram:info:- 2>/dev/null |
        awk '/#F0F0F0/ {sub(":", "", $1); print $1}')
    ((${count:-0} >= 600 * 600))
}

# on_wayland: one start of the game on a Weston of its own; its CPU time to the first frame goes
# to wayland.cpu, its peak memory to wayland.peaks.
on_wayland() {
    XDG_RUNTIME_DIR="$work/runtime" weston --backend=headless-backend.so --use-pixman --debug \
        --socket=kelvaro-bench --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
    local weston=$! timer game
    started+=("$weston")
    for _ in $(seq 100); do
        [ -S "$work/runtime/kelvaro-bench" ] && break
        sleep 0.05
    done
    [ -S "$work/runtime/kelvaro-bench" ] || { echo "weston did not start: $(cat "$work/weston.log")" >&2; exit 1; }
    env -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
        -u QT_STYLE_OVERRIDE QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kelvaro-bench \
        XDG_RUNTIME_DIR="$work/runtime" \
        /usr/bin/time -v -o "$work/wayland.time" "$kelvaro" >/dev/null 2>&1 &
    timer=$!
    started+=("$timer")
    game=$(game_pid "$timer")
    for _ in $(seq 200); do
        wayland_frame && break
        sleep 0.05
    done
    wayland_frame || { echo "Weston never showed the game's window" >&2; exit 1; }
    cpu_ms "$game" >>"$work/wayland.cpu"
    end_measured "$game" "$timer" wayland
    kill "$weston"
    wait "$weston" 2>/dev/null || true
    rm -f "$work/runtime/kelvaro-bench" "$work/runtime/kelvaro-bench.lock"
}

mkdir "$work/shots"
# One unmeasured start of each warms the file cache.
on_x11
on_wayland
rm -f "$work"/x11.* "$work"/wayland.*
for ((i = 0; i < wayland_runs; i++)); do
    on_x11
    on_wayland
done
echo "the game on Wayland (headless Weston) beside X11 (Xvfb), $wayland_runs runs of each," \
    "alternating (median, lowest to highest):"
for figure in "cpu:CPU time to the first frame:ms" "peaks:peak memory:MiB"; do
    IFS=: read -r extension heading unit <<<"$figure"
    wayland=$(median "$work/wayland.$extension")
    x11=$(median "$work/x11.$extension")
    echo "  $heading: Wayland $wayland $unit ($(spread "$work/wayland.$extension")), X11 $x11 $unit" \
        "($(spread "$work/x11.$extension")); Wayland / X11: $(ratio "$wayland" "$x11") (bar: 1.10)"
done

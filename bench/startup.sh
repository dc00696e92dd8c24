#!/usr/bin/env bash
# Measures the game's start-up to its first painted window under a private Xvfb, and its memory.
#
# Memory is the peak: the maximum resident set size that /usr/bin/time -v reports.
#
# Usage: bench/startup.sh [BUILD-DIR] [RUNS]     (defaults: build/default, 20)
#
# Start-up: first_paint forks and executes the program and stops its clock when the program's
# window, mapped on an X server with no other client, shows the form's colour (#F0F0F0) at the
# centre of the board square. That is everything a person waits for from launching it to seeing
# it: loading the program and its libraries, Qt's set-up and fonts, building the window and its
# controls, mapping it and painting it. One run before the measured ones warms the file cache, so
# the numbers are those of a second start, not of a cold disk.
#
# Memory: the program runs under /usr/bin/time -v until its first paint and is then asked to close;
# a second measurement also sets up the largest board SET accepts (2048 x 2048, typed and clicked
# with xdotool) and waits for its red square before closing.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
runs=${2:-20}
kelvaro=$build/window/Kelvaro
probe=$build/bench/first_paint
for tool in "$kelvaro" "$probe"; do
    [ -x "$tool" ] || { echo "missing $tool: build the targets Kelvaro and first_paint" >&2; exit 2; }
done
for command in Xvfb xdotool /usr/bin/time; do
    command -v "$command" >/dev/null || { echo "missing $command" >&2; exit 2; }
done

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
mkdir -p -m 700 "$work/runtime"
# The same settings the game gets on a plain desktop session, whatever this shell holds.
game_env=(env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING
    -u QT_STYLE_OVERRIDE QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime")

"${game_env[@]}" "$probe" -- "$kelvaro" >/dev/null
for ((i = 0; i < runs; i++)); do
    "${game_env[@]}" "$probe" -- "$kelvaro" >>"$work/times"
done
sort -n "$work/times" >"$work/sorted"
median=$(awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}' "$work/sorted")
echo "start-up to the first painted window, $runs runs: median $median ms," \
    "min $(head -n 1 "$work/sorted") ms, max $(tail -n 1 "$work/sorted") ms"

# peak_memory NAME [ROWS COLS]: one run; sets PEAK to its maximum resident set size in MiB.
peak_memory() {
    local name=$1 window
    "${game_env[@]}" /usr/bin/time -v -o "$work/$name.time" "$kelvaro" >/dev/null 2>&1 &
    local game=$!
    started+=("$game")
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Kelvaro's Game" | head -n 1)
    "$probe" --wait "$window" >/dev/null
    if [ $# -eq 3 ]; then
        # Without a window manager the window sits at its client origin and the keyboard follows
        # the pointer. The panel starts at client 600, 8; the boxes and SET lie on it.
        eval "$(xdotool getwindowgeometry --shell "$window")"
        xdotool mousemove --sync $((X + 632)) $((Y + 355)) click 1 key ctrl+a type -- "$2"
        xdotool mousemove --sync $((X + 632)) $((Y + 411)) click 1 key ctrl+a type -- "$3"
        xdotool mousemove --sync $((X + 661)) $((Y + 445)) click 1
        "$probe" -c FF0000 --wait "$window" >/dev/null
    fi
    "$probe" --close "$window"
    wait "$game"
    PEAK=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$work/$name.time")
}
peak_memory start
echo "peak memory, started and closed: $PEAK MiB"
peak_memory largest 2048 2048
echo "peak memory, with a 2048 x 2048 board set up: $PEAK MiB"

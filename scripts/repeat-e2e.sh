#!/usr/bin/env bash
# Runs the end-to-end scenarios (the e2e label) RUNS times in a row in the optimised and the
# sanitizer tree, at -j2, while another process keeps one core busy, as a shared CI machine is.
# Prints how many runs of each tree were all green and the name of each failed scenario, with how
# often it failed. A failed run's log and each failed scenario's screenshots and logs are kept in
# build/repeat-e2e/.
# Usage: scripts/repeat-e2e.sh RUNS
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] && [[ $1 =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 RUNS" >&2; exit 2; }
runs=$1
trees=(default asan)

scripts/deps.sh test
for tree in "${trees[@]}"; do
    cmake --preset "$tree" >/dev/null
    cmake --build --preset "$tree" --target Kelvaro e2e_close_window e2e_bind_keys
done
out=build/repeat-e2e
rm -rf "$out"
mkdir -p "$out"

# The load: a busy loop on one core, for as long as the runs last.
taskset -c 0 sh -c 'while :; do :; done' &
busy=$!
trap 'kill "$busy" 2>/dev/null; wait "$busy" 2>/dev/null || true' EXIT

declare -A green failures
for tree in "${trees[@]}"; do
    green[$tree]=0
    failures[$tree]=''
done
for ((run = 1; run <= runs; run++)); do
    # The trees take turns, so that both meet the same load over the runs.
    for tree in "${trees[@]}"; do
        log="$out/$tree-$run.log"
        rm -rf "build/$tree/tests/e2e/failed"
        # The run's wall time and the CPU time of everything it started.
        if /usr/bin/time -f '%e s, CPU %U s user + %S s system' -o "$out/time" \
            ctest --test-dir "build/$tree" -L e2e -j2 --output-on-failure >"$log" 2>&1; then
            green[$tree]=$((green[$tree] + 1))
            rm -f "$log"
            echo "run $run, $tree: green ($(tail -n 1 "$out/time"))"
        else
            failed=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (.*/\1/p' "$log" | tr '\n' ' ')
            failures[$tree]+="${failed:-(unnamed) }"
            [ -d "build/$tree/tests/e2e/failed" ] && mv "build/$tree/tests/e2e/failed" "$out/$tree-$run.failed"
            echo "run $run, $tree: FAILED ${failed:-}($(tail -n 1 "$out/time"); log in $log)"
        fi
    done
done

all=0
for tree in "${trees[@]}"; do
    echo "$tree: ${green[$tree]}/$runs runs green"
    if [ -n "${failures[$tree]}" ]; then
        tr ' ' '\n' <<<"${failures[$tree]}" | sed '/^$/d' | sort | uniq -c |
            while read -r count name; do echo "  $name failed in $count of $runs runs"; done
        all=1
    fi
done
exit "$all"

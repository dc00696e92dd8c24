#!/usr/bin/env bash
# A long soak under the sanitizers: the event storm, or the count parser's differential fuzzer.
#
# Usage: scripts/soak.sh [EVENTS]      the storm for EVENTS events (default 100000)
#        scripts/soak.sh --fuzz RUNS   the StrToInt fuzzer for RUNS executions
#
# The storm runs under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, in the
# asan build tree (configured and built here when needed), with no time bound. It passes only when
# the storm broke no rule, no sanitizer spoke, and its memory stayed flat: the peak of its heap
# (the bytes allocated and not freed) in the last tenth of the events may exceed the one in the
# first tenth by at most KELVARO_SOAK_SLACK_MIB (default 8; one large window's image is 5 MiB).
# Both that and the resident size are reported. The last line sums it up, for example
#     storm: 100000 events, 0 problems, 512 s, peak 310 MiB
# Each soak draws a walk of its own, where the test command walks one fixed seed; a failing storm
# prints its seed and the command that replays it. KELVARO_STORM_SEED picks the seed of a soak.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: $0 [EVENTS] | --fuzz RUNS" >&2
    exit 2
}
number() {
    [[ "$1" =~ ^[0-9]+$ ]] && [ "$1" -gt 0 ] || usage
}

scripts/deps.sh test
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

if [ "${1:-}" = "--fuzz" ]; then
    [ $# -eq 2 ] || usage
    number "$2"
    runs=$2
    cmake --preset fuzz "${launcher[@]}" >/dev/null
    cmake --build --preset fuzz --target fuzz_strtoint
    work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-fuzz.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    mkdir "$work/corpus"
    # A failing input is kept beside the fuzzer, where the replay command below finds it.
    artifacts=$PWD/build/fuzz/soak-
    # The same fuzzer and dictionary as CI's 20-second run, for a number of executions instead.
    started=$(date +%s)
    set +e
    build/fuzz/tests/platform/fuzz_strtoint -runs="$runs" -timeout=5 -max_len=128 \
        -print_final_stats=1 -artifact_prefix="$artifacts" -dict=tests/platform/strtoint.dict \
        "$work/corpus" >"$work/log" 2>&1
    status=$?
    set -e
    grep -v '^#[0-9]*[[:space:]]*\(NEW\|REDUCE\|pulse\|INITED\)\|^INFO: ' "$work/log" | tail -n 40
    done=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
    problems=$(grep -c '^==[0-9]*==ERROR\|runtime error:\|^SUMMARY: libFuzzer' "$work/log" || true)
    [ "$status" -ne 0 ] && [ "$problems" -eq 0 ] && problems=1
    if [ "$problems" -ne 0 ]; then
        seed=$(sed -n 's/^INFO: Seed: //p' "$work/log" | head -n 1)
        echo "fuzz: seed $seed; replay the failing input with" \
            "build/fuzz/tests/platform/fuzz_strtoint ${artifacts}<crash-…>" >&2
    fi
    echo "fuzz: ${done:-0} executions, $problems problems, $(($(date +%s) - started)) s"
    [ "$problems" -eq 0 ] && [ "${done:-0}" -ge "$runs" ]
    exit
fi

[ $# -le 1 ] || usage
events=${1:-100000}
number "$events"
slack=${KELVARO_SOAK_SLACK_MIB:-8}

cmake --preset asan "${launcher[@]}" >/dev/null
cmake --build --preset asan --target storm_tests
log=$(mktemp "${TMPDIR:-/tmp}/kelvaro-soak.XXXXXX")
trap 'rm -f "$log" "$log.time"' EXIT

# The asan test preset's settings, and leak checking at the end of the run.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
started=$(date +%s)
set +e
QT_QPA_PLATFORM=offscreen KELVARO_STORM_SEED="${KELVARO_STORM_SEED:-random}" \
    KELVARO_STORM_EVENTS="$events" KELVARO_STORM_SECONDS=86400 \
    /usr/bin/time -v -o "$log.time" build/asan/tests/storm/storm_tests 2>&1 |
    grep --line-buffered -v 'This plugin does not support' | tee "$log"
status=${PIPESTATUS[0]}
set -e
seconds=$(($(date +%s) - started))

ran=$(sed -n 's/^storm: \([0-9]*\) events in .*/\1/p' "$log" | tail -n 1)
figure='\([0-9.]*\)'
memory="^storm: memory peak $figure MiB resident, $figure MiB heap in the first tenth.*; $figure MiB resident, $figure MiB heap in the last tenth"
read -r rss1 heap1 rss2 heap2 < <(sed -n "s/$memory/\\1 \\2 \\3 \\4/p" "$log" | tail -n 1) || true
peak=$(awk -F': ' '/Maximum resident set size/ {printf "%.0f", $2 / 1024}' "$log.time" 2>/dev/null)
rm -f "$log.time"
problems=0
# Every rule the storm found broken, and every sanitizer report.
problems=$((problems + $(grep -c '^  - \|^==[0-9]*==ERROR\|runtime error:\|HUNG' "$log" || true)))
[ "$status" -ne 0 ] && [ "$problems" -eq 0 ] && problems=1
if [ "${ran:-0}" -ne "$events" ]; then
    echo "soak: the storm ran ${ran:-0} of $events events" >&2
    [ "$problems" -eq 0 ] && problems=1
fi
if [ -n "${heap1:-}" ]; then
    echo "soak: memory peak after the first tenth of the events ${rss1} MiB resident, ${heap1} MiB" \
        "heap; over the last tenth ${rss2} MiB resident, ${heap2} MiB heap"
    # The heap is what the program holds; the resident size also holds the sanitizer's quarantine
    # of freed blocks, which fills to 256 MiB at its own pace.
    # A short soak's first tenth may not have met the largest boards yet, so only a long one is
    # judged.
    if [ "$events" -ge 10000 ] &&
        awk -v a="$heap1" -v b="$heap2" -v s="$slack" 'BEGIN {exit !(b > a + s)}'; then
        echo "soak: the heap grew by more than $slack MiB between the first and the last tenth" >&2
        problems=$((problems + 1))
    fi
else
    echo "soak: the storm reported no memory figures" >&2
    problems=$((problems + 1))
fi
if [ "$problems" -ne 0 ]; then
    # The storm's own report names the failing event; a sanitizer's or a crash's does not, so the
    # whole run is replayed, which meets the same events in the same order.
    seed=$(sed -n 's/^storm: seed \([0-9]*\),.*/\1/p' "$log" | head -n 1)
    echo "soak: seed ${seed:-?}; replay with the settings above:" \
        "QT_QPA_PLATFORM=offscreen KELVARO_STORM_SEED=${seed:-?} KELVARO_STORM_EVENTS=$events" \
        "KELVARO_STORM_SECONDS=86400 build/asan/tests/storm/storm_tests" >&2
fi
echo "storm: ${ran:-0} events, $problems problems, $seconds s, peak ${peak:-?} MiB"
[ "$problems" -eq 0 ]

#!/usr/bin/env bash
# Builds the game (optimised) and starts it. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
# Tests and benchmarks need packages the game does not; the test command turns them back on.
cmake --preset default -DKELVARO_BUILD_TESTS=OFF -DKELVARO_BUILD_BENCH=OFF >/dev/null
cmake --build --preset default --target Kelvaro
exec build/default/window/Kelvaro

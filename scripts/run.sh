#!/usr/bin/env bash
# Builds the game (optimised) and starts it. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
if [ ! -f window/CMakeLists.txt ]; then
    echo "The game window is not built yet: only the engine exists so far. See README.md." >&2
    exit 1
fi
cmake --preset default >/dev/null
cmake --build --preset default --target Kelvaro
exec build/default/window/Kelvaro "$@"

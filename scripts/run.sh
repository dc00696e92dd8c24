#!/usr/bin/env bash
# Builds the game (optimised) and starts it. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset default >/dev/null
cmake --build --preset default --target Kelvaro
exec build/default/window/Kelvaro

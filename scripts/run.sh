#!/usr/bin/env bash
# Builds the game (optimised) and starts it. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
# The game has a build tree of its own, without tests and benchmarks (they need packages the
# game does not), so this command and the test command never rebuild each other's tree.
cmake --preset game >/dev/null
cmake --build --preset game
exec build/game/window/Kelvaro

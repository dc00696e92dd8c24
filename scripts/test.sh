#!/usr/bin/env bash
# Builds everything and runs every test suite through CTest. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake --preset default -DKELVARO_BUILD_TESTS=ON -DKELVARO_BUILD_BENCH=ON >/dev/null
cmake --build --preset default
ctest --preset default -j"$(nproc)"

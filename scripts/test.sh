#!/usr/bin/env bash
# Builds everything and runs every test suite through CTest. Installs missing Debian packages first.
# The three stages are CMake workflow presets (CMakePresets.json), each in its own build tree; any
# of them runs alone as `cmake --workflow --preset NAME`. CMake runs one tree per workflow.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
# The whole suite, optimised with debug info.
cmake --workflow --preset default
# A bounded run of the libFuzzer targets, built with clang.
cmake --workflow --preset fuzz
# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer: any report fails it.
cmake --workflow --preset asan

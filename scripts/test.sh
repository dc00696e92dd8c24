#!/usr/bin/env bash
# Builds everything and runs every test suite through CTest. Installs missing Debian packages first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default -j"$(nproc)"
# A bounded run of the libFuzzer targets, built with clang in their own tree.
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target fuzz_strtoint &&
    ctest --test-dir build/fuzz -L fuzz --output-on-failure
# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer: any report fails it.
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j"$(nproc)"

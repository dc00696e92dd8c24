#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format makes of it with the repo's .clang-format.
set -u
cd "$(dirname "$0")/.." || exit 2
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | grep -v '^build/')
[ ${#files[@]} -eq 0 ] && { echo "no sources"; exit 0; }
clang-format --dry-run --Werror "${files[@]}"

#!/usr/bin/env bash
# Fails when shellcheck finds a warning or an error in a shell script: the commands in scripts/,
# the test drivers under tests/ (the end-to-end suite's among them) and CI's entry point.
set -u
cd "$(dirname "$0")/.." || exit 2
mapfile -t files < <(find scripts tests -name "*.sh" -type f | sort)
files+=(.ci/run)
# Fewer than the two folders' own scripts means the search went wrong, not that all is clean.
[ ${#files[@]} -ge 4 ] || { echo "found only ${#files[@]} shell scripts"; exit 1; }
# -x follows the scenarios' `source` of lib.sh, so that its helpers are checked with their callers.
shellcheck -x -S warning "${files[@]}" || exit 1
echo "${#files[@]} shell scripts are clean"

#!/usr/bin/env bash
# Fails when a layer includes what it must not: Qt outside platform/ (directly or through the
# framework's Qt side in platform/qt/), Qt in the framework's public headers, the engine inside
# platform/, anything but the standard library and its own headers inside engine/, or the
# reference search anywhere in the game. The build enforces the first rule as well (Qt is linked
# PRIVATE to the framework); this check names the line at once, and covers the rules a compiler
# cannot see.
#
# It fails closed: a folder it checks that is missing or holds no source, or a file grep cannot
# read, fails the check instead of passing as clean. Usage: check-layers.sh [SOURCE_DIR]
set -u
cd "${1:-$(dirname "$0")/..}" || exit 1
fail=0
report() { echo "$1"; echo "$2"; fail=1; }

# Each folder the rules below read must be there with sources in it; a moved or renamed folder
# would otherwise leave nothing to find and so nothing to report.
sources() { # DEPTH FOLDER...: how many sources the folders hold, DEPTH levels down
    local depth=$1
    shift
    find "$@" -maxdepth "$depth" -type f \( -name '*.h' -o -name '*.cpp' \) | wc -l
}
for spec in engine:9 platform:1 platform/qt:9 window:9; do
    dir=${spec%%:*} depth=${spec##*:}
    if [ ! -d "$dir" ]; then
        echo "check-layers: the folder $dir/ is missing, so its rules cannot be checked"
        exit 1
    fi
    if [ "$(sources "$depth" "$dir")" -eq 0 ]; then
        echo "check-layers: the folder $dir/ holds no .h or .cpp file to check"
        exit 1
    fi
done
# grep's complaints (a file it cannot read) are collected and fail the check at the end.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

hits=$(grep -rnE '#\s*include\s*[<"]Q' engine window 2>>"$errors")
[ -z "$hits" ] || report "Qt headers outside platform/:" "$hits"

hits=$(grep -rnE '#\s*include\s*"' engine 2>>"$errors" | grep -vE '#\s*include\s*"engine/[A-Za-z0-9_]+\.h"')
[ -z "$hits" ] || report "engine/ includes a header that is not its own:" "$hits"

# Standard library headers have plain names (<vector>, <cstdint>); a name with a folder or an
# ending (<unistd.h>, <xcb/xcb.h>) belongs to the system or another library.
hits=$(grep -rnE '#\s*include\s*<[^>]*[./][^>]*>' engine 2>>"$errors")
[ -z "$hits" ] || report "engine/ includes a header outside the standard library:" "$hits"

hits=$(grep -rnE '#\s*include\s*"platform/qt/' engine window 2>>"$errors")
[ -z "$hits" ] || report "the window reaches past the form framework's interface into its Qt side:" "$hits"

hits=$(grep -rnE '#\s*include\s*"engine/' platform 2>>"$errors")
[ -z "$hits" ] || report "platform/ includes the engine:" "$hits"

# The framework's face (the headers directly in platform/) is what the window sees: no Qt there.
shopt -s nullglob
face=(platform/*.h platform/*.cpp)
shopt -u nullglob
hits=$(grep -nE '#\s*include\s*([<"]Q|"platform/qt/)' "${face[@]}" 2>>"$errors")
[ -z "$hits" ] || report "the form framework's face includes its Qt side:" "$hits"

# The literal search in reference/ is for tests and benchmarks; the game never uses it.
hits=$(grep -rnE '#\s*include\s*"reference/' engine platform window 2>>"$errors")
[ -z "$hits" ] || report "the game includes the tests' reference search:" "$hits"

if [ -s "$errors" ]; then
    echo "check-layers: grep could not read what it was to check:"
    cat "$errors"
    fail=1
fi
[ $fail -eq 0 ] && echo "layers are clean ($(sources 9 engine platform window) files checked)"
exit $fail

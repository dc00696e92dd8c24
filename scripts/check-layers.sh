#!/usr/bin/env bash
# Fails when a layer includes what it must not: Qt outside platform/ (directly or through the
# framework's Qt side in platform/qt/), Qt in the framework's public headers, the engine inside
# platform/, anything but the standard library and its own headers inside engine/, or the
# reference search anywhere in the game. The build enforces the first rule as well (Qt is linked
# PRIVATE to the framework); this check names the line at once, and covers the rules a compiler
# cannot see.
set -u
cd "$(dirname "$0")/.."
fail=0
report() { echo "$1"; echo "$2"; fail=1; }

hits=$(grep -rnE '#\s*include\s*[<"]Q' engine window 2>/dev/null)
[ -z "$hits" ] || report "Qt headers outside platform/:" "$hits"

hits=$(grep -rnE '#\s*include\s*"' engine 2>/dev/null | grep -vE '#\s*include\s*"engine/[A-Za-z0-9_]+\.h"')
[ -z "$hits" ] || report "engine/ includes a header that is not its own:" "$hits"

# Standard library headers have plain names (<vector>, <cstdint>); a name with a folder or an
# ending (<unistd.h>, <xcb/xcb.h>) belongs to the system or another library.
hits=$(grep -rnE '#\s*include\s*<[^>]*[./][^>]*>' engine 2>/dev/null)
[ -z "$hits" ] || report "engine/ includes a header outside the standard library:" "$hits"

hits=$(grep -rnE '#\s*include\s*"platform/qt/' engine window 2>/dev/null)
[ -z "$hits" ] || report "the window reaches past the form framework's interface into its Qt side:" "$hits"

hits=$(grep -rnE '#\s*include\s*"engine/' platform 2>/dev/null)
[ -z "$hits" ] || report "platform/ includes the engine:" "$hits"

# The framework's face (the headers directly in platform/) is what the window sees: no Qt there.
hits=$(grep -nE '#\s*include\s*([<"]Q|"platform/qt/)' platform/*.h platform/*.cpp 2>/dev/null)
[ -z "$hits" ] || report "the form framework's face includes its Qt side:" "$hits"

# The literal search in reference/ is for tests and benchmarks; the game never uses it.
hits=$(grep -rnE '#\s*include\s*"reference/' engine platform window 2>/dev/null)
[ -z "$hits" ] || report "the game includes the tests' reference search:" "$hits"

[ $fail -eq 0 ] && echo "layers are clean"
exit $fail

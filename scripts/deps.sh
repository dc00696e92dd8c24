#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, only when some are missing.
# Usage: scripts/deps.sh run|test
set -euo pipefail

# qt6-wayland lets the game run natively on a Wayland compositor without an X server; the X11
# and XCB headers serve what the form framework asks of X itself (display check, frame extents).
# The screen-reader scenario runs in dbus-run-session (dbus-daemon) with at-spi2-core's bus
# launcher and reads the tree with python3-pyatspi, and the real screen reader, orca, hears a
# whole game; dbus-x11 must stay away, since its autolaunch leaves an X window behind. Qt's
# translation tools (qt6-l10n-tools for lupdate and lrelease, qt6-tools-dev for their CMake
# functions) build the English texts into the game, and the English scenario reads the screen
# back with tesseract-ocr. qt6ct gives the colour tests a desktop's
# colour scheme. espeak-ng, the voice of Debian's speech server, says every name and announcement
# as phonemes, so that a test hears whether a voice can say them. xclip reads the X clipboard
# the game copies a position to, and puts a text there for it to paste.
run_pkgs=(cmake ninja-build g++ qt6-base-dev libgl-dev libx11-dev libxcb1-dev fonts-ipafont-gothic
          fonts-dejavu-core qt6-wayland qt6-l10n-tools qt6-tools-dev)
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
           xvfb xauth xdotool imagemagick x11-utils desktop-file-utils appstream dpkg-dev
           time lintian file man-db openbox weston dbus shellcheck
           dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca tesseract-ocr qt6ct espeak-ng xclip)

case "${1:-}" in
    run) wanted=("${run_pkgs[@]}") ;;
    test) wanted=("${run_pkgs[@]}" "${test_pkgs[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
